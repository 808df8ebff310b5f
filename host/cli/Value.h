// A small ordered document tree: each subcommand describes its answer once,
// and the answer is then written as JSON or as indented text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cli {

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };

    Value() = default;  // null
    Value(bool value) : type_(Type::Bool), bool_(value) {}
    Value(int32_t value) : type_(Type::Int), int_(value) {}
    Value(uint32_t value) : type_(Type::Int), int_(value) {}
    Value(int64_t value) : type_(Type::Int), int_(value) {}
    Value(double value) : type_(Type::Double), double_(value) {}
    Value(const char* utf8) : type_(Type::String), text_(utf8) {}
    Value(std::string utf8) : type_(Type::String), text_(std::move(utf8)) {}

    static Value array() { Value v; v.type_ = Type::Array; return v; }
    static Value object() { Value v; v.type_ = Type::Object; return v; }

    // Appends a member (objects keep their members in the order set).
    Value& set(const std::string& key, Value value);
    // Appends an element; returns the new element.
    Value& push(Value value);

    Type type() const { return type_; }
    bool isScalar() const { return type_ != Type::Array && type_ != Type::Object; }
    bool asBool() const { return bool_; }
    int64_t asInt() const { return int_; }
    double asDouble() const { return double_; }
    const std::string& asString() const { return text_; }
    const std::vector<Value>& elements() const { return elements_; }
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }
    const Value* find(const std::string& key) const;  // null when absent

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    int64_t int_ = 0;
    double double_ = 0.0;
    std::string text_;
    std::vector<Value> elements_;
    std::vector<std::pair<std::string, Value>> members_;
};

// JSON, indented by two blanks; arrays of scalars stay on one line. A double
// that is not finite has no JSON form and is written as null.
void writeJson(std::ostream& out, const Value& value);

// Answers written one by one as they come, exactly as writeJson writes
// them (objects) as an array, whatever their number, so that a long run
// holds none of them until the end.
class JsonAnswerStream {
public:
    JsonAnswerStream(std::ostream& out, std::size_t count);
    void add(const Value& answer);

private:
    std::ostream& out_;
    std::size_t count_;
    std::size_t written_ = 0;
};

// Text for people: "key: value" lines, nested values indented below their
// key, arrays of scalars joined by ", ", array elements that are objects led
// by "- ". Null reads "-".
void writeText(std::ostream& out, const Value& value, int indent = 0);

// One scalar as text (strings unquoted).
std::string scalarText(const Value& value);

}  // namespace cli
