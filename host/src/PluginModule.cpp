#include "host/PluginModule.h"

#include <dlfcn.h>
#include <malloc.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Reads exactly `size` bytes at `offset`; false when the file ends before.
bool readAt(int descriptor, void* into, std::size_t size, off_t offset) {
    auto* next = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = pread(descriptor, next, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        next += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// What a file that is not a regular one is, for the message that refuses it.
const char* fileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// The machine this program runs on, as an ELF header names it (0: unknown, not checked).
constexpr uint16_t kNativeMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__i386__)
    EM_386;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__riscv)
    EM_RISCV;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__s390x__)
    EM_S390;
#else
    0;
#endif

std::string machineName(uint16_t machine) {
    switch (machine) {
    case EM_X86_64: return "x86-64";
    case EM_386: return "32-bit x86";
    case EM_AARCH64: return "64-bit ARM (AArch64)";
    case EM_ARM: return "32-bit ARM";
    case EM_RISCV: return "RISC-V";
    case EM_PPC64: return "64-bit PowerPC";
    case EM_PPC: return "32-bit PowerPC";
    case EM_S390: return "IBM Z (s390)";
    case EM_MIPS: return "MIPS";
    case EM_SPARCV9: return "64-bit SPARC";
    default: return "machine number " + std::to_string(machine);
    }
}

// Whether [start, start + length) lies within [from, from + size), without overflow.
bool within(uint64_t start, uint64_t length, uint64_t from, uint64_t size) {
    return start >= from && start - from <= size && length <= size - (start - from);
}

// The tables the loader reads at load time through the dynamic section must
// lie in memory the segments map; an address elsewhere would fault inside it.
template <typename Refuse>
void checkDynamicEntries(int descriptor, const ElfW(Phdr)& dynamic, const std::vector<ElfW(Phdr)>& segments,
                         Refuse refuse) {
    static const std::pair<ElfW(Sxword), const char*> kAddresses[] = {
        {DT_STRTAB, "DT_STRTAB"},     {DT_SYMTAB, "DT_SYMTAB"},         {DT_HASH, "DT_HASH"},
        {DT_GNU_HASH, "DT_GNU_HASH"}, {DT_RELA, "DT_RELA"},             {DT_REL, "DT_REL"},
        {DT_JMPREL, "DT_JMPREL"},     {DT_INIT_ARRAY, "DT_INIT_ARRAY"}, {DT_FINI_ARRAY, "DT_FINI_ARRAY"},
        {DT_VERSYM, "DT_VERSYM"},     {DT_VERDEF, "DT_VERDEF"},         {DT_VERNEED, "DT_VERNEED"},
    };
    constexpr std::size_t kMostEntries = 4096;  // a real dynamic section has a few dozen
    std::vector<ElfW(Dyn)> entries(std::min<std::size_t>(dynamic.p_filesz / sizeof(ElfW(Dyn)), kMostEntries));
    if (!readAt(descriptor, entries.data(), entries.size() * sizeof(ElfW(Dyn)), static_cast<off_t>(dynamic.p_offset))) {
        refuse("damaged file: its dynamic section cannot be read");
    }
    for (const ElfW(Dyn)& entry : entries) {
        if (entry.d_tag == DT_NULL) break;
        for (const auto& [tag, name] : kAddresses) {
            if (entry.d_tag != tag) continue;
            const bool mapped = std::any_of(segments.begin(), segments.end(), [&](const ElfW(Phdr)& segment) {
                return segment.p_type == PT_LOAD && within(entry.d_un.d_ptr, 1, segment.p_vaddr, segment.p_memsz);
            });
            if (!mapped) refuse(std::string("damaged file: its dynamic section places ") + name + " outside its segments");
        }
    }
}

// The loader maps the file's segments and reads them as memory: a segment
// that lies past the end of a damaged or half-copied file ends the program
// with a bus error inside dlopen, a dynamic section outside the mapped
// segments with a segmentation fault. The file is checked first, so that
// such a file is refused as one that cannot be opened; so are a file that is
// no regular file (a named pipe would block the loader for ever) and a
// library for another machine. (A file that is replaced between the check
// and the loading is not guarded against.)
void checkLoadable(const std::string& path) {
    auto refuse = [&](const std::string& reason) { throw LoadError(path + ": " + reason); };
    struct stat status {};
    // What cannot be found dlopen refuses with its own reason.
    if (stat(path.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) refuse(std::string("not a plug-in file: ") + fileKind(status.st_mode));
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0 || fstat(file.get(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) refuse(std::string("not a plug-in file: ") + fileKind(status.st_mode));
    const auto size = static_cast<uint64_t>(status.st_size);

    if (size == 0) refuse("the file is empty");
    ElfW(Ehdr) header{};
    const bool whole = readAt(file.get(), &header, static_cast<std::size_t>(std::min<uint64_t>(size, sizeof header)), 0);
    if (!whole || size < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        refuse("not a shared library: no ELF header");
    }
    // The machine is named whatever the file's class and byte order: another
    // machine is the likely reason they differ from this program's.
    constexpr std::size_t kMachineAt = 18;  // e_machine, the same place in every ELF header
    if (kNativeMachine != 0 && size >= kMachineAt + 2) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&header) + kMachineAt;
        const bool bigEndian = header.e_ident[EI_DATA] == ELFDATA2MSB;
        const auto machine = static_cast<uint16_t>(bigEndian ? bytes[0] << 8 | bytes[1] : bytes[1] << 8 | bytes[0]);
        if (machine != kNativeMachine) {
            refuse("a shared library for another machine: " + machineName(machine) + ", not " +
                   machineName(kNativeMachine));
        }
    }
    if (size < sizeof header) refuse("damaged or truncated file: too short for an ELF header");
    const unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const uint16_t probe = 1;
    unsigned char lowByte = 0;
    std::memcpy(&lowByte, &probe, 1);
    const unsigned char nativeOrder = lowByte == 1 ? ELFDATA2LSB : ELFDATA2MSB;
    if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeOrder) {
        refuse("not a shared library for this machine (ELF class or byte order)");
    }
    if (header.e_type != ET_DYN) refuse("not a shared library (ELF type " + std::to_string(header.e_type) + ")");
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0) {
        refuse("damaged file: bad program header table");
    }
    const uint64_t tableEnd = static_cast<uint64_t>(header.e_phoff) + uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (header.e_phoff > size || tableEnd > size) {
        refuse("damaged file: its program headers lie beyond its end (" + std::to_string(size) + " bytes)");
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(file.get(), segments.data(), segments.size() * sizeof(ElfW(Phdr)), static_cast<off_t>(header.e_phoff))) {
        refuse("damaged file: its program headers cannot be read");
    }
    const ElfW(Phdr)* dynamic = nullptr;
    for (const ElfW(Phdr)& segment : segments) {
        if (segment.p_type == PT_DYNAMIC) dynamic = &segment;
        if (segment.p_type != PT_LOAD) continue;
        const uint64_t offset = segment.p_offset;
        const uint64_t length = segment.p_filesz;
        if (offset > size || length > size - offset) {
            // The sum of a damaged header's numbers can pass the largest offset.
            const std::string end = length > UINT64_MAX - offset ? "beyond byte " + std::to_string(UINT64_MAX)
                                                                 : "at byte " + std::to_string(offset + length);
            refuse("damaged or truncated file: a loadable segment ends " + end + ", the file has " +
                   std::to_string(size));
        }
    }
    // The loader reads the dynamic section where a loadable segment maps it.
    if (dynamic != nullptr) {
        const bool inFile = within(dynamic->p_offset, dynamic->p_filesz, 0, size);
        const bool mapped = std::any_of(segments.begin(), segments.end(), [&](const ElfW(Phdr)& segment) {
            return segment.p_type == PT_LOAD &&
                   within(dynamic->p_vaddr, std::max(dynamic->p_memsz, dynamic->p_filesz), segment.p_vaddr, segment.p_filesz);
        });
        if (!inFile || !mapped) refuse("damaged file: its dynamic section lies outside its loadable segments");
        checkDynamicEntries(file.get(), *dynamic, segments, refuse);
    }
}

}  // namespace

PluginModule::PluginModule(const std::string& path) : path_(path) {
    // A plug-in is named by its path: a bare name is a file in the current
    // folder, never one the loader would look for along the library path.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    checkLoadable(file);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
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
