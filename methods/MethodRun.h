// The frame every compiled method shares, and the statement idioms its body
// is written in.
//
//   int32_t CAttributeCalculation::body_meth_abort(int32_t context, CDDObject* method,
//                                                  int32_t runArgument, bool noAbort, IHostContext* host) {
//       return MethodRun::execute({*this, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
//           run.putInt(ID_local_abort, 1);
//           run.setLocals({});
//           run.prompt("Process was aborted, ...");
//           run.end();
//       });
//   }
//
// The frame: an empty status variant; the host's method context; a list of
// temporaries; `begin`. The statements run inside a handler for the abort
// signal (an int), which tells the context `onAbort(-2)`. Finally the
// context's result is taken and the context deleted. The context is deleted
// on every path, also when some other exception leaves the statements (that
// one then passes on to the caller); a host that gives no context makes the
// run return -1 at once.
//
// Items are named to the context by their definition's name, never by a
// literal. Values the context returns pass through the status variant.
// Guarded calls (prompts, dictionary calls, value requests, identifier
// look-ups, commands) are followed by the failure check: when the context
// reports a failure and noAbort is 0, `abort(0)` and the abort signal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "calc/AttributeCalculation.h"
#include "methods/Functions.h"

// The abort signal that leaves a method's statements.
constexpr int CMethodAbort = 0;

// The four arguments of a run, with the object and the host they come with.
struct MethodFrame {
    CAttributeCalculation& calc;
    int32_t context;
    CDDObject* method;
    int32_t runArgument;
    bool noAbort;
    IHostContext* host;
};

// One local of a method as it is handed to the context: its name and its
// value at that moment (a text, an integer, a float or an array's address).
struct MethodLocal {
    const char* name;
    CDDCommonVariant value;
};

// A character-buffer local: always zero-terminated, never written past its end.
template <std::size_t Size>
struct TextLocal {
    char text[Size] = {};
    void assign(const char* source);
    const char* c_str() const { return text; }
};

class MethodRun {
public:
    // Runs the statements in the frame and returns the method's result.
    template <typename Statements>
    static int32_t execute(const MethodFrame& frame, Statements&& statements) {
        MethodRun run(frame);
        if (!run.opened()) return -1;
        try {
            statements(run);
        } catch (int) {
            run.aborted();
        }
        return run.finish();
    }

    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;
    ~MethodRun();

    bool noAbort() const { return noAbort_; }

    // Reading and writing variables (never guarded).
    int32_t getInt(int32_t variable);
    float getFloat(int32_t variable);
    int32_t getOwnInt();
    // Fills `buffer` (size + 1 bytes) with the own variable's text; the
    // buffer is zero-terminated whatever the context does.
    void getOwnString(char* buffer, int32_t size);
    void putInt(int32_t variable, int32_t value);
    void putFloat(int32_t variable, float value);
    void putOwnInt(int32_t value);
    // Names another method for the host to run.
    void runMethod(int32_t method);

    // Guarded calls.
    void sendRead(int32_t command);
    void sendWrite(int32_t command);
    int32_t variableId(int32_t variable);
    int32_t prompt(const CStrPP& text, int32_t* ids = nullptr);
    void timedPrompt(int32_t mode, const CStrPP& text, int32_t* ids = nullptr);
    void dictionaryPrompt(const CStrPP& key, int32_t* ids = nullptr);
    void dictionaryMessage(const CStrPP& key, int32_t* ids = nullptr);
    int32_t requestValue(const CStrPP& text, int32_t* ids, int32_t variable);

    // A prompt the user must confirm before anything is stored or reset: a
    // failed or cancelled one stops the run whatever noAbort says.
    int32_t confirmPrompt(const CStrPP& text, int32_t* ids = nullptr);
    int32_t confirmRequestValue(const CStrPP& text, int32_t* ids, int32_t variable);

    // A new locals collection, handed to the context before a prompt.
    void setLocals(std::initializer_list<MethodLocal> locals);

    void end();
    // Leaving at once: a text for the user, or `end` and `abortProcess`;
    // both throw the abort signal.
    [[noreturn]] void abortWithText(const CStrPP& text);
    [[noreturn]] void endAndAbortProcess();

private:
    explicit MethodRun(const MethodFrame& frame);
    bool opened() const { return context_ != nullptr; }
    void aborted();
    int32_t finish();
    // The failure check after a guarded call.
    void check();
    // The check of a confirmation: noAbort does not apply.
    void checkConfirmed();
    [[noreturn]] void abortRun();
    CStrPP nameOf(int32_t id) const;

    CAttributeCalculation& calc_;
    bool noAbort_;
    CDDCommonVariant status_;
    std::unique_ptr<IMethodContext> context_;
    CTempObjectList temps_;
};

template <std::size_t Size>
void TextLocal<Size>::assign(const char* source) {
    std::size_t i = 0;
    for (; source != nullptr && source[i] != '\0' && i + 1 < Size; ++i) text[i] = source[i];
    text[i] = '\0';
}

// The text-building idiom of the store methods: `dict` appended to `display`,
// cut at the display buffer's last usable position. `start` and `copy` are
// the method's own locals and keep the positions reached.
template <std::size_t Display, std::size_t Dict>
void appendText(TextLocal<Display>& display, const TextLocal<Dict>& dict, int32_t& start, int32_t& copy) {
    constexpr int32_t limit = static_cast<int32_t>(Display) - 1;
    start = 0;
    while (start < limit && display.text[start] != '\0') ++start;
    if (start == limit) return;
    copy = 0;
    while (copy < static_cast<int32_t>(Dict) && dict.text[copy] != '\0' && start < limit) {
        display.text[start] = dict.text[copy];
        ++start;
        ++copy;
    }
    display.text[start] = '\0';
}

// The attribute function of a method. The order names the order in which
// the method's access, class flags, label and help are set.
enum class SetterOrder {
    AccessClassLabel,
    LabelClassAccess,
    LabelAccessClass,
    ClassAccessLabel,
    AccessLabelClass,
    AccessClassLabelHelp,
    ClassLabelAccess,
};

CDDObject* describeMethod(CAttributeCalculation& calc, int32_t context, CDDObject* object, SetterOrder order,
                          enumDDAccessType access, int32_t classFlag, const char* label, const char* help = nullptr);
