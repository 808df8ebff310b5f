#include "host/PluginModule.h"

#include <dlfcn.h>
#include <malloc.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace host {

namespace {

std::string lastDlError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

// A plug-in is named by its path: a bare name is a file in the current
// folder, never one the loader would look for along the library path.
std::string pluginFile(const std::string& path) { return path.find('/') == std::string::npos ? "./" + path : path; }

// The exports a host looks up, in the order PluginModule looks them up.
constexpr const char* kExportNames[] = {"DllRegisterServer", "DllUnregisterServer", "GetAttributeCalcDataCategory",
                                        "GetAttributeCalculation", "GetInformation"};

// Whether `address` lies in an executable segment of the library `handle`
// names. A damaged symbol entry makes dlsym hand out an address anywhere,
// and the first call through it would crash the host.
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

template <typename Function>
Function exported(void* handle, const char* name, const std::string& path) {
    dlerror();  // clear any earlier error
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        // The loader's reason only names the file (as it found it) and the symbol again.
        dlclose(handle);
        throw LoadError(path + ": missing export " + name);
    }
    if (!insideCode(handle, symbol)) {
        dlclose(handle);
        throw LoadError(path + ": damaged file: its export " + name + " lies outside its code");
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

[[noreturn]] void refuse(const std::string& path, const std::string& reason) { throw LoadError(path + ": " + reason); }

std::string hex(uint64_t number) {
    char digits[17];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr;
    return "0x" + std::string(digits, end);
}

const char* byteOrderName(unsigned char order) { return order == ELFDATA2MSB ? "big-endian" : "little-endian"; }

using Segments = std::vector<ElfW(Phdr)>;

// The loadable segment whose memory holds [address, address + length), or null.
const ElfW(Phdr)* segmentHolding(const Segments& loads, uint64_t address, uint64_t length) {
    for (const ElfW(Phdr)& segment : loads) {
        if (within(address, length, segment.p_vaddr, segment.p_memsz)) return &segment;
    }
    return nullptr;
}

// The dynamic section as the loader reads it: at PT_DYNAMIC's address, in the
// memory of the loadable segment that maps it, up to its DT_NULL entry. Past
// the bytes a segment takes from the file its memory holds zeros, and a zero
// entry is DT_NULL. (PT_DYNAMIC's own offset and sizes the loader never reads.)
std::vector<ElfW(Dyn)> dynamicEntries(const std::string& path, int descriptor, const ElfW(Phdr)& segment,
                                      uint64_t address) {
    std::vector<ElfW(Dyn)> entries;
    ElfW(Dyn) chunk[128];
    for (uint64_t at = address - segment.p_vaddr;;) {
        const uint64_t room = (segment.p_memsz - at) / sizeof(ElfW(Dyn));
        if (room == 0) refuse(path, "damaged file: its dynamic section runs past the end of its segment");
        const auto count = static_cast<std::size_t>(std::min<uint64_t>(room, std::size(chunk)));
        std::memset(chunk, 0, sizeof chunk);
        if (at < segment.p_filesz) {
            const uint64_t fromFile = std::min<uint64_t>(count * sizeof(ElfW(Dyn)), segment.p_filesz - at);
            if (!readAt(descriptor, chunk, static_cast<std::size_t>(fromFile), static_cast<off_t>(segment.p_offset + at))) {
                refuse(path, "damaged file: its dynamic section cannot be read");
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (chunk[i].d_tag == DT_NULL) return entries;
            entries.push_back(chunk[i]);
        }
        at += count * sizeof(ElfW(Dyn));
    }
}

// What the loader reads through the dynamic section before any check of its
// own: the tables it names must lie in memory the segments map (an address
// elsewhere faults inside dlopen), the names it asks for must lie within the
// string table, and without a string table, a symbol table and a hash table
// no export can be looked up.
void checkDynamicEntries(const std::string& path, const std::vector<ElfW(Dyn)>& entries, const Segments& loads) {
    static const std::pair<ElfW(Sxword), const char*> kAddresses[] = {
        {DT_STRTAB, "DT_STRTAB"},     {DT_SYMTAB, "DT_SYMTAB"},         {DT_HASH, "DT_HASH"},
        {DT_GNU_HASH, "DT_GNU_HASH"}, {DT_RELA, "DT_RELA"},             {DT_REL, "DT_REL"},
        {DT_JMPREL, "DT_JMPREL"},     {DT_INIT_ARRAY, "DT_INIT_ARRAY"}, {DT_FINI_ARRAY, "DT_FINI_ARRAY"},
        {DT_VERSYM, "DT_VERSYM"},     {DT_VERDEF, "DT_VERDEF"},         {DT_VERNEED, "DT_VERNEED"},
    };
    static const std::pair<ElfW(Sxword), const char*> kNames[] = {
        {DT_NEEDED, "DT_NEEDED"}, {DT_SONAME, "DT_SONAME"}, {DT_RPATH, "DT_RPATH"}, {DT_RUNPATH, "DT_RUNPATH"},
    };
    // The loader takes the last entry of a tag.
    const auto last = [&](ElfW(Sxword) tag) -> const ElfW(Dyn)* {
        const auto found =
            std::find_if(entries.rbegin(), entries.rend(), [&](const ElfW(Dyn)& entry) { return entry.d_tag == tag; });
        return found != entries.rend() ? &*found : nullptr;
    };
    for (const ElfW(Dyn)& entry : entries) {
        for (const auto& [tag, name] : kAddresses) {
            if (entry.d_tag == tag && segmentHolding(loads, entry.d_un.d_ptr, 1) == nullptr) {
                refuse(path, std::string("damaged file: its dynamic section places ") + name + " outside its segments");
            }
        }
    }
    const ElfW(Dyn)* strings = last(DT_STRTAB);
    const ElfW(Dyn)* stringBytes = last(DT_STRSZ);
    if (strings == nullptr || stringBytes == nullptr) {
        refuse(path, "damaged file: its dynamic section names no string table (DT_STRTAB and DT_STRSZ)");
    }
    if (last(DT_SYMTAB) == nullptr) refuse(path, "damaged file: its dynamic section names no symbol table (DT_SYMTAB)");
    if (last(DT_HASH) == nullptr && last(DT_GNU_HASH) == nullptr) {
        refuse(path, "damaged file: its dynamic section names no hash table (DT_HASH or DT_GNU_HASH)");
    }
    const uint64_t size = stringBytes->d_un.d_val;
    if (segmentHolding(loads, strings->d_un.d_ptr, size) == nullptr) {
        refuse(path, "damaged file: its string table (DT_STRSZ " + std::to_string(size) + " bytes) runs past its segment");
    }
    for (const ElfW(Dyn)& entry : entries) {
        for (const auto& [tag, name] : kNames) {
            if (entry.d_tag == tag && entry.d_un.d_val >= size) {
                refuse(path, std::string("damaged file: its dynamic section names ") + name + " at string offset " +
                                 std::to_string(entry.d_un.d_val) + ", beyond its string table of " +
                                 std::to_string(size) + " bytes (DT_STRSZ)");
            }
        }
    }
}

// The loader maps the file's segments and reads them as memory: a segment
// that lies past the end of a damaged or half-copied file ends the program
// with a bus error inside dlopen, a dynamic section or a table outside the
// mapped segments with a segmentation fault. The file is checked first, so
// that such a file is refused as one that cannot be opened, and with a
// message that says what is wrong; so are a file that is no regular file (a
// named pipe would block the loader for ever) and a library for another
// machine. What these checks cannot see (relocations, hash tables, code) the
// trial load in a child process meets.
void checkLoadable(const std::string& path) {
    struct stat status {};
    // What cannot be found dlopen refuses with its own reason.
    if (stat(path.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) refuse(path, std::string("not a plug-in file: ") + fileKind(status.st_mode));
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0 || fstat(file.get(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) refuse(path, std::string("not a plug-in file: ") + fileKind(status.st_mode));
    const auto size = static_cast<uint64_t>(status.st_size);

    if (size == 0) refuse(path, "the file is empty");
    ElfW(Ehdr) header{};
    const bool whole = readAt(file.get(), &header, static_cast<std::size_t>(std::min<uint64_t>(size, sizeof header)), 0);
    if (!whole || size < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        refuse(path, "not a shared library: no ELF header");
    }
    const unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const uint16_t one = 1;
    unsigned char lowByte = 0;
    std::memcpy(&lowByte, &one, 1);
    const unsigned char nativeOrder = lowByte == 1 ? ELFDATA2LSB : ELFDATA2MSB;
    // The machine is named whatever the file's class and byte order: another
    // machine is the likely reason they differ from this program's. Unless
    // this machine's number is there with only the byte-order flag wrong.
    constexpr std::size_t kMachineAt = 18;  // e_machine, the same place in every ELF header
    if (kNativeMachine != 0 && size >= kMachineAt + 2) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&header) + kMachineAt;
        const auto bigEndian = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
        const auto littleEndian = static_cast<uint16_t>(bytes[1] << 8 | bytes[0]);
        const unsigned char order = header.e_ident[EI_DATA];
        const uint16_t machine = order == ELFDATA2MSB ? bigEndian : littleEndian;
        if (machine != kNativeMachine) {
            const uint16_t readTheOtherWay = order == ELFDATA2MSB ? littleEndian : bigEndian;
            if ((order == ELFDATA2MSB || order == ELFDATA2LSB) && readTheOtherWay == kNativeMachine) {
                refuse(path, std::string("not a shared library for this machine: ") + byteOrderName(order) +
                                 ", not this machine's " + byteOrderName(nativeOrder) + " byte order");
            }
            refuse(path, "a shared library for another machine: " + machineName(machine) + ", not " +
                             machineName(kNativeMachine));
        }
    }
    if (size < sizeof header) refuse(path, "damaged or truncated file: too short for an ELF header");
    if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeOrder) {
        refuse(path, "not a shared library for this machine (ELF class or byte order)");
    }
    if (header.e_type != ET_DYN) refuse(path, "not a shared library (ELF type " + std::to_string(header.e_type) + ")");
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0) {
        refuse(path, "damaged file: bad program header table");
    }
    const uint64_t tableEnd = static_cast<uint64_t>(header.e_phoff) + uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (header.e_phoff > size || tableEnd > size) {
        refuse(path, "damaged file: its program headers lie beyond its end (" + std::to_string(size) + " bytes)");
    }
    Segments segments(header.e_phnum);
    if (!readAt(file.get(), segments.data(), segments.size() * sizeof(ElfW(Phdr)), static_cast<off_t>(header.e_phoff))) {
        refuse(path, "damaged file: its program headers cannot be read");
    }
    const ElfW(Phdr)* dynamic = nullptr;
    Segments loads;
    for (const ElfW(Phdr)& segment : segments) {
        if (segment.p_type == PT_DYNAMIC) dynamic = &segment;
        if (segment.p_type != PT_LOAD) continue;
        const uint64_t offset = segment.p_offset;
        const uint64_t length = segment.p_filesz;
        if (offset > size || length > size - offset) {
            // The sum of a damaged header's numbers can pass the largest offset.
            const std::string end = length > UINT64_MAX - offset ? "beyond byte " + std::to_string(UINT64_MAX)
                                                                 : "at byte " + std::to_string(offset + length);
            refuse(path, "damaged or truncated file: a loadable segment ends " + end + ", the file has " +
                             std::to_string(size));
        }
        if (segment.p_filesz > segment.p_memsz) {
            refuse(path, "damaged file: a loadable segment takes " + std::to_string(segment.p_filesz) +
                             " bytes from the file into " + std::to_string(segment.p_memsz) + " bytes of memory");
        }
        if (segment.p_memsz > UINT64_MAX - segment.p_vaddr) {
            refuse(path, "damaged file: a loadable segment ends beyond the last address");
        }
        // The loader reserves the memory from the first segment's start to
        // the last one's end and places each segment at its address in it.
        const ElfW(Phdr)* before = loads.empty() ? nullptr : &loads.back();
        if (before != nullptr && segment.p_vaddr < before->p_vaddr + before->p_memsz) {
            refuse(path, "damaged file: its loadable segments overlap or are out of order (one at " +
                             hex(segment.p_vaddr) + " follows one that ends at " +
                             hex(before->p_vaddr + before->p_memsz) + ")");
        }
        loads.push_back(segment);
    }
    if (dynamic != nullptr) {
        const ElfW(Phdr)* holder = segmentHolding(loads, dynamic->p_vaddr, sizeof(ElfW(Dyn)));
        if (holder == nullptr) refuse(path, "damaged file: its dynamic section lies outside its loadable segments");
        checkDynamicEntries(path, dynamicEntries(path, file.get(), *holder, dynamic->p_vaddr), loads);
    }
}

// ---------------------------------------------------------------------------
// The trial load in a child process

// An unnamed file for what the child writes to standard error: a pipe that
// nobody reads while the parent waits could fill and stop the child. -1 when
// no temporary folder takes one (the child's words then go nowhere).
int unnamedTemporaryFile() {
    const char* configured = std::getenv("TMPDIR");
    for (const std::string& folder : {std::string(configured != nullptr ? configured : ""), std::string("/tmp")}) {
        if (folder.empty()) continue;
        std::string name = folder + "/dtmhost-load-XXXXXX";
        const int descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) continue;
        unlink(name.c_str());
        return descriptor;
    }
    return -1;
}

// A byte the child sets once it has loaded, looked up and unloaded the
// library: an exit of the library's own before that (exit(0) in a
// constructor) is then not taken for a trial that went well.
class SharedFlag {
public:
    SharedFlag() : page_(mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {}
    ~SharedFlag() {
        if (page_ != MAP_FAILED) munmap(page_, 1);
    }
    SharedFlag(const SharedFlag&) = delete;
    SharedFlag& operator=(const SharedFlag&) = delete;
    void set() {
        if (page_ != MAP_FAILED) *static_cast<volatile char*>(page_) = 1;
    }
    // Without the shared page nothing can be told: taken as set.
    bool isSet() const { return page_ == MAP_FAILED || *static_cast<volatile char*>(page_) != 0; }

private:
    void* page_;
};

std::string signalText(int number) {
    static const std::pair<int, const char*> kNames[] = {
        {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGILL, "SIGILL"},   {SIGFPE, "SIGFPE"},
        {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"}, {SIGSYS, "SIGSYS"},   {SIGKILL, "SIGKILL"},
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},   {SIGHUP, "SIGHUP"},   {SIGQUIT, "SIGQUIT"},
        {SIGPIPE, "SIGPIPE"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGUSR1, "SIGUSR1"},
        {SIGUSR2, "SIGUSR2"},
    };
    for (const auto& [signal, name] : kNames) {
        if (signal == number) return "signal " + std::to_string(number) + ", " + name;
    }
    return "signal " + std::to_string(number);
}

// The first lines the child wrote to standard error (the loader's own
// message among them), each cut short.
std::string firstLines(int descriptor) {
    constexpr std::size_t kLines = 3;
    constexpr std::size_t kLineBytes = 300;
    if (descriptor < 0) return {};
    char buffer[2048];
    const ssize_t got = pread(descriptor, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    const std::string text(buffer, static_cast<std::size_t>(got));
    std::string lines;
    std::size_t taken = 0;
    for (std::size_t start = 0; start < text.size() && taken < kLines;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty()) continue;
        if (line.size() > kLineBytes) line = line.substr(0, kLineBytes) + "...";
        lines += (taken++ == 0 ? "" : "\n  ") + line;
    }
    return lines;
}

// The child: loads the library as PluginModule does, looks up the exports
// (dlsym walks the hash tables), unloads it (its destructors run) and ends
// without running the program's own exit handlers.
[[noreturn]] void loadInChild(const char* file, int errors, unsigned seconds, SharedFlag& finished) {
    // A crash must reach the parent as the signal it is: a handler the
    // program holds (a sanitizer's among them) would make it an exit of its
    // own. The alarm too must end the child, whatever the program did with it.
    for (const int number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGALRM}) {
        std::signal(number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A crash leaves no core file behind, and what the child writes is
    // bounded: only its first lines are read.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    constexpr rlim_t kMostWritten = 64 * 1024;
    const rlimit written{kMostWritten, kMostWritten};
    setrlimit(RLIMIT_FSIZE, &written);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the bound fails, it does not end the child
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        if (errors < 0) dup2(nowhere, STDERR_FILENO);
    } else {
        close(STDOUT_FILENO);
        if (errors < 0) close(STDERR_FILENO);
    }
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    alarm(seconds);
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    // A library dlopen refuses cleanly is the parent's own dlopen to report.
    if (handle != nullptr) {
        for (const char* name : kExportNames) dlsym(handle, name);
        dlclose(handle);
    }
    finished.set();
    _exit(0);
}

enum class Waited { Ended, Killed, Unknown };

// Waits for the child to end. One that outlives its alarm by more than a
// moment (its code blocked or caught the signal) is killed.
Waited awaitChild(pid_t child, unsigned seconds, int& status) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(int64_t{seconds} + 2);
    // A descriptor that turns readable when the child ends, where the system
    // has them; else the child is looked at with growing pauses.
#ifdef SYS_pidfd_open
    const Descriptor ended(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
#else
    const Descriptor ended(-1);
#endif
    std::chrono::milliseconds pause(1);
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return Waited::Ended;
        if (done < 0 && errno != EINTR) return Waited::Unknown;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return Waited::Killed;
        }
        if (ended.get() >= 0) {
            pollfd end{ended.get(), POLLIN, 0};
            poll(&end, 1, static_cast<int>(left.count()) + 1);
        } else {
            std::this_thread::sleep_for(std::min(pause, left));
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }
}

// A file as the system names it: a file replaced since has another inode, a
// file rewritten in place other times.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// While it lives, the end of a child reaches this process: a program that
// has SIGCHLD ignored would have the system reap the child unseen, and no
// handler of the program's may reap it first. The program's own choice is
// put back afterwards.
class ChildEndsSeen {
public:
    ChildEndsSeen() {
        struct sigaction seen {};
        seen.sa_handler = SIG_DFL;
        sigemptyset(&seen.sa_mask);
        saved_ = sigaction(SIGCHLD, &seen, &old_) == 0;
    }
    ~ChildEndsSeen() {
        if (saved_) sigaction(SIGCHLD, &old_, nullptr);
    }
    ChildEndsSeen(const ChildEndsSeen&) = delete;
    ChildEndsSeen& operator=(const ChildEndsSeen&) = delete;

private:
    struct sigaction old_ {};
    bool saved_ = false;
};

// The file the last trial loaded cleanly. A host that opens the same
// unchanged file again and again (a long-lived host, the tests) waits for
// one trial, not one per opening: under a sanitizer a trial of the plug-in
// takes a tenth of a second.
std::optional<FileIdentity> lastLoadedCleanly;

}  // namespace

void tryLoadInChild(const std::string& path, unsigned seconds) {
    const std::string file = pluginFile(path);
    checkLoadable(file);
    const std::optional<FileIdentity> identity = identityOf(file);
    // What cannot be found, dlopen refuses with its own reason.
    if (!identity || identity == lastLoadedCleanly) return;
    seconds = std::max(seconds, 1u);  // alarm(0) sets none
    const Descriptor errors(unnamedTemporaryFile());
    SharedFlag finished;
    const ChildEndsSeen seen;
    std::fflush(nullptr);  // what the program buffered is not written twice by a child that exits
    const pid_t child = fork();
    // A file that cannot be tried is not loaded unguarded.
    if (child < 0) refuse(file, std::string("cannot try loading it in a child process: ") + std::strerror(errno));
    if (child == 0) loadInChild(file.c_str(), errors.get(), seconds, finished);
    int status = 0;
    const Waited waited = awaitChild(child, seconds, status);
    if (waited == Waited::Unknown) refuse(file, "cannot tell how loading it in a child process ended");
    const std::string damaged = "the plug-in file is damaged: ";
    if (waited == Waited::Killed || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)) {
        refuse(file, damaged + "it did not finish loading within " + std::to_string(seconds) +
                         (seconds == 1 ? " second" : " seconds"));
    }
    if (WIFSIGNALED(status)) refuse(file, damaged + "it crashed while loading (" + signalText(WTERMSIG(status)) + ")");
    if (WIFEXITED(status) && (WEXITSTATUS(status) != 0 || !finished.isSet())) {
        const std::string said = firstLines(errors.get());
        refuse(file, damaged + "loading it ended the program with exit status " + std::to_string(WEXITSTATUS(status)) +
                         (said.empty() ? "" : ": " + said));
    }
    lastLoadedCleanly = identity;
}

PluginModule::PluginModule(const std::string& path) : path_(path) {
    const std::string file = pluginFile(path);
    checkLoadable(file);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw LoadError(lastDlError());
    registerServer = exported<DllRegisterServerFn>(handle, kExportNames[0], path);
    unregisterServer = exported<DllUnregisterServerFn>(handle, kExportNames[1], path);
    dataCategories = exported<GetAttributeCalcDataCategoryFn>(handle, kExportNames[2], path);
    attributeCalculation = exported<GetAttributeCalculationFn>(handle, kExportNames[3], path);
    information = exported<GetInformationFn>(handle, kExportNames[4], path);
    handle_ = handle;
}

PluginModule::~PluginModule() {
    if (handle_ != nullptr) dlclose(handle_);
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
