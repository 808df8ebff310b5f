// The display lines' 100% values, number formats and display modes, and the
// help-reference variables: fixed attributes, asked of the host for nothing.
#include "profile_fixture.h"

namespace profile_test {
namespace {

// The five 100% value variables, each expected to have the same fixed attributes.
const int32_t kHundredPercentValues[] = {ID_phys_hmi_mult_100pc_value, ID_phys_hmi_100pc_value_add,
                                         ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_100pc_value_info,
                                         ID_phys_hmi_mult_100pc_value_info};
// The five number-format variables; kFormats[0] serves as the reference the others are compared
// with.
const int32_t kFormats[] = {ID_phys_hmi_mult_format, ID_phys_hmi_format_add, ID_phys_hmi_mult_format_add,
                            ID_phys_hmi_format_info, ID_phys_hmi_mult_format_info};
// Four display-mode variables; unlike the other two groups there is no info entry for the first
// position.
const int32_t kDisplayModes[] = {ID_phys_hmi_display_mode_add, ID_phys_hmi_mult_display_mode_add,
                                 ID_phys_hmi_display_mode_info, ID_phys_hmi_mult_display_mode_info};

// Everything a request fills in, as one comparable text.
std::string summary(const CDDVariable& v) {
    // Fields are joined with "|", so two variables give equal text only if label, help, class
    // mask, handling, type and every enumerator match.
    std::string text = v.getLabel().str() + "|" + v.getHelp().str() + "|" + std::to_string(v.classFlags().getMask());
    text += v.getHandling(DD_HANDLING_READ) ? "|r" : "|-";
    text += v.getHandling(DD_HANDLING_WRITE) ? "w" : "-";
    // A variable without type info gives only label, help, mask and handling, so a missing type in
    // both compared variables would still match.
    if (const CDDType* t = v.typeInfo()) {
        text += "|" + std::to_string(t->getType()) + "," + std::to_string(t->getSize()) + "," +
                t->getDisplayFormat().str() + "," + t->getEditFormat().str() + "," +
                std::to_string(t->getMaxRangeNo()) + "," + std::to_string(t->getMaxEnumIndex()) + "," +
                t->getDefaultValue().describe();
        // Enumerators are appended in list order, so the same values in a different order compare
        // unequal.
        for (int32_t i = 0; i < t->enumerators().size(); ++i) {
            const CDDEnumerator& e = t->enumerators().at(i);
            text += "|" + std::to_string(e.getValue()) + "=" + e.getDescription().str() + "/" + e.getHelp().str();
        }
    }
    return text;
}

TEST_F(ProfileTest, HundredPercentValuesShowFourDecimalsAndKeepTheHostsHandling) {
    for (int32_t id : kHundredPercentValues) {
        SCOPED_TRACE(id);
        // Each variable is requested once with writing off and once with it on, to show that the
        // plug-in keeps the host's write flag.
        for (bool write : {false, true}) {
            std::unique_ptr<CDDObject> object = fresh(id);
            ASSERT_NE(object, nullptr);
            auto* handedIn = dynamic_cast<CDDVariable*>(object.get());
            ASSERT_NE(handedIn, nullptr);
            // The handling is set on the object before it is handed in; the request must not
            // override it.
            handedIn->putHandling(DD_HANDLING_READ, true);
            handedIn->putHandling(DD_HANDLING_WRITE, write);
            auto v = request<CDDVariable>(std::move(object));
            ASSERT_NE(v, nullptr);
            ASSERT_NE(v->typeInfo(), nullptr);
            const CDDType& type = *v->typeInfo();
            EXPECT_EQ(v->getLabel().str(), "100%-value  |de|100%-Wert");
            EXPECT_EQ(v->getHelp().str(), "100%-value");
            // The class mask must equal the one the fixture's flags helper builds from {14}, the
            // same as for formats and display modes.
            EXPECT_EQ(v->classFlags().getMask(), flags({14}));
            EXPECT_EQ(type.getType(), DD_TYPE_FLOAT);
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            // The display format "5.4f" shows four decimals, while editing uses "%G".
            EXPECT_EQ(type.getDisplayFormat().str(), "5.4f");
            EXPECT_EQ(type.getEditFormat().str(), "%G");
            // There are no ranges, no default and no enumerators: any float is accepted as
            // entered.
            EXPECT_EQ(type.getMaxRangeNo(), -1);
            EXPECT_TRUE(type.getRanges().empty());
            EXPECT_FALSE(type.hasDefaultValue());
            EXPECT_EQ(type.enumerators().size(), 0);
            EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), write);
        }
    }
}

TEST_F(ProfileTest, FormatsOfferFiveDecimalPointPositions) {
    auto first = variable(kFormats[0]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->typeInfo(), nullptr);
    const CDDType& type = *first->typeInfo();
    EXPECT_EQ(first->getLabel().str(), "Format  |de|Format");
    EXPECT_EQ(first->getHelp().str(), "Format");
    EXPECT_EQ(first->classFlags().getMask(), flags({14}));
    EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(type.getSize(), 1);
    // The format is a one-byte enumeration with a default of 4, the last of the five positions.
    EXPECT_EQ(type.getMaxEnumIndex(), 0);
    EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(type.getDefaultValue().getInt(), 4);
    EXPECT_EQ(enumValues(*first), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    const char* const texts[] = {"XXXXX.", "XXXX.X", "XXX.XX", "XX.XXX", "X.XXXX"};
    // Each value moves the decimal point one place left: 0 gives "XXXXX." with no decimals, and 4
    // gives "X.XXXX", the default.
    for (int32_t value = 0; value < 5; ++value) EXPECT_EQ(describe(*first, value), texts[value]);
    EXPECT_TRUE(first->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(first->getHandling(DD_HANDLING_WRITE));

    // The loop includes kFormats[0] itself, which trivially matches; each other format must equal
    // it on every attribute in summary.
    for (int32_t id : kFormats) {
        auto other = variable(id);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(summary(*other), summary(*first)) << id;
    }
}

TEST_F(ProfileTest, DisplayModesOfferStandardAndSymmetrical) {
    auto first = variable(kDisplayModes[0]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->typeInfo(), nullptr);
    EXPECT_EQ(first->getLabel().str(), "Display mode  |de|Anzeigemodus");
    // The help text for display modes is the same as the label.
    EXPECT_EQ(first->getHelp().str(), "Display mode  |de|Anzeigemodus");
    EXPECT_EQ(first->classFlags().getMask(), flags({14}));
    EXPECT_EQ(first->typeInfo()->getSize(), 1);
    EXPECT_EQ(first->typeInfo()->getMaxEnumIndex(), 0);
    // Default 0 selects Standard; only the values 0 and 1 exist.
    EXPECT_EQ(first->typeInfo()->getDefaultValue().getInt(), 0);
    EXPECT_EQ(enumValues(*first), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(describe(*first, 0), "Standard  |de|Standard");
    EXPECT_EQ(describe(*first, 1), "Symmetrical  |de|Symmetrisch");
    EXPECT_TRUE(first->getHandling(DD_HANDLING_WRITE));

    // As with formats, every display mode must equal the first on every attribute in summary.
    for (int32_t id : kDisplayModes) {
        auto other = variable(id);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(summary(*other), summary(*first)) << id;
    }
}

TEST_F(ProfileTest, DisplaySettingsAskTheHostForNothing) {
    // Both modes are set to 1, and the check at the end shows that no host calls follow even with
    // this setting.
    setModes(1, 1);
    // All three groups are checked together, each turned into a vector so that one loop can walk
    // them.
    for (const auto& kind : {std::vector<int32_t>(std::begin(kHundredPercentValues), std::end(kHundredPercentValues)),
                             std::vector<int32_t>(std::begin(kFormats), std::end(kFormats)),
                             std::vector<int32_t>(std::begin(kDisplayModes), std::end(kDisplayModes))}) {
        for (int32_t id : kind) {
            // Requesting in contexts 1 and 2 must give identical attributes, so nothing here
            // depends on the context.
            auto once = variable(id, 1);
            auto again = variable(id, 2);
            ASSERT_NE(once, nullptr);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(summary(*once), summary(*again)) << id;
        }
    }
    // None of these fourteen variables asks the host anything during the requests.
    EXPECT_TRUE(host.calls().empty());
}

// Help references: one enumerator whose text says where a function is found.
struct ReferenceCase {
    int32_t id;
    const char* label;
    int32_t value;
    const char* text;
};

// Only ID_refer_ident_number uses value 1; every other reference uses 0.
const ReferenceCase kReferences[] = {
    {ID_refer_ident_number, "Ident number", 1,
     "see Menu Device: PROFIBUS Reset, 'Selection GSD'  |de|s. Menü Gerät: PROFIBUS Reset, 'Selection GSD'"},
    {ID_refer_set_unit_to_bus, "Set Unit to Bus  |de|Setze Einheit", 0,
     "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus"},
    {ID_refer_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", 0,
     "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung"},
    {ID_refer_measured_value, "Measured value", 0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige"},
    {ID_refer_lock_access, "Access", 0,
     "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  |fr|voir Menu Appareil: Entrée code  "
     "|it|vedere Menu Dispositivo: Codice accesso"},
    {ID_refer_pipe_data, "Pipe data  |de|Rohrdaten", 0,
     "see Menu Device: Adjustment -> Pipe data  |de|s. Menü Gerät: Abgleich -> Rohrdaten"},
    {ID_refer_calibration_data, "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz", 0,
     "see Menu Device: Adjustment -> Calibration Data  |de|s. Menü Gerät: Abgleich -> Kalibrierdaten"},
    {ID_refer_sensor_data, "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore", 0,
     "see Menu Device: Adjustment -> Sensor Data  |de|s. Menü Gerät: Abgleich -> Aufnehmer Daten"},
    {ID_refer_liquid_data, "Liquid data  |de|Flüssigkeitsdaten", 0,
     "see Menu Device: Adjustment -> Liquid data  |de|s. Menü Gerät: Abgleich -> Flüssigkeitsdaten"},
    {ID_refer_system_reset, "System Reset", 0,
     "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  |fr|voir Menu Appareil: Remise à zéro "
     "système  |it|vedere Menu Dispositivo: Reset sistema"},
    {ID_refer_sim, "Simulation", 0,
     "see Menu Device: Simulation -> Device Simulation  |de|s. Menü Gerät: Simulation -> Geräte Simulation"},
    {ID_refer_zero_point_adjust, "Zero point adjust", 0,
     "see Menu Device: Adjustment -> Zero point adjust  |de|s. Menü Gerät: Abgleich -> Nullpunktabgleich"},
    {ID_refer_srv_burst_frequency, "Burst frequency  |de|Anregungsfrequenz", 0,
     "see Menu Device: Adjustment -> Amplifier operation  |de|s. Menü Gerät: Abgleich -> Verstärker Betrieb"},
    {ID_std_Not_implemented, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar", 0,
     "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"},
};

TEST_F(ProfileTest, HelpReferencesCarryOneReadOnlyText) {
    for (const ReferenceCase& c : kReferences) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CDDObject> object = fresh(c.id);
        ASSERT_NE(object, nullptr);
        // The host's help is set before the request so that the check below can show whether the
        // plug-in replaces it.
        object->putHelp(CStrPP("host's own help"));
        auto v = request<CDDVariable>(std::move(object));
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDType& type = *v->typeInfo();
        EXPECT_EQ(v->getLabel().str(), c.label);
        // Only the not-available text has a help of its own.
        EXPECT_EQ(v->getHelp().str(), c.id == ID_std_Not_implemented
                                          ? "This parameter is not available for PROFIBUS  |de|Dieser Parameter "
                                            "ist über PROFIBUS nicht verfügbar"
                                          : "host's own help");
        // The class mask here is flags({12}), not the {14} used for the display settings.
        EXPECT_EQ(v->classFlags().getMask(), flags({12}));
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), 1);
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::Int);
        // The default equals the single enumerator's value, so the variable always shows its one
        // text.
        EXPECT_EQ(type.getDefaultValue().getInt(), c.value);
        ASSERT_EQ(type.enumerators().size(), 1);
        EXPECT_EQ(type.enumerators().at(0).getValue(), c.value);
        EXPECT_EQ(type.enumerators().at(0).getDescription().str(), c.text);
        // The enumerator itself has an empty help string.
        EXPECT_EQ(type.enumerators().at(0).getHelp().str(), "");
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        // References are read-only: readable, never writable.
        EXPECT_FALSE(v->getHandling(DD_HANDLING_WRITE));
    }
    // Filling all the references makes no host calls.
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
}  // namespace profile_test
