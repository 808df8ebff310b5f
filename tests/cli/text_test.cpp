// The tool's text conversions and its JSON and text writers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonReader.h"
#include "host/cli/Text.h"
#include "host/cli/Value.h"

namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values) out += static_cast<char>(value);
    return out;
}

TEST(Cp1252, MapsBytesToUnicode) {
    struct Case {
        int byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},       {0x7F, u8"\u007F"}, {0x80, u8"€"},       {0x82, u8"‚"},  {0x8A, u8"Š"},
        {0x8E, u8"Ž"},     {0x91, u8"‘"},      {0x99, u8"™"},       {0x9C, u8"œ"},  {0x9F, u8"Ÿ"},
        {0xA0, u8"\u00A0"}, {0xE4, u8"ä"},     {0xE8, u8"è"},       {0xFF, u8"ÿ"},
        // the five bytes the code page leaves undefined
        {0x81, u8"\uFFFD"}, {0x8D, u8"\uFFFD"}, {0x8F, u8"\uFFFD"}, {0x90, u8"\uFFFD"}, {0x9D, u8"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::cp1252ToUtf8(bytes({c.byte})), c.utf8) << "byte " << c.byte;
    }
    // Device texts are written in the code page the plug-in is compiled with.
    EXPECT_EQ(cli::cp1252ToUtf8("Repère de l'appareil, Größe"), u8"Repère de l'appareil, Größe");
}

TEST(Cp1252, EveryDefinedByteComesBackFromUtf8) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string original = bytes({byte});
        const std::optional<std::string> back = cli::utf8ToCp1252(cli::cp1252ToUtf8(original));
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        if (undefined) {
            EXPECT_FALSE(back.has_value()) << "byte " << byte;
        } else {
            ASSERT_TRUE(back.has_value()) << "byte " << byte;
            EXPECT_EQ(*back, original) << "byte " << byte;
        }
    }
}

// A refusal says which of the two is wrong: the text is no UTF-8, or a
// character of it is none of the code page's.
TEST(Cp1252, RefusesWhatItCannotCarrySayingWhy) {
    struct Case {
        std::string text;
        const char* why;
    };
    const Case refused[] = {
        {bytes({0xC0, 0xAF}), "not UTF-8 text"},        // overlong form of "/"
        {bytes({0x80}), "not UTF-8 text"},              // continuation byte without a lead
        {bytes({0xE2, 0x82}), "not UTF-8 text"},        // truncated
        {bytes({0xED, 0xA0, 0x80}), "not UTF-8 text"},  // surrogate
        {bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), "not UTF-8 text"},
        {"ab" + bytes({0xE9}), "not UTF-8 text"},  // a Windows-1252 character, but not as UTF-8
        {u8"中", "the character U+4E2D is not in Windows-1252"},
        {u8"\u0081", "the character U+0081 is not in Windows-1252"},  // C1 control where the code page has no character
        {u8"€ 5 \U0001F600", "the character U+1F600 is not in Windows-1252"},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(cli::utf8ToCp1252(c.text).has_value()) << c.text;
        EXPECT_EQ(cli::whyNotCp1252(c.text), c.why) << c.text;
    }
    EXPECT_EQ(cli::utf8ToCp1252(u8"€ 5, Ÿ").value(), "€ 5, Ÿ");
    EXPECT_EQ(cli::whyNotCp1252(u8"€ 5, Ÿ"), "");
}

TEST(Json, QuotesEscapes) {
    EXPECT_EQ(cli::jsonQuote("plain"), "\"plain\"");
    EXPECT_EQ(cli::jsonQuote("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(cli::jsonQuote("line\nnext\ttab\r"), "\"line\\nnext\\ttab\\r\"");
    EXPECT_EQ(cli::jsonQuote(bytes({0x01, 0x1F, 0x7F})), "\"\\u0001\\u001f\\u007f\"");
    EXPECT_EQ(cli::jsonQuote(u8"Größe"), std::string("\"") + u8"Größe" + "\"");
    // C1 controls are escaped; bytes that are not UTF-8 become the text \xNN, so the document stays UTF-8.
    EXPECT_EQ(cli::jsonQuote(u8"a\u009Bb\u0085"), "\"a\\u009bb\\u0085\"");
    EXPECT_EQ(cli::jsonQuote("/tmp/\xFF" "caf\xE9/p.so"), "\"/tmp/\\\\xFFcaf\\\\xE9/p.so\"");
    const cli::Value back = clitest::parseJson("[" + cli::jsonQuote("a\xFF\xC3") + "]");
    EXPECT_EQ(back.elements().at(0).asString(), "a\\xFF\\xC3");
}

// Shortest and exact, and a whole number reads as the double it is.
TEST(Json, DoublesAreShortestAndExact) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},       {1.0, "1.0"},           {300.0, "300.0"},           {-2.5, "-2.5"},
        {-0.0, "-0.0"},     {0.0, "0.0"},           {2e7, "20000000.0"},        {1e15, "1000000000000000.0"},
        {1e-40, "1e-40"},   {123456.0, "123456.0"}, {9007199254740992.0, "9007199254740992.0"}, {1e21, "1e+21"},
    };
    for (const Case& c : cases) EXPECT_EQ(cli::formatDouble(c.value), c.text);
    for (double value : {double(FLT_MAX), 1.0 / 3.0, 1e-300, -123456.789, double(3.4f)}) {
        EXPECT_EQ(std::strtod(cli::formatDouble(value).c_str(), nullptr), value);
    }
}

TEST(Json, WriterOutputReadsBack) {
    cli::Value document = cli::Value::object();
    document.set("text", u8"quote \" backslash \\ newline \n é");
    document.set("int", int64_t{-9007199254740993});
    document.set("double", 2.5);
    document.set("notFinite", std::nan(""));
    document.set("empty", cli::Value::array());
    cli::Value& list = document.set("list", cli::Value::array());
    list.push(cli::Value::object()).set("x", true);
    list.push(cli::Value());
    std::ostringstream out;
    cli::writeJson(out, document);

    const cli::Value back = clitest::parseJson(out.str());
    ASSERT_EQ(back.members().size(), 6u);
    EXPECT_EQ(back.members()[0].first, "text");  // order kept
    EXPECT_EQ(back.find("text")->asString(), document.find("text")->asString());
    EXPECT_EQ(back.find("int")->asInt(), -9007199254740993);
    EXPECT_EQ(back.find("double")->asDouble(), 2.5);
    EXPECT_EQ(back.find("notFinite")->type(), cli::Value::Type::Null);
    EXPECT_TRUE(back.find("empty")->elements().empty());
    ASSERT_EQ(back.find("list")->elements().size(), 2u);
    EXPECT_TRUE(back.find("list")->elements()[0].find("x")->asBool());
}

// Answers streamed one by one read exactly as the whole array written at once, one answer too.
TEST(Json, StreamedAnswersMatchTheWholeDocument) {
    for (std::size_t count : {0u, 1u, 2u, 3u}) {
        std::vector<cli::Value> answers;
        for (std::size_t i = 0; i < count; ++i) {
            cli::Value answer = cli::Value::object();
            answer.set("id", static_cast<int32_t>(i));
            cli::Value list = cli::Value::array();
            list.push("a");
            list.push(cli::Value::object()).set("nested", true);
            answer.set("list", list);
            answers.push_back(answer);
        }
        std::ostringstream whole;
        cli::Value all = cli::Value::array();
        for (const cli::Value& answer : answers) all.push(answer);
        cli::writeJson(whole, all);
        std::ostringstream streamed;
        cli::JsonAnswerStream stream(streamed, count);
        for (const cli::Value& answer : answers) stream.add(answer);
        EXPECT_EQ(streamed.str(), whole.str()) << count << " answers";
    }
}

// A message shows an argument safely: bytes that are not UTF-8 and control
// characters escaped, and a long one cut short.
TEST(Messages, ArgumentsArePrintableAndBounded) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {u8"Größe €", std::string::npos, u8"Größe €"},
        {"a\xFF" "b\xC3", std::string::npos, "a\\xFF" "b\\xC3"},        // a stray byte, a cut character
        {"\xC0\xAF", std::string::npos, "\\xC0\\xAF"},            // an overlong form
        {"one\ntwo\x1B[2J\x7F", std::string::npos, "one\\ntwo\\x1B[2J\\x7F"},  // one line, no terminal control
        {"a\r\tb", std::string::npos, "a\\r\\tb"},
        {u8"c1\u0085\u009B[0m", std::string::npos, "c1\\xC2\\x85\\xC2\\x9B[0m"},  // C1 controls, byte by byte
        {u8"\u0080|\u009F", std::string::npos, "\\xC2\\x80|\\xC2\\x9F"},  // the first and the last C1 control
        {u8"\u00A0\u00FF", std::string::npos, u8"\u00A0\u00FF"},                     // the next characters are not
        {std::string(200, 'x'), 5, "xxxxx... (200 bytes in all)"},
        {u8"ääääää", 3, u8"äää... (12 bytes in all)"},
        {"abc", 3, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(cli::printable(c.text, c.limit), c.shown) << c.text;
}

// A line that is too long keeps its start and its end, where a message says why.
TEST(Messages, LongLinesKeepTheirReason) {
    const std::string line = "cannot open: /" + std::string(5000, 'x') + u8"é: File name too long";
    const std::string shown = cli::boundedLine(line, 100);
    EXPECT_EQ(shown.rfind("cannot open: /xxx", 0), 0u);
    EXPECT_NE(shown.find(" characters left out) ... "), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 22), u8"é: File name too long");
    EXPECT_EQ(cli::boundedLine("short\nline", 100), "short\\nline");
    EXPECT_EQ(cli::boundedLine(std::string(100, 'y'), 100), std::string(100, 'y'));
    // The cut counts a stray byte as one character and falls between escapes, never inside one.
    EXPECT_EQ(cli::boundedLine(std::string(10, '\xFF') + "\nend", 8),
              "\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF ... (6 characters left out) ... nd");
    for (std::size_t limit : {0u, 1u, 2u, 3u}) {
        EXPECT_THAT(cli::boundedLine("abcdef", limit), ::testing::EndsWith("characters left out) ... f")) << limit;
    }
}

TEST(FileNames, AreShownAsTheSystemNamesThem) {
    EXPECT_EQ(cli::fileNameText(u8"/tmp/café/p.so"), u8"/tmp/café/p.so");
    EXPECT_EQ(cli::fileNameText("/tmp/caf\xE9/\xFF.so"), "/tmp/caf\\xE9/\\xFF.so");
}

// Output for people passes every character on but the terminal controls,
// also when a C1 control is split between two writes.
TEST(TerminalOutput, ControlsAreEscapedLineBreaksAndTabsKept) {
    std::ostringstream sink;
    {
        cli::TerminalSafeBuffer buffer(sink);
        std::ostream out(&buffer);
        out << "a\x1B[31mb\n\tc\x7F" << u8"é€" << "\xC2";
        out << "\x9B" << "2J" << '\x07' << "\xC2";
    }
    EXPECT_EQ(sink.str(), "a\\x1B[31mb\n\tc\\x7F" + std::string(u8"é€") + "\\xC2\\x9B2J\\x07\xC2");
}

// The C1 controls, U+0080 to U+009F, are escaped; the characters of the same
// lead byte after them (a no-break space, the degree sign of unit texts) are
// not, also when the lead byte ends one write and its partner starts the next.
TEST(TerminalOutput, OnlyTheC1ControlsOfTheirLeadByteAreEscaped) {
    struct Case {
        std::vector<std::string> writes;
        std::string shown;
    };
    const Case cases[] = {
        {{u8"\u0080\u009F"}, "\\xC2\\x80\\xC2\\x9F"},
        {{u8"\u00A0\u00B0C"}, u8"\u00A0\u00B0C"},
        {{"\xC2", "\x80"}, "\\xC2\\x80"},
        {{"\xC2", "\xB0"}, u8"\u00B0"},
        {{"\xC2", "\xC2\x9F"}, "\xC2\\xC2\\x9F"},
    };
    for (const Case& c : cases) {
        std::ostringstream sink;
        {
            cli::TerminalSafeBuffer buffer(sink);
            std::ostream out(&buffer);
            for (const std::string& write : c.writes) out << write << std::flush;
        }
        EXPECT_EQ(sink.str(), c.shown) << c.writes.front();
    }
}

// What the filter escapes it writes as \xNN only: a carriage return too,
// which a message would write as \r.
TEST(TerminalOutput, AReturnIsWrittenByItsCode) {
    std::ostringstream sink;
    {
        cli::TerminalSafeBuffer buffer(sink);
        std::ostream out(&buffer);
        out << "a\r\n\tb\x1F";
    }
    EXPECT_EQ(sink.str(), "a\\x0D\n\tb\\x1F");
}

// Every finite double reads as a double: a decimal point or an exponent.
TEST(Json, EveryDoubleHasAPointOrAnExponent) {
    for (double value : {0.0, 1.0, 1e15, 1e16, 1e17, 9007199254740994.0, 1152921504606846976.0, 1e21, 1e22,
                         double(FLT_MAX), DBL_MAX, 1e-40, 123.0, -5e20}) {
        const std::string text = cli::formatDouble(value);
        EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(TextWriter, NestsAndJoins) {
    cli::Value document = cli::Value::object();
    document.set("name", "x");
    cli::Value& inner = document.set("handling", cli::Value::object());
    inner.set("read", true);
    cli::Value& flags = document.set("class", cli::Value::array());
    flags.push(9);
    flags.push(15);
    document.set("none", cli::Value::array());
    cli::Value& items = document.set("items", cli::Value::array());
    cli::Value& first = items.push(cli::Value::object());
    first.set("item", "a");
    first.set("mask", cli::Value());
    std::ostringstream out;
    cli::writeText(out, document);
    EXPECT_EQ(out.str(),
              "name: x\n"
              "handling:\n"
              "  read: true\n"
              "class: 9, 15\n"
              "none: (none)\n"
              "items:\n"
              "  - item: a\n"
              "    mask: -\n");
}

}  // namespace
