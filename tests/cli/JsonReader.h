// A strict JSON reader for the tests: reads the tool's output back into a
// document tree, so that a malformed answer fails the test that reads it.
#pragma once

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "host/cli/Value.h"

namespace clitest {

// A recursive-descent reader with one cursor, pos_: each read method starts where the last one
// stopped and leaves pos_ just past what it consumed, so a failure message gives the offset
// reached. It keeps a reference to the text, which must outlive the reader.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    // Reads exactly one value and then allows only blanks: for "1 2" the number stops at offset 1,
    // the blank is skipped, and the call fails with "text after the document at offset 2".
    cli::Value document() {
        cli::Value value = read();
        skipBlanks();
        if (pos_ != text_.size()) fail("text after the document");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Skips blanks before looking, so separators and closing brackets may be surrounded by
    // whitespace; the cursor moves only on a match.
    bool take(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }

    // Matches the literal without skipping blanks or checking what follows, so "trueX" yields true
    // and leaves X to be refused by whatever reads next.
    bool takeWord(const char* word) {
        const std::string w(word);
        if (text_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }

    // Any first character that opens no object, array, string or literal falls through to
    // readNumber, whose digit check reports "expected a value".
    cli::Value read() {
        skipBlanks();
        if (pos_ >= text_.size()) fail("unexpected end");
        const char c = text_[pos_];
        if (c == '{') return readObject();
        if (c == '[') return readArray();
        if (c == '"') return cli::Value(readString());
        if (takeWord("true")) return cli::Value(true);
        if (takeWord("false")) return cli::Value(false);
        if (takeWord("null")) return cli::Value();
        return readNumber();
    }

    cli::Value readObject() {
        expect('{');
        cli::Value object = cli::Value::object();
        if (take('}')) return object;
        // A trailing comma fails: after "," the next character must be a quote, so {"a":1,} stops
        // with "expected a key".
        do {
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a key");
            const std::string key = readString();
            expect(':');
            object.set(key, read());
        } while (take(','));
        expect('}');
        return object;
    }

    cli::Value readArray() {
        expect('[');
        cli::Value array = cli::Value::array();
        if (take(']')) return array;
        // After a comma read() is called again, so [1,] reaches readNumber on the closing bracket
        // and fails with "expected a value".
        do {
            array.push(read());
        } while (take(','));
        expect(']');
        return array;
    }

    std::string readString() {
        // Callers have already seen the opening quote at pos_. Bytes of 0x80 and above are copied
        // unchanged, so UTF-8 text passes through as bytes.
        ++pos_;  // opening quote
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) fail("unterminated escape");
            const char e = text_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                if (pos_ + 4 > text_.size()) fail("short \\u escape");
                const unsigned long code = std::strtoul(text_.substr(pos_, 4).c_str(), nullptr, 16);
                pos_ += 4;
                if (code >= 0x80) fail("the tool escapes only control characters");
                out += static_cast<char>(code);
                break;
            }
            default: fail("bad escape");
            }
        }
    }

    // An optional minus, at least one digit, then an optional fraction and exponent; a leading
    // plus or a bare dot fails. Without fraction or exponent the text becomes an int64 ("12"),
    // otherwise a double ("1.0", "1e2").
    cli::Value readNumber() {
        const std::size_t start = pos_;
        bool integral = true;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ == digits) fail("expected a value");
        if (pos_ < text_.size() && text_[pos_] == '.') {
            integral = false;
            ++pos_;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        }
        const std::string number = text_.substr(start, pos_ - start);
        if (integral) return cli::Value(static_cast<int64_t>(std::strtoll(number.c_str(), nullptr, 10)));
        return cli::Value(std::strtod(number.c_str(), nullptr));
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

// The temporary reader lives only for this call, so its reference to text stays valid.
inline cli::Value parseJson(const std::string& text) { return JsonReader(text).document(); }

// The one answer of an answer array (show, valid and sets answer with an array).
inline cli::Value onlyAnswer(const cli::Value& answers) {
    // Anything but an array of exactly one element throws; that element is returned by value.
    if (answers.type() != cli::Value::Type::Array || answers.elements().size() != 1) {
        throw std::runtime_error("JSON: not an array of one answer");
    }
    return answers.elements().front();
}

}  // namespace clitest
