// Channel 1's pipe and liner data, liquid data and flow processing: every
// variable's constant attributes, that none of them asks the host for a
// value, and the read and write commands at their relative indices.
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace pipe_liquid_processing_test {
namespace {

class PipeLiquidProcessingTest : public ItemTest {};

const ExpectedVariant kNotPut;  // a range limit that is never put

const std::vector<std::pair<DDLong, std::string>> kPipeMaterials = {
    {0, "Carbon steel|de|Kohlenstoffstahl|fr|Acier carbone|it|Acciaio carbonio"},
    {1, "Ductile iron|de|Gusseisen|fr|Ductile iron|it|Ductile iron"},
    {2, "Stainless steel|de|Rostfreier Stahl|fr|Acier inox|it|Acciaio inox"},
    {3, "SS ANSI 304"},
    {4, "SS ANSI 316"},
    {5, "SS ANSI 347"},
    {6, "SS ANSI 410"},
    {7, "SS ANSI 430"},
    {8, "HASTELLOY C|de|HASTELLOY C|fr|HASTELLOY C|it|HASTELLOY C"},
    {9, "PVC"},
    {10, "PE"},
    {11, "LDPE|de|LDPE|fr|PELD|it|LDPE"},
    {12, "HDPE|de|HDPE|fr|PEHD|it|HDPE"},
    {13, "GRP|de|GFK|fr|GRP|it|GRP"},
    {14, "PVDF|de|PVDF|fr|PVDF|it|PVDF"},
    {15, "PA"},
    {16, "PP"},
    {17, "PTFE"},
    {18, "Glass pyrex|de|Pyrexglas|fr|Verre pyrex|it|Vetro pyrex"},
    {19, "Asbestos cement|de|Zementasbest|fr|Asbestos cement|it|Asbestos cement"},
    {20, "Others|de|Andere|fr|Autre|it|Altri"},
};

const std::vector<std::pair<DDLong, std::string>> kLinerMaterials = {
    {0, "Liner none|de|Keine Auskleidung|fr|Liner none|it|Nessun rivestim."},
    {1, "Mortar|de|Zement|fr|Mortar|it|Mortar"},
    {2, "Rubber|de|Gummi|fr|Rubber|it|Rubber"},
    {3, "Tar epoxy|de|Epoxydharz|fr|Tar epoxy|it|Tar epoxy"},
    {4, "Others|de|Andere|fr|Autre|it|Altri"},
};

const std::vector<std::pair<DDLong, std::string>> kLiquids = {
    {0, "Water|de|Wasser|fr|Eau|it|Acqua"},
    {1, "Seawater|de|Meerwasser|fr|Eau de mer|it|Acqua di mare"},
    {2, "Dest. water|de|Dest. Wasser|fr|Dest. water|it|Dest. water"},
    {3, "Ammonia|de|Ammoniak|fr|Ammoniaque|it|Ammoniaca"},
    {4, "Alcohol|de|Alkohol|fr|Alcool|it|Alcool"},
    {5, "Benzene|de|Benzol|fr|Benzol|it|Benzolo"},
    {6, "Bromide|de|Bromid|fr|Bromure|it|Bromuro"},
    {7, "Ethanol|de|Ethanol|fr|Ethanol|it|Etanolo"},
    {8, "Glycol|de|Glykol|fr|Glycol|it|Glicolo"},
    {9, "Kerosene|de|Kerosin|fr|Kerosene|it|Cherosene"},
    {10, "Milk|de|Milch|fr|Lait|it|Latte"},
    {11, "Methanol|de|Methanol|fr|Methanol|it|Metanolo"},
    {12, "Toluol|de|Toluol|fr|Toluol|it|Toluol"},
    {13, "Lube oil|de|Schmieröl|fr|Lubrifiant|it|Lubrificante"},
    {14, "Fuel oil|de|Diesel|fr|Gazole|it|Olio diesel"},
    {15, "Petrol|de|Benzin|fr|Petrol|it|Petrol"},
    {16, "Others|de|Andere|fr|Autre|it|Altri"},
};

// Every variable here: class flag 14, read and write, no actions. The
// enumerated ones get no formats and no range; each row also states its
// unit, or that none is put.
ExpectVariable setting(int32_t id, const char* label, const char* help) {
    return ExpectVariable(id).label(label).help(help).flags({14}).handling(Handling::ReadWrite)
        .postEdit({}).postRead({});
}

const std::vector<ExpectVariable> kVariables = {
    // Pipe and liner.
    setting(ID_trans1_pipe_material, "Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo", "Pipe material")
        .enumType(1, 0).formats("", "").noRange().defaultInt(2).enumerators(kPipeMaterials).noUnit(),
    setting(ID_trans1_liner_material, "Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.", "Liner material")
        .enumType(1, 0).formats("", "").noRange().defaultInt(0).enumerators(kLinerMaterials).noUnit(),
    setting(ID_trans1_reference_value, "Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen", "Reference value")
        .floatType("5.4f", "%G").defaultInt(5).range(doubleVariant(0.0), kNotPut).noUnit(),
    setting(ID_trans1_sound_velocity_pipe, "Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  |it|Velocita suono tubo", "Sound velocity pipe")
        .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),
    setting(ID_trans1_circumference, "Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo", "Circumference")
        .floatType("6.2f", "%G").defaultDouble(279.3).rangeDouble(31.42, 15708.0).noUnit(),
    setting(ID_trans1_pipe_diameter, "Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo", "Pipe diameter")
        .floatType("6.2f", "%G").defaultDouble(88.9).rangeDouble(10.0, 5000.0).noUnit(),
    setting(ID_trans1_wall_thickness, "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness")
        .floatType("6.3f", "%G").defaultDouble(3.2).rangeDouble(0.1, 100.0).noUnit(),
    setting(ID_trans1_sound_velocity_liner, "Sound velocity liner  |de|Schallgeschwindigkeit Auskleidung  |fr|Sound velocity liner  |it|Velocita suono rivestim.", "Sound velocity liner")
        .floatType("5.0f", "%G").defaultDouble(2000.0).rangeDouble(800.0, 6500.0).noUnit(),
    setting(ID_trans1_liner_thickness, "Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.", "Liner thickness")
        .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).noUnit(),
    setting(ID_trans1_sound_velocity_pipe_long, "Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)", "Sound velocity pipe (longi.)")
        .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),

    // Liquid.
    setting(ID_trans1_liquid, "Liquid  |de|Flüssigkeit  |fr|Liquide  |it|Liquido", "Liquid")
        .enumType(1, 0).formats("", "").noRange().defaultInt(0).enumerators(kLiquids).noUnit(),
    setting(ID_trans1_liquid_temperature, "Temperature  |de|Temperatur  |fr|Temperature  |it|Temperatura", "Temperature")
        .floatType("6.2f", "%G").defaultDouble(20.0).rangeDouble(-273.15, 726.85).noUnit(),
    setting(ID_trans1_liquid_sound_velocity, "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  |it|Velocita suono liquido", "Sound velocity liquid")
        .floatType("6.2f", "%G").defaultDouble(1485.0).rangeDouble(400.0, 3000.0).noUnit(),
    setting(ID_trans1_liquid_viscosity, "Viscosity  |de|Viskosität  |fr|Viscosite  |it|Viscosita", "Viscosity")
        .floatType("5.4f", "%G").defaultDouble(1.0).rangeDouble(0.0, 5000.0).noUnit(),
    setting(ID_trans1_min_sound_velocity_liquid, "Sound velocity negativ  |de|Schallgeschwindigkeit negativ  |fr|Min. sound velocity liquide  |it|Min. velocita suono liquido", "Min. sound velocity liquid")
        .floatType("5.2f", "%G").defaultDouble(800.0).rangeDouble(0.0, 3000.0).noUnit(),
    setting(ID_trans1_max_sound_velocity_liquid, "Sound velocity positiv  |de|Schallgeschwindigkeit positiv  |fr|Max. sound velocity liquide  |it|Max. velocita suono liquido", "Max. sound velocity liquid")
        .floatType("5.2f", "%G").defaultDouble(1800.0).rangeDouble(0.0, 3000.0).noUnit(),

    // Flow processing.
    setting(ID_trans1_low_flow_cutoff_assign, "Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.", "Assign low flow cut off")
        .enumType(1, 0).formats("", "").noRange().defaultInt(1)
        .enumerators({
            {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
            {1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
        })
        .noUnit(),
    setting(ID_trans1_low_flow_cutoff_off_value, "Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  |it|Valore disec. t.b.por.", "Off value low flow cut off")
        .floatType("4.0f", "%G").defaultInt(50).rangeDouble(0.0, 100.0).unit("%"),
    setting(ID_trans1_pressure_shock_surpres, "Pressur shock suppres  |de|Druckstossunterdrückung", "Pressur shock suppres  |de|Druckstossunterdrückung")
        .floatType("5.1f", "5.1f").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
    setting(ID_trans1_system_flow_damping, "Flow damping  |de|Durchfluss Dämpfung  |fr|FLOW DAMPING  |it|Smorzam. portata", "Flow damping")
        .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
    setting(ID_trans1_system_positive_zero_return, "Positive zero return  |de|Messwertunterdrückung  |fr|Blocage mesure  |it|Sistema inattesa", "Positive zero return")
        .enumType(1, 1).formats("", "").noRange().noDefault()
        .enumerators({
            {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
            {1, "On  |de|Ein  |fr|Activé  |it|Attivato"},
        })
        .noUnit(),
};

TEST_F(PipeLiquidProcessingTest, VariablesCarryTheirConstantAttributes) {
    for (const ExpectVariable& row : kVariables) check(*this, row);
}

// Values that decide validity elsewhere (measuring mode, liner, cut-off off)
// change nothing here: no variable asks the host anything.
TEST_F(PipeLiquidProcessingTest, NoVariableAsksTheHost) {
    set(ID_trans1_sensor_measurement, 4);
    set(ID_trans1_liner_material, 3);
    set(ID_trans1_low_flow_cutoff_assign, 0);
    for (const ExpectVariable& row : kVariables) {
        host.clearCalls();
        auto v = variable(row.id());
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(host.calls().empty()) << row.id() << ": " << ::testing::PrintToString(host.callStrings());
        check(*this, row);
    }
}

const std::vector<ExpectCommand> kCommands = {
    // Pipe and liner.
    {ID_read_trans1_pipe_material, DD_OPERATION_READ, ID_transducer_block_1, 87, {ID_trans1_pipe_material}},
    {ID_write_trans1_pipe_material, DD_OPERATION_WRITE, ID_transducer_block_1, 87, {ID_trans1_pipe_material}},
    {ID_read_trans1_reference_value, DD_OPERATION_READ, ID_transducer_block_1, 88, {ID_trans1_reference_value}},
    {ID_write_trans1_reference_value, DD_OPERATION_WRITE, ID_transducer_block_1, 88, {ID_trans1_reference_value}},
    {ID_read_trans1_sound_velocity_pipe, DD_OPERATION_READ, ID_transducer_block_1, 89,
     {ID_trans1_sound_velocity_pipe}},
    {ID_write_trans1_sound_velocity_pipe, DD_OPERATION_WRITE, ID_transducer_block_1, 89,
     {ID_trans1_sound_velocity_pipe}},
    {ID_read_trans1_circumference, DD_OPERATION_READ, ID_transducer_block_1, 90, {ID_trans1_circumference}},
    {ID_write_trans1_circumference, DD_OPERATION_WRITE, ID_transducer_block_1, 90, {ID_trans1_circumference}},
    {ID_read_trans1_pipe_diameter, DD_OPERATION_READ, ID_transducer_block_1, 91, {ID_trans1_pipe_diameter}},
    {ID_write_trans1_pipe_diameter, DD_OPERATION_WRITE, ID_transducer_block_1, 91, {ID_trans1_pipe_diameter}},
    {ID_read_trans1_wall_thickness, DD_OPERATION_READ, ID_transducer_block_1, 92, {ID_trans1_wall_thickness}},
    {ID_write_trans1_wall_thickness, DD_OPERATION_WRITE, ID_transducer_block_1, 92, {ID_trans1_wall_thickness}},
    {ID_read_trans1_liner_material, DD_OPERATION_READ, ID_transducer_block_1, 93, {ID_trans1_liner_material}},
    {ID_write_trans1_liner_material, DD_OPERATION_WRITE, ID_transducer_block_1, 93, {ID_trans1_liner_material}},
    {ID_read_trans1_sound_velocity_liner, DD_OPERATION_READ, ID_transducer_block_1, 94,
     {ID_trans1_sound_velocity_liner}},
    {ID_write_trans1_sound_velocity_liner, DD_OPERATION_WRITE, ID_transducer_block_1, 94,
     {ID_trans1_sound_velocity_liner}},
    {ID_read_trans1_liner_thickness, DD_OPERATION_READ, ID_transducer_block_1, 95, {ID_trans1_liner_thickness}},
    {ID_write_trans1_liner_thickness, DD_OPERATION_WRITE, ID_transducer_block_1, 95, {ID_trans1_liner_thickness}},
    {ID_read_trans1_sound_velocity_pipe_long, DD_OPERATION_READ, ID_transducer_block_1, 96,
     {ID_trans1_sound_velocity_pipe_long}},
    {ID_write_trans1_sound_velocity_pipe_long, DD_OPERATION_WRITE, ID_transducer_block_1, 96,
     {ID_trans1_sound_velocity_pipe_long}},

    // Liquid.
    {ID_read_trans1_liquid, DD_OPERATION_READ, ID_transducer_block_1, 97, {ID_trans1_liquid}},
    {ID_write_trans1_liquid, DD_OPERATION_WRITE, ID_transducer_block_1, 97, {ID_trans1_liquid}},
    {ID_read_trans1_liquid_temperature, DD_OPERATION_READ, ID_transducer_block_1, 98,
     {ID_trans1_liquid_temperature}},
    {ID_write_trans1_liquid_temperature, DD_OPERATION_WRITE, ID_transducer_block_1, 98,
     {ID_trans1_liquid_temperature}},
    {ID_read_trans1_liquid_sound_velocity, DD_OPERATION_READ, ID_transducer_block_1, 99,
     {ID_trans1_liquid_sound_velocity}},
    {ID_write_trans1_liquid_sound_velocity, DD_OPERATION_WRITE, ID_transducer_block_1, 99,
     {ID_trans1_liquid_sound_velocity}},
    {ID_read_trans1_liquid_viscosity, DD_OPERATION_READ, ID_transducer_block_1, 100, {ID_trans1_liquid_viscosity}},
    {ID_write_trans1_liquid_viscosity, DD_OPERATION_WRITE, ID_transducer_block_1, 100,
     {ID_trans1_liquid_viscosity}},
    {ID_read_trans1_min_sound_velocity_liquid, DD_OPERATION_READ, ID_transducer_block_1, 101,
     {ID_trans1_min_sound_velocity_liquid}},
    {ID_write_trans1_min_sound_velocity_liquid, DD_OPERATION_WRITE, ID_transducer_block_1, 101,
     {ID_trans1_min_sound_velocity_liquid}},
    {ID_read_trans1_max_sound_velocity_liquid, DD_OPERATION_READ, ID_transducer_block_1, 102,
     {ID_trans1_max_sound_velocity_liquid}},
    {ID_write_trans1_max_sound_velocity_liquid, DD_OPERATION_WRITE, ID_transducer_block_1, 102,
     {ID_trans1_max_sound_velocity_liquid}},

    // Flow processing.
    {ID_read_trans1_low_flow_cutoff_assign, DD_OPERATION_READ, ID_transducer_block_1, 81,
     {ID_trans1_low_flow_cutoff_assign}},
    {ID_write_trans1_low_flow_cutoff_assign, DD_OPERATION_WRITE, ID_transducer_block_1, 81,
     {ID_trans1_low_flow_cutoff_assign}},
    {ID_read_trans1_low_flow_cutoff_off_value, DD_OPERATION_READ, ID_transducer_block_1, 82,
     {ID_trans1_low_flow_cutoff_off_value}},
    {ID_write_trans1_low_flow_cutoff_off_value, DD_OPERATION_WRITE, ID_transducer_block_1, 82,
     {ID_trans1_low_flow_cutoff_off_value}},
    {ID_read_trans1_pressure_shock_surpres, DD_OPERATION_READ, ID_transducer_block_1, 83,
     {ID_trans1_pressure_shock_surpres}},
    {ID_write_trans1_pressure_shock_surpres, DD_OPERATION_WRITE, ID_transducer_block_1, 83,
     {ID_trans1_pressure_shock_surpres}},
    {ID_read_trans1_system_flow_damping, DD_OPERATION_READ, ID_transducer_block_1, 104,
     {ID_trans1_system_flow_damping}},
    {ID_write_trans1_system_flow_damping, DD_OPERATION_WRITE, ID_transducer_block_1, 104,
     {ID_trans1_system_flow_damping}},
    {ID_read_trans1_system_positive_zero_return, DD_OPERATION_READ, ID_transducer_block_1, 105,
     {ID_trans1_system_positive_zero_return}},
    {ID_write_trans1_system_positive_zero_return, DD_OPERATION_WRITE, ID_transducer_block_1, 105,
     {ID_trans1_system_positive_zero_return}},
};

// Each command asks the host for the block once, with the request's context,
// and for nothing else.
TEST_F(PipeLiquidProcessingTest, CommandsAddressTheirVariableInTheBlock) {
    ASSERT_EQ(kCommands.size(), 42u);
    for (const ExpectCommand& row : kCommands) {
        check(*this, row);
        host.clearCalls();
        auto c = command(row.id, 9);
        ASSERT_NE(c, nullptr);
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u) << row.id;
        EXPECT_EQ(blocks[0].context, 9) << row.id;
        EXPECT_EQ(blocks[0].id, ID_transducer_block_1) << row.id;
        EXPECT_TRUE(asked().empty()) << row.id;
    }
}

}  // namespace
}  // namespace pipe_liquid_processing_test
