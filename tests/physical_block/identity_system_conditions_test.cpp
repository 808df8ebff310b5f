// The two system-condition variables: their 63 enumerators, the irregular texts
// of the table and the long help they share.
#include <algorithm>
#include <set>

#include "identity_fixture.h"

namespace identity_test {
namespace {

// The 63 enumerator values in their offered order: 26, 22 and 15 per row.
const std::vector<int32_t> kRowValues = {
    0,  1,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31,  32,  33,  34,  35,  36,
    37, 38, 39, 40, 41, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,  75,  76,  77,  78,  79,
    86, 87, 99, 103, 104, 105, 106, 107, 108, 109, 110};
// Rows without a code: a short text, no language tag, no help.
const std::set<int32_t> kShortRows = {3, 9, 10, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 78, 103};

// Fetches both system-condition variables once per test. The ASSERTs in SetUp end the test before
// any use of a null variable.
class SystemConditionTest : public IdentityTest {
protected:
    void SetUp() override {
        IdentityTest::SetUp();
        actual = variable(ID_phys_actual_error_code);
        previous = variable(ID_phys_prev_sys_cond);
        ASSERT_NE(actual, nullptr);
        ASSERT_NE(previous, nullptr);
    }
    // Finds an enumerator by value with a linear search. On a miss it records a failure and
    // returns the first row, so the caller can go on without a null reference.
    const CDDEnumerator& row(int32_t value) const {
        const CDDEnumeratorSet& set = actual->typeInfo()->enumerators();
        for (int32_t i = 0; i < set.size(); ++i) {
            if (set.at(i).getValue() == value) return set.at(i);
        }
        ADD_FAILURE() << "no row " << value;
        return set.at(0);
    }
    std::string description(int32_t value) const { return row(value).getDescription().str(); }
    std::string help(int32_t value) const { return row(value).getHelp().str(); }

    std::unique_ptr<CDDVariable> actual;
    std::unique_ptr<CDDVariable> previous;
};

// Both variables must have identical values, descriptions, helps and long help in the same order,
// and different labels. The maximum enum index is 0 and the default is row 0. Building them asks
// the host for no values, so their rows are unconditional.
TEST_F(SystemConditionTest, BothVariablesOfferTheSameSixtyThreeRowsAndDifferOnlyInTheLabel) {
    EXPECT_EQ(enumValues(*actual), kRowValues);
    const CDDEnumeratorSet& a = actual->typeInfo()->enumerators();
    const CDDEnumeratorSet& b = previous->typeInfo()->enumerators();
    ASSERT_EQ(a.size(), b.size());
    for (int32_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.at(i).getValue(), b.at(i).getValue());
        EXPECT_EQ(a.at(i).getDescription(), b.at(i).getDescription());
        EXPECT_EQ(a.at(i).getHelp(), b.at(i).getHelp());
    }
    EXPECT_EQ(actual->getHelp(), previous->getHelp());
    EXPECT_NE(actual->getLabel(), previous->getLabel());
    EXPECT_EQ(actual->typeInfo()->getMaxEnumIndex(), 0);
    // The default names the row "E000: System Ok".
    EXPECT_EQ(actual->typeInfo()->getDefaultValue().getInt(), 0);
    EXPECT_EQ(kRowValues.front(), 0);
    EXPECT_TRUE(asked().empty());
}

// The texts are compared exactly, blanks and line breaks included. Helps are not built from
// descriptions: help(1) writes "error(S)" where description(1) writes "error (S)", and
// description(109) ends in a newline.
TEST_F(SystemConditionTest, QuotedRowsByteForByte) {
    EXPECT_EQ(description(0), "E000: System Ok  |de|E000: System Ok");
    EXPECT_EQ(help(0), "");
    EXPECT_EQ(description(3), "Sensor Dat");
    EXPECT_EQ(help(3), "");
    EXPECT_EQ(description(4), "E001: ROM / RAM failure (S)  |de|E001: ROM / RAM failure (S)");
    EXPECT_EQ(help(4),
              "E001: ROM / RAM failure (S).\n"
              "  Cause: System error. ROM / RAM error. Error when accessing the program\n"
              "  memory (ROM) or random access memory (RAM) of the processor.\n"
              "  Remedy: Replace the amplifier board.  |de|E001: ROM / RAM failure (S).\n"
              "  Fehlerursache: Systemfehler. ROM-/RAM-Fehler. Fehler beim Zugriff auf den Programmspeicher (ROM) "
              "oder Arbeitsspeicher (RAM) des Prozessors.\n"
              "  Behebung: Messverstärkerplatine austauschen.");
    EXPECT_EQ(description(1), "E691: Simulation of response to error (S)  |de|E691: Simulation of response to error (S)");
    EXPECT_EQ(help(1),
              "E691: Simulation of response to error(S).\n"
              "  Cause: System error. Simulation of response to error is active.\n"
              "  Remedy: Switch off the simulation: -Local operation:\n"
              "  SIMULATION SYSTEM --> SIM. FAILSAFE  |de|E691: Simulation of response to error (S).\n"
              "  Ursache: Systemfehler. Simulation des Fehlerverhaltens ist aktiv.\n"
              "  Behebung: Schalten Sie die Simulation aus: -Vor-Ort-Bedienung:\n"
              "  SIMULATION SYSTEM --> SIM. FEHLERVERHALTEN");
    // Same code on two rows; three blanks before the tag in the first, two in the second.
    EXPECT_EQ(description(86), "E696: Simulation failsafe act. CH1 (S)   |de|E696: Simulation failsafe act. CH1 (S)");
    EXPECT_EQ(help(86), "E696: Simulation failsafe act. CH1 (S).\n  Cause: \n  Remedy: \n");
    EXPECT_EQ(description(87), "E696: Simulation failsafe act. CH2 (S)  |de|E696: Simulation failsafe act. CH2 (S)");
    EXPECT_EQ(help(87), "E696: Simulation failsafe act. CH2 (S).\n  Cause: \n  Remedy: \n");
    EXPECT_EQ(description(109),
              "E698: Device Test via Testora active (S)  |de|E698: Device Test via Testora active (S)\n");
    EXPECT_EQ(help(109),
              "E698: Device Test via Testora active (S)\n"
              "  Cause: System error. The measuring device is being checked on site via\n"
              "  the test and simulation device.\n"
              "  Remedy: Wait until the procedure has finished. \n"
              "  |de|E698: Device Test via Testora active (S)\n"
              "  Ursache: Systemfehler. Das Messgerät wird vor Ort über das Test- und \n"
              "  Simulationsgerät überprüft.\n"
              "  Behebung: Warten Sie, bis der Vorgang beendet ist.");
    EXPECT_EQ(description(110), "E502: Up-/Download active (S)  |de|E502: Up-/Download active (S)");
    EXPECT_EQ(help(110),
              "E502: Up-/Download active (S).\n"
              "  Cause: Up- or downloading the device data via configuration program.\n"
              "  Currently no other functions are possible.\n"
              "  Remedy: Wait until procedure is finished.\n"
              "  |de|E502: Up-/Download active (S)\n"
              "  Über ein Bedienprogramm findet ein Up- oder Download der Gerätedaten\n"
              "  statt. Das Ausführen weiterer Funktionen ist nicht möglich.");
}

// Rows whose German part differs from the English part, or differs from it only slightly.
TEST_F(SystemConditionTest, GermanPartsThatDoNotRepeatTheDefaultText) {
    EXPECT_EQ(description(67), "E393: Attenuation of acoustic measurement section too high (S)  |de|"
                               "E393: Dämpfung der akustischen Messstrecke zu groß (S)");
    EXPECT_EQ(description(106), "E604: Positive zero return active CH1&2 (S)  |de|E604: Positive zero return active CH2&2 (S)");
    EXPECT_EQ(description(108), "E695: Simulation of measuring CH2 active (S)  |de|E695: Simulation of measuring CH2 active (S).");
    EXPECT_EQ(description(70), "E731: Zeropoint adjustment failure (S)  |de|E731: Zeropoint adjustment failure (S)");
    EXPECT_EQ(description(68), "E491: Sound velocity in outside the range (P)  |de|E491: Sound velocity in outside the range (P)");
}

// Every row is sorted into one of two kinds. Short rows carry no tag and no help. Code rows start
// "Ennn: ", have help that begins with the code, holds "Cause: " and "Remedy: " and, except rows
// 86 and 87, a German part. The 22 empty helps are the 21 short rows plus row 0.
TEST_F(SystemConditionTest, RowKindsAndHelpForms) {
    int32_t emptyHelps = 0;
    for (int32_t value : kRowValues) {
        SCOPED_TRACE(value);
        const std::string d = description(value);
        const std::string h = help(value);
        if (h.empty()) ++emptyHelps;
        if (kShortRows.count(value) != 0) {
            EXPECT_EQ(d.find('|'), std::string::npos);
            EXPECT_EQ(h, "");
            continue;
        }
        // A code row: "Ennn: title", then the German part.
        ASSERT_GE(d.size(), 6u);
        EXPECT_EQ(d[0], 'E');
        EXPECT_EQ(d.substr(4, 2), ": ");
        EXPECT_NE(d.find(value == 86 ? "   |de|" : "  |de|"), std::string::npos);
        // Row 0's help is empty, so the help checks are skipped for it.
        if (value == 0) continue;
        const std::string code = d.substr(0, 4);
        // For example, row 4's description starts with "E001", so its help must start with
        // "E001:".
        EXPECT_EQ(h.substr(0, 5), code + ":");
        EXPECT_NE(h.find("Cause: "), std::string::npos);
        EXPECT_NE(h.find("Remedy: "), std::string::npos);
        const bool german = value != 86 && value != 87;
        EXPECT_EQ(h.find("|de|") != std::string::npos, german);
        if (german && value != 110) {
            // Rows 1, 99 and 104 to 109 introduce the German cause with "\n  Ursache: ", and the
            // other German rows with "Fehlerursache: ". Row 110 is skipped above because its
            // German part holds neither label.
            const std::string label = (value == 1 || value == 99 || (value >= 104 && value <= 109)) ? "\n  Ursache: "
                                                                                                      : "Fehlerursache: ";
            EXPECT_NE(h.find(label), std::string::npos);
            EXPECT_NE(h.find("Behebung: "), std::string::npos);
        }
        // The three sound-velocity codes are process errors; the causes the
        // device quotes without a classification (E696, E502) say neither.
        const bool process = code == "E491" || code == "E492" || code == "E493";
        if (code != "E696" && code != "E502") {
            EXPECT_NE(h.find(process ? "Process error." : "System error."), std::string::npos);
        }
    }
    EXPECT_EQ(emptyHelps, 22);
}

// The long help must start with the given prefix, end with the given last line and hold exactly
// one "|de|" tag. Split into entries, the English part has 43 codes and the German part 42, each
// in sorted order. Every code row of the table must be explained once in English.
TEST_F(SystemConditionTest, LongHelpExplainsEveryCodeInOrder) {
    const std::string text = actual->getHelp().str();
    // rfind with start position 0 only tries a match at 0, so it returns 0 exactly when the text
    // starts with the prefix.
    EXPECT_EQ(text.rfind("E000: System Ok\n\n  E001: ROM / RAM failure (S).\n"
                         "  Cause: System error. ROM / RAM error. Error when accessing the program\n"
                         "  memory (ROM) or random access memory (RAM) of the processor.\n"
                         "  Remedy: Replace the amplifier board.\n\n  E011: Amplifier EEPROM failure (S).",
                         0),
              0u);
    const std::string lastLine =
        "\n  Behebung: Vergewissern Sie sich, dass der Nullpunktabgleich nur bei Nulldurchfluss stattfindet (v = 0 m/s).";
    ASSERT_GE(text.size(), lastLine.size());
    EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);

    const size_t tag = text.find("|de|");
    ASSERT_NE(tag, std::string::npos);
    EXPECT_EQ(text.find("|de|", tag + 1), std::string::npos);
    const std::string english = text.substr(0, tag);
    const std::string german = text.substr(tag + 4);
    ASSERT_GE(english.size(), 4u);
    // The English part ends with the separator, so the splitter's last step sets start to end + 4,
    // which equals the size, and no empty entry is produced.
    EXPECT_EQ(english.substr(english.size() - 4), "\n\n  ");

    // Splits on "\n\n  " and keeps each entry's first four characters as its code. For example,
    // "E000: System Ok\n\n  E001: ..." gives "E000" and then "E001".
    auto entries = [](const std::string& part) {
        std::vector<std::string> codes;
        size_t start = 0;
        while (start < part.size()) {
            size_t end = part.find("\n\n  ", start);
            if (end == std::string::npos) end = part.size();
            codes.push_back(part.substr(start, 4));
            start = end + 4;
        }
        return codes;
    };
    const std::vector<std::string> englishCodes = entries(english);
    const std::vector<std::string> germanCodes = entries(german);
    EXPECT_EQ(englishCodes.size(), 43u);
    EXPECT_EQ(germanCodes.size(), 42u);
    // String order matches numeric order here, because every code is "E" followed by three digits.
    EXPECT_TRUE(std::is_sorted(englishCodes.begin(), englishCodes.end()));
    EXPECT_TRUE(std::is_sorted(germanCodes.begin(), germanCodes.end()));
    EXPECT_EQ(std::count(englishCodes.begin(), englishCodes.end(), "E696"), 1);
    EXPECT_EQ(std::count(germanCodes.begin(), germanCodes.end(), "E696"), 0);
    for (const char* extra : {"E121", "E692"}) {
        EXPECT_EQ(std::count(englishCodes.begin(), englishCodes.end(), extra), 1) << extra;
    }
    // Every code of the table has its explanation.
    for (int32_t value : kRowValues) {
        if (kShortRows.count(value) != 0) continue;
        const std::string code = description(value).substr(0, 4);
        EXPECT_EQ(std::count(englishCodes.begin(), englishCodes.end(), code), 1) << code;
    }
}

}  // namespace
}  // namespace identity_test
