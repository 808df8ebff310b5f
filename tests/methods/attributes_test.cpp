// Each method's attribute function, and the attributes of local_abort.
#include "MethodHarness.h"

namespace {

// One expected row per method: the access value, the index of the single class-flag bit that must
// be set, the label text and the help text. A null help means the method must report no help at
// all, while an empty label means a label is present but empty.
struct MethodAttributes {
    // Method ID. It is passed both to the attribute request and to SCOPED_TRACE, so a failure
    // names the method it came from.
    int32_t id;
    int32_t access;
    // Bit index, not a mask: 14 is checked as 1u << 14 = 16384 and 2 as 1u << 2 = 4. Both bits are
    // among the ten in kResetFlags.
    int32_t classFlag;
    // Compared verbatim, including the leading blanks, the "|de|" style language sections, '&'
    // markers and tab characters.
    const char* label;
    // Null means hasHelp() must be false and getHelp() is never read. Only the ID_method_set row
    // carries help.
    const char* help;
};

// Access, class flag, label and help of every method, in ID order.
const MethodAttributes kMethods[] = {
    {ID_meth_abort, 1, 14, "Cancel", nullptr},
    {ID_meth_pre_write_lock, 0, 14, "", nullptr},
    {ID_meth_post_write_lock, 0, 14, "", nullptr},
    {ID_meth_set_trans1_nominal_diameter, 1, 14, "", nullptr},
    {ID_enter_access_code, 0, 14, "Set", nullptr},
    {ID_enter_access_code_PEA, 1, 14, "Set", nullptr},
    {ID_enter_private_code, 0, 14, "Set", nullptr},
    {ID_enter_private_code_PEA, 1, 14, "Set", nullptr},
    {ID_meth_changed_sensor_type, 1, 14, "", nullptr},
    {ID_meth_trans1_store_sound_velo_pipe, 1, 14,
     " Measurement: Sound velocity pipe  |de|Messung: Schallgeschwindigkeit Rohr", nullptr},
    {ID_meth_trans1_store_sound_velo_liquid, 1, 14,
     " Measurement: Sound velocity liquid  |de|Messung: Schallgeschwindigkeit Flüssigkeit", nullptr},
    {ID_meth_trans1_store_wall_thickness, 1, 14, " Measurement: Wall thickness  |de|Messung: Wandstärke", nullptr},
    {ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point, 1, 14, "", nullptr},
    {ID_method_float_sync_trans1_zero_point_trans1_sensor_zero_point, 1, 14, "", nullptr},
    {ID_convertphys_sw_rev_io2integer, 0, 14, "", nullptr},
    {ID_meth_changed_trans1_sensor_measurement, 1, 14, "", nullptr},
    {ID_method_integer_sync, 1, 14, "", nullptr},
    {ID_method_float_sync_trans2_sensor_zero_point_trans2_zero_point, 1, 14, "", nullptr},
    {ID_method_float_sync_trans2_zero_point_trans2_sensor_zero_point, 1, 14, "", nullptr},
    {ID_meth_set_trans2_nominal_diameter, 1, 14, "", nullptr},
    {ID_meth_changed_trans2_sensor_measurement, 0, 14, "", nullptr},
    {ID_meth_changed_sensor_type_t2, 0, 14, "", nullptr},
    {ID_meth_changed_sensor_config, 0, 14, "", nullptr},
    {ID_std_NodeAddress, 1, 14,
     "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  |es|&Asignar "
     "dirección...",
     nullptr},
    {ID_std_LoadinDevice, 1, 14,
     "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  |es|Cargar en "
     "&aparato",
     nullptr},
    {ID_std_LoadinPC, 1, 14,
     "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC",
     nullptr},
    {ID_std_Funktionsleiste, 1, 14,
     "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas",
     nullptr},
    {ID_std_Statuszeile, 1, 14,
     "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado", nullptr},
    {ID_std_Update, 1, 14,
     "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5", nullptr},
    {ID_method_zero_trim_trans1, 1, 2, "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio", nullptr},
    {ID_pre_read_download_variables, 0, 2, "", nullptr},
    {ID_post_read_download_variables, 0, 2, "", nullptr},
    {ID_method_phys_ident_number_remember, 1, 14, "", nullptr},
    {ID_method_write_phys_ident_number, 0, 14, "", nullptr},
    {ID_method_WriteToDevice_PRE_WRITE, 0, 14, "", nullptr},
    {ID_method_zero_trim_trans2, 1, 2, "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio", nullptr},
    {ID_meth_trans2_store_sound_velo_pipe, 0, 14,
     " Measurement: Sound velocity pipe  |de|Messung: Schallgeschwindigkeit Rohr", nullptr},
    {ID_meth_trans2_store_sound_velo_liquid, 0, 14,
     " Measurement: Sound velocity liquid  |de|Messung: Schallgeschwindigkeit Flüssigkeit", nullptr},
    {ID_meth_trans2_store_wall_thickness, 0, 14, " Measurement: Wall thickness  |de|Messung: Wandstärke", nullptr},
    {ID_SEPARATOR, 1, 14, " ", nullptr},
    {ID_method_set, 1, 14, "Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir",
     "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
     "|fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
     "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo."},
    {ID_method_phys_factory_reset_params, 0, 14,
     "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
     "fornitura  |es|Reposición al estado original de suministro",
     nullptr},
    {ID_method_phys_factory_reset_warm, 0, 14,
     "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente", nullptr},
    {ID_method_phys_factory_reset_address, 0, 14,
     "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  |it|Riportare "
     "l'indirizzo su '126'  |es|Reponer dirección a '126'",
     nullptr},
    {ID_method_phys_factory_reset_device_specific, 0, 14,
     "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  "
     "|it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)",
     nullptr},
    {ID_GetNumericSoftwareRevision, 1, 14, "GetNumericSoftwareRevision", nullptr},
    {ID_convertphys_software_rev2integer, 0, 14, "", nullptr},
    {ID_method_check_func1_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func2_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func3_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_func11_reset_totalizer, 1, 14, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", nullptr},
    {ID_func11_preset_totalizer, 1, 14, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar",
     nullptr},
    {ID_method_set_status_limit_func11_TOT, 1, 2, "", nullptr},
    {ID_method_check_func4_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func5_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func6_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func7_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_check_func8_AI_alarm_hys, 1, 2, "", nullptr},
    {ID_method_set_status_limit_1, 1, 2, "", nullptr},
    {ID_func12_reset_totalizer, 1, 14, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", nullptr},
    {ID_func12_preset_totalizer, 1, 14, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar",
     nullptr},
    {ID_method_set_status_limit_func12_TOT, 1, 2, "", nullptr},
    {ID_func13_reset_totalizer, 1, 14, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", nullptr},
    {ID_func13_preset_totalizer, 1, 14, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar",
     nullptr},
    {ID_method_set_status_limit_func13_TOT, 1, 2, "", nullptr},
    {ID_SetUnitToBusOfflineMeth, 1, 14, "SetUnitToBusOfflineMeth", nullptr},
    {ID_set_unit_to_bus_offline_post_edit, 1, 14, "Set unit to bus  |de|Setze Einheit", nullptr},
    {ID_set_unit_to_bus_online_post_edit, 0, 14, "Set unit to bus  |de|Setze Einheit", nullptr},
};

// The ten flags every method's class is reset on.
constexpr uint32_t kResetFlags = (1u << 2) | (1u << 15) | (1u << 14) | (1u << 9) | (1u << 10) | (1u << 11) |
                                 (1u << 16) | (1u << 13) | (1u << 18) | (1u << 12);

}  // namespace

// Checks every row of kMethods against the object the attribute function builds for that ID: its
// dynamic type, access, class flags, label, help, validity and availability.
TEST(MethodAttributes, EveryMethodPutsItsAccessClassLabelAndValidity) {
    MethodSession s;
    // Fails before the loop if a row is added or dropped. The frame tests require the same count
    // of 68 from allMethods().
    ASSERT_EQ(std::size(kMethods), 68u);
    for (const MethodAttributes& expected : kMethods) {
        // Tags any failure in this iteration with the numeric method ID.
        SCOPED_TRACE(expected.id);
        // The 3 passed here is passed again to calculateMethodValidity below, so the two
        // validities are computed on the same terms.
        std::unique_ptr<CDDObject> object = s.attributes(expected.id, 3);
        // Every ID in the table must yield a CDDMethod. A null result from the cast ends this test
        // at the next line, so no null object is dereferenced.
        auto* method = dynamic_cast<CDDMethod*>(object.get());
        ASSERT_NE(method, nullptr);
        EXPECT_TRUE(method->hasAccess());
        EXPECT_EQ(method->getAccess(), expected.access);
        // getMask must hold exactly one set bit, the expected class flag. Any extra set bit makes
        // the masks differ.
        EXPECT_EQ(method->classFlags().getMask(), 1u << expected.classFlag);
        // For every method the written mask is the same fixed set of ten bits, whichever class
        // flag ends up set. A method with flag 2 therefore still shows bit 14 as written, and one
        // with flag 14 still shows bit 2.
        EXPECT_EQ(method->classFlags().writtenMask(), kResetFlags);
        EXPECT_TRUE(method->hasLabel());
        EXPECT_EQ(method->getLabel().str(), expected.label);
        // Checks presence both ways: a method must not report help it has no row text for, nor
        // lack help the row gives.
        EXPECT_EQ(method->hasHelp(), expected.help != nullptr);
        if (expected.help != nullptr) {
            EXPECT_EQ(method->getHelp().str(), expected.help);
        }
        EXPECT_TRUE(method->hasValidity());
        // The stored validity must match what the calculator returns for the same object now,
        // rather than a value fixed in the table.
        EXPECT_EQ(method->getValidity(), s.calc.calculateMethodValidity(3, object.get()));
        EXPECT_TRUE(method->getAttributesAvailable());
    }
}

// Builds the same method twice with a different measurement mode in between. Mode 4 must give a
// valid method and mode 3 an invalid one, which a validity cached from the first request could not
// satisfy.
TEST(MethodAttributes, ValidityIsAskedAtEachRequest) {
    MethodSession s;
    s.set(ID_trans1_sensor_measurement, 4);
    std::unique_ptr<CDDObject> first = s.attributes(ID_meth_trans1_store_sound_velo_pipe);
    s.set(ID_trans1_sensor_measurement, 3);
    std::unique_ptr<CDDObject> second = s.attributes(ID_meth_trans1_store_sound_velo_pipe);
    EXPECT_TRUE(dynamic_cast<CDDMethod&>(*first).getValidity());
    EXPECT_FALSE(dynamic_cast<CDDMethod&>(*second).getValidity());
}

// Requests the attributes of all 68 methods and then requires the host log to hold no
// createMethodContext call. Attribute requests must therefore not run any method code through a
// context.
TEST(MethodAttributes, TheAttributeFunctionNeverOpensAMethodContext) {
    MethodSession s;
    // The second argument is left at its default here, unlike the first test.
    for (const MethodAttributes& method : kMethods) s.attributes(method.id);
    EXPECT_TRUE(s.host.callsOf("createMethodContext").empty());
}

// Checks that ID_local_abort yields a variable rather than a method, and checks its type, format,
// default value and handling.
TEST(LocalAbort, IsASignedOneByteVariableWithClassFlag12AndDefault0) {
    MethodSession s;
    std::unique_ptr<CDDObject> object = s.attributes(ID_local_abort);
    auto* variable = dynamic_cast<CDDVariable*>(object.get());
    ASSERT_NE(variable, nullptr);
    // Only bit 12 may be set, which is also one of the ten bits in kResetFlags.
    EXPECT_EQ(variable->classFlags().getMask(), 1u << 12);
    EXPECT_EQ(variable->getLabel().str(), "ABORT");
    EXPECT_FALSE(variable->hasHelp());
    const CDDType* type = variable->typeInfo();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getType(), DD_TYPE_INTEGER);
    // The size is in bytes, so this is a one-byte integer.
    EXPECT_EQ(type->getSize(), 1);
    EXPECT_EQ(type->getScalingFactor(), 1.0);
    EXPECT_EQ(type->getDisplayFormat().str(), "%d");
    EXPECT_EQ(type->getEditFormat().str(), "%d");
    // -1 together with the empty range list below means no value ranges are defined.
    EXPECT_EQ(type->getMaxRangeNo(), -1);
    EXPECT_TRUE(type->getRanges().empty());
    ASSERT_TRUE(type->hasDefaultValue());
    // The default must be stored as an Int-kind variant, not just compare equal to 0, so a float
    // or string 0 would fail.
    EXPECT_EQ(type->getDefaultValue().getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(type->getDefaultValue().getInt(), 0);
    // Neither read nor write handling is granted, and no post-edit actions are attached.
    EXPECT_FALSE(variable->getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE));
    EXPECT_EQ(variable->getPostEditActions(), nullptr);
    EXPECT_TRUE(variable->getAttributesAvailable());
}
