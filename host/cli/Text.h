// Text conversions of the command-line tool: the device speaks single-byte
// Windows-1252, the terminal and JSON readers speak UTF-8.
#pragma once

#include <optional>
#include <string>

namespace cli {

// Every byte becomes its Unicode character; the five bytes that Windows-1252
// leaves undefined become U+FFFD.
std::string cp1252ToUtf8(const std::string& text);

// The reverse, for values typed on the command line; nothing when the input
// is not valid UTF-8 or holds a character that Windows-1252 cannot carry.
std::optional<std::string> utf8ToCp1252(const std::string& text);

// Text safe to print in a message: bytes that are not UTF-8, and control
// characters other than the line break, are shown as \xNN; with a limit, the
// text is cut after that many characters and says how long it was.
std::string printable(const std::string& text, std::size_t limit = std::string::npos);
constexpr std::size_t kQuotedCharacters = 80;  // of an argument quoted in a message

// A JSON string literal, quotes included (the input must be UTF-8).
std::string jsonQuote(const std::string& utf8);

// The shortest decimal text that reads back as the same double; a whole
// number below 2^53 in plain digits with ".0" ("300.0", not "3e+02" or "300").
std::string formatDouble(double value);

}  // namespace cli
