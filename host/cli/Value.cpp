/*
 * Builds and writes the ordered document tree declared in Value.h. set and push append a child and
 * return a reference to it, so a caller can fill nested members in place; that reference holds
 * only until the next append to the same container. writeJson and JsonAnswerStream share one
 * recursive writer that indents by two blanks per level. writeText renders the same tree as
 * indented lines for people, with scalarText for every leaf.
 */
#include "Value.h"

#include <cmath>
#include <sstream>

#include "Text.h"

namespace cli {

// Keys are not checked for duplicates: setting a key twice appends a second member, and find
// returns the first one.
Value& Value::set(const std::string& key, Value value) {
    members_.emplace_back(key, std::move(value));
    return members_.back().second;
}

Value& Value::push(Value value) {
    elements_.push_back(std::move(value));
    return elements_.back();
}

const Value* Value::find(const std::string& key) const {
    for (const auto& member : members_) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

namespace {

// The default case covers Null; arrays and objects never reach this function from writeJsonAt.
std::string jsonScalar(const Value& value) {
    switch (value.type()) {
    case Value::Type::Bool: return value.asBool() ? "true" : "false";
    case Value::Type::Int: return std::to_string(value.asInt());
    case Value::Type::Double: return std::isfinite(value.asDouble()) ? formatDouble(value.asDouble()) : "null";
    case Value::Type::String: return jsonQuote(value.asString());
    default: return "null";
    }
}

bool allScalars(const std::vector<Value>& elements) {
    for (const Value& element : elements) {
        if (!element.isScalar()) return false;
    }
    return true;
}

// `indent` is the column where the value starts; its members or elements go two blanks further in.
// For example, [1, 2] stays on one line, and so does an empty array, because allScalars holds for
// no elements. An array holding an object puts each element on its own line and its closing
// bracket back at `indent`.
void writeJsonAt(std::ostream& out, const Value& value, int indent) {
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const std::string outer(static_cast<std::size_t>(indent), ' ');
    if (value.type() == Value::Type::Object) {
        if (value.members().empty()) {
            out << "{}";
            return;
        }
        out << "{\n";
        bool first = true;
        for (const auto& member : value.members()) {
            out << (first ? "" : ",\n") << inner << jsonQuote(member.first) << ": ";
            writeJsonAt(out, member.second, indent + 2);
            first = false;
        }
        out << "\n" << outer << "}";
    } else if (value.type() == Value::Type::Array) {
        const bool oneLine = allScalars(value.elements());
        out << "[";
        bool first = true;
        for (const Value& element : value.elements()) {
            out << (first ? "" : ",") << (oneLine ? (first ? "" : " ") : "\n" + inner);
            writeJsonAt(out, element, indent + 2);
            first = false;
        }
        if (!oneLine) out << "\n" << outer;
        out << "]";
    } else {
        out << jsonScalar(value);
    }
}

}  // namespace

void writeJson(std::ostream& out, const Value& value) {
    writeJsonAt(out, value, 0);
    out << "\n";
}

// Because add opens the bracket only with the first answer, a count of zero needs "[]" written
// here. With a count of 2, the first add writes "[" and the second adds "," and then the closing
// "]".
JsonAnswerStream::JsonAnswerStream(std::ostream& out, std::size_t count) : out_(out), count_(count) {
    if (count_ == 0) out_ << "[]\n";
}

void JsonAnswerStream::add(const Value& answer) {
    out_ << (written_ == 0 ? "[\n  " : ",\n  ");
    writeJsonAt(out_, answer, 2);
    if (++written_ == count_) out_ << "\n]\n";
}

// Doubles go to formatDouble without the finite check that jsonScalar makes.
std::string scalarText(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null: return "-";
    case Value::Type::String: return value.asString();
    case Value::Type::Double: return formatDouble(value.asDouble());
    default: return jsonScalar(value);
    }
}

void writeText(std::ostream& out, const Value& value, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (value.isScalar()) {
        out << pad << scalarText(value) << "\n";
        return;
    }
    if (value.type() == Value::Type::Array) {
        for (const Value& element : value.elements()) {
            if (element.type() == Value::Type::Object) {
                // The first member shares the "- " line; the others line up under it.
                std::ostringstream block;
                // The object is first written at indent 0 and then re-prefixed line by line, so
                // its own nested indentation survives under the "- ".
                writeText(block, element, 0);
                std::string lines = block.str();
                std::size_t start = 0;
                bool first = true;
                while (start < lines.size()) {
                    // Every line writeText produces ends in a newline, so this find reaches one
                    // before the end of the block.
                    const std::size_t end = lines.find('\n', start);
                    out << pad << (first ? "- " : "  ") << lines.substr(start, end - start) << "\n";
                    start = end + 1;
                    first = false;
                }
                // An object with no members writes no lines, so nothing was prefixed.
                if (first) out << pad << "- (empty)\n";
            } else {
                writeText(out, element, indent);
            }
        }
        return;
    }
    for (const auto& member : value.members()) {
        const Value& child = member.second;
        if (child.isScalar()) {
            out << pad << member.first << ": " << scalarText(child) << "\n";
        } else if (child.type() == Value::Type::Array && allScalars(child.elements())) {
            out << pad << member.first << ":";
            bool first = true;
            for (const Value& element : child.elements()) {
                out << (first ? " " : ", ") << scalarText(element);
                first = false;
            }
            // An empty array counts as all scalars and reads "key: (none)".
            out << (first ? " (none)" : "") << "\n";
        } else if (child.type() == Value::Type::Object && child.members().empty()) {
            out << pad << member.first << ": (none)\n";
        } else {
            out << pad << member.first << ":\n";
            writeText(out, child, indent + 2);
        }
    }
}

}  // namespace cli
