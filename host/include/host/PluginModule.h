// Loads the plug-in with dlopen, as a host does, and opens a session on it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "dtm/AttributeCalculation.h"
#include "dtm/DeviceInformation.h"
#include "dtm/Exports.h"
#include "host/RecordingHost.h"

namespace host {

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PluginModule {
public:
    // `path` is a path: a bare name is a file in the current folder. Throws
    // LoadError when the file cannot be loaded, is no regular file, is for
    // another machine, is damaged as far as a look at its headers, its
    // dynamic section and the tables and relocations it names tells (checked
    // before loading), or an export is missing or lies outside the library's
    // code. The library stays loaded until the program ends, also when an
    // export is refused: it may have left clean-up for the program's exit
    // that would otherwise call into unmapped code.
    explicit PluginModule(const std::string& path);
    ~PluginModule() = default;
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    // DTM_PLUGIN when set; else the plug-in beside the running program, as
    // the build leaves it, or where an install puts it (the library folder
    // beside the program's folder).
    static std::string defaultPath();

    const std::string& path() const { return path_; }
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
    GetAttributeCalcDataCategoryFn dataCategories = nullptr;
    GetAttributeCalculationFn attributeCalculation = nullptr;
    GetInformationFn information = nullptr;

private:
    std::string path_;
};

// Loading a library runs its code, and the loader trusts much that no host
// can check (values the relocations write, constructors, destructors): a
// damaged file can end the program by a signal inside dlopen or dlsym, by the
// loader's own exit, or at the program's end, in the clean-up the library
// left for it. This checks the file as PluginModule does and then loads it
// once in a short-lived child process (fork without exec) as PluginModule
// will: dlopen, the exports looked up, and the program's end with the library
// loaded (exit). A child that dies by a signal, exits other than cleanly or
// has not ended after `seconds` is thrown as a LoadError saying so, and
// whether it happened while loading or at the end, as is a file that cannot
// be tried (no child process); a file that dlopen merely refuses passes, for
// PluginModule to report. The PluginModule made next on the same file does
// not check it again while it is still the file checked here.
// `path` as PluginModule takes it. The same file, unchanged since its last
// clean trial, is not tried again. SIGCHLD is taken back to its default for
// the trial, so that the child's end is seen, and then put back.
// Call it only while the program runs one thread: the child has that thread
// alone, and a lock another thread held (the heap's, the loader's) would stay
// taken in it for ever. The child's end runs the program's own exit handlers
// and static destructors too (its standard output goes nowhere): a host
// flushes what it buffers in streams of its own before it calls this.
void tryLoadInChild(const std::string& path, unsigned seconds = 30);

// The folder of the running program ("." where the system does not say).
std::string programFolder();

// For a host program, called once at its start: memory that one request
// frees is kept for the next. Left alone, the C library hands the top of its
// heap back to the system whenever 128 KiB lie free there, and a host asking
// about item after item then faults the same pages in again request by
// request.
void keepFreedMemoryForLaterRequests();

// A loaded plug-in with an attached, built attribute-calculation object.
class Session {
public:
    // Loads, creates the object, attaches `host` (owned by the session) and
    // builds the definitions (unless build is false). Without recordCalls the
    // host keeps no call log from the start.
    explicit Session(const std::string& pluginPath = PluginModule::defaultPath(), bool build = true,
                     bool recordCalls = true);
    ~Session();  // detaches and deletes the object; the plug-in stays loaded

    PluginModule& module() { return *module_; }
    IAttributeCalculation& calc() { return *calc_; }
    RecordingHost& host() { return *host_; }

    // An attribute request on a fresh copy of item `id`; returns the filled object.
    std::unique_ptr<CDDObject> attributes(int32_t id, int32_t context = 0);
    // Validity by kind (variable, method or menu), through the matching operation;
    // false without a call for an item of another kind or one never published.
    bool valid(int32_t id, int32_t context = 0);
    // Starts the host's values, and its simulated device, where a new
    // device's data set starts: each variable at the default its attributes
    // publish. The variables are asked in ascending ID order, each default
    // computed from the values seeded so far (zero for the rest); as a
    // default may depend on variables of higher IDs, the round is repeated
    // until no default changes any more (at most kSeedRounds rounds), so that
    // every default agrees with the values it was computed from. A variable
    // without a default keeps zero (or the empty text). The requests are kept
    // out of the call log, so this belongs before any fault is armed.
    // Returns the number of rounds made.
    static constexpr int32_t kSeedRounds = 8;
    int32_t seedDefaults();
    // Runs a method; the host's script answers its prompts. An ID never
    // published still reaches the plug-in, as a bare method object.
    int32_t run(int32_t methodId, int32_t argument = 0, bool noAbort = false, int32_t context = 0);

private:
    std::unique_ptr<PluginModule> module_;
    std::unique_ptr<RecordingHost> host_;
    IAttributeCalculation* calc_ = nullptr;
};

}  // namespace host
