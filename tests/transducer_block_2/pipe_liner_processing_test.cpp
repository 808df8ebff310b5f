// Channel 2's flow processing, pipe data and liner data: every variable's
// constant attributes, that none of them asks the host for a value, and the
// read and write commands at their relative indices of channel 2's block.
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace trans2_pipe_liner_processing_test {
namespace {

class Trans2PipeLinerProcessingTest : public ItemTest {};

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

// Every variable here: class flag 14, read and write, no actions. The
// enumerated ones get no formats and no range; each row also states its
// unit, or that none is put.
ExpectVariable setting(int32_t id, const char* label, const char* help) {
    return ExpectVariable(id).label(label).help(help).flags({14}).handling(Handling::ReadWrite)
        .postEdit({}).postRead({});
}

const std::vector<ExpectVariable> kVariables = {
    // Flow processing.
    setting(ID_trans2_low_flow_cutoff_assign, "Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.", "Assign low flow cut off")
        .enumType(1, 0).formats("", "").noRange().defaultInt(1)
        .enumerators({
            {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
            {1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
        })
        .noUnit(),
    setting(ID_trans2_low_flow_cutoff_off_value, "Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  |it|Valore disec. t.b.por.", "Off value low flow cut off")
        .floatType("4.0f", "%G").defaultInt(50).rangeDouble(0.0, 100.0).unit("%"),
    setting(ID_trans2_pressure_shock_surpres, "Pressur shock suppres  |de|Druckstossunterdrückung", "Pressur shock suppres  |de|Druckstossunterdrückung")
        .floatType("5.1f", "5.1f").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
    setting(ID_trans2_system_flow_damping, "Flow damping  |de|Durchfluss Dämpfung  |fr|FLOW DAMPING  |it|Smorzam. portata", "Flow damping")
        .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
    setting(ID_trans2_system_positive_zero_return, "Positive zero return  |de|Messwertunterdrückung  |fr|Blocage mesure  |it|Sistema inattesa", "Positive zero return")
        .enumType(1, 1).formats("", "").noRange().noDefault()
        .enumerators({
            {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
            {1, "On  |de|Ein  |fr|Activé  |it|Attivato"},
        })
        .noUnit(),

    // Pipe.
    setting(ID_trans2_pipe_material, "Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo", "Pipe material")
        .enumType(1, 0).formats("", "").noRange().defaultInt(2).enumerators(kPipeMaterials).noUnit(),
    setting(ID_trans2_reference_value, "Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen", "Reference value")
        .floatType("5.4f", "%G").defaultInt(5).range(doubleVariant(0.0), kNotPut).noUnit(),
    setting(ID_trans2_sound_velocity_pipe, "Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  |it|Velocita suono tubo", "Sound velocity pipe")
        .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),
    setting(ID_trans2_circumference, "Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo", "Circumference")
        .floatType("6.2f", "%G").defaultDouble(279.3).rangeDouble(31.42, 15708.0).noUnit(),
    setting(ID_trans2_pipe_diameter, "Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo", "Pipe diameter")
        .floatType("6.2f", "%G").defaultDouble(88.9).rangeDouble(10.0, 5000.0).noUnit(),
    setting(ID_trans2_wall_thickness, "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness")
        .floatType("6.3f", "%G").defaultDouble(3.2).rangeDouble(0.1, 100.0).noUnit(),

    // Liner.
    setting(ID_trans2_liner_material, "Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.", "Liner material")
        .enumType(1, 0).formats("", "").noRange().defaultInt(0).enumerators(kLinerMaterials).noUnit(),
    setting(ID_trans2_sound_velocity_liner, "Sound velocity liner  |de|Schallgeschwindigkeit Auskleidung  |fr|Sound velocity liner  |it|Velocita suono rivestim.", "Sound velocity liner")
        .floatType("5.0f", "%G").defaultDouble(2000.0).rangeDouble(800.0, 6500.0).noUnit(),
    setting(ID_trans2_liner_thickness, "Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.", "Liner thickness")
        .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).noUnit(),
    setting(ID_trans2_sound_velocity_pipe_long, "Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)", "Sound velocity pipe (longi.)")
        .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),
};

// Every enumerator of the four enumerated variables has an empty help.
TEST_F(Trans2PipeLinerProcessingTest, VariablesCarryTheirConstantAttributes) {
    ASSERT_EQ(kVariables.size(), 15u);
    for (const ExpectVariable& row : kVariables) check(*this, row);
    for (int32_t id : {ID_trans2_low_flow_cutoff_assign, ID_trans2_system_positive_zero_return, ID_trans2_pipe_material,
                       ID_trans2_liner_material}) {
        auto v = variable(id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "") << id << " #" << i;
    }
}

// The values that decide validity elsewhere (measuring mode, liner material,
// cut-off assignment) change nothing here: no variable asks the host
// anything, and a second request answers the same.
TEST_F(Trans2PipeLinerProcessingTest, NoVariableAsksTheHost) {
    set(ID_trans2_sensor_measurement, 4);
    set(ID_trans2_liner_material, 3);
    set(ID_trans2_low_flow_cutoff_assign, 0);
    set(ID_trans2_pipe_material, 20);
    for (const ExpectVariable& row : kVariables) {
        for (int round = 0; round < 2; ++round) {
            host.clearCalls();
            auto v = variable(row.id());
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(host.calls().empty()) << row.id() << ": " << ::testing::PrintToString(host.callStrings());
            check(*this, row);
        }
    }
}

const std::vector<ExpectCommand> kCommands = {
    // Flow processing.
    {ID_read_trans2_low_flow_cutoff_assign, DD_OPERATION_READ, ID_transducer_block_2, 81,
     {ID_trans2_low_flow_cutoff_assign}},
    {ID_write_trans2_low_flow_cutoff_assign, DD_OPERATION_WRITE, ID_transducer_block_2, 81,
     {ID_trans2_low_flow_cutoff_assign}},
    {ID_read_trans2_low_flow_cutoff_off_value, DD_OPERATION_READ, ID_transducer_block_2, 82,
     {ID_trans2_low_flow_cutoff_off_value}},
    {ID_write_trans2_low_flow_cutoff_off_value, DD_OPERATION_WRITE, ID_transducer_block_2, 82,
     {ID_trans2_low_flow_cutoff_off_value}},
    {ID_read_trans2_pressure_shock_surpres, DD_OPERATION_READ, ID_transducer_block_2, 83,
     {ID_trans2_pressure_shock_surpres}},
    {ID_write_trans2_pressure_shock_surpres, DD_OPERATION_WRITE, ID_transducer_block_2, 83,
     {ID_trans2_pressure_shock_surpres}},
    {ID_read_trans2_system_flow_damping, DD_OPERATION_READ, ID_transducer_block_2, 104,
     {ID_trans2_system_flow_damping}},
    {ID_write_trans2_system_flow_damping, DD_OPERATION_WRITE, ID_transducer_block_2, 104,
     {ID_trans2_system_flow_damping}},
    {ID_read_trans2_system_positive_zero_return, DD_OPERATION_READ, ID_transducer_block_2, 105,
     {ID_trans2_system_positive_zero_return}},
    {ID_write_trans2_system_positive_zero_return, DD_OPERATION_WRITE, ID_transducer_block_2, 105,
     {ID_trans2_system_positive_zero_return}},

    // Pipe.
    {ID_read_trans2_pipe_material, DD_OPERATION_READ, ID_transducer_block_2, 87, {ID_trans2_pipe_material}},
    {ID_write_trans2_pipe_material, DD_OPERATION_WRITE, ID_transducer_block_2, 87, {ID_trans2_pipe_material}},
    {ID_read_trans2_reference_value, DD_OPERATION_READ, ID_transducer_block_2, 88, {ID_trans2_reference_value}},
    {ID_write_trans2_reference_value, DD_OPERATION_WRITE, ID_transducer_block_2, 88, {ID_trans2_reference_value}},
    {ID_read_trans2_sound_velocity_pipe, DD_OPERATION_READ, ID_transducer_block_2, 89,
     {ID_trans2_sound_velocity_pipe}},
    {ID_write_trans2_sound_velocity_pipe, DD_OPERATION_WRITE, ID_transducer_block_2, 89,
     {ID_trans2_sound_velocity_pipe}},
    {ID_read_trans2_circumference, DD_OPERATION_READ, ID_transducer_block_2, 90, {ID_trans2_circumference}},
    {ID_write_trans2_circumference, DD_OPERATION_WRITE, ID_transducer_block_2, 90, {ID_trans2_circumference}},
    {ID_read_trans2_pipe_diameter, DD_OPERATION_READ, ID_transducer_block_2, 91, {ID_trans2_pipe_diameter}},
    {ID_write_trans2_pipe_diameter, DD_OPERATION_WRITE, ID_transducer_block_2, 91, {ID_trans2_pipe_diameter}},
    {ID_read_trans2_wall_thickness, DD_OPERATION_READ, ID_transducer_block_2, 92, {ID_trans2_wall_thickness}},
    {ID_write_trans2_wall_thickness, DD_OPERATION_WRITE, ID_transducer_block_2, 92, {ID_trans2_wall_thickness}},

    // Liner.
    {ID_read_trans2_liner_material, DD_OPERATION_READ, ID_transducer_block_2, 93, {ID_trans2_liner_material}},
    {ID_write_trans2_liner_material, DD_OPERATION_WRITE, ID_transducer_block_2, 93, {ID_trans2_liner_material}},
    {ID_read_trans2_sound_velocity_liner, DD_OPERATION_READ, ID_transducer_block_2, 94,
     {ID_trans2_sound_velocity_liner}},
    {ID_write_trans2_sound_velocity_liner, DD_OPERATION_WRITE, ID_transducer_block_2, 94,
     {ID_trans2_sound_velocity_liner}},
    {ID_read_trans2_liner_thickness, DD_OPERATION_READ, ID_transducer_block_2, 95, {ID_trans2_liner_thickness}},
    {ID_write_trans2_liner_thickness, DD_OPERATION_WRITE, ID_transducer_block_2, 95, {ID_trans2_liner_thickness}},
    {ID_read_trans2_sound_velocity_pipe_long, DD_OPERATION_READ, ID_transducer_block_2, 96,
     {ID_trans2_sound_velocity_pipe_long}},
    {ID_write_trans2_sound_velocity_pipe_long, DD_OPERATION_WRITE, ID_transducer_block_2, 96,
     {ID_trans2_sound_velocity_pipe_long}},
};

// Each command asks the host for channel 2's block once, with the request's
// context, through one provider, and for nothing else.
TEST_F(Trans2PipeLinerProcessingTest, CommandsAddressTheirVariableInChannel2sBlock) {
    ASSERT_EQ(kCommands.size(), 30u);
    for (const ExpectCommand& row : kCommands) {
        check(*this, row);
        host.clearCalls();
        auto c = command(row.id, 9);
        ASSERT_NE(c, nullptr);
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u) << row.id;
        EXPECT_EQ(blocks[0].context, 9) << row.id;
        EXPECT_EQ(blocks[0].id, ID_transducer_block_2) << row.id;
        EXPECT_TRUE(asked().empty()) << row.id;
        EXPECT_EQ(host.callStrings(),
                  (std::vector<std::string>{"getDefinitionProvider()", "getBlock(9, transducer_block_2)"}))
            << row.id;
    }
}

// A host that hands back no block leaves the command without one; the index,
// the operation and the transaction with its data item are built all the same.
TEST_F(Trans2PipeLinerProcessingTest, ACommandWithoutItsBlockKeepsTheRest) {
    for (const ExpectCommand& row : {kCommands[0], kCommands[13]}) {
        host.answerNull("getBlock", 1);
        auto c = command(row.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getBlock(), nullptr) << row.id;
        ASSERT_NE(c->getIndex(), nullptr) << row.id;
        EXPECT_EQ(c->getIndex()->getValue(), row.index) << row.id;
        EXPECT_EQ(c->getOperation(), row.operation) << row.id;
        ASSERT_NE(c->transactionSet(), nullptr) << row.id;
        ASSERT_EQ(c->transactionSet()->size(), 1) << row.id;
        const CDDTransaction& transaction = c->transactionSet()->at(0);
        ASSERT_NE(transaction.request(), nullptr) << row.id;
        ASSERT_NE(transaction.reply(), nullptr) << row.id;
        const CDDDataItemList& filled =
            row.operation == DD_OPERATION_READ ? *transaction.reply() : *transaction.request();
        ASSERT_EQ(filled.size(), 1) << row.id;
        ASSERT_NE(filled.at(0).reference().getDefinition(), nullptr) << row.id;
        EXPECT_EQ(filled.at(0).reference().getDefinition()->getID(), row.items[0].id) << row.id;
    }
}

}  // namespace
}  // namespace trans2_pipe_liner_processing_test
