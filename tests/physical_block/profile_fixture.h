// The item fixture for the physical block's profile parameters, local display
// and their commands, with the measuring modes the display items depend on.
#pragma once

#include <string>

#include "support/ItemFixture.h"

namespace profile_test {

class ProfileTest : public ItemTest {
protected:
    // The measuring modes of the two channels, as the host will answer them.
    void setModes(int32_t channel1, int32_t channel2) {
        set(ID_trans1_sensor_measurement, channel1);
        set(ID_trans2_sensor_measurement, channel2);
    }

    // The variables the host was asked for, in order, as '1' (channel 1's
    // measuring mode), '2' (channel 2's) or '?' (anything else).
    std::string askedModes() const {
        std::string asked;
        for (const host::HostCall& call : host.callsOf("getCurrentValue")) {
            asked += call.id == ID_trans1_sensor_measurement   ? '1'
                     : call.id == ID_trans2_sensor_measurement ? '2'
                                                               : '?';
        }
        return asked;
    }
};

}  // namespace profile_test
