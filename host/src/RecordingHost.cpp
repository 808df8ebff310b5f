/*
 * Plays the host side that a loaded plug-in calls back into. It answers the host-context,
 * definition-provider and error-report calls, keeps what the plug-in publishes, holds current and
 * simulated device values, hands out scripted answers and logs each call with what it gave back.
 * Each callback first goes through Impl::log, which builds and stores a HostCall only while
 * logging is on but counts the call either way; then maybeThrow, and in several callbacks
 * takeNull, may inject a fault; then returned writes the result into the logged entry. That order
 * matters: countCall arms a positioned fault for exactly the call being counted, and maybeThrow
 * marks the last logged entry, which is this call's own. The free functions parse, range-check and
 * print typed values for entered text and for the log.
 */
#include "host/RecordingHost.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include "host/Escape.h"

namespace host {

namespace {

// Ops whose log text leads with the request's context number, so getCurrentValue in context 3 for
// "x" prints as "getCurrentValue(3, x)".
bool hasRequestContext(const std::string& op) {
    return op == "getCurrentValue" || op == "getBlock" || op == "getCollection" || op == "getCollectionMemberItem" ||
           op == "createMethodContext" || op == "begin";
}

// Set calls print the owner's ID and name, then its members after a colon, e.g. "setRequestSet(12,
// cmd: a, b)".
bool isSetCall(const std::string& op) {
    return op == "setRequestSet" || op == "setReplySet" || op == "setDependencySet";
}

// Empty parts are skipped so a missing name or detail leaves no stray comma: {"0", "", "d"} gives
// "0, d". A context of 0 is the text "0", not empty, so it is still printed.
std::string joinParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

// The IDs of a set's members.
std::vector<int32_t> memberIds(const CDDDefinitionSet* set) {
    // A null set gives an empty list; otherwise IDs keep the set's order.
    std::vector<int32_t> ids;
    if (set == nullptr) return ids;
    ids.reserve(static_cast<std::size_t>(set->size()));
    for (int32_t i = 0; i < set->size(); ++i) ids.push_back(set->at(i).getID());
    return ids;
}

// The names of a set's members, joined for the log.
std::string memberNames(const CDDDefinitionSet* set) {
    std::string names;
    for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
        if (i > 0) names += ", ";
        names += set->at(i).name().str();
    }
    return names;
}

std::string nameOrEmpty(const CDDDefinition* definition) {
    return definition != nullptr ? definition->name().str() : std::string();
}

// Published objects live in a table indexed by ID; IDs beyond it (a test's
// odd ones) go to a map.
constexpr int32_t kDenseIds = 1 << 16;

// A counted fault: count < 0 never runs out.
bool consume(int32_t& count) {
    // A positive count is spent one per hit: starting at 2, two calls return true and leave 0,
    // after which every call returns false.
    if (count == 0) return false;
    if (count > 0) --count;
    return true;
}

// Bytes of an integer of `size` (1 to 8); `fallback` where the size says nothing.
int32_t integerBytes(int32_t size, int32_t fallback) { return size >= 1 && size <= 8 ? size : fallback; }

// A float variable is single precision unless its size says 8 bytes.
bool isDouble(int32_t size) { return size == 8; }

// "inf", "+inf", "-inf" or "nan", in any case.
std::optional<double> parseNonFinite(const std::string& text) {
    // Each byte goes through unsigned char before tolower, so bytes above 0x7F never reach it as
    // negative values.
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only these exact spellings count; "infinity" or "nan(1)" give nullopt.
    if (lower == "inf" || lower == "+inf") return std::numeric_limits<double>::infinity();
    if (lower == "-inf") return -std::numeric_limits<double>::infinity();
    if (lower == "nan") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

std::optional<double> parseFloat(const std::string& text, int32_t size) {
    // The character check comes first, so hex floats and "inf" or "nan", which strtod would
    // accept, are refused here; non-finite values enter only through parseNonFinite.
    if (!isDecimalFloatText(text)) return std::nullopt;
    // An underflow still gives the nearest value (a denormal); only a value that vanished is refused.
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    const bool nonZero = mantissa.find_first_of("123456789") != std::string::npos;
    // A 4-byte float is read as one: going through a double would round twice.
    const double value = isDouble(size) ? std::strtod(text.c_str(), nullptr)
                                        : static_cast<double>(std::strtof(text.c_str(), nullptr));
    // Overflow gives infinity, so "1e39" as a 4-byte float is refused.
    if (!std::isfinite(value)) return std::nullopt;
    // A true zero such as "0e9" passes, but "1e-50" as a 4-byte float reads as 0 while its
    // mantissa holds a 1, and is refused.
    if (value == 0.0 && nonZero) return std::nullopt;
    return value;
}

// Where the digits of an integer's text begin and their base; null when the
// text is not written as an integer.
struct IntegerDigits {
    // Index of the first digit, past any sign and "0x" prefix.
    std::size_t start = 0;
    int base = 10;
};

// "0x" is a prefix only when a digit may follow it: "0x" alone stays base 10 and then fails on
// 'x'. An empty text or a lone sign leaves no digits and gives nullopt.
std::optional<IntegerDigits> integerDigits(const std::string& text) {
    IntegerDigits digits;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) digits.start = 1;
    const std::size_t at = digits.start;
    if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        digits.base = 16;
        digits.start += 2;
    }
    if (digits.start == text.size()) return std::nullopt;
    for (std::size_t i = digits.start; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Every remaining character must be a digit of the base; spaces, separators or a second
        // sign are refused.
        if (digits.base == 16 ? std::isxdigit(c) == 0 : std::isdigit(c) == 0) return std::nullopt;
    }
    return digits;
}

// Numbers compared by value (integers exactly); strings are never out of range.
int compareNumbers(const CDDCommonVariant& left, const CDDCommonVariant& right) {
    // Two non-doubles are compared as 64-bit integers, so values beyond what a double holds
    // exactly still compare right; if either side is a double both are compared as doubles.
    if (left.getKind() != CDDCommonVariant::Double && right.getKind() != CDDCommonVariant::Double) {
        const int64_t a = left.getInt64();
        const int64_t b = right.getInt64();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const double a = left.getDouble();
    const double b = right.getDouble();
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

std::string numberText(double value, bool single) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        char whole[32];
        std::snprintf(whole, sizeof whole, "%.1f", value);
        return whole;
    }
    char buffer[64];
    const std::to_chars_result written = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                                                : std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    // to_chars may print a large whole number without exponent, e.g. 9007199254740994 as
    // "9007199254740994", which then becomes "9007199254740994.0"; texts with 'e', "inf" or "nan"
    // are left as they are.
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";  // a whole number all the same
    return text;
}

// Strings are quoted and escaped, other non-doubles use describe(), and doubles go through
// numberText.
std::string traceValue(const CDDCommonVariant& value) {
    if (value.getKind() == CDDCommonVariant::String) {
        // The text is quoted, so its own quotes and backslashes are escaped to
        // keep where it ends plain. Its bytes are Windows-1252, where 0x80..0x9F
        // are printable characters, not controls: only C0 and DEL are escaped.
        std::string quoted = "\"";
        for (char c : value.getString().str()) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                quoted += '\\';
                quoted += c;
            } else if (byte < 0x20 || byte == 0x7F) {
                appendControlEscape(quoted, byte);
            } else {
                quoted += c;
            }
        }
        return quoted + "\"";
    }
    if (value.getKind() != CDDCommonVariant::Double) return value.describe();
    const double number = value.getDouble();
    // A double prints as single precision when a float round trip keeps it: 0.5 does, a double 0.1
    // does not. NaN never equals itself, so it is named single outright.
    return numberText(number, std::isnan(number) || static_cast<double>(static_cast<float>(number)) == number);
}

bool isIntegerText(const std::string& text) { return integerDigits(text).has_value(); }

// The character filter refuses hex, "inf", spaces and the like before strtod runs; strtod must
// then use the whole text, so "1.5e" (stops at 'e') and "+-1" fail.
bool isDecimalFloatText(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* stop = nullptr;
    std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size();
}

// The magnitude is read unsigned and the sign applied afterwards, which lets
// "-9223372036854775808" through although its magnitude exceeds the int64 maximum by one.
std::optional<int64_t> parseInteger(const std::string& text) {
    const std::optional<IntegerDigits> digits = integerDigits(text);
    if (!digits) return std::nullopt;
    const bool negative = text[0] == '-';
    uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + digits->start, end, magnitude, digits->base);
    // integerDigits already checked the characters, so a failure here means the digits do not fit
    // in 64 bits.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;  // beyond 64 bits
    const uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // "9223372036854775808" is refused; with a leading minus the same magnitude is allowed.
    if (magnitude > largest + (negative ? 1 : 0)) return std::nullopt;
    // Negating a magnitude of max+1 as int64 would overflow, so the minimum is returned directly.
    if (negative) return magnitude == largest + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

// Turns entered text into a variant of the variable's kind, or nullopt when the text does not fit
// the type and size. `nonFinite` lets float entries also take "inf", "-inf" or "nan".
std::optional<CDDCommonVariant> parseEntry(enumDDVariableType type, int32_t size, const std::string& text,
                                           bool nonFinite) {
    switch (type) {
    case DD_TYPE_FLOAT: {
        std::optional<double> value = nonFinite ? parseNonFinite(text) : std::nullopt;
        if (!value) value = parseFloat(text, size);
        if (!value) return std::nullopt;
        if (isDouble(size)) return CDDCommonVariant(*value);
        return CDDCommonVariant(static_cast<float>(*value));
    }
    case DD_TYPE_ASCII:
        // A positive size caps the length in bytes; a size of 0 or less sets no cap.
        if (size > 0 && text.size() > static_cast<std::size_t>(size)) return std::nullopt;
        return CDDCommonVariant(text.c_str());
    case DD_TYPE_INTEGER:
    case DD_TYPE_TIME_VALUE:
    case DD_TYPE_DATE_AND_TIME: {
        // Time and date values default to 8 bytes, plain integers to 4.
        const bool wide = type != DD_TYPE_INTEGER;
        const int32_t bits = 8 * integerBytes(size, wide ? 8 : 4);
        const std::optional<int64_t> value = parseInteger(text);
        if (!value) return std::nullopt;
        if (bits < 64) {
            // For size 1, bits is 8 and the range is -128..127, so "200" is refused.
            const int64_t high = (int64_t{1} << (bits - 1)) - 1;
            if (*value > high || *value < -high - 1) return std::nullopt;
        }
        // Plain integers that fit 32 bits become int32 variants; time and date values are always
        // 64-bit.
        if (!wide && *value >= std::numeric_limits<int32_t>::min() && *value <= std::numeric_limits<int32_t>::max()) {
            return CDDCommonVariant(static_cast<int32_t>(*value));
        }
        return CDDCommonVariant(static_cast<long long>(*value));
    }
    default: {  // unsigned, enumerated and bit-enumerated values
        // Unsigned, enumerated and bit-enumerated values refuse any negative text; for size 2 the
        // largest is 65535.
        const int32_t bits = 8 * integerBytes(size, 4);
        const std::optional<int64_t> value = parseInteger(text);
        if (!value || *value < 0) return std::nullopt;
        // The shift runs only below 64 bits, where it cannot overflow.
        if (bits < 64 && static_cast<uint64_t>(*value) > (uint64_t{1} << bits) - 1) return std::nullopt;
        // Values up to the int32 maximum become int32, so an unsigned 4-byte 3000000000 becomes a
        // 64-bit variant.
        if (*value <= std::numeric_limits<int32_t>::max()) return CDDCommonVariant(static_cast<int32_t>(*value));
        return CDDCommonVariant(static_cast<long long>(*value));
    }
    }
}

// Converts a value to the variable's stored kind without any range check: floats by size, text as
// text, all else as int32 when it fits and 64-bit otherwise.
CDDCommonVariant valueOfType(enumDDVariableType type, int32_t size, const CDDCommonVariant& value) {
    switch (type) {
    case DD_TYPE_FLOAT:
        if (isDouble(size)) return CDDCommonVariant(value.getDouble());
        return CDDCommonVariant(static_cast<float>(value.getDouble()));
    case DD_TYPE_ASCII:
        return CDDCommonVariant(value.getString());
    default: {
        const int64_t number = value.getInt64();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return CDDCommonVariant(static_cast<int32_t>(number));
        }
        return CDDCommonVariant(static_cast<long long>(number));
    }
    }
}

// Uses the same default sizes as parseEntry, so a size of 0 reads "signed 4-byte integer" or
// "8-byte time value".
std::string typeDescription(enumDDVariableType type, int32_t size) {
    switch (type) {
    case DD_TYPE_FLOAT:
        return isDouble(size) ? "8-byte float" : "4-byte float";
    case DD_TYPE_ASCII:
        return size > 0 ? "text of at most " + std::to_string(size) + " characters" : "text";
    case DD_TYPE_INTEGER:
        return "signed " + std::to_string(integerBytes(size, 4)) + "-byte integer";
    case DD_TYPE_TIME_VALUE:
        return std::to_string(integerBytes(size, 8)) + "-byte time value";
    case DD_TYPE_DATE_AND_TIME:
        return std::to_string(integerBytes(size, 8)) + "-byte date and time";
    case DD_TYPE_ENUMERATED:
        return "enumerated " + std::to_string(integerBytes(size, 4)) + "-byte value";
    case DD_TYPE_BIT_ENUMERATED:
        return "bit-enumerated " + std::to_string(integerBytes(size, 4)) + "-byte value";
    default:
        return "unsigned " + std::to_string(integerBytes(size, 4)) + "-byte integer";
    }
}

// Text and non-numeric values always pass. A value passes the ranges if it lies in any one range
// that has a bound; ranges with neither bound are ignored, and with none left only the enumerator
// checks apply. With ranges 0..10 and 20..30, 15 fails with "outside its range 0..10, 20..30".
bool withinLimits(const CDDType& type, const CDDCommonVariant& value, std::string* reason) {
    if (type.getType() == DD_TYPE_ASCII || !value.isNumeric()) return true;
    std::string ranges;
    bool limited = false;
    bool inRange = false;
    for (const CDDType::Range& range : type.getRanges()) {
        if (range.min.isEmpty() && range.max.isEmpty()) continue;
        limited = true;
        const bool above = range.min.isEmpty() || compareNumbers(value, range.min) >= 0;
        const bool below = range.max.isEmpty() || compareNumbers(value, range.max) <= 0;
        // Within a range, an enumerated value must still be one of its enumerators.
        if (above && below) {
            inRange = true;
            break;
        }
        // Only ranges missed so far are listed; the text is used only when every range was missed,
        // so by then it names them all.
        if (!ranges.empty()) ranges += ", ";
        ranges += (range.min.isEmpty() ? "" : range.min.describe()) + ".." + (range.max.isEmpty() ? "" : range.max.describe());
    }
    if (limited && !inRange) {
        if (reason != nullptr) *reason = "outside its range " + ranges;
        return false;
    }
    const int64_t number = value.getInt64();
    if (type.getType() == DD_TYPE_ENUMERATED && type.enumerators().size() > 0) {
        std::string values;
        for (int32_t i = 0; i < type.enumerators().size(); ++i) {
            if (type.enumerators().at(i).getValue() == number) return true;
            values += (i > 0 ? ", " : "") + std::to_string(type.enumerators().at(i).getValue());
        }
        if (reason != nullptr) *reason = "not one of its values " + values;
        return false;
    }
    if (type.getType() == DD_TYPE_BIT_ENUMERATED && type.bitEnumerators().size() > 0) {
        int64_t bits = 0;
        // The masks are ORed into one set of allowed bits: with masks 1 and 4, 5 passes and 2
        // fails with "…bits 5".
        for (int32_t i = 0; i < type.bitEnumerators().size(); ++i) bits |= static_cast<uint32_t>(type.bitEnumerators().at(i).getMask());
        if ((number & ~bits) == 0) return true;
        if (reason != nullptr) *reason = "has bits outside its enumerated bits " + std::to_string(bits);
        return false;
    }
    return true;
}

// Chooses the layout by op: addObject and the set calls show the ID, request ops lead with the
// context, all else shows name and detail.
std::string HostCall::toString() const {
    if (op == "addObject") return op + "(" + std::to_string(id) + ", " + name + ")";
    if (isSetCall(op)) return op + "(" + std::to_string(id) + ", " + name + ": " + detail + ")";
    if (hasRequestContext(op)) return op + "(" + joinParts({std::to_string(context), name, detail}) + ")";
    return op + "(" + joinParts({name, detail}) + ")";
}

// The result follows an arrow; `written` is shown in preference to `returned`, and neither when
// both are empty.
std::string HostCall::traceString() const {
    if (!written.empty()) return toString() + " -> " + written;
    if (!returned.empty()) return toString() + " -> " + returned;
    return toString();
}

struct RecordingHost::Impl {
    // An empty name matches any name; `matched` records that the failure was used, for
    // unmatchedFailures.
    struct Failure {
        std::string op;
        std::string name;
        int32_t count;
        bool matched = false;
    };

    // A null entry means no object was published at that ID.
    std::vector<std::unique_ptr<CDDObject>> objects;            // by ID below kDenseIds
    // Negative IDs and those from kDenseIds up live here.
    std::map<int32_t, std::unique_ptr<CDDObject>> otherObjects;  // every other ID
    // Mutable so the const idOf can build it on demand.
    mutable std::unordered_map<std::string, int32_t> idsByName;  // made on the first lookup by name
    mutable bool namesIndexed = false;
    // IDs in publication order; an ID published twice appears twice, and Session::seedDefaults
    // sorts and de-duplicates them.
    std::vector<int32_t> added;
    std::map<int32_t, TransactionSets> transactions;
    std::map<int32_t, std::vector<int32_t>> dependencies;
    int32_t dependencyCalls = 0;

    // Held through pointers so a null entry tells "never set" apart from a stored zero.
    std::vector<std::unique_ptr<CDDCommonVariant>> values;                  // for every context, by ID
    std::map<int32_t, CDDCommonVariant> otherValues;                        // for every context, IDs beyond the table
    std::map<std::pair<int32_t, int32_t>, CDDCommonVariant> contextValues;  // (context, id)
    // removeValue adds an ID here; setValue and storeValue take it out again.
    std::set<int32_t> valueless;                                            // removeValue: answered null
    // Simulated device values, kept apart from current values and untouched by clearValues.
    std::map<int32_t, CDDCommonVariant> device;
    struct Answer {
        std::string text;
        bool cancel;
    };
    // Consumed from the front by nextAnswer.
    std::deque<Answer> answers;
    std::vector<std::string> dialogue;
    MethodEnding ending;

    // std::less<> lets takeNull look up by string_view without building a string.
    std::map<std::string, int32_t, std::less<>> nulls;
    std::vector<Failure> failures;
    std::map<std::string, int32_t, std::less<>> throws;
    int32_t faultCountdown = 0;  // calls until the positioned fault; 0: none armed
    CallFault armedFault = CallFault::AnswerNull;
    bool nullPending = false;    // the call being made answers null
    bool throwPending = false;   // the call being made throws
    // Set by serve; null means request results are handed back without being filled by the
    // plug-in.
    IAttributeCalculation* plugin = nullptr;
    int32_t methodResult = 0;
    int32_t ownVariable = 0;

    // On by default; LogPause and recordCalls switch it.
    bool logging = true;
    std::vector<HostCall> calls;
    std::vector<std::string> reports;
    // Raised by contextCreated and lowered by contextGone.
    int32_t liveContexts = 0;

    // IDs below kDenseIds are looked up only in the table; all others only in the map.
    const CDDObject* find(int32_t id) const {
        if (id >= 0 && id < kDenseIds) {
            return static_cast<std::size_t>(id) < objects.size() ? objects[static_cast<std::size_t>(id)].get() : nullptr;
        }
        auto found = otherObjects.find(id);
        return found != otherObjects.end() ? found->second.get() : nullptr;
    }

    // Grows the table to hold the ID, e.g. ID 500 in an empty table makes 501 empty slots; a map
    // entry is created on first use.
    std::unique_ptr<CDDObject>& slot(int32_t id) {
        if (id < 0 || id >= kDenseIds) return otherObjects[id];
        if (static_cast<std::size_t>(id) >= objects.size()) objects.resize(static_cast<std::size_t>(id) + 1);
        return objects[static_cast<std::size_t>(id)];
    }

    // The value set for every context, null when none is.
    const CDDCommonVariant* anyContextValue(int32_t id) const {
        if (id >= 0 && id < kDenseIds) {
            return static_cast<std::size_t>(id) < values.size() ? values[static_cast<std::size_t>(id)].get() : nullptr;
        }
        auto found = otherValues.find(id);
        return found != otherValues.end() ? &found->second : nullptr;
    }

    // An existing variant is assigned in place, so only the first set for an ID allocates.
    void setAnyContextValue(int32_t id, const CDDCommonVariant& value) {
        if (id < 0 || id >= kDenseIds) {
            otherValues[id] = value;
            return;
        }
        if (static_cast<std::size_t>(id) >= values.size()) values.resize(static_cast<std::size_t>(id) + 1);
        std::unique_ptr<CDDCommonVariant>& held = values[static_cast<std::size_t>(id)];
        if (held != nullptr) {
            *held = value;
        } else {
            held = std::make_unique<CDDCommonVariant>(value);
        }
    }

    // The value a request with this context reads, null where none is set.
    const CDDCommonVariant* valueSetFor(int32_t id, int32_t context) const {
        // The empty check skips a map lookup when no per-context value was ever set.
        if (!contextValues.empty()) {
            auto inContext = contextValues.find({context, id});
            if (inContext != contextValues.end()) return &inContext->second;
        }
        // A value set for this context wins; otherwise the value set for every context.
        return anyContextValue(id);
    }

    // 0 of the variable's build-time type: float, string or (everything else) integer.
    const CDDCommonVariant& zeroOf(int32_t id) const {
        // Function-local statics let a reference be returned that outlives the call.
        static const CDDCommonVariant integerZero(int32_t{0});
        static const CDDCommonVariant floatZero(0.0);
        static const CDDCommonVariant emptyText("");
        const auto* variable = dynamic_cast<const CDDVariable*>(find(id));
        const CDDType* type = variable != nullptr ? variable->typeInfo() : nullptr;
        // Unpublished IDs and objects that are not variables read as integer zero.
        if (type == nullptr) return integerZero;
        switch (type->getType()) {
        case DD_TYPE_FLOAT:
            return floatZero;
        case DD_TYPE_ASCII:
            return emptyText;
        default:
            return integerZero;
        }
    }

    // Logs the call, its text made only when the log is kept, and returns
    // its place in the log (kNotLogged when it is not kept); a call not
    // logged still counts for a positioned fault.
    static constexpr std::size_t kNotLogged = static_cast<std::size_t>(-1);
    // makeCall runs only while logging, so no log text is built when the log is off. record also
    // calls countCall, so each call is counted exactly once on either path.
    template <typename MakeCall>
    std::size_t log(RecordingHost& host, MakeCall makeCall) {
        if (logging) {
            host.record(makeCall());
            // record stored the call, since logging is on, so it is the last entry.
            return calls.size() - 1;
        }
        countCall();
        return kNotLogged;
    }

    // What the logged call at `at` handed back, made only when it was logged.
    template <typename MakeText>
    void returned(std::size_t at, MakeText makeText) {
        // The size check keeps an index that no longer fits the log, as after clearCalls, from
        // being written.
        if (at != kNotLogged && at < calls.size()) calls[at].returned = makeText();
    }

    // An item handed back, by its name.
    void returnedItem(std::size_t at, const CDDObject* item) {
        // A null item is logged as "no value".
        returned(at, [&] { return item != nullptr ? nameOrEmpty(item->getcDefinition()) : std::string("no value"); });
    }

    void forgetValueless(int32_t id) {
        // The empty check skips the erase when nothing was ever removed.
        if (!valueless.empty()) valueless.erase(id);
    }

    // A positioned fault belongs to the call at its position only.
    void countCall() {
        // Both flags are cleared first, so a pending fault the previous call did not claim never
        // carries over. With faultAtCall(3, Throw), the third counted call sets throwPending and
        // its maybeThrow throws.
        nullPending = false;
        throwPending = false;
        // The countdown reaches zero once and then stays there, so the fault fires only once.
        if (faultCountdown > 0 && --faultCountdown == 0) {
            nullPending = armedFault == CallFault::AnswerNull;
            throwPending = armedFault == CallFault::Throw;
        }
    }
};

RecordingHost::RecordingHost() : impl_(std::make_unique<Impl>()) {}
RecordingHost::~RecordingHost() = default;

// ---------------------------------------------------------------------------
// IHostContext

IMethodContext* RecordingHost::createMethodContext(int32_t context) {
    // Logged before any fault, so an injected throw or null still leaves the call in the log.
    const std::size_t at = impl_->log(*this, [&] { return HostCall{"createMethodContext", context, 0, "", ""}; });
    maybeThrow("createMethodContext");
    if (takeNull("createMethodContext")) {
        impl_->returned(at, [] { return std::string("null"); });
        return nullptr;
    }
    // Each new method context starts with a cleared ending.
    impl_->ending = MethodEnding();  // a new run
    // The caller owns the new context.
    return new MethodContext(*this, context);
}

// Hands back this object, so the same host also answers the provider's requests.
IDefinitionProvider* RecordingHost::getDefinitionProvider() {
    const std::size_t at = impl_->log(*this, [&] { return HostCall{"getDefinitionProvider", 0, 0, "", ""}; });
    maybeThrow("getDefinitionProvider");
    if (takeNull("getDefinitionProvider")) {
        impl_->returned(at, [] { return std::string("null"); });
        return nullptr;
    }
    return this;
}

IErrorReport* RecordingHost::createErrorReport(const CStrPP& message) {
    const std::size_t at = impl_->log(*this, [&] { return HostCall{"createErrorReport", 0, 0, message.str(), ""}; });
    maybeThrow("createErrorReport");
    if (takeNull("createErrorReport")) {
        impl_->returned(at, [] { return std::string("null"); });
        return nullptr;
    }
    // The message is kept for reports() and for the log entry of the following report call; the
    // host itself is handed back as the report.
    impl_->reports.push_back(message.str());
    return this;
}

// ---------------------------------------------------------------------------
// IDefinitionProvider: build time

int32_t RecordingHost::addObject(CDDObject* object) {
    // A null object or definition is logged with ID 0, answered -1 and stores nothing.
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    const int32_t id = definition != nullptr ? definition->getID() : 0;
    const std::size_t at = impl_->log(*this, [&] { return HostCall{"addObject", 0, id, nameOrEmpty(definition), ""}; });
    maybeThrow("addObject");
    const int32_t result = definition != nullptr ? 0 : -1;
    impl_->returned(at, [&] { return std::to_string(result); });
    if (definition == nullptr) return result;
    // A clone is stored, not the caller's object; publishing an ID again replaces the earlier
    // clone.
    impl_->slot(id).reset(object->clone());
    // Any later name lookup rebuilds the index, so it sees this object.
    impl_->namesIndexed = false;  // the name index is made when first asked
    impl_->added.push_back(id);
    return result;
}

// setRequestSet and setReplySet: the set's IDs are kept, each call counted.
int32_t RecordingHost::storeTransactionSet(const char* op, CDDTransactionRef* transaction, CDDDefinitionSet* set,
                                           bool request) {
    // Sets are kept under the command's ID. A repeated call replaces the members but raises its
    // own counter, so repeats stay visible.
    const CDDDefinition* command = transaction != nullptr ? &transaction->getCommand() : nullptr;
    const int32_t id = command != nullptr ? command->getID() : 0;
    const std::size_t at = impl_->log(*this, [&] { return HostCall{op, 0, id, nameOrEmpty(command), memberNames(set)}; });
    maybeThrow(op);
    const bool stored = transaction != nullptr && set != nullptr;
    impl_->returned(at, [&] { return std::string(stored ? "0" : "-1"); });
    if (!stored) return -1;
    TransactionSets& sets = impl_->transactions[id];
    (request ? sets.request : sets.reply) = memberIds(set);
    ++(request ? sets.requestCalls : sets.replyCalls);
    return 0;
}

int32_t RecordingHost::setRequestSet(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    return storeTransactionSet("setRequestSet", transaction, set, true);
}

int32_t RecordingHost::setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    return storeTransactionSet("setReplySet", transaction, set, false);
}

int32_t RecordingHost::setDependencySet(const CDDDefinition* variable, CDDDefinitionSet* set) {
    const int32_t id = variable != nullptr ? variable->getID() : 0;
    const std::size_t at =
        impl_->log(*this, [&] { return HostCall{"setDependencySet", 0, id, nameOrEmpty(variable), memberNames(set)}; });
    maybeThrow("setDependencySet");
    // Counted before the null check, so calls answered -1 count as well.
    ++impl_->dependencyCalls;
    const bool stored = variable != nullptr && set != nullptr;
    impl_->returned(at, [&] { return std::string(stored ? "0" : "-1"); });
    if (!stored) return -1;
    // A later set for the same variable replaces the earlier one.
    impl_->dependencies[id] = memberIds(set);
    return 0;
}

// ---------------------------------------------------------------------------
// IDefinitionProvider: requests (every result belongs to the caller)

CDDBlock* RecordingHost::getBlock(int32_t context, const CDDDefinition* block) {
    // Each call gives a fresh clone the caller owns.
    const int32_t id = block != nullptr ? block->getID() : 0;
    const std::size_t at = impl_->log(*this, [&] { return HostCall{"getBlock", context, id, nameOrEmpty(block), ""}; });
    maybeThrow("getBlock");
    std::unique_ptr<CDDObject> copy = takeNull("getBlock") ? nullptr : newObject(id);
    // A published ID that is not a block is answered null.
    if (dynamic_cast<CDDBlock*>(copy.get()) == nullptr) copy.reset();
    impl_->returnedItem(at, copy.get());
    return static_cast<CDDBlock*>(copy.release());
}

CDDCollection* RecordingHost::getCollection(int32_t context, const CDDDefinition* collection) {
    const int32_t id = collection != nullptr ? collection->getID() : 0;
    const std::size_t at =
        impl_->log(*this, [&] { return HostCall{"getCollection", context, id, nameOrEmpty(collection), ""}; });
    maybeThrow("getCollection");
    std::unique_ptr<CDDObject> copy = takeNull("getCollection") ? nullptr : newObject(id);
    if (dynamic_cast<CDDCollection*>(copy.get()) == nullptr) copy.reset();
    impl_->returnedItem(at, copy.get());
    if (copy == nullptr) return nullptr;
    // The plug-in's attribute operations hand back the object they were given.
    if (impl_->plugin != nullptr) impl_->plugin->calculateAttributes5(context, copy.get());
    return static_cast<CDDCollection*>(copy.release());
}

// The member is looked up in the collection passed in, and a clone of its target is returned; the
// target's kind is not checked.
CDDObject* RecordingHost::getCollectionMemberItem(int32_t context, CDDCollection* collection, CStrPP memberName) {
    const CDDDefinition* definition = collection != nullptr ? collection->getcDefinition() : nullptr;
    const std::size_t at = impl_->log(*this, [&] {
        return HostCall{"getCollectionMemberItem", context, definition != nullptr ? definition->getID() : 0,
                        nameOrEmpty(definition), memberName.str()};
    });
    maybeThrow("getCollectionMemberItem");
    std::unique_ptr<CDDObject> item;
    if (!takeNull("getCollectionMemberItem")) {
        // A null collection, an unknown member name or a member without a definition all give
        // null.
        CDDMemberSet* members = collection != nullptr ? collection->getMemberSet() : nullptr;
        CDDMember* member = members != nullptr ? members->getItem(memberName) : nullptr;
        const CDDDefinition* target = member != nullptr ? member->getDefinition() : nullptr;
        if (target != nullptr) item = newObject(target->getID());
    }
    impl_->returnedItem(at, item.get());
    return item.release();
}

CDDCommonVariant* RecordingHost::getCurrentValue(int32_t context, const CDDDefinition* variable) {
    const int32_t id = variable != nullptr ? variable->getID() : 0;
    const std::size_t at =
        impl_->log(*this, [&] { return HostCall{"getCurrentValue", context, id, nameOrEmpty(variable), ""}; });
    maybeThrow("getCurrentValue");
    // Null comes either from an injected fault or from removeValue.
    if (takeNull("getCurrentValue") || (!impl_->valueless.empty() && impl_->valueless.count(id) != 0)) {
        impl_->returned(at, [] { return std::string("no value"); });
        return nullptr;
    }
    const CDDCommonVariant* held = impl_->valueSetFor(id, context);
    // With no value set the zero of the variable's type is handed out, e.g. 0.0 for a float; the
    // caller owns the new variant.
    auto* value = new CDDCommonVariant(held != nullptr ? *held : impl_->zeroOf(id));
    impl_->returned(at, [&] { return traceValue(*value); });
    return value;
}

// ---------------------------------------------------------------------------
// IErrorReport

int32_t RecordingHost::report() {
    // Logged with the text of the latest error report, if any; the answer is always 0.
    const std::size_t at = impl_->log(
        *this, [&] { return HostCall{"report", 0, 0, impl_->reports.empty() ? std::string() : impl_->reports.back(), ""}; });
    maybeThrow("report");
    impl_->returned(at, [] { return std::string("0"); });
    return 0;
}

// ---------------------------------------------------------------------------
// What the plug-in published

const CDDObject* RecordingHost::object(int32_t id) const { return impl_->find(id); }

// An unknown name gives ID 0, so the result is whatever is published at ID 0.
const CDDObject* RecordingHost::object(const std::string& name) const { return object(idOf(name)); }

int32_t RecordingHost::idOf(const std::string& name) const {
    // Rebuilding walks `added` in order, so when two IDs carry the same name the later publication
    // wins.
    if (!impl_->namesIndexed) {
        // A later publication of a name wins, as it replaces the item.
        impl_->idsByName.clear();
        for (int32_t id : impl_->added) {
            if (const CDDObject* published = impl_->find(id)) impl_->idsByName[published->getcDefinition()->name().str()] = id;
        }
        impl_->namesIndexed = true;
    }
    auto found = impl_->idsByName.find(name);
    // 0 when no published object has the name.
    return found != impl_->idsByName.end() ? found->second : 0;
}

std::string RecordingHost::nameOf(int32_t id) const {
    const CDDObject* published = object(id);
    return published != nullptr ? published->getcDefinition()->name().str() : std::string();
}

const std::vector<int32_t>& RecordingHost::addedIds() const { return impl_->added; }

const TransactionSets* RecordingHost::transactionSets(int32_t commandId) const {
    auto found = impl_->transactions.find(commandId);
    return found != impl_->transactions.end() ? &found->second : nullptr;
}

const std::vector<int32_t>* RecordingHost::dependencySet(int32_t variableId) const {
    auto found = impl_->dependencies.find(variableId);
    return found != impl_->dependencies.end() ? &found->second : nullptr;
}

int32_t RecordingHost::dependencySetCalls() const { return impl_->dependencyCalls; }

// A clone the caller owns, or null for an unpublished ID.
std::unique_ptr<CDDObject> RecordingHost::newObject(int32_t id) const {
    const CDDObject* published = object(id);
    return std::unique_ptr<CDDObject>(published != nullptr ? published->clone() : nullptr);
}

// ---------------------------------------------------------------------------
// Current values

void RecordingHost::setValue(int32_t id, const CDDCommonVariant& value) {
    // Clears any removeValue mark, then sets the value for every context.
    impl_->forgetValueless(id);
    impl_->setAnyContextValue(id, value);
}

void RecordingHost::setValue(int32_t context, int32_t id, const CDDCommonVariant& value) {
    impl_->forgetValueless(id);
    // Overrides the every-context value for this one context only.
    impl_->contextValues[{context, id}] = value;
}

// Drops the every-context value and every per-context value of the ID, and marks it so
// getCurrentValue answers null instead of zero.
void RecordingHost::removeValue(int32_t id) {
    if (id >= 0 && id < kDenseIds) {
        if (static_cast<std::size_t>(id) < impl_->values.size()) impl_->values[static_cast<std::size_t>(id)].reset();
    } else {
        impl_->otherValues.erase(id);
    }
    for (auto held = impl_->contextValues.begin(); held != impl_->contextValues.end();) {
        // erase returns the next iterator, so the walk goes on without using an invalidated one.
        held = held->first.second == id ? impl_->contextValues.erase(held) : std::next(held);
    }
    impl_->valueless.insert(id);
}

// Writes where a read in this context would look: a value set for this context is updated,
// otherwise the every-context value is.
void RecordingHost::storeValue(int32_t context, int32_t id, const CDDCommonVariant& value) {
    impl_->forgetValueless(id);
    auto inContext = impl_->contextValues.find({context, id});
    if (inContext != impl_->contextValues.end()) {
        inContext->second = value;
    } else {
        impl_->setAnyContextValue(id, value);
    }
}

// Leaves device values, published objects, faults and the log as they are.
void RecordingHost::clearValues() {
    impl_->values.clear();
    impl_->otherValues.clear();
    impl_->contextValues.clear();
    impl_->valueless.clear();
}

// The same lookup as getCurrentValue but not logged, unaffected by faults and by removeValue
// marks.
CDDCommonVariant RecordingHost::value(int32_t id, int32_t context) const {
    const CDDCommonVariant* held = impl_->valueSetFor(id, context);
    return held != nullptr ? *held : impl_->zeroOf(id);
}

// ---------------------------------------------------------------------------
// The simulated device and the user's script

void RecordingHost::setDeviceValue(int32_t id, const CDDCommonVariant& value) { impl_->device[id] = value; }

// A device value never set reads as the zero of the variable's type.
CDDCommonVariant RecordingHost::deviceValue(int32_t id) const {
    auto found = impl_->device.find(id);
    return found != impl_->device.end() ? found->second : impl_->zeroOf(id);
}

void RecordingHost::addAnswer(const std::string& answer) { impl_->answers.push_back(Impl::Answer{answer, false}); }

// A cancel carries no text.
void RecordingHost::addCancel() { impl_->answers.push_back(Impl::Answer{std::string(), true}); }

const std::vector<std::string>& RecordingHost::dialogue() const { return impl_->dialogue; }

// Remaining answers in order; each cancel shows as nullopt.
std::vector<std::optional<std::string>> RecordingHost::unusedAnswers() const {
    std::vector<std::optional<std::string>> unused;
    for (const Impl::Answer& answer : impl_->answers) {
        unused.push_back(answer.cancel ? std::nullopt : std::optional<std::string>(answer.text));
    }
    return unused;
}

const MethodEnding& RecordingHost::methodEnding() const { return impl_->ending; }

MethodEnding& RecordingHost::ending() { return impl_->ending; }

// Each call takes one entry, answer or cancel. A cancel returns "" with *cancelled true; an empty
// queue returns "" with both flags false.
std::string RecordingHost::nextAnswer(bool* had, bool* cancelled) {
    const bool available = !impl_->answers.empty();
    if (had != nullptr) *had = available;
    if (cancelled != nullptr) *cancelled = available && impl_->answers.front().cancel;
    if (!available) return std::string();
    std::string answer = std::move(impl_->answers.front().text);
    impl_->answers.pop_front();
    return answer;
}

// Not logged and free of injected faults; the plug-in fills the clone when one is served.
std::unique_ptr<CDDObject> RecordingHost::currentAttributes(int32_t context, int32_t id) {
    std::unique_ptr<CDDObject> copy = newObject(id);
    // The plug-in's attribute operations fill the object they were given.
    if (copy != nullptr && impl_->plugin != nullptr) impl_->plugin->calculateAttributes5(context, copy.get());
    return copy;
}

void RecordingHost::say(const std::string& line) { impl_->dialogue.push_back(line); }

// ---------------------------------------------------------------------------
// Fault injection

void RecordingHost::answerNull(const std::string& op, int32_t count) { impl_->nulls[op] = count; }

// Failures are appended, so several may wait for the same op; takeFailure uses the first with
// count left.
void RecordingHost::failCall(const std::string& op, const std::string& name, int32_t count) {
    impl_->failures.push_back(Impl::Failure{op, name, count});
}

// Failures are never removed, so this reports every entry not used since clearFaults.
std::vector<std::pair<std::string, std::string>> RecordingHost::unmatchedFailures() const {
    std::vector<std::pair<std::string, std::string>> unmatched;
    for (const Impl::Failure& failure : impl_->failures) {
        if (!failure.matched) unmatched.emplace_back(failure.op, failure.name);
    }
    return unmatched;
}

// Replaces any count left for the op.
void RecordingHost::throwOn(const std::string& op, int32_t count) { impl_->throws[op] = count; }

// n counts host calls from now, logged or not, so n = 1 hits the next call; n of 0 or less
// disarms.
void RecordingHost::faultAtCall(int32_t n, CallFault fault) {
    impl_->faultCountdown = n > 0 ? n : 0;
    impl_->armedFault = fault;
}

// Leaves the log, values and answers untouched.
void RecordingHost::clearFaults() {
    impl_->nulls.clear();
    impl_->failures.clear();
    impl_->throws.clear();
    impl_->faultCountdown = 0;
    impl_->nullPending = false;
    impl_->throwPending = false;
}

void RecordingHost::serve(IAttributeCalculation* plugin) { impl_->plugin = plugin; }

// A positioned null is claimed by whichever op checks first and cleared here; otherwise the op's
// own count decides.
bool RecordingHost::takeNull(std::string_view op) {
    if (impl_->nullPending) {
        impl_->nullPending = false;
        return true;
    }
    if (impl_->nulls.empty()) return false;
    auto found = impl_->nulls.find(op);
    return found != impl_->nulls.end() && consume(found->second);
}

// Entries whose count ran out are passed over, so a later entry for the same op and name can still
// match.
bool RecordingHost::takeFailure(const std::string& op, const std::string& name) {
    for (Impl::Failure& failure : impl_->failures) {
        if (failure.op != op || (!failure.name.empty() && failure.name != name)) continue;
        if (consume(failure.count)) {
            failure.matched = true;
            return true;
        }
    }
    return false;
}

bool RecordingHost::takeThrow(std::string_view op) {
    if (impl_->throws.empty()) return false;
    auto found = impl_->throws.find(op);
    return found != impl_->throws.end() && consume(found->second);
}

// The positioned flag is cleared before any throw, so it belongs to this call only. Each callback
// logs before calling this, so the last logged entry with the same op is this call, and it is
// marked "throws".
void RecordingHost::maybeThrow(std::string_view op) {
    const bool positioned = impl_->throwPending;
    impl_->throwPending = false;
    if (!positioned && !takeThrow(op)) return;
    if (impl_->logging && !impl_->calls.empty() && impl_->calls.back().op == op) {
        std::string& detail = impl_->calls.back().detail;
        detail += detail.empty() ? "throws" : ", throws";
    }
    // The exception leaves through the plug-in's call into the host.
    throw std::runtime_error("injected fault in " + std::string(op));
}

void RecordingHost::setMethodResult(int32_t result) { impl_->methodResult = result; }
void RecordingHost::setOwnVariable(int32_t id) { impl_->ownVariable = id; }
int32_t RecordingHost::methodResult() const { return impl_->methodResult; }
int32_t RecordingHost::ownVariable() const { return impl_->ownVariable; }

// ---------------------------------------------------------------------------
// The call log

void RecordingHost::record(HostCall call) {
    // Counts the call even when it is not stored.
    impl_->countCall();
    if (impl_->logging) impl_->calls.push_back(std::move(call));
}

void RecordingHost::recordCalls(bool on) { impl_->logging = on; }

bool RecordingHost::recordsCalls() const { return impl_->logging; }

const std::vector<HostCall>& RecordingHost::calls() const { return impl_->calls; }

// Lines with results after an arrow; callStrings gives the same lines without them.
std::vector<std::string> RecordingHost::traceStrings() const {
    std::vector<std::string> lines;
    lines.reserve(impl_->calls.size());
    for (const HostCall& call : impl_->calls) lines.push_back(call.traceString());
    return lines;
}

std::vector<std::string> RecordingHost::callStrings() const {
    std::vector<std::string> lines;
    lines.reserve(impl_->calls.size());
    for (const HostCall& call : impl_->calls) lines.push_back(call.toString());
    return lines;
}

// Copies of the matching entries, in log order.
std::vector<HostCall> RecordingHost::callsOf(const std::string& op) const {
    std::vector<HostCall> selected;
    for (const HostCall& call : impl_->calls) {
        if (call.op == op) selected.push_back(call);
    }
    return selected;
}

// Only the log is cleared; a fault countdown keeps running.
void RecordingHost::clearCalls() { impl_->calls.clear(); }

const std::vector<std::string>& RecordingHost::reports() const { return impl_->reports; }

// Raised by contextCreated and lowered by contextGone; 0 once every context made has gone.
int32_t RecordingHost::liveMethodContexts() const { return impl_->liveContexts; }

void RecordingHost::contextCreated() { ++impl_->liveContexts; }

void RecordingHost::contextGone() { --impl_->liveContexts; }

}  // namespace host
