#include "host/PluginModule.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "LoadDefences.h"

namespace host {

namespace {

std::string lastDlError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

// Whether `address` lies in an executable segment of the loaded library
// `handle` names.
bool insideCode(void* handle, const void* address) {
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0 || library == nullptr) return true;  // nothing to tell by
    struct Search {
        const link_map* library;
        uintptr_t address;
        bool inside;
    } search{library, reinterpret_cast<uintptr_t>(address), false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            Search& wanted = *static_cast<Search*>(data);
            const char* name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (info->dlpi_addr != wanted.library->l_addr || std::strcmp(name, wanted.library->l_name) != 0) return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
                const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (wanted.address >= start && wanted.address - start < segment.p_memsz) wanted.inside = true;
            }
            return 1;
        },
        &search);
    return search.inside;
}

// An export looked up. The library stays loaded when one is refused, as it
// does when all are found: it may have left clean-up for the program's exit.
template <typename Function>
Function exported(void* handle, const char* name, const std::string& path) {
    dlerror();  // clear any earlier error
    void* symbol = dlsym(handle, name);
    // The loader's reason only names the file (as it found it) and the symbol again.
    if (symbol == nullptr) throw LoadError(path + ": missing export " + name);
    // A damaged symbol entry makes dlsym hand out an address anywhere, and
    // the first call through it would crash the host.
    if (!insideCode(handle, symbol)) {
        throw LoadError(path + ": damaged file: its export " + name + " lies outside its code");
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

PluginModule::PluginModule(const std::string& path) : path_(path) {
    const std::string file = defences::pluginFile(path);
    defences::checkLoadableUnlessMarked(file);
    // Never closed: the library stays loaded until the program ends.
    void* handle = dlopen(file.c_str(), defences::kLoadFlags);
    if (handle == nullptr) throw LoadError(lastDlError());
    registerServer = exported<DllRegisterServerFn>(handle, defences::kExportNames[0], path);
    unregisterServer = exported<DllUnregisterServerFn>(handle, defences::kExportNames[1], path);
    dataCategories = exported<GetAttributeCalcDataCategoryFn>(handle, defences::kExportNames[2], path);
    attributeCalculation = exported<GetAttributeCalculationFn>(handle, defences::kExportNames[3], path);
    information = exported<GetInformationFn>(handle, defences::kExportNames[4], path);
}

std::string programFolder() {
    char executable[4096];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (length <= 0) return ".";
    const std::string full(executable, static_cast<std::size_t>(length));
    const std::size_t slash = full.rfind('/');
    return slash != std::string::npos ? full.substr(0, slash) : ".";
}

std::string PluginModule::defaultPath() {
    const char* configured = std::getenv("DTM_PLUGIN");
    if (configured != nullptr && *configured != '\0') return configured;
    const std::string folder = programFolder();
    // Built, the plug-in lies beside the program; installed, in the library folder.
    const std::string beside = folder + "/" + DTM_DEFAULT_PLUGIN_NAME;
    const std::string installed = folder + "/" + DTM_INSTALLED_PLUGIN_FOLDER + "/" + DTM_DEFAULT_PLUGIN_NAME;
    return access(beside.c_str(), F_OK) != 0 && access(installed.c_str(), F_OK) == 0 ? installed : beside;
}

// ---------------------------------------------------------------------------

void keepFreedMemoryForLaterRequests() { mallopt(M_TRIM_THRESHOLD, 64 << 20); }

Session::Session(const std::string& pluginPath, bool build, bool recordCalls)
    : module_(std::make_unique<PluginModule>(pluginPath)), host_(std::make_unique<RecordingHost>()) {
    host_->recordCalls(recordCalls);
    calc_ = module_->attributeCalculation();
    if (calc_ == nullptr) throw LoadError(pluginPath + ": no attribute-calculation object");
    host_->serve(calc_);
    calc_->attach(host_.get());
    if (build) calc_->buildDefinitions();
}

Session::~Session() {
    host_->serve(nullptr);
    calc_->detach();
    delete calc_;
    calc_ = nullptr;
    host_.reset();
    module_.reset();
}

std::unique_ptr<CDDObject> Session::attributes(int32_t id, int32_t context) {
    std::unique_ptr<CDDObject> object = host_->newObject(id);
    if (object != nullptr) calc_->calculateAttributes5(context, object.get());  // fills the object in place
    return object;
}

namespace {

// Whether the host already holds this value: the same kind and the same
// value (NaN holds NaN).
bool holds(const CDDCommonVariant& held, const CDDCommonVariant& value) {
    if (held.getKind() != value.getKind()) return false;
    if (held.getKind() == CDDCommonVariant::Double && std::isnan(held.getDouble())) return std::isnan(value.getDouble());
    return held == value;
}

// Zero of a type: what a variable without a default holds.
CDDCommonVariant zeroOf(const CDDType& type) {
    if (type.getType() == DD_TYPE_ASCII) return CDDCommonVariant("");
    return valueOfType(type.getType(), type.getSize(), CDDCommonVariant(int32_t{0}));
}

// Switches the host's call log off for a scope and back as it was, also when
// the scope is left by an exception.
class LogPause {
public:
    explicit LogPause(RecordingHost& host) : host_(host), was_(host.recordsCalls()) { host_.recordCalls(false); }
    ~LogPause() { host_.recordCalls(was_); }
    LogPause(const LogPause&) = delete;
    LogPause& operator=(const LogPause&) = delete;

private:
    RecordingHost& host_;
    bool was_;
};

}  // namespace

int32_t Session::seedDefaults() {
    std::vector<int32_t> variables;
    for (int32_t id : host_->addedIds()) {
        if (host_->object(id)->objectKind() == DD_KIND_VARIABLE) variables.push_back(id);
    }
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    const LogPause quiet(*host_);
    int32_t rounds = 0;
    for (bool changed = true; changed && rounds < kSeedRounds; ++rounds) {
        changed = false;
        for (int32_t id : variables) {
            const std::unique_ptr<CDDObject> filled = attributes(id);
            const auto* variable = dynamic_cast<const CDDVariable*>(filled.get());
            const CDDType* type = variable != nullptr ? variable->typeInfo() : nullptr;
            if (type == nullptr) continue;
            // A default that a later round no longer gives leaves zero behind.
            const bool hasDefault = type->hasDefaultValue() && !type->getDefaultValue().isEmpty();
            const CDDCommonVariant value =
                hasDefault ? valueOfType(type->getType(), type->getSize(), type->getDefaultValue()) : zeroOf(*type);
            if (holds(host_->value(id), value)) continue;
            host_->setValue(id, value);
            host_->setDeviceValue(id, value);
            changed = true;
        }
    }
    return rounds;
}

bool Session::valid(int32_t id, int32_t context) {
    std::unique_ptr<CDDObject> object = host_->newObject(id);
    if (object == nullptr) return false;
    switch (object->objectKind()) {
    case DD_KIND_VARIABLE:
        return calc_->calculateVariableValidity(context, object.get());
    case DD_KIND_METHOD:
        return calc_->calculateMethodValidity(context, object.get());
    case DD_KIND_MENU:
        return calc_->calculateMenuValidity(context, object.get());
    default:
        return false;
    }
}

int32_t Session::run(int32_t methodId, int32_t argument, bool noAbort, int32_t context) {
    std::unique_ptr<CDDObject> method = host_->newObject(methodId);
    // An ID the plug-in never published still goes to the plug-in, which answers it.
    if (method == nullptr) method = std::make_unique<CDDMethod>(CDDDefinition(methodId, CStrPP(), DD_KIND_METHOD));
    return calc_->executeMethod(context, method.get(), argument, noAbort);
}

}  // namespace host
