#include "host/PluginModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace host {

namespace {

std::string lastDlError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

template <typename Function>
Function exported(void* handle, const char* name, const std::string& path) {
    dlerror();  // clear any earlier error
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        const std::string reason = lastDlError();
        dlclose(handle);
        throw LoadError(path + ": missing export " + name + ": " + reason);
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

PluginModule::PluginModule(const std::string& path) : path_(path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw LoadError(lastDlError());
    registerServer = exported<DllRegisterServerFn>(handle, "DllRegisterServer", path);
    unregisterServer = exported<DllUnregisterServerFn>(handle, "DllUnregisterServer", path);
    dataCategories = exported<GetAttributeCalcDataCategoryFn>(handle, "GetAttributeCalcDataCategory", path);
    attributeCalculation = exported<GetAttributeCalculationFn>(handle, "GetAttributeCalculation", path);
    information = exported<GetInformationFn>(handle, "GetInformation", path);
    handle_ = handle;
}

PluginModule::~PluginModule() {
    if (handle_ != nullptr) dlclose(handle_);
}

std::string PluginModule::defaultPath() {
    const char* configured = std::getenv("DTM_PLUGIN");
    if (configured != nullptr && *configured != '\0') return configured;
    std::string folder = ".";
    char executable[4096];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (length > 0) {
        const std::string full(executable, static_cast<std::size_t>(length));
        const std::size_t slash = full.rfind('/');
        if (slash != std::string::npos) folder = full.substr(0, slash);
    }
    return folder + "/" + DTM_DEFAULT_PLUGIN_NAME;
}

// ---------------------------------------------------------------------------

Session::Session(const std::string& pluginPath, bool build)
    : module_(std::make_unique<PluginModule>(pluginPath)), host_(std::make_unique<RecordingHost>()) {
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
