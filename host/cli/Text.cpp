#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "host/Escape.h"
#include "host/RecordingHost.h"

namespace cli {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Unicode characters of the bytes 0x80..0x9F; 0 marks the undefined ones.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

char32_t unicodeOf(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : kReplacement;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // every character of the table lies below U+10000
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `pos`, advancing it; nothing for malformed input
// (overlong forms, surrogates and truncated sequences included).
std::optional<char32_t> decodeUtf8(const std::string& text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

std::optional<char> cp1252ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

std::string cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char byte : text) appendUtf8(out, unicodeOf(static_cast<unsigned char>(byte)));
    return out;
}

std::optional<std::string> utf8ToCp1252(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> c = decodeUtf8(text, pos);
        if (!c) return std::nullopt;
        const std::optional<char> byte = cp1252ByteOf(*c);
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string whyNotCp1252(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> c = decodeUtf8(text, pos);
        if (!c) return "not UTF-8 text";
        if (!cp1252ByteOf(*c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
            return std::string("the character ") + code + " is not in Windows-1252";
        }
    }
    return std::string();
}

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A control character as printable() shows it, byte by byte: a C1 control's
// two bytes lie above 0x7F, so only a line break, a return or a tab has a name.
void appendEscapedControl(std::string& out, const std::string& text, std::size_t start, std::size_t end) {
    for (std::size_t i = start; i < end; ++i) host::appendControlEscape(out, static_cast<unsigned char>(text[i]));
}

// Walks the text character by character: `character(start, end, c)` for each
// well-formed UTF-8 character, `stray(at, byte)` for each byte that is not one.
template <typename Character, typename Stray>
void eachCharacter(const std::string& text, Character character, Stray stray) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = decodeUtf8(text, pos);
        if (c) {
            character(start, pos, *c);
        } else {
            // The bytes of a malformed character, one at a time, so that what follows is read again.
            pos = start + 1;
            stray(start, static_cast<unsigned char>(text[start]));
        }
    }
}

}  // namespace

std::string jsonQuote(const std::string& utf8) {
    std::string out = "\"";
    eachCharacter(
        utf8,
        [&](std::size_t start, std::size_t end, char32_t c) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (isControl(c)) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out.append(utf8, start, end - start);
                }
            }
        },
        [&](std::size_t, unsigned char byte) {
            out += '\\';  // the text \xNN, its backslash escaped for JSON
            host::appendHexEscape(out, byte);
        });
    out += '"';
    return out;
}

std::string printable(const std::string& text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    bool cut = false;
    // Counts a character; false once the limit is reached.
    const auto take = [&] {
        if (characters == limit) cut = true;
        if (cut) return false;
        ++characters;
        return true;
    };
    eachCharacter(
        text,
        [&](std::size_t start, std::size_t end, char32_t c) {
            if (!take()) return;
            // The text is UTF-8, where U+0080..U+009F are controls too, and a
            // message line must stay one line: line breaks and tabs are escaped
            // with the rest. Nothing is quoted here, so quotes and backslashes stay.
            if (isControl(c)) {
                appendEscapedControl(out, text, start, end);
            } else {
                out.append(text, start, end - start);
            }
        },
        [&](std::size_t, unsigned char byte) {
            if (take()) host::appendHexEscape(out, byte);
        });
    if (cut) out += "... (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

std::string boundedLine(const std::string& text, std::size_t limit) {
    // Where each character starts, a byte that is not UTF-8 counting as one:
    // the cut falls between characters, never inside one or its escape.
    std::vector<std::size_t> starts;
    eachCharacter(
        text, [&](std::size_t start, std::size_t, char32_t) { starts.push_back(start); },
        [&](std::size_t at, unsigned char) { starts.push_back(at); });
    if (starts.size() <= limit) return printable(text);
    const std::size_t tail = std::max<std::size_t>(limit / 4, 1);  // where a message says why: its reason is short
    const std::size_t head = limit > tail ? limit - tail : 0;
    return printable(text.substr(0, starts[head])) + " ... (" + std::to_string(starts.size() - head - tail) +
           " characters left out) ... " + printable(text.substr(starts[starts.size() - tail]));
}

std::string fileNameText(const std::string& bytes) {
    std::string out;
    eachCharacter(
        bytes, [&](std::size_t start, std::size_t end, char32_t) { out.append(bytes, start, end - start); },
        [&](std::size_t, unsigned char byte) { host::appendHexEscape(out, byte); });
    return out;
}

// ---------------------------------------------------------------------------

TerminalSafeBuffer::~TerminalSafeBuffer() {
    if (!leadPending_) return;
    try {
        out_.put('\xC2');
    } catch (...) {  // a destructor cannot report it; the writer has seen every earlier failure
    }
}

void TerminalSafeBuffer::put(const char* text, std::size_t count) {
    const char* run = text;  // passed on unchanged, not yet written
    const char* const end = text + count;
    const auto writeRun = [&](const char* upTo) { out_.write(run, upTo - run); };
    // What is escaped here is written as \xNN only, a return as \x0D too: the
    // one form documented for an answer (a message or a trace names \r instead).
    const auto writeEscaped = [&](std::initializer_list<unsigned char> bytes) {
        std::string escaped;
        for (unsigned char byte : bytes) host::appendHexEscape(escaped, byte);
        out_.write(escaped.data(), static_cast<std::streamsize>(escaped.size()));
    };
    for (const char* at = text; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (leadPending_) {
            leadPending_ = false;
            if (byte >= 0x80 && byte <= 0x9F) {  // U+0080..U+009F
                writeEscaped({0xC2, byte});
                run = at + 1;
                continue;
            }
            out_.put('\xC2');
        }
        // The stream is the answer in its own layout: line breaks and tabs stay.
        const bool control = (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
        if (!control && byte != 0xC2) continue;
        writeRun(at);
        run = at + 1;
        if (byte == 0xC2) {
            leadPending_ = true;
        } else {
            writeEscaped({byte});
        }
    }
    writeRun(end);
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    put(&byte, 1);
    return c;
}

std::streamsize TerminalSafeBuffer::xsputn(const char* text, std::streamsize count) {
    put(text, static_cast<std::size_t>(count));
    return count;
}

int TerminalSafeBuffer::sync() {
    out_.flush();
    return 0;
}

std::string formatDouble(double value) { return host::numberText(value); }

}  // namespace cli
