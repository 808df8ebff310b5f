// What both channels' pipe, liner, liquid and flow-processing settings
// answer: every variable's constant attributes and the read and write commands
// at their relative indices. Each group is a function of one channel's items.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"

namespace pipe_liquid_expectations {

using Entries = std::vector<std::pair<DDLong, std::string>>;

// One channel's pipe, liner, liquid and flow-processing settings.
struct PipeLiquidItems {
    // Id of the block the settings belong to; commandsOf passes it to settingCommands for every
    // group.
    int32_t block;
    // Fields are filled by position in TB_PIPE_LIQUID_ITEMS, and all of them are Setting, so
    // reordering them without reordering the macro would still compile but pair items with the
    // wrong names.
    Setting pipeMaterial, referenceValue, soundVelocityPipe, circumference, pipeDiameter, wallThickness;
    Setting linerMaterial, soundVelocityLiner, linerThickness, soundVelocityPipeLong;
    Setting liquid, liquidTemperature, liquidSoundVelocity, liquidViscosity, minSoundVelocityLiquid,
        maxSoundVelocityLiquid;
    Setting lowFlowCutoffAssign, lowFlowCutoffOffValue, pressureShockSurpres, systemFlowDamping,
        systemPositiveZeroReturn;
};

// Token pasting builds ID_transducer_block_n and one TB_SETTING per field, in the struct's
// declaration order, so n = 2 gives the same layout over the second block's items.
#define TB_PIPE_LIQUID_ITEMS(n)                                                                                      \
    PipeLiquidItems {                                                                                                \
        ID_transducer_block_##n, TB_SETTING(n, pipe_material), TB_SETTING(n, reference_value),                       \
            TB_SETTING(n, sound_velocity_pipe), TB_SETTING(n, circumference), TB_SETTING(n, pipe_diameter),          \
            TB_SETTING(n, wall_thickness), TB_SETTING(n, liner_material), TB_SETTING(n, sound_velocity_liner),       \
            TB_SETTING(n, liner_thickness), TB_SETTING(n, sound_velocity_pipe_long), TB_SETTING(n, liquid),          \
            TB_SETTING(n, liquid_temperature), TB_SETTING(n, liquid_sound_velocity), TB_SETTING(n, liquid_viscosity), \
            TB_SETTING(n, min_sound_velocity_liquid), TB_SETTING(n, max_sound_velocity_liquid),                      \
            TB_SETTING(n, low_flow_cutoff_assign), TB_SETTING(n, low_flow_cutoff_off_value),                         \
            TB_SETTING(n, pressure_shock_surpres), TB_SETTING(n, system_flow_damping),                               \
            TB_SETTING(n, system_positive_zero_return)                                                               \
    }

// As inline variables, these have a single definition across every test file that includes the
// header.
inline const PipeLiquidItems kChannel1 = TB_PIPE_LIQUID_ITEMS(1);
inline const PipeLiquidItems kChannel2 = TB_PIPE_LIQUID_ITEMS(2);

// pipeRows passes this as referenceValue's upper bound, beside a lower bound of 0.0.
inline const ExpectedVariant kNotPut;  // a range limit that is never put

// Codes run from 0 to 20 without gaps. Unlike the labels, these texts join their language tags
// with no blanks, and some entries have no tags at all.
inline const Entries kPipeMaterials = {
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

// Codes run from 0 to 4; code 0 is also the liner-material default in linerRows.
inline const Entries kLinerMaterials = {
    {0, "Liner none|de|Keine Auskleidung|fr|Liner none|it|Nessun rivestim."},
    {1, "Mortar|de|Zement|fr|Mortar|it|Mortar"},
    {2, "Rubber|de|Gummi|fr|Rubber|it|Rubber"},
    {3, "Tar epoxy|de|Epoxydharz|fr|Tar epoxy|it|Tar epoxy"},
    {4, "Others|de|Andere|fr|Autre|it|Altri"},
};

// Codes run from 0 to 16; code 0 (Water) is the liquid default in liquidRows.
inline const Entries kLiquids = {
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
inline ExpectVariable setting(int32_t id, const char* label, const char* help) {
    // Returned by value, so each caller chains its type, formats, range, default, enumerators and
    // unit onto the common part.
    return ExpectVariable(id).label(label).help(help).flags({14}).handling(Handling::ReadWrite)
        .postEdit({}).postRead({});
}

// --- Variables --------------------------------------------------------------

inline std::vector<ExpectVariable> pipeRows(const PipeLiquidItems& items) {
    // The circumference default of 279.3 is close to π × 88.9 = 279.29, the pipe-diameter default,
    // and its range of 31.42 to 15708 matches π × 10 and π × 5000, the ends of the pipe-diameter
    // range. Enumerated rows take empty formats and noRange; float rows take a format pair and a
    // range.
    return {
        setting(items.pipeMaterial.variable, "Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo",
                "Pipe material")
            .enumType(1, 0).formats("", "").noRange().defaultInt(2).enumerators(kPipeMaterials).noUnit(),
        setting(items.referenceValue.variable,
                "Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen", "Reference value")
            .floatType("5.4f", "%G").defaultInt(5).range(doubleVariant(0.0), kNotPut).noUnit(),
        setting(items.soundVelocityPipe.variable,
                "Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  |it|Velocita suono tubo",
                "Sound velocity pipe")
            .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),
        setting(items.circumference.variable,
                "Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo", "Circumference")
            .floatType("6.2f", "%G").defaultDouble(279.3).rangeDouble(31.42, 15708.0).noUnit(),
        setting(items.pipeDiameter.variable,
                "Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo", "Pipe diameter")
            .floatType("6.2f", "%G").defaultDouble(88.9).rangeDouble(10.0, 5000.0).noUnit(),
        setting(items.wallThickness.variable,
                "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness")
            .floatType("6.3f", "%G").defaultDouble(3.2).rangeDouble(0.1, 100.0).noUnit(),
    };
}

// Liner material defaults to code 0, and the liner-thickness default of 0.0 sits at the bottom of
// its range of 0.0 to 100.0.
inline std::vector<ExpectVariable> linerRows(const PipeLiquidItems& items) {
    return {
        setting(items.linerMaterial.variable,
                "Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.",
                "Liner material")
            .enumType(1, 0).formats("", "").noRange().defaultInt(0).enumerators(kLinerMaterials).noUnit(),
        setting(items.soundVelocityLiner.variable,
                "Sound velocity liner  |de|Schallgeschwindigkeit Auskleidung  |fr|Sound velocity liner  "
                "|it|Velocita suono rivestim.",
                "Sound velocity liner")
            .floatType("5.0f", "%G").defaultDouble(2000.0).rangeDouble(800.0, 6500.0).noUnit(),
        setting(items.linerThickness.variable,
                "Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.",
                "Liner thickness")
            .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).noUnit(),
        setting(items.soundVelocityPipeLong.variable,
                "Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)",
                "Sound velocity pipe (longi.)")
            .floatType("5.0f", "%G").defaultInt(3120).rangeDouble(800.0, 6500.0).noUnit(),
    };
}

// The temperature range of -273.15 to 726.85 spans exactly 1000 degrees; the defaults 20.0,
// 1485.0, 1.0, 800.0 and 1800.0 each lie inside their row's range.
inline std::vector<ExpectVariable> liquidRows(const PipeLiquidItems& items) {
    return {
        setting(items.liquid.variable, "Liquid  |de|Flüssigkeit  |fr|Liquide  |it|Liquido", "Liquid")
            .enumType(1, 0).formats("", "").noRange().defaultInt(0).enumerators(kLiquids).noUnit(),
        setting(items.liquidTemperature.variable, "Temperature  |de|Temperatur  |fr|Temperature  |it|Temperatura",
                "Temperature")
            .floatType("6.2f", "%G").defaultDouble(20.0).rangeDouble(-273.15, 726.85).noUnit(),
        setting(items.liquidSoundVelocity.variable,
                "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
                "|it|Velocita suono liquido",
                "Sound velocity liquid")
            .floatType("6.2f", "%G").defaultDouble(1485.0).rangeDouble(400.0, 3000.0).noUnit(),
        setting(items.liquidViscosity.variable, "Viscosity  |de|Viskosität  |fr|Viscosite  |it|Viscosita",
                "Viscosity")
            .floatType("5.4f", "%G").defaultDouble(1.0).rangeDouble(0.0, 5000.0).noUnit(),
        setting(items.minSoundVelocityLiquid.variable,
                "Sound velocity negativ  |de|Schallgeschwindigkeit negativ  |fr|Min. sound velocity liquide  "
                "|it|Min. velocita suono liquido",
                "Min. sound velocity liquid")
            .floatType("5.2f", "%G").defaultDouble(800.0).rangeDouble(0.0, 3000.0).noUnit(),
        setting(items.maxSoundVelocityLiquid.variable,
                "Sound velocity positiv  |de|Schallgeschwindigkeit positiv  |fr|Max. sound velocity liquide  "
                "|it|Max. velocita suono liquido",
                "Max. sound velocity liquid")
            .floatType("5.2f", "%G").defaultDouble(1800.0).rangeDouble(0.0, 3000.0).noUnit(),
    };
}

// Only the off value and the two time settings carry a unit ('%' and 's'). Positive zero return is
// the one row with enumType(1, 1) and no default. The pressure-shock row uses "5.1f" for both
// formats and its label text as its help.
inline std::vector<ExpectVariable> flowProcessingRows(const PipeLiquidItems& items) {
    return {
        setting(items.lowFlowCutoffAssign.variable,
                "Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  "
                "|it|Ass. tag. bas. por.",
                "Assign low flow cut off")
            .enumType(1, 0).formats("", "").noRange().defaultInt(1)
            .enumerators({
                {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
                {1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
            })
            .noUnit(),
        setting(items.lowFlowCutoffOffValue.variable,
                "Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  "
                "|it|Valore disec. t.b.por.",
                "Off value low flow cut off")
            .floatType("4.0f", "%G").defaultInt(50).rangeDouble(0.0, 100.0).unit("%"),
        setting(items.pressureShockSurpres.variable, "Pressur shock suppres  |de|Druckstossunterdrückung",
                "Pressur shock suppres  |de|Druckstossunterdrückung")
            .floatType("5.1f", "5.1f").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
        setting(items.systemFlowDamping.variable,
                "Flow damping  |de|Durchfluss Dämpfung  |fr|FLOW DAMPING  |it|Smorzam. portata", "Flow damping")
            .floatType("5.2f", "%G").defaultDouble(0.0).rangeDouble(0.0, 100.0).unit("s"),
        setting(items.systemPositiveZeroReturn.variable,
                "Positive zero return  |de|Messwertunterdrückung  |fr|Blocage mesure  |it|Sistema inattesa",
                "Positive zero return")
            .enumType(1, 1).formats("", "").noRange().noDefault()
            .enumerators({
                {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
                {1, "On  |de|Ein  |fr|Activé  |it|Attivato"},
            })
            .noUnit(),
    };
}

// The rows of several groups, one after the other.
inline std::vector<ExpectVariable> joined(std::initializer_list<std::vector<ExpectVariable>> groups) {
    // Groups are appended in the order given; an empty list gives no rows.
    std::vector<ExpectVariable> rows;
    for (const std::vector<ExpectVariable>& group : groups) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

// --- Commands ---------------------------------------------------------------

inline std::vector<IndexedSetting> pipeSettings(const PipeLiquidItems& items) {
    // Indices are relative to the block; the pipe settings take 87 to 92, in field order.
    return {{items.pipeMaterial, 87},  {items.referenceValue, 88}, {items.soundVelocityPipe, 89},
            {items.circumference, 90}, {items.pipeDiameter, 91},   {items.wallThickness, 92}};
}

// The liner settings continue at 93 to 96.
inline std::vector<IndexedSetting> linerSettings(const PipeLiquidItems& items) {
    return {{items.linerMaterial, 93},
            {items.soundVelocityLiner, 94},
            {items.linerThickness, 95},
            {items.soundVelocityPipeLong, 96}};
}

// The liquid settings take 97 to 102.
inline std::vector<IndexedSetting> liquidSettings(const PipeLiquidItems& items) {
    return {{items.liquid, 97},          {items.liquidTemperature, 98},      {items.liquidSoundVelocity, 99},
            {items.liquidViscosity, 100}, {items.minSoundVelocityLiquid, 101}, {items.maxSoundVelocityLiquid, 102}};
}

inline std::vector<IndexedSetting> flowProcessingSettings(const PipeLiquidItems& items) {
    // The flow-processing indices are not contiguous: 81 to 83, then 104 and 105.
    return {{items.lowFlowCutoffAssign, 81},
            {items.lowFlowCutoffOffValue, 82},
            {items.pressureShockSurpres, 83},
            {items.systemFlowDamping, 104},
            {items.systemPositiveZeroReturn, 105}};
}

// The read and write commands of several groups, one group after the other.
inline std::vector<ExpectCommand> commandsOf(const PipeLiquidItems& items,
                                             std::initializer_list<std::vector<IndexedSetting>> groups) {
    // Each group is turned into commands on its own, against items.block, and appended, so the
    // result keeps the group order and, within a group, the order settingCommands returns.
    std::vector<ExpectCommand> rows;
    for (const std::vector<IndexedSetting>& group : groups) {
        const std::vector<ExpectCommand> commands = settingCommands(items.block, group);
        rows.insert(rows.end(), commands.begin(), commands.end());
    }
    return rows;
}

// Each variable's constant attributes, the same at a second request, without
// a value asked of the host.
inline void checkAskingNothing(ItemTest& test, const std::vector<ExpectVariable>& rows) {
    for (const ExpectVariable& row : rows) {
        // The rounds run per row rather than over the whole list, so the second check of a row
        // follows directly after its first, and each check is preceded by the assertion that
        // nothing is asked of the host.
        for (int round = 0; round < 2; ++round) {
            expectVariablesAskNothing(test, {row.id()});
            check(test, row);
        }
    }
}

}  // namespace pipe_liquid_expectations
