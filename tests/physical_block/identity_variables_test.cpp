// The variables of the physical block's identity, version and diagnostic items
// whose attributes depend on nothing: type, class, handling, default, formats,
// texts and the edge cases of their Parts.
#include "identity_fixture.h"

namespace identity_test {
namespace {

// Expected handling of a variable. Only Read changes the expectation: the callback clears write
// there, while ReadWrite and None both leave write set on a primed object.
enum class Handling { None, Read, ReadWrite };

// Expected default value of a variable. Kind Empty means the type must report no default; number
// is read only for Int and Double kinds, and text only for String.
struct Default {
    CDDCommonVariant::Kind kind = CDDCommonVariant::Empty;  // Empty: no default put
    double number = 0.0;
    const char* text = "";
};
Default none() { return {}; }
// Integer defaults are stored as double because every non-string default is checked through
// getDouble, so integer(126) expects 126.0.
Default integer(int32_t n) { return {CDDCommonVariant::Int, static_cast<double>(n), ""}; }
Default real(double x) { return {CDDCommonVariant::Double, x, ""}; }
Default text(const char* s) { return {CDDCommonVariant::String, 0.0, s}; }

// One expected row per variable, shared by every test that walks kShapes; flags holds the bit
// positions the callback sets itself, on top of what survives its reset.
struct Shape {
    int32_t id;
    enumDDVariableType type;
    int32_t size;  // 0: no size put
    std::vector<int32_t> flags;
    Handling handling;
    Default defaultValue;
};

// Short aliases that keep each table row on one line.
constexpr auto kFloat = DD_TYPE_FLOAT;
constexpr auto kSigned = DD_TYPE_INTEGER;
constexpr auto kUnsigned = DD_TYPE_UNSIGNED;
constexpr auto kEnum = DD_TYPE_ENUMERATED;
constexpr auto kString = DD_TYPE_ASCII;
constexpr auto R = Handling::Read;
constexpr auto RW = Handling::ReadWrite;
constexpr auto NoHandling = Handling::None;

// The first test requires exactly 47 rows, so adding or removing a variable also means changing
// that count; the section comments only group rows for reading.
const std::vector<Shape> kShapes = {
    // Converter identification items.
    {ID___NQZ__phys_device_man_id, kSigned, 2, {14}, R, none()},
    {ID___NQZ__device_man_id, kSigned, 2, {12}, NoHandling, integer(17)},
    {ID___NQZ__phys_device_id, kString, 16, {14}, R, none()},
    {ID___NQZ__DD_device_id, kEnum, 1, {12}, NoHandling, none()},
    {ID___NQZ__phys_software_rev, kString, 16, {14}, R, none()},
    {ID___NQZ__software_rev, kEnum, 1, {12}, NoHandling, none()},
    {ID___NQZ__dummy__8bit, kUnsigned, 1, {14}, NoHandling, none()},
    {ID___NQZ__dummy__16bit, kUnsigned, 2, {14}, NoHandling, none()},
    {ID___NQZ__dummy__32bit, kUnsigned, 4, {14}, NoHandling, none()},
    {ID___NQZ__phys_profile_rev, kSigned, 2, {14}, R, none()},
    {ID___NQZ__profile_rev, kEnum, 2, {12}, NoHandling, none()},
    {ID___NQZ__ident_number, kEnum, 2, {12}, NoHandling, none()},
    // Device name, write locking, bus address and sensor identity.
    {ID_id_phys_software_rev, kSigned, 1, {14}, NoHandling, none()},
    {ID_phys_write_locking_BACKUP, kEnum, 2, {12}, RW, integer(2457)},
    {ID_phys_write_locking_DIAGNOSTIC, kEnum, 2, {10}, RW, integer(2457)},
    {ID_phys_measid, kEnum, 1, {14}, R, integer(32)},
    {ID_phys_dev_bus_addr, kUnsigned, 1, {14}, R, integer(126)},
    {ID_phys_set_unit_to_bus, kEnum, 1, {14}, RW, integer(0)},
    {ID_phys_serial_num, kString, 16, {14}, RW, text(" ")},
    {ID_phys_sensor_type, kString, 16, {14}, RW, text(" ")},
    {ID_phys_hw_rev_sensor, kString, 16, {14}, RW, text(" ")},
    {ID_phys_hw_ident_sensor, kString, 16, {14}, R, text(" ")},
    {ID_phys_prod_num_sensor, kString, 16, {14}, R, text(" ")},
    // Module revisions.
    {ID_phys_sw_rev_io, kString, 16, {14}, R, text("V2.03.00")},
    {ID_phys_sw_rev_io_integer, kSigned, 4, {12}, R, none()},
    {ID_phys_sw_rev_holmem, kString, 16, {14}, RW, text(" ")},
    {ID_phys_hw_rev_amp, kString, 16, {14}, RW, text(" ")},
    {ID_phys_hw_ident_amp, kString, 16, {14}, RW, text(" ")},
    {ID_phys_sw_rev_amp, kString, 16, {14}, RW, text("V1.01.00")},
    {ID_phys_sw_ident_amp, kString, 16, {14}, RW, text(" ")},
    {ID_phys_prod_num_amp, kString, 16, {14}, RW, text(" ")},
    {ID_phys_io_type, kEnum, 1, {14}, R, integer(0)},
    {ID_phys_hw_rev_io, kString, 16, {14}, RW, text(" ")},
    {ID_phys_hw_ident_io, kString, 16, {14}, R, text(" ")},
    {ID_phys_sw_ident_io, kString, 16, {14}, R, text(" ")},
    {ID_phys_prod_num_io, kString, 16, {14}, R, text(" ")},
    {ID_phys_sw_rev_varmem, kString, 16, {14}, R, text(" ")},
    // System conditions.
    {ID_phys_actual_error_code, kEnum, 2, {9, 14}, R, integer(0)},
    {ID_phys_prev_sys_cond, kEnum, 2, {9, 14}, R, integer(0)},
    // Display settings, troubleshooting, main line.
    {ID_phys_hmi_language, kEnum, 1, {14}, RW, integer(0)},
    {ID_phys_hmi_damping, kFloat, 0, {14}, RW, real(1.0)},
    {ID_phys_hmi_lcd_contrast, kFloat, 0, {14}, RW, real(50.0)},
    {ID_phys_troubleshooting, kEnum, 1, {2}, RW, integer(0)},
    {ID_phys_operation_hours, kFloat, 0, {14}, R, real(0.0)},
    {ID_phys_hmi_assign_line_1, kEnum, 1, {14}, RW, integer(1)},
    {ID_phys_hmi_100pc_value, kFloat, 0, {14}, NoHandling, none()},
    {ID_phys_hmi_format, kEnum, 1, {14}, RW, integer(4)},
};

// The ten flags a callback clears before setting its own.
constexpr uint32_t kResetFlags = (1u << 2) | (1u << 15) | (1u << 14) | (1u << 9) | (1u << 10) | (1u << 11) |
                                 (1u << 16) | (1u << 13) | (1u << 18) | (1u << 12);
// Mask with bits 0 to kClassFlagCount - 1 set, matching what the fixture switches on before a
// request; kClassFlagCount must stay below 32 for the shift to be defined.
constexpr uint32_t kAllFlags = (1u << kClassFlagCount) - 1;

class VariableTest : public IdentityTest {
protected:
    // A request on an object that comes in with every class flag and both
    // handling flags set, so that what the callback clears and leaves shows.
    std::unique_ptr<CDDVariable> primed(int32_t id) {
        std::unique_ptr<CDDObject> object = fresh(id);
        // A null result means the id did not yield a variable; the tests assert on that instead of
        // dereferencing it.
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        if (v == nullptr) return nullptr;
        // Every class flag is switched on first, so the mask afterwards shows both the flags the
        // callback cleared and the ones it set.
        for (int32_t flag = 0; flag < kClassFlagCount; ++flag) v->getClass()->putClassInfo(flag, true);
        v->putHandling(DD_HANDLING_READ, true);
        v->putHandling(DD_HANDLING_WRITE, true);
        // The callback runs on the object in place, so v still points at the result.
        request(*v);
        // Ownership moves from the base-class pointer to a derived one; releasing first keeps the
        // object from being deleted twice when both pointers go out of scope.
        object.release();
        return std::unique_ptr<CDDVariable>(v);
    }
};

// Walks every row of kShapes through a primed request and checks type, size, class mask, handling,
// default and whether the host was asked for values.
TEST_F(VariableTest, TypeClassHandlingAndDefaultOfEveryVariable) {
    EXPECT_EQ(kShapes.size(), 47u);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(host.nameOf(s.id));
        // Recorded host calls are cleared per row, so the asked-values check sees only this one
        // request.
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = primed(s.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getType(), s.type);
        // Float rows expect size 0, meaning the callback puts no size.
        EXPECT_EQ(v->typeInfo()->getSize(), s.size);

        uint32_t own = 0;
        for (int32_t flag : s.flags) own |= 1u << flag;
        // Expected mask is everything the fixture set, minus the ten reset flags, plus the row's
        // own bits. For phys_actual_error_code, bits 9 and 14 are both in the reset set and come
        // back through its own flags {9, 14}.
        EXPECT_EQ(v->classFlags().getMask(), (kAllFlags & ~kResetFlags) | own);

        // Read is always allowed; a read-only variable loses write, and one
        // without handling attributes keeps both flags it came with.
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        // Write stays set for None and ReadWrite rows and is gone only for Read rows such as
        // phys_dev_bus_addr.
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), s.handling != Handling::Read);

        const CDDType& type = *v->typeInfo();
        // An Empty expected kind must mean no default at all, not a default of zero.
        EXPECT_EQ(type.hasDefaultValue(), s.defaultValue.kind != CDDCommonVariant::Empty);
        if (type.hasDefaultValue()) {
            const CDDCommonVariant& d = type.getDefaultValue();
            EXPECT_EQ(d.getKind(), s.defaultValue.kind);
            if (d.getKind() == CDDCommonVariant::String) {
                EXPECT_EQ(d.getString().str(), s.defaultValue.text);
            } else {
                // Int and Double defaults both compare as doubles, so integer(2457) expects
                // exactly 2457.0.
                EXPECT_EQ(d.getDouble(), s.defaultValue.number);
            }
        }
        // Only the three conditional lists ask the host for values.
        const bool conditional = s.id == ID_phys_hmi_language || s.id == ID_phys_troubleshooting ||
                                 s.id == ID_phys_hmi_assign_line_1;
        // asked() must stay empty for every other row, so a new host query in any fixed variable
        // fails here.
        EXPECT_EQ(asked().empty(), !conditional);
    }
}

// Compares each callback-built mask with the mask of the same variable as the host publishes it,
// so the two sources cannot drift apart.
TEST_F(VariableTest, ClassFlagsAgreeWithTheCatalogue) {
    // The build gives each variable its catalogue mask; the callback must set the same.
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(host.nameOf(s.id));
        const auto* published = dynamic_cast<const CDDVariable*>(host.object(s.id));
        ASSERT_NE(published, nullptr);
        std::unique_ptr<CDDVariable> v = variable(s.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->classFlags().getMask(), published->classFlags().getMask());
    }
}

// Expected formats and ranges of a numeric variable. highestRange -1 means no range list, and 0
// means exactly one range from low to high.
struct Number {
    int32_t id;
    const char* display;
    const char* edit;
    int32_t highestRange;
    double low, high;  // range 0, where highestRange is 0
};

// Checks scaling, formats and ranges of the numeric variables; strings and enumerations are
// covered by their own test.
TEST_F(VariableTest, NumbersFormatsAndRanges) {
    const std::vector<Number> numbers = {
        {ID___NQZ__phys_device_man_id, "%d", "%d", -1, 0, 0},
        {ID___NQZ__device_man_id, "%d", "%d", -1, 0, 0},
        {ID___NQZ__dummy__8bit, "%u", "%u", -1, 0, 0},
        {ID___NQZ__dummy__16bit, "%u", "%u", -1, 0, 0},
        {ID___NQZ__dummy__32bit, "%u", "%u", -1, 0, 0},
        {ID___NQZ__phys_profile_rev, "%d", "%d", -1, 0, 0},
        {ID_id_phys_software_rev, "%d", "%d", -1, 0, 0},
        {ID_phys_dev_bus_addr, "%u", "%u", 0, 0, 126},
        {ID_phys_sw_rev_io_integer, "%d", "%d", -1, 0, 0},
        {ID_phys_hmi_damping, "3.0f", "%G", 0, 0.0, 100.0},
        {ID_phys_hmi_lcd_contrast, "3.0f", "%G", 0, 10.0, 100.0},
        {ID_phys_operation_hours, "7.6f", "%G", -1, 0, 0},
        {ID_phys_hmi_100pc_value, "5.4f", "%G", -1, 0, 0},
    };
    for (const Number& n : numbers) {
        SCOPED_TRACE(host.nameOf(n.id));
        std::unique_ptr<CDDVariable> v = variable(n.id);
        ASSERT_NE(v, nullptr);
        const CDDType& type = *v->typeInfo();
        // Every numeric variable is expected to keep a scaling factor of 1.0.
        EXPECT_EQ(type.getScalingFactor(), 1.0);
        EXPECT_EQ(type.getDisplayFormat().str(), n.display);
        EXPECT_EQ(type.getEditFormat().str(), n.edit);
        EXPECT_EQ(type.getMaxRangeNo(), n.highestRange);
        // A highest range number below zero must come with an empty range list, and the limit
        // checks are skipped.
        if (n.highestRange < 0) {
            EXPECT_TRUE(type.getRanges().empty());
            continue;
        }
        // Asserted rather than expected, so reading the first range below cannot run past an empty
        // list.
        ASSERT_EQ(type.getRanges().size(), 1u);
        const CDDType::Range& range = type.getRanges()[0];
        // Limits are variants of the default's kind: int for integers, double for floats.
        EXPECT_EQ(range.min.getKind(), type.getDefaultValue().getKind());
        EXPECT_EQ(range.max.getKind(), type.getDefaultValue().getKind());
        EXPECT_EQ(range.min.getDouble(), n.low);
        EXPECT_EQ(range.max.getDouble(), n.high);
    }
}

// Every string and enumerated row of kShapes must have empty display and edit formats and a
// highest range number of -1.
TEST_F(VariableTest, StringsAndEnumerationsHaveNoFormat) {
    for (const Shape& s : kShapes) {
        if (s.type != kString && s.type != kEnum) continue;
        SCOPED_TRACE(host.nameOf(s.id));
        std::unique_ptr<CDDVariable> v = variable(s.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), "");
        EXPECT_EQ(v->typeInfo()->getEditFormat().str(), "");
        EXPECT_EQ(v->typeInfo()->getMaxRangeNo(), -1);
    }
}

struct Texts {
    int32_t id;
    const char* label;  // "" where only the empty label is put
    const char* help;   // nullptr: no help call at all
    const char* unit;   // nullptr: no unit
};

// Checks label, help and constant unit of the kShapes variables other than the two write-locking
// copies, which are tested on their own.
TEST_F(VariableTest, LabelsHelpsAndUnits) {
    const std::vector<Texts> texts = {
        {ID___NQZ__phys_device_man_id, "", nullptr, nullptr},
        {ID___NQZ__device_man_id, "", nullptr, nullptr},
        {ID___NQZ__phys_device_id, "", nullptr, nullptr},
        {ID___NQZ__DD_device_id, "", nullptr, nullptr},
        {ID___NQZ__phys_software_rev, "", nullptr, nullptr},
        {ID___NQZ__software_rev, "", nullptr, nullptr},
        {ID___NQZ__dummy__8bit, "", nullptr, nullptr},
        {ID___NQZ__dummy__16bit, "", nullptr, nullptr},
        {ID___NQZ__dummy__32bit, "", nullptr, nullptr},
        {ID___NQZ__phys_profile_rev, "", nullptr, nullptr},
        {ID___NQZ__profile_rev, "", nullptr, nullptr},
        {ID___NQZ__ident_number, "", nullptr, nullptr},
        {ID_id_phys_software_rev, "", nullptr, nullptr},
        {ID_phys_measid, "Device name  |de|Gerätename", "", nullptr},
        {ID_phys_dev_bus_addr, "Instrument Addresse  |de|Geräteadresse", "Instrument Addresse", nullptr},
        {ID_phys_set_unit_to_bus, "Set Unit to Bus  |de|Setze Einheit", "", nullptr},
        {ID_phys_serial_num, "Serial number  |de|Seriennummer", "Series number", nullptr},
        {ID_phys_sensor_type, "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore", "Sensor type",
         nullptr},
        {ID_phys_hw_rev_sensor, "HW-Revision sensor  |de|HW-Revision Aufnehmer", "HW-Revision sensor", nullptr},
        {ID_phys_hw_ident_sensor, "HW-Ident. sensor  |de|HW-Ident. Sensor", "HW-Ident. sensor", nullptr},
        {ID_phys_prod_num_sensor, "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore",
         "Prod-No. sensor", nullptr},
        {ID_phys_sw_rev_io, "SW-Rev. I/O  |de|SW-Rev. A/E", "SW-Rev. I/O", nullptr},
        {ID_phys_sw_rev_io_integer, "", nullptr, nullptr},
        {ID_phys_sw_rev_holmem, "SW-Rev. HOLMEM  |de|SW-Rev. HOLMEM", "SW-Revision HOLMEM", nullptr},
        {ID_phys_hw_rev_amp, "HW-Rev. amplifier  |de|HW-Rev. Verstärker", "HW-Rev. amplifier", nullptr},
        {ID_phys_hw_ident_amp, "HW-Ident. amplifier  |de|HW-Ident. Verstärker", "HW-Ident. amplifier", nullptr},
        {ID_phys_sw_rev_amp, "SW-Rev. amplifier  |de|SW-Rev. Verstärker", "SW-Revision amplifier", nullptr},
        {ID_phys_sw_ident_amp, "SW-Ident. amplifier  |de|SW-Ident. Verstärker", "SW-Ident. amplifier", nullptr},
        {ID_phys_prod_num_amp, "Prod-No. amplifier  |de|Prod-Nr. Verstärker", "Prod-No. amplifier", nullptr},
        {ID_phys_io_type, "I/O Type  |de|A/E Typ", "I/O Type", nullptr},
        {ID_phys_hw_rev_io, "HW-Rev. I/O  |de|HW-Rev. A/E", "HW-Revision I/O", nullptr},
        {ID_phys_hw_ident_io, "HW-Ident. I/O  |de|HW-Ident. A/E", "HW-Ident. I/O", nullptr},
        {ID_phys_sw_ident_io, "SW-Ident. I/O  |de|SW-Ident. A/E", "SW-Ident. I/O", nullptr},
        {ID_phys_prod_num_io, "Prod-No. I/O  |de|Prod-Nr. A/E", "Prod-No. I/O", nullptr},
        {ID_phys_sw_rev_varmem, "SW-Rev. VARMEM  |de|SW-Rev. VARMEM", "SW-Rev. VARMEM", nullptr},
        {ID_phys_actual_error_code, "Actual system condition  |de|Aktueller Systemzustand", nullptr, nullptr},
        {ID_phys_prev_sys_cond, "Prev.Sys.Cond.  |de|Alter Systemzustand", nullptr, nullptr},
        {ID_phys_hmi_language, "Language  |de|Sprache", "Language", nullptr},
        {ID_phys_hmi_damping, "Display damping  |de|Dämpfung Anzeige", "Display damping", "s"},
        {ID_phys_hmi_lcd_contrast, "Contrast LCD  |de|Kontrast LCD", "Contrast LCD", "%"},
        {ID_phys_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", "Troubleshooting", nullptr},
        {ID_phys_operation_hours, "Operation Hours  |de|Betriebsstunden", "phys_operation_hours_Help", "h"},
        {ID_phys_hmi_assign_line_1, "Assign  |de|Zuordnung", "Assign  |de|Zuordnung", nullptr},
        {ID_phys_hmi_100pc_value, "100%-value  |de|100%-Wert", "100%-value", nullptr},
        {ID_phys_hmi_format, "Format  |de|Format", "Format", nullptr},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(host.nameOf(t.id));
        std::unique_ptr<CDDVariable> v = variable(t.id);
        ASSERT_NE(v, nullptr);
        // A label is expected on every variable, even where its text is empty.
        EXPECT_TRUE(v->hasLabel());
        EXPECT_EQ(v->getLabel().str(), t.label);
        // The long system-condition help is checked on its own.
        if (t.id != ID_phys_actual_error_code && t.id != ID_phys_prev_sys_cond) {
            // A nullptr help means hasHelp must be false, while an empty string means a help is
            // put but is empty, as for phys_measid.
            EXPECT_EQ(v->hasHelp(), t.help != nullptr);
            if (t.help != nullptr) {
                EXPECT_EQ(v->getHelp().str(), t.help);
            }
        }
        // Only the three float display variables with s, % and h expect a constant unit.
        EXPECT_EQ(v->hasConstantUnit(), t.unit != nullptr);
        if (t.unit != nullptr) {
            EXPECT_EQ(v->getConstantUnit().str(), t.unit);
        }
    }
}

// The host publishes both write-locking copies as integer, but the callback must turn them into
// enumerations with two entries, 2457 then 0, each with fixed texts.
TEST_F(VariableTest, WriteLockingCopiesAreEnumeratedDespiteTheirCatalogueType) {
    for (int32_t id : {ID_phys_write_locking_BACKUP, ID_phys_write_locking_DIAGNOSTIC}) {
        SCOPED_TRACE(host.nameOf(id));
        const auto* published = dynamic_cast<const CDDVariable*>(host.object(id));
        ASSERT_NE(published, nullptr);
        EXPECT_EQ(published->typeInfo()->getType(), DD_TYPE_INTEGER);
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->typeInfo()->getType(), DD_TYPE_ENUMERATED);
        // The highest enum index stays 0 although two entries are put.
        EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 0);
        // enumValues gives the entry values in set order, so the order 2457 then 0 is part of the
        // check.
        EXPECT_EQ(enumValues(*v), (std::vector<int32_t>{2457, 0}));
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        EXPECT_EQ(set.at(0).getDescription().str(), "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
        EXPECT_EQ(set.at(1).getDescription().str(), "On  |de|Ein  |fr|Activé  |it|Attivato");
        EXPECT_EQ(v->getLabel().str(),
                  "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  |es|"
                  "Cierre de seguridad");
        // Odd triple blanks inside each language and one blank at the very end.
        EXPECT_EQ(v->getHelp().str(),
                  "Storage location for a password used by the host software to check   if the device parameters are "
                  "accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung "
                  "der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte "
                  "pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, "
                  "serve   per il controllo dei diritti di accesso.  |es|Posición de memoria para una contraseña "
                  "destinada al host; sirve   para verificar los derechos de acceso. ");
    }
}

// Expected fixed enumeration. highestIndex is compared as given with the highest enum index and is
// not the entry count: profile_rev has one entry and expects 768.
struct EnumList {
    int32_t id;
    DDLong highestIndex;
    std::vector<std::pair<int32_t, const char*>> entries;
};

// Checks value, text and empty help of each entry of the enumerations whose entries never depend
// on host values.
TEST_F(VariableTest, FixedEnumerations) {
    const std::vector<EnumList> lists = {
        {ID___NQZ__DD_device_id, 0, {{0, "TARVIX 47 PBUS"}}},
        {ID___NQZ__software_rev, 1, {{0, "20300 PBUS      "}, {1, "20301 PBUS      "}}},
        {ID___NQZ__profile_rev, 768, {{768, "3.0"}}},
        {ID___NQZ__ident_number, 5424, {{5424, "Tarvix Flow / 47 / PA / V2.03.00"}}},
        {ID_phys_measid, 0, {{16, "Tarvix 44"}, {32, "Tarvix 47"}}},
        {ID_phys_set_unit_to_bus, 0, {{0, "Cancel"}, {1, "Yes"}}},
        {ID_phys_io_type, 0, {{0, "unknown  |de|unbekannt"}, {1, "PROFIBUS DP"}, {2, "PROFIBUS PA"}}},
        {ID_phys_hmi_format, 0,
         {{0, "XXXXX ."}, {1, "XXXX . X"}, {2, "XXX . XX"}, {3, "XX . XXX"}, {4, "X . XXXX"}}},
    };
    for (const EnumList& list : lists) {
        SCOPED_TRACE(host.nameOf(list.id));
        std::unique_ptr<CDDVariable> v = variable(list.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), list.highestIndex);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        // Asserted so the entry loop never indexes past a set shorter than the table.
        ASSERT_EQ(set.size(), static_cast<int32_t>(list.entries.size()));
        for (int32_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(set.at(i).getValue(), list.entries[i].first);
            EXPECT_EQ(set.at(i).getDescription().str(), list.entries[i].second);
            // Every entry is expected to carry an empty help text.
            EXPECT_EQ(set.at(i).getHelp().str(), "");
        }
    }
}

// Pre-edit, post-edit and post-write actions must be absent on every kShapes variable, and a
// post-read action appears only on phys_sw_rev_io.
TEST_F(VariableTest, OnlyTheIoRevisionStringHasAnAction) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(host.nameOf(s.id));
        std::unique_ptr<CDDVariable> v = variable(s.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getPreEditActions(), nullptr);
        EXPECT_EQ(v->getPostEditActions(), nullptr);
        EXPECT_EQ(v->getPostWriteActions(), nullptr);
        if (s.id != ID_phys_sw_rev_io) {
            EXPECT_EQ(v->getPostReadActions(), nullptr);
            continue;
        }
        const CDDDefinitionList* actions = v->getPostReadActions();
        ASSERT_NE(actions, nullptr);
        // Exactly one action is expected; it refers to the conversion definition and has -1 in
        // both integer fields.
        ASSERT_EQ(actions->size(), 1);
        EXPECT_EQ(actions->at(0).definition.getID(), ID_convertphys_sw_rev_io2integer);
        EXPECT_EQ(actions->at(0).first, -1);
        EXPECT_EQ(actions->at(0).second, -1);
    }
}

// Detaching the calculator must not change fixed attributes: the second request of
// phys_hmi_damping yields the same label and display format as the first, and still one range.
TEST_F(VariableTest, RequestsWithoutAHostGiveTheSameAttributes) {
    std::unique_ptr<CDDVariable> attached = variable(ID_phys_hmi_damping);
    // Order matters: the first request runs attached and the second after detach.
    calc.detach();
    std::unique_ptr<CDDVariable> detached = variable(ID_phys_hmi_damping);
    ASSERT_NE(attached, nullptr);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->getLabel(), attached->getLabel());
    EXPECT_EQ(detached->typeInfo()->getDisplayFormat(), attached->typeInfo()->getDisplayFormat());
    EXPECT_EQ(detached->typeInfo()->getRanges().size(), 1u);
}

}  // namespace
}  // namespace identity_test
