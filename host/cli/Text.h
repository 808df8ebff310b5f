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

// A JSON string literal, quotes included (the input must be UTF-8).
std::string jsonQuote(const std::string& utf8);

// The shortest decimal text that reads back as the same double.
std::string formatDouble(double value);

}  // namespace cli
