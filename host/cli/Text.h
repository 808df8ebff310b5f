// Text conversions of the command-line tool: the device speaks single-byte
// Windows-1252, the terminal and JSON readers speak UTF-8.
#pragma once

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace cli {

// Every byte becomes its Unicode character; the five bytes that Windows-1252
// leaves undefined become U+FFFD.
std::string cp1252ToUtf8(const std::string& text);

// The reverse, for values typed on the command line; nothing when the input
// is not valid UTF-8 or holds a character that Windows-1252 cannot carry.
std::optional<std::string> utf8ToCp1252(const std::string& text);

// Why utf8ToCp1252 refuses the text, for a message: "not UTF-8 text", or the
// first character the code page has not ("the character U+4E2D is not in
// Windows-1252"); empty where it takes the text.
std::string whyNotCp1252(const std::string& text);

// Text safe to print on one line of a message or a trace: every control
// character (line breaks and the C1 controls U+0080 to U+009F included) and
// every byte that is not UTF-8 is escaped: \n, \r and \t by name, the others
// as \xNN, byte by byte. With a limit, the text is cut after that many
// characters and says how long it was.
std::string printable(const std::string& text, std::size_t limit = std::string::npos);
constexpr std::size_t kQuotedCharacters = 80;  // of an argument quoted in a message

// A line shown as printable() shows it. One of more than `limit` characters
// (a byte that is not UTF-8 counting as one) keeps `limit` of them, its start
// and its end, where a message says why, and says how many it left out
// between them; the cut never falls inside a character or its escape.
std::string boundedLine(const std::string& text, std::size_t limit);

// A file name as the system names it (UTF-8): each byte that is not UTF-8 is
// shown as \xNN, the rest is kept as it is.
std::string fileNameText(const std::string& bytes);

// Standard output for people, passed on to `out` with every control
// character other than the line break and the tab, C1 controls included,
// escaped as \xNN: nothing a device text or a value holds can drive the
// terminal. Errors of `out` reach the writer.
class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::ostream& out) : out_(out) {}
    ~TerminalSafeBuffer() override;
    TerminalSafeBuffer(const TerminalSafeBuffer&) = delete;
    TerminalSafeBuffer& operator=(const TerminalSafeBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void put(const char* text, std::size_t count);
    std::ostream& out_;
    bool leadPending_ = false;  // a 0xC2 byte whose next byte decides whether it starts a C1 control
};

// A JSON string literal, quotes included, always valid UTF-8: control
// characters (DEL and C1 included) as JSON escapes, bytes that are not UTF-8
// as the text \xNN.
std::string jsonQuote(const std::string& utf8);

// The shortest decimal text that reads back as the same double; a whole
// number below 2^53 in plain digits with ".0" ("300.0", not "3e+02" or "300").
// Every finite double's text has a decimal point or an exponent ("1e+21").
std::string formatDouble(double value);

}  // namespace cli
