// The totalizers' output and its status, the unit they count in, the channel
// that feeds them and the overflow counter. Each expectation takes a
// totalizer's item IDs and its own values, and runs for all three.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/totalizer/Block.h"
#include "items/units/unit_codes.h"
#include "support/Expectations.h"
#include "support/StatusExpectations.h"

namespace totalizer_value_test {
namespace {

using Entries = std::vector<std::pair<DDLong, std::string>>;
using Fault = host::RecordingHost::CallFault;

// --- Texts -------------------------------------------------------------------

const char* const kTotalHelp =
    "The function block parameter totalizer value contains the value of   the actual totalized value in a "
    "vendor-specific or configuration-adjusted   engineering unit.  "
    "|de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige "
    "Einheit.  "
    "|fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de "
    "la configuration.  "
    "|it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla "
    "configurazione.  "
    "|es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente "
    "de la configuración. ";

// The same help text is expected for both the status quality item and the status limit item.
const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

// The unit item is expected to carry this same text as both its label and its help.
const char* const kUnitText =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)";

// This label and the help below are shared by both channel items, func_TOT_channel and
// func_TOT_channel_DIAGNOSTIC.
const char* const kChannelLabel = "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal";
const char* const kChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated transducer "
    "block.  "
    "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
    "Transducer Block.  "
    "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur "
    "correspondant.  "
    "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco "
    "trasduttore.  "
    "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor "
    "correspondiente. ";

// These are the channel enumerators as value and text pairs. The channel test filters them by the
// offered values but keeps this table's order, so an item must list its channels in this order
// whatever order a case gives.
const Entries kChannelEntries = {
    {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
    {273, "Volume flow CH1  |de|Volumenfluss K1"},
    {529, "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2"},
    {567, "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  |it|Portata volumetrica media"},
    {568, "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica"},
    {569, "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
          "|it|Diff. portata volumetrica"},
};

// The volume units: value, description, help.
struct VolumeUnit {
    // The value and description become an enumerator pair through volumeEntries. The help is
    // compared on its own in VolumeUnitsCarryTheirOwnHelps, because Entries has no room for it.
    DDLong value;
    std::string description;
    std::string help;
};

// The order matters: both the enumerator list and the help list are built from this vector in
// sequence and compared with EXPECT_EQ. A non-profile unit item must therefore offer exactly these
// 21 units in exactly this order.
const std::vector<VolumeUnit> kVolumeUnits = {
    {1036, "cm³", "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  |it|Centimetro cubo  "
                  "|es|Centímetros cúbicos"},
    {1035, "dm³", "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètre cube  |it|Decimetro cubo  "
                  "|es|Decímetros cúbicos"},
    {1034, "m³", "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metro cubo  |es|Metros cúbicos"},
    {1040, "ml", "Milliliter  |de|Milliliter  |fr|Millilitre  |it|Mllilitro  |es|Mililitros"},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
     "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  |fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
     "|es|Litros; 1 L = 10-³ m³"},
    {1041, "hl", "Hectoliter  |de|Hektoliter  |fr|Hectolitre  |it|Ettolitro  |es|Hectólitros"},
    {33536, "Ml MEGA", "Megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"},
    {33537, "cc", "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  |sp|Centímetro cúbico  "
                  "|it|Centimetro cubo"},
    {33538, "af", "Acre foot"},
    {1043, "ft³", "Cubic feet  |de|Kubikfuss  |fr|Pied cube  |it|Piede cubo (ft.)  |es|Pies cúbicos"},
    {33539, "oz f", "fluid ounce"},
    {1048, "US gal", "US gallon  |de|US Gallone  |fr|Gallon US  |it|Gallone USA  |es|Galón US"},
    {33540, "US Mgal", "Mega US gallon  |de|ega-US-Gallonen  |fr|Mégagallons  |it|Megagallone"},
    {1051, "US bbl", "barrel; 1 bbl = 42 US gallons  |de|Barrel; 1 bbl = 42 US Gallonen  "
                     "|fr|Baril ; 1 bbl = 42 gallons US  |it|Barile; 1bbl=42 Galloni USA  "
                     "|es|barril; 1 bbl = 42 galones US"},
    {33541, "US bbl BEER", "US barrel (beer)"},
    {33542, "US bbl PETROCH.", "US barrel (petrochemicals)"},
    {33543, "US bbl TANK", "US barrel (filling tanks)"},
    {1049, "Imp gal", "Imperial gallon  |fr|Gallon impérial  |it|Gallone imperiale  |es|Galón imperial"},
    {33544, "Imp Mgal", "Mega imperial gallon  |fr|Mégagallons impériaux  |it|Megagalloni imperiali"},
    {33545, "Imp bbl BEER", "Imperial barrel (beer)"},
    {33546, "Imp bbl PETROCH.", "Imperial barrel (petrochemicals)"},
};

// This is the expected enumerator order for a non-manual quality, 25 codes in all. enumValues is
// compared to it as a whole, so order counts as well as content.
const std::vector<int32_t> kAllQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23,
                                            0,  1,  2,  3,  4,  5,  6,  7};
// This is the manual list: the same sequence as kAllQualities with 2 and 5 removed, leaving 23
// codes.
const std::vector<int32_t> kManualQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18,
                                               19, 20, 21, 22, 23, 0,  1,  3,  4,  6,  7};
// These are the limit codes offered for most qualities. In StatusLimitFollowsTheQuality only
// qualities 32 and 48 narrow this to kGoodLimits.
const std::vector<int32_t> kAllLimits = {0, 1, 2, 3};
const std::vector<int32_t> kGoodLimits = {0, 3};

// --- What differs between the totalizers ---------------------------------------

struct ValueFacts {
    int32_t firstId;         // the block's first item (its first collection)
    int32_t overflowId;      // the overflow counter, outside the block's range
    int32_t statusMethodId;  // the block's own status-limit method
    // This is the label expected for the total value item. Each totalizer has its own number in
    // it.
    const char* totalLabel;
    bool profileUnits;  // the unit offers the profile's unit codes, not the volume units
    // The overflow item's unit is compared exactly as written. Totalizer 1 expects "E7" with no
    // trailing space, while totalizers 2 and 3 expect "E7 ".
    const char* overflowUnit;
};

// forEachTotalizer pairs kFacts[i] with kTotalizerBlocks[i], so the rows must follow the block
// order. There must also be at least kTotalizerBlockCount rows.
const ValueFacts kFacts[] = {
    {1487, 203, 1584,
     "Totalizer Value 1|de|Zählwerkausgang 1|fr|Sortie compteur 1|it|Uscita contatore 1|sp|Salida totalizador 1",
     false, "E7"},
    {2424, 784, 2521,
     "Totalizer Value 2|de|Zählwerkausgang 2|fr|Sortie compteur 2|it|Uscita contatore 2|sp|Salida totalizador 2",
     false, "E7 "},
    {2565, 787, 2662,
     "Totalizer Value 3|de|Zählwerkausgang 3|fr|Sortie compteur 3|it|Uscita contatore 3|sp|Salida totalizador 3",
     true, "E7 "},
};

// The rows follow the order of `values`, with each value looked up in
// status_expectations::kQualityEntries. A value missing from that table adds no row, and a value
// listed twice there adds two. For example, {19, 0} yields the row for 19 and then the row for 0.
Entries qualityEntries(const std::vector<int32_t>& values) {
    Entries rows;
    for (int32_t value : values) {
        for (const auto& row : status_expectations::kQualityEntries) {
            if (row.first == value) rows.push_back(row);
        }
    }
    return rows;
}

// The pairs come out in kVolumeUnits order and leave out the helps.
Entries volumeEntries() {
    Entries rows;
    for (const VolumeUnit& unit : kVolumeUnits) rows.emplace_back(unit.value, unit.description);
    return rows;
}

class TotalizerValueTest : public ItemTest {
public:
    // The names come back in the order of `ids`, with repeats kept. A request list such as {mode,
    // mode, mode} therefore stays three entries long when it is compared with asked().
    std::vector<std::string> names(const std::vector<int32_t>& ids) const {
        std::vector<std::string> result;
        for (int32_t id : ids) result.push_back(host.nameOf(id));
        return result;
    }

    // Runs `body` for each totalizer with its items and its facts.
    template <typename Body>
    void forEachTotalizer(Body body) {
        for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
            SCOPED_TRACE(testing::Message() << "totalizer " << i + 1);
            // Values and calls are cleared before each totalizer, so a target mode or quality set
            // while testing one block cannot change what the next block sees.
            host.clearValues();
            host.clearCalls();
            body(kTotalizerBlocks[i]->items, kFacts[i]);
        }
    }
};

// --- Item IDs ------------------------------------------------------------------------

TEST_F(TotalizerValueTest, ItemsStandAtTheirPlaceInTheBlock) {
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        // The six items sit at fixed offsets from the block's first item. For totalizer 1 the
        // total value is 1487 + 58 = 1545 and the channel diagnostic is 1487 + 63 = 1550. The
        // status method and the overflow counter are checked as absolute IDs taken from kFacts.
        EXPECT_EQ(items.func_TOT_total_value, facts.firstId + 58);
        EXPECT_EQ(items.func_TOT_total_status_quality, facts.firstId + 59);
        EXPECT_EQ(items.func_TOT_total_status_limit, facts.firstId + 60);
        EXPECT_EQ(items.func_TOT_unit_tot, facts.firstId + 61);
        EXPECT_EQ(items.func_TOT_channel, facts.firstId + 62);
        EXPECT_EQ(items.func_TOT_channel_DIAGNOSTIC, facts.firstId + 63);
        EXPECT_EQ(items.method_set_status_limit_func_TOT, facts.statusMethodId);
        EXPECT_EQ(items.func_TOT_overflow, facts.overflowId);
    });
}

// --- Constant items --------------------------------------------------------------------

TEST_F(TotalizerValueTest, UnitAndOverflowAsTheyStand) {
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        // Every totalizer, including the profile-unit one, expects default 1034 here. The enum
        // type and the list are completed by the branch below.
        ExpectVariable unit = ExpectVariable(items.func_TOT_unit_tot).label(kUnitText).help(kUnitText).flags({14})
            .defaultInt(1034).noUnit().handling(Handling::ReadWrite).postEdit({});
        // For the profile-unit totalizer only the enum type is checked here. Its long list is
        // checked in ProfileUnitsAreTheUnitCodeTableWithoutTheUsersUnit.
        if (facts.profileUnits) {
            unit.enumType(2, 33546);
        } else {
            unit.enumType(2, 0).enumerators(volumeEntries());
        }
        const std::vector<ExpectVariable> rows = {
            unit,
            ExpectVariable(items.func_TOT_overflow)
                .label("Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata").help("Overflow")
                .flags({14}).signedType(2).noRange().defaultInt(0).unit(facts.overflowUnit)
                .handling(Handling::Untouched).postEdit({}),
        };
        // With `check` done, the next lines require that neither item asks the host anything when
        // built. They also require that each item keeps the same handling from every start.
        for (const ExpectVariable& row : rows) check(*this, row);
        expectVariablesAskNothing(*this, {items.func_TOT_unit_tot, items.func_TOT_overflow});
        expectHandlingFromEveryStart(*this, items.func_TOT_overflow, Handling::Untouched);
        expectHandlingFromEveryStart(*this, items.func_TOT_unit_tot, Handling::ReadWrite);
    });
}

TEST_F(TotalizerValueTest, VolumeUnitsCarryTheirOwnHelps) {
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        // The profile-unit totalizer is skipped because its helps come from the unit code table
        // and are checked in their own test.
        if (facts.profileUnits) return;
        std::unique_ptr<CDDVariable> v = variable(items.func_TOT_unit_tot);
        ASSERT_NE(v, nullptr);
        std::vector<std::string> helps;
        for (const VolumeUnit& unit : kVolumeUnits) helps.push_back(unit.help);
        EXPECT_EQ(enumeratorHelps(*v), helps);
    });
}

// Totalizer 3 counts in any unit of the profile: every code with its symbol
// and long name, the user's own unit (1995) left out.
TEST_F(TotalizerValueTest, ProfileUnitsAreTheUnitCodeTableWithoutTheUsersUnit) {
    // Index 2 is totalizer 3, the only entry in kFacts with profileUnits set.
    const CTotalizerItems& items = kTotalizerBlocks[2]->items;
    std::unique_ptr<CDDVariable> v = variable(items.func_TOT_unit_tot);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    std::vector<int32_t> expected;
    // The expected codes are 1000 to 1520, which is 521 codes, then 1551 to 1566, which is 16
    // codes. The four extra codes follow in the listed, unsorted order, giving 521 + 16 + 4 = 541
    // in all.
    for (int32_t code = 1000; code <= 1520; ++code) expected.push_back(code);
    for (int32_t code = 1551; code <= 1566; ++code) expected.push_back(code);
    expected.insert(expected.end(), {1996, 1998, 1999, 1997});
    ASSERT_EQ(enumValues(*v), expected);
    EXPECT_EQ(expected.size(), 541u);

    // Each enumerator is matched with unitCodeTable at the same index. This relies on that table
    // having the same order as `expected` and holding at least set.size() rows. The value is
    // streamed on failure to name the code.
    const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        const CEnumeratorRow row = unitCodeTable[i];
        EXPECT_EQ(set.at(i).getDescription().str(), row.description) << row.value;
        EXPECT_EQ(set.at(i).getHelp().str(), row.help) << row.value;
    }
    EXPECT_EQ(describe(*v, 1034), "m³");
    EXPECT_EQ(describe(*v, 1561), "vpm");
    const std::vector<std::string> helps = enumeratorHelps(*v);
    // Codes from 1551 onward start at index 521, right after the 521 codes from 1000. So 1561 sits
    // at 1561 - 1551 + 521 = 531, and its help must be empty.
    EXPECT_EQ(helps[static_cast<std::size_t>(1561 - 1551 + 521)], "");
    // Code 1034 sits at index 1034 - 1000 = 34, inside the first block of codes.
    EXPECT_EQ(helps[1034 - 1000], "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metro cubo  |es|Metros cúbicos");
    // Two codes sharing one symbol both stand, each with its own name.
    EXPECT_EQ(describe(*v, 1558), describe(*v, 1565));
    // These indexes are 1558 - 1551 + 521 = 528 and 1565 - 1551 + 521 = 535.
    EXPECT_NE(helps[1558 - 1551 + 521], helps[1565 - 1551 + 521]);
}

// --- The total and its status by target mode ---------------------------------------

TEST_F(TotalizerValueTest, TotalAndStatusAsTheyStandInEveryMode) {
    struct ModeCase {
        int32_t targetMode;
        bool manual;
    };
    // Only an exact target mode of 16 is expected to behave as manual. The value 17 is listed as
    // not manual, like 0, 8 and 128.
    const ModeCase cases[] = {{16, true}, {8, false}, {128, false}, {0, false}, {17, false}};
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        for (const ModeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "target mode " << c.targetMode);
            set(items.func_TOT_target_mode, c.targetMode);
            // In the manual case the total and both status items are read-write, and the status
            // items get the block's status method as their post-edit action. In every other case
            // the three items are read-only with an empty action list.
            const Handling handling = c.manual ? Handling::ReadWrite : Handling::Read;
            const std::vector<int32_t> method =
                c.manual ? std::vector<int32_t>{facts.statusMethodId} : std::vector<int32_t>{};
            const std::vector<ExpectVariable> rows = {
                ExpectVariable(items.func_TOT_total_value).label(facts.totalLabel).help(kTotalHelp).flags({9, 15})
                    .floatType().noRange().defaultDouble(0.0).noUnit().handling(handling),
                ExpectVariable(items.func_TOT_total_status_quality).label(status_expectations::kQualityLabel)
                    .help(kStatusHelp).flags({9, 15}).enumType(1, 0).defaultInt(19)
                    .enumerators(qualityEntries(c.manual ? kManualQualities : kAllQualities)).noUnit()
                    .handling(handling).postEdit(method),
                ExpectVariable(items.func_TOT_total_status_limit).label(status_expectations::kLimitLabel)
                    .help(kStatusHelp).flags({9, 15}).enumType(1, 0).defaultInt(3)
                    .enumerators(status_expectations::kLimitEntries).noUnit().handling(handling).postEdit(method),
            };
            for (const ExpectVariable& row : rows) check(*this, row);

            std::unique_ptr<CDDVariable> total = variable(items.func_TOT_total_value);
            ASSERT_NE(total, nullptr);
            // The total has no post-edit list at all, which is a null pointer. The status items
            // below must always carry a list, even an empty one.
            EXPECT_EQ(total->getPostEditActions(), nullptr);
            ASSERT_NE(total->typeInfo(), nullptr);
            EXPECT_EQ(total->typeInfo()->getScalingFactor(), 1.0);
            // Both status items are checked here because both share the behaviour of always having
            // a list.
            for (int32_t id : {items.func_TOT_total_status_quality, items.func_TOT_total_status_limit}) {
                std::unique_ptr<CDDVariable> status = variable(id);
                ASSERT_NE(status, nullptr);
                // The list is handed over even when it stays empty.
                EXPECT_NE(status->getPostEditActions(), nullptr);
            }
            expectNoEnumeratorHelp(*this, {items.func_TOT_total_status_quality, items.func_TOT_total_status_limit},
                                   true);
        }
    });
}

// Every test asks the host anew, in the order the attributes are set.
TEST_F(TotalizerValueTest, TotalAndStatusAskForTheTargetModeAtEveryTest) {
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts&) {
        const int32_t mode = items.func_TOT_target_mode;
        const int32_t quality = items.func_TOT_total_status_quality;
        set(mode, 16);
        set(quality, 33);
        // Each item has its own expected sequence of host reads. The total reads the mode once,
        // the quality reads the mode three times, and the limit reads the quality twice and then
        // the mode twice. Because asked() is compared as a whole, the order of reads counts.
        const std::pair<int32_t, std::vector<int32_t>> requests[] = {
            {items.func_TOT_total_value, {mode}},
            {quality, {mode, mode, mode}},
            {items.func_TOT_total_status_limit, {quality, quality, mode, mode}},
        };
        for (const auto& [id, asks] : requests) {
            host.clearCalls();
            // Context 7 is passed to the build, and every getCurrentValue call made during it must
            // carry that same context.
            ASSERT_NE(variable(id, 7), nullptr);
            EXPECT_EQ(asked(), names(asks)) << host.nameOf(id);
            for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, 7);
        }
    });
}

TEST_F(TotalizerValueTest, StatusLimitFollowsTheQuality) {
    struct QualityCase {
        int32_t quality;
        std::vector<int32_t> limits;
        int32_t qualityReads;
    };
    // Quality 32 is expected to be read once and every other listed quality twice. Both 32 and 48
    // narrow the limits to 0 and 3, while 33, 16, 0, 19 and 49 keep all four.
    const QualityCase cases[] = {
        {32, kGoodLimits, 1}, {48, kGoodLimits, 2}, {33, kAllLimits, 2}, {16, kAllLimits, 2},
        {0, kAllLimits, 2},   {19, kAllLimits, 2},  {49, kAllLimits, 2},
    };
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        const int32_t quality = items.func_TOT_total_status_quality;
        for (const int32_t mode : {8, 16}) {
            for (const QualityCase& c : cases) {
                SCOPED_TRACE(testing::Message() << "quality " << c.quality << ", target mode " << mode);
                set(items.func_TOT_target_mode, mode);
                set(quality, c.quality);
                host.clearCalls();
                std::unique_ptr<CDDVariable> v = variable(items.func_TOT_total_status_limit);
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(enumValues(*v), c.limits);
                // The expected reads are the quality qualityReads times, then the target mode
                // twice. For quality 33 that gives quality, quality, mode, mode.
                std::vector<int32_t> asks(static_cast<std::size_t>(c.qualityReads), quality);
                asks.insert(asks.end(), 2, items.func_TOT_target_mode);
                EXPECT_EQ(asked(), names(asks));
                // The status method and write access follow the mode alone, appearing with 16 and
                // not with 8, whatever the quality.
                EXPECT_EQ(actionIds(v->getPostEditActions()),
                          mode == 16 ? std::vector<int32_t>{facts.statusMethodId} : std::vector<int32_t>{});
                EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), mode == 16);
                ASSERT_NE(v->typeInfo(), nullptr);
                // The maximum enum index is expected to stay 0 whether two or four limits are
                // offered.
                EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 0);
            }
        }
    });
}

// A target mode the host does not answer counts as not MAN, test by test:
// the n-th host call of the quality's request answers null.
TEST_F(TotalizerValueTest, UnansweredTargetModeCountsAsNotManual) {
    struct NullCase {
        int32_t call;  // 1 and 2: the first test; 3 and 4: the second; 5 and 6: the third
        bool allQualities;
        bool method;
        bool writable;
    };
    // The mode is set to 16, so the quality would normally be manual. A null in the first read
    // pair gives back all qualities but keeps the method and write access. A null in the second
    // pair drops only the method. A null in the third pair drops only write access. Each of the
    // three mode reads thus decides one outcome on its own.
    const NullCase cases[] = {
        {1, true, true, true},  {2, true, true, true},  {3, false, false, true},
        {4, false, false, true}, {5, false, true, false}, {6, false, true, false},
    };
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts& facts) {
        set(items.func_TOT_target_mode, 16);
        for (const NullCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "null at call " << c.call);
            host.clearCalls();
            // The fault is armed only for this one build and cleared right after, so the checks
            // that follow do not ask the host.
            host.faultAtCall(c.call, Fault::AnswerNull);
            std::unique_ptr<CDDVariable> v = variable(items.func_TOT_total_status_quality);
            host.clearFaults();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(enumValues(*v), c.allQualities ? kAllQualities : kManualQualities);
            EXPECT_EQ(actionIds(v->getPostEditActions()),
                      c.method ? std::vector<int32_t>{facts.statusMethodId} : std::vector<int32_t>{});
            EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), c.writable);
        }

        // The total: read only; the limit without a quality: every code.
        host.clearCalls();
        // Every getCurrentValue answers null here. The total must then fall back to read-only, and
        // the limit must offer all four codes with no method.
        host.answerNull("getCurrentValue");
        std::unique_ptr<CDDVariable> total = variable(items.func_TOT_total_value);
        std::unique_ptr<CDDVariable> limit = variable(items.func_TOT_total_status_limit);
        host.clearFaults();
        ASSERT_NE(total, nullptr);
        ASSERT_NE(limit, nullptr);
        EXPECT_TRUE(total->getHandling(DD_HANDLING_READ));
        EXPECT_FALSE(total->getHandling(DD_HANDLING_WRITE));
        EXPECT_EQ(enumValues(*limit), kAllLimits);
        EXPECT_EQ(actionIds(limit->getPostEditActions()), std::vector<int32_t>{});
    });
}

// --- Channel ------------------------------------------------------------------------

TEST_F(TotalizerValueTest, ChannelsOfferWhatMeasures) {
    struct ChannelCase {
        // A positive measuring mode counts as measuring, while zero and negative values do not.
        // Channel 1 adds 273, channel 2 adds 529, and both together add the three combined
        // channels. The default is 273 when channel 1 measures and 0 otherwise; for example, (0,
        // 1) gives default 0.
        int32_t channel1, channel2;  // the measuring modes
        std::vector<int32_t> offered;
        int32_t byDefault;
    };
    const ChannelCase cases[] = {
        {0, 0, {0}, 0},
        {1, 0, {0, 273}, 273},
        {0, 1, {0, 529}, 0},
        {1, 1, {0, 273, 529, 567, 568, 569}, 273},
        {6, 3, {0, 273, 529, 567, 568, 569}, 273},
        {-1, 2, {0, 529}, 0},
        {5, -3, {0, 273}, 273},
        {-2, -2, {0}, 0},
    };
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts&) {
        for (const ChannelCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "measuring modes " << c.channel1 << ", " << c.channel2);
            set(ID_trans1_sensor_measurement, c.channel1);
            set(ID_trans2_sensor_measurement, c.channel2);
            // Four reads always happen: channel 1, channel 1, channel 2, channel 1. A fifth read
            // of channel 2 follows only when channel 1 is positive, so (1, 0) expects five reads
            // and (0, 1) expects four.
            std::vector<int32_t> asks = {ID_trans1_sensor_measurement, ID_trans1_sensor_measurement,
                                         ID_trans2_sensor_measurement, ID_trans1_sensor_measurement};
            if (c.channel1 > 0) asks.push_back(ID_trans2_sensor_measurement);
            Entries entries;
            // The outer loop over kChannelEntries fixes the order of the expected rows.
            for (const auto& entry : kChannelEntries) {
                for (int32_t value : c.offered) {
                    if (entry.first == value) entries.push_back(entry);
                }
            }
            // Both channel items must offer the same list and default. They differ only in
            // handling, with the diagnostic item being read-only.
            for (const auto& [id, handling] : {std::pair{items.func_TOT_channel, Handling::ReadWrite},
                                               std::pair{items.func_TOT_channel_DIAGNOSTIC, Handling::Read}}) {
                check(*this, ExpectVariable(id).label(kChannelLabel).help(kChannelHelp).flags({14}).enumType(2, 0)
                                 .defaultInt(c.byDefault).enumerators(entries).noUnit().handling(handling)
                                 .postEdit({}));
                host.clearCalls();
                // Context 5 is passed to the build, and every host read made during it must carry
                // it.
                ASSERT_NE(variable(id, 5), nullptr);
                EXPECT_EQ(asked(), names(asks)) << host.nameOf(id);
                for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, 5);
            }
            expectNoEnumeratorHelp(*this, {items.func_TOT_channel, items.func_TOT_channel_DIAGNOSTIC}, true);
        }
    });
}

// A measuring mode the host does not answer counts as not measuring, for
// that test alone.
TEST_F(TotalizerValueTest, UnansweredMeasuringModeCountsAsNotMeasuring) {
    struct NullCase {
        int32_t call;  // the n-th host call: 2, 4, 6, 8, 10 are the five values
        std::vector<int32_t> offered;
        int32_t byDefault;
    };
    // Both measuring modes are 1, so the five reads are channel 1, channel 1, channel 2, channel 1
    // and channel 2. A null at the first read leaves the offer whole but makes the default 0. A
    // null at the second read drops 273, at the third drops 529, and at the fourth or fifth drops
    // the three combined channels. A null at call 1 is expected to give the same result as call 2.
    const NullCase cases[] = {
        {2, {0, 273, 529, 567, 568, 569}, 0},
        {4, {0, 529, 567, 568, 569}, 273},
        {6, {0, 273, 567, 568, 569}, 273},
        {8, {0, 273, 529}, 273},
        {10, {0, 273, 529}, 273},
        {1, {0, 273, 529, 567, 568, 569}, 0},
    };
    forEachTotalizer([&](const CTotalizerItems& items, const ValueFacts&) {
        set(ID_trans1_sensor_measurement, 1);
        set(ID_trans2_sensor_measurement, 1);
        for (const NullCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "null at call " << c.call);
            host.clearCalls();
            host.faultAtCall(c.call, Fault::AnswerNull);
            std::unique_ptr<CDDVariable> v = variable(items.func_TOT_channel);
            host.clearFaults();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(enumValues(*v), c.offered);
            ASSERT_NE(v->typeInfo(), nullptr);
            expectVariant(v->typeInfo()->getDefaultValue(), integerVariant(c.byDefault), "default");
            // Whichever read fails, the channel item must stay writable.
            EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));
        }
    });
}

}  // namespace
}  // namespace totalizer_value_test
