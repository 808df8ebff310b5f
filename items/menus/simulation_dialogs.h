// The list both simulation menus show: the simulation dialogs of the blocks the
// device runs, the input page, and channel 2's system simulation while that
// channel measures. Each test asks for its value anew.
#pragma once

#include "catalogue/ItemIds.h"
#include "items/common/Structures.h"

inline void addSimulationDialogs(CMenuAttributes& m) {
    m.items({ID_OnlineDialog_simulation_func1, ID_OnlineDialog_simulation_func2, ID_OnlineDialog_simulation_func3});
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineDialog_simulation_func4, ID_OnlineDialog_simulation_func5, ID_OnlineDialog_simulation_func6,
                 ID_OnlineDialog_simulation_func7, ID_OnlineDialog_simulation_func8});
    }
    m.item(ID_OnlineDialog_simulation_func11);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineDialog_simulation_func12, ID_OnlineDialog_simulation_func13});
    }
    m.item(ID_Page_simulation_input);
    if (m.value(ID_trans2_sensor_measurement) != 0) m.item(ID_OnlineDialog_simulation_system_ch2);
}
