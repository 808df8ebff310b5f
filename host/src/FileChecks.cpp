// The checks of a plug-in file that need no load: the loader maps the file's
// segments and trusts what the dynamic section and the tables it names say,
// so that a damaged file ends the program inside dlopen or dlsym, by a bus
// error or a segmentation fault, or in its loader's own exit. Such a file is
// refused here, as one that cannot be opened, with a message that says what
// is wrong. What the checks cannot see (code, values the relocations write)
// the trial load in a child process meets.
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LoadDefences.h"
#include "host/PluginModule.h"

namespace host::defences {

namespace {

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

// How long the system lets a lease holder take to let go of its lease once
// an open has broken it; then it takes the lease away itself. 45 seconds,
// its default, where it does not say (or says never).
std::chrono::seconds leaseBreakTime() {
    long seconds = 0;
    std::ifstream setting("/proc/sys/fs/lease-break-time");
    setting >> seconds;
    return std::chrono::seconds(seconds > 0 ? seconds : 45);
}

// Opens the file the checks read, a regular one when it was looked at. Never
// blocking, so that a named pipe put in its place meanwhile cannot hang the
// program. A write lease another process holds on the file fails such an
// open (EWOULDBLOCK), but the open has broken the lease, as the loader's own
// blocking open does; so the open is tried again for as long as the loader's
// would wait: until the holder lets go or the system takes the lease away,
// and a moment beyond. -1 with errno when the file cannot be opened.
int openToCheck(const std::string& path) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    std::chrono::milliseconds pause(1);
    for (;;) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor >= 0) return descriptor;
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK && error != EAGAIN) return -1;
        if (!deadline) {
            deadline = Clock::now() + leaseBreakTime() + std::chrono::seconds(2);
        } else if (Clock::now() >= *deadline) {
            errno = error;
            return -1;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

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

std::string hex(uint64_t number) {
    char digits[17];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr;
    return "0x" + std::string(digits, end);
}

std::string bytesText(uint64_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

const char* byteOrderName(unsigned char order) { return order == ELFDATA2MSB ? "big-endian" : "little-endian"; }

using Segments = std::vector<ElfW(Phdr)>;
using Word = ElfW(Addr);

// A relocation's kind and symbol index, packed into its r_info as this
// machine's class packs them.
uint64_t relocationType(uint64_t info) { return sizeof(Word) == 8 ? ELF64_R_TYPE(info) : ELF32_R_TYPE(info); }
uint64_t relocationSymbol(uint64_t info) { return sizeof(Word) == 8 ? ELF64_R_SYM(info) : ELF32_R_SYM(info); }

// The library's memory as the loader lays it out, read from the file: each
// loadable segment at its address, zeros past the bytes it takes from the
// file.
class Image {
public:
    Image(const std::string& path, int descriptor, uint64_t fileSize, Segments loads)
        : path_(path), descriptor_(descriptor), fileSize_(fileSize), loads_(std::move(loads)) {}

    // The loadable segment whose memory holds [address, address + length), or null.
    const ElfW(Phdr)* holding(uint64_t address, uint64_t length) const {
        for (const ElfW(Phdr)& segment : loads_) {
            if (within(address, length, segment.p_vaddr, segment.p_memsz)) return &segment;
        }
        return nullptr;
    }
    [[noreturn]] void refuse(const std::string& reason) const { defences::refuse(path_, "damaged file: " + reason); }

    // The segment that holds `count` entries of `size` bytes at `address`, or
    // a refusal saying that `what` lies outside the segments. Nothing is read.
    const ElfW(Phdr)& span(uint64_t address, uint64_t count, std::size_t size, const std::string& what) const {
        if (count > fileSize_ / size) refuse(what + " is larger than the whole file");
        const ElfW(Phdr)* segment = holding(address, count * size);
        if (segment == nullptr) refuse(what + " runs past its segment");
        return *segment;
    }

    // Visits the `count` entries of T at `address` in order, once the whole
    // table is known to lie in a segment (else refused as `what`): a table is
    // never held whole, as a damaged one may be as large as its segment.
    template <typename T, typename Visit>
    void each(uint64_t address, uint64_t count, const std::string& what, Visit visit) {
        const ElfW(Phdr)& segment = span(address, count, sizeof(T), what);
        for (uint64_t i = 0; i < count; ++i) {
            T value{};
            copyWithin(segment, address + i * sizeof(T), &value, sizeof value, what);
            visit(i, value);
        }
    }
    template <typename T>
    T readOne(uint64_t address, const std::string& what) {
        T value{};
        copyWithin(span(address, 1, sizeof value, what), address, &value, sizeof value, what);
        return value;
    }

    // Copies [address, address + length), which lies in `segment`, from its
    // memory. `what` is being read.
    void copyWithin(const ElfW(Phdr)& segment, uint64_t address, void* into, uint64_t length, const std::string& what) {
        const uint64_t at = address - segment.p_vaddr;
        const uint64_t fromFile = at < segment.p_filesz ? std::min<uint64_t>(length, segment.p_filesz - at) : 0;
        std::memset(into, 0, static_cast<std::size_t>(length));
        if (fromFile > 0) fileBytes(segment.p_offset + at, into, fromFile, what);
    }

private:
    // Pages of the file, read as the checks first ask for them and kept up to
    // a bound: the walks along chains and lists read entry by entry and may
    // come back to the same entries, but a segment may be larger than the
    // memory this program can spare.
    static constexpr uint64_t kPage = 16 * 1024;
    static constexpr std::size_t kMostPages = 4096;  // 64 MiB

    // Copies `length` bytes of the file at `offset`, which the file holds.
    void fileBytes(uint64_t offset, void* into, uint64_t length, const std::string& what) {
        auto* next = static_cast<char*>(into);
        while (length > 0) {
            const uint64_t inPage = offset % kPage;
            const uint64_t taken = std::min(length, kPage - inPage);
            std::memcpy(next, page(offset / kPage, what).data() + inPage, static_cast<std::size_t>(taken));
            next += taken;
            offset += taken;
            length -= taken;
        }
    }

    const std::string& page(uint64_t number, const std::string& what) {
        if (const auto found = pages_.find(number); found != pages_.end()) return found->second;
        if (pages_.size() >= kMostPages) pages_.clear();
        const uint64_t start = number * kPage;
        std::string bytes(static_cast<std::size_t>(std::min(kPage, fileSize_ - start)), '\0');
        if (!readAt(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(start))) refuse(what + " cannot be read");
        return pages_.emplace(number, std::move(bytes)).first->second;
    }

    std::string path_;
    int descriptor_;
    uint64_t fileSize_;
    Segments loads_;
    std::unordered_map<uint64_t, std::string> pages_;
};

// The dynamic section as the loader reads it: at PT_DYNAMIC's address, in the
// memory of the loadable segment that maps it, up to its DT_NULL entry. Past
// the bytes a segment takes from the file its memory holds zeros, and a zero
// entry is DT_NULL. (PT_DYNAMIC's own offset and sizes the loader never reads.)
std::vector<ElfW(Dyn)> dynamicEntries(Image& image, uint64_t address) {
    const ElfW(Phdr)* segment = image.holding(address, sizeof(ElfW(Dyn)));
    if (segment == nullptr) image.refuse("its dynamic section lies outside its loadable segments");
    const uint64_t end = segment->p_vaddr + segment->p_memsz;
    std::vector<ElfW(Dyn)> entries;
    for (uint64_t at = address;; at += sizeof(ElfW(Dyn))) {
        if (end - at < sizeof(ElfW(Dyn))) image.refuse("its dynamic section runs past the end of its segment");
        ElfW(Dyn) entry{};
        image.copyWithin(*segment, at, &entry, sizeof entry, "its dynamic section");
        if (entry.d_tag == DT_NULL) return entries;
        entries.push_back(entry);
    }
}

// The dynamic section's entries, the last of each tag standing, as the
// loader takes them.
class Dynamic {
public:
    explicit Dynamic(std::vector<ElfW(Dyn)> entries) : entries_(std::move(entries)) {}
    const std::vector<ElfW(Dyn)>& entries() const { return entries_; }
    const ElfW(Dyn)* last(ElfW(Sxword) tag) const {
        const auto found =
            std::find_if(entries_.rbegin(), entries_.rend(), [&](const ElfW(Dyn)& entry) { return entry.d_tag == tag; });
        return found != entries_.rend() ? &*found : nullptr;
    }
    bool has(ElfW(Sxword) tag) const { return last(tag) != nullptr; }
    uint64_t value(ElfW(Sxword) tag) const { return last(tag)->d_un.d_val; }

private:
    std::vector<ElfW(Dyn)> entries_;
};

// What the loader reads through the dynamic section before any check of its
// own: the tables it names must lie in memory the segments map (an address
// elsewhere faults inside dlopen), with their sizes; the names it asks for
// must lie within the string table; without a string table, a symbol table
// and a hash table no export can be looked up.
class DynamicCheck {
public:
    DynamicCheck(Image& image, const Dynamic& dynamic) : image_(image), dynamic_(dynamic) {}

    void run() {
        addressesInSegments();
        lookupTables();
        stringTable();
        for (const auto& [tag, name] : kNameTags) {
            for (const ElfW(Dyn)& entry : dynamic_.entries()) {
                if (entry.d_tag == tag) nameWithinStrings(entry.d_un.d_val, std::string("its dynamic section names ") + name);
            }
        }
        sizedTables();
        symbolEntrySize();
        symbolsUpTo(symbolCount(), "hash tables");
        relocations();
        versionTable();
        versions();
    }

private:
    static constexpr std::pair<ElfW(Sxword), const char*> kNameTags[] = {
        {DT_NEEDED, "DT_NEEDED"}, {DT_SONAME, "DT_SONAME"}, {DT_RPATH, "DT_RPATH"}, {DT_RUNPATH, "DT_RUNPATH"},
    };

    // A table named by its address and its size in bytes.
    struct SizedTable {
        ElfW(Sxword) address;
        const char* addressName;
        ElfW(Sxword) size;
        const char* sizeName;
        const char* what;
        std::size_t entry;  // bytes an entry
    };

    void addressesInSegments() {
        static const std::pair<ElfW(Sxword), const char*> kAddresses[] = {
            {DT_STRTAB, "DT_STRTAB"},     {DT_SYMTAB, "DT_SYMTAB"},         {DT_HASH, "DT_HASH"},
            {DT_GNU_HASH, "DT_GNU_HASH"}, {DT_RELA, "DT_RELA"},             {DT_REL, "DT_REL"},
            {DT_JMPREL, "DT_JMPREL"},     {DT_RELR, "DT_RELR"},             {DT_INIT_ARRAY, "DT_INIT_ARRAY"},
            {DT_FINI_ARRAY, "DT_FINI_ARRAY"}, {DT_PREINIT_ARRAY, "DT_PREINIT_ARRAY"}, {DT_VERSYM, "DT_VERSYM"},
            {DT_VERDEF, "DT_VERDEF"},     {DT_VERNEED, "DT_VERNEED"},       {DT_PLTGOT, "DT_PLTGOT"},
        };
        for (const ElfW(Dyn)& entry : dynamic_.entries()) {
            for (const auto& [tag, name] : kAddresses) {
                if (entry.d_tag == tag && image_.holding(entry.d_un.d_ptr, 1) == nullptr) {
                    image_.refuse(std::string("its dynamic section places ") + name + " outside its segments");
                }
            }
        }
        // The functions the loader calls by address must be code.
        for (const auto& [tag, name] : {std::pair<ElfW(Sxword), const char*>{DT_INIT, "DT_INIT"}, {DT_FINI, "DT_FINI"}}) {
            if (!dynamic_.has(tag)) continue;
            const ElfW(Phdr)* segment = image_.holding(dynamic_.value(tag), 1);
            if (segment == nullptr || (segment->p_flags & PF_X) == 0) {
                image_.refuse(std::string("its dynamic section places ") + name + " outside its code");
            }
        }
    }

    void lookupTables() {
        if (!dynamic_.has(DT_STRTAB) || !dynamic_.has(DT_STRSZ)) {
            image_.refuse("its dynamic section names no string table (DT_STRTAB and DT_STRSZ)");
        }
        if (!dynamic_.has(DT_SYMTAB)) image_.refuse("its dynamic section names no symbol table (DT_SYMTAB)");
        if (!dynamic_.has(DT_HASH) && !dynamic_.has(DT_GNU_HASH)) {
            image_.refuse("its dynamic section names no hash table (DT_HASH or DT_GNU_HASH)");
        }
    }

    void stringTable() {
        strings_ = dynamic_.value(DT_STRSZ);
        if (image_.holding(dynamic_.value(DT_STRTAB), strings_) == nullptr) {
            image_.refuse("its string table (DT_STRSZ " + bytesText(strings_) + ") runs past its segment");
        }
    }

    // A name is read from its offset up to its terminating zero.
    void nameWithinStrings(uint64_t offset, const std::string& who) {
        if (offset >= strings_) {
            image_.refuse(who + " at string offset " + std::to_string(offset) + ", beyond its string table of " +
                          bytesText(strings_) + " (DT_STRSZ)");
        }
    }

    // Relocation tables and the arrays of constructors and destructors: each
    // whole inside a segment, of whole entries. The loader reads the size of
    // each table it finds without asking whether it is there.
    void sizedTables() {
        const SizedTable tables[] = {
            {DT_RELA, "DT_RELA", DT_RELASZ, "DT_RELASZ", "relocation table", sizeof(ElfW(Rela))},
            {DT_REL, "DT_REL", DT_RELSZ, "DT_RELSZ", "relocation table", sizeof(ElfW(Rel))},
            {DT_JMPREL, "DT_JMPREL", DT_PLTRELSZ, "DT_PLTRELSZ", "relocation table", pltEntrySize()},
            {DT_RELR, "DT_RELR", DT_RELRSZ, "DT_RELRSZ", "relocation table", sizeof(Word)},
            {DT_INIT_ARRAY, "DT_INIT_ARRAY", DT_INIT_ARRAYSZ, "DT_INIT_ARRAYSZ", "constructor array", sizeof(Word)},
            {DT_PREINIT_ARRAY, "DT_PREINIT_ARRAY", DT_PREINIT_ARRAYSZ, "DT_PREINIT_ARRAYSZ", "constructor array",
             sizeof(Word)},
            {DT_FINI_ARRAY, "DT_FINI_ARRAY", DT_FINI_ARRAYSZ, "DT_FINI_ARRAYSZ", "destructor array", sizeof(Word)},
        };
        for (const SizedTable& table : tables) {
            if (!dynamic_.has(table.address)) continue;
            const std::string name = std::string("its ") + table.what + " " + table.addressName;
            if (!dynamic_.has(table.size)) image_.refuse(name + " has no size (" + table.sizeName + ")");
            const uint64_t bytes = dynamic_.value(table.size);
            if (bytes % table.entry != 0) {
                image_.refuse(name + " holds " + bytesText(bytes) + " (" + table.sizeName +
                              "), not a whole number of " + std::to_string(table.entry) + "-byte entries");
            }
            if (image_.holding(dynamic_.value(table.address), bytes) == nullptr) {
                image_.refuse(name + " (" + table.sizeName + " " + bytesText(bytes) + ") runs past its segment");
            }
        }
    }

    std::size_t pltEntrySize() const {
        if (!dynamic_.has(DT_JMPREL)) return 1;
        if (!dynamic_.has(DT_PLTREL)) image_.refuse("its relocation table DT_JMPREL has no kind (DT_PLTREL)");
        const uint64_t kind = dynamic_.value(DT_PLTREL);
        if (kind == DT_RELA) return sizeof(ElfW(Rela));
        if (kind == DT_REL) return sizeof(ElfW(Rel));
        image_.refuse("its relocation table DT_JMPREL is of kind " + std::to_string(kind) +
                      " (DT_PLTREL), neither DT_RELA nor DT_REL");
    }

    // How many symbols the symbol table holds, as its hash tables tell; the
    // hash tables are checked on the way, for a lookup walks them.
    uint64_t symbolCount() {
        uint64_t count = 0;
        if (dynamic_.has(DT_HASH)) count = std::max(count, sysvHashSymbols());
        if (dynamic_.has(DT_GNU_HASH)) count = std::max(count, gnuHashSymbols());
        return count;
    }

    uint64_t sysvHashSymbols() {
        const uint64_t table = dynamic_.value(DT_HASH);
        const std::string what = "hash table DT_HASH";
        const auto head = image_.readOne<std::array<uint32_t, 2>>(table, "its " + what);
        const uint64_t buckets = head[0];
        const uint64_t chain = head[1];
        if (buckets == 0) image_.refuse("its " + what + " has no buckets");
        image_.each<uint32_t>(table + 8, buckets + chain, "its " + what, [&](uint64_t, uint32_t symbol) {
            if (symbol >= chain) {
                image_.refuse("its " + what + " names symbol " + std::to_string(symbol) + ", beyond its " +
                              std::to_string(chain) + " symbols");
            }
        });
        return chain;
    }

    uint64_t gnuHashSymbols() {
        const uint64_t table = dynamic_.value(DT_GNU_HASH);
        const std::string what = "its hash table DT_GNU_HASH";
        const auto head = image_.readOne<std::array<uint32_t, 4>>(table, what);
        const uint64_t bucketCount = head[0];
        const uint64_t first = head[1];  // the first symbol the table covers
        const uint64_t bloomWords = head[2];
        if (bucketCount == 0) image_.refuse(what + " has no buckets");
        image_.span(table + 16, bloomWords, sizeof(Word), what);  // its bits are no address: only its extent counts
        const uint64_t bucketsAt = table + 16 + bloomWords * sizeof(Word);
        const uint64_t chainsAt = bucketsAt + bucketCount * 4;
        // Each chain ends at the entry whose lowest bit is set, and the
        // chains lie one after the other: the one that starts last ends at
        // the last symbol, and a walk from any other start ends by then.
        uint64_t last = 0;
        image_.each<uint32_t>(bucketsAt, bucketCount, what, [&](uint64_t, uint32_t start) {
            if (start != 0 && start < first) {
                image_.refuse(what + " starts a chain at symbol " + std::to_string(start) +
                              ", before its first symbol " + std::to_string(first));
            }
            last = std::max<uint64_t>(last, start);
        });
        if (last == 0) return first;
        uint64_t symbol = last;
        while ((image_.readOne<uint32_t>(chainsAt + (symbol - first) * 4, what) & 1u) == 0) ++symbol;
        return symbol + 1;
    }

    void symbolEntrySize() {
        if (dynamic_.has(DT_SYMENT) && dynamic_.value(DT_SYMENT) != sizeof(ElfW(Sym))) {
            image_.refuse("its symbol entries are " + bytesText(dynamic_.value(DT_SYMENT)) + " (DT_SYMENT), not " +
                          std::to_string(sizeof(ElfW(Sym))));
        }
    }

    // The symbol table has no size of its own: the loader reads the entries
    // its hash tables and its relocations name. Those up to `count` are
    // checked, each inside a segment and named within the string table.
    void symbolsUpTo(uint64_t count, const char* named) {
        if (count <= symbols_) return;
        image_.each<ElfW(Sym)>(dynamic_.value(DT_SYMTAB) + symbols_ * sizeof(ElfW(Sym)), count - symbols_,
                               "its symbol table DT_SYMTAB (" + std::to_string(count) + " symbols, as its " + named +
                                   " tell)",
                               [&](uint64_t i, const ElfW(Sym)& symbol) {
                                   nameWithinStrings(symbol.st_name,
                                                     "its symbol " + std::to_string(symbols_ + i) + " is named");
                               });
        symbols_ = count;
    }

    // The version of each symbol the loader reads.
    void versionTable() {
        if (!dynamic_.has(DT_VERSYM)) return;
        image_.span(dynamic_.value(DT_VERSYM), symbols_, sizeof(ElfW(Versym)),
                    "its version table DT_VERSYM (" + std::to_string(symbols_) + " symbols)");
    }

    // Version definitions and needs are lists linked by offsets, each entry
    // with a list of its own; the loader walks them to the entry whose next
    // offset is zero.
    void versions() {
        if (dynamic_.has(DT_VERDEF)) {
            const std::string what = "its version-definition list DT_VERDEF";
            walk<ElfW(Verdef)>(dynamic_.value(DT_VERDEF), what, [&](uint64_t at, const ElfW(Verdef)& definition) {
                uint64_t name = at + definition.vd_aux;
                for (uint32_t i = 0; i < definition.vd_cnt; ++i) {
                    const auto aux = image_.readOne<ElfW(Verdaux)>(name, what);
                    nameWithinStrings(aux.vda_name, what + " names a version");
                    if (aux.vda_next == 0) break;
                    name += aux.vda_next;
                }
                return definition.vd_next;
            });
        }
        if (dynamic_.has(DT_VERNEED)) {
            const std::string what = "its version-need list DT_VERNEED";
            walk<ElfW(Verneed)>(dynamic_.value(DT_VERNEED), what, [&](uint64_t at, const ElfW(Verneed)& need) {
                nameWithinStrings(need.vn_file, what + " names a library");
                walk<ElfW(Vernaux)>(at + need.vn_aux, what, [&](uint64_t, const ElfW(Vernaux)& aux) {
                    nameWithinStrings(aux.vna_name, what + " names a version");
                    return aux.vna_next;
                });
                return need.vn_next;
            });
        }
    }

    // Visits the entries of a list linked by offsets to the next entry. No
    // list can hold more versions than a version index can number.
    template <typename Entry, typename Visit>
    void walk(uint64_t at, const std::string& what, Visit visit) {
        constexpr uint64_t kMostVersions = 0x7FFF;
        for (uint64_t steps = 0;; ++steps) {
            if (steps > kMostVersions) {
                image_.refuse(what + " holds more than the " + std::to_string(kMostVersions) +
                              " entries a version index can number");
            }
            const uint64_t next = visit(at, image_.readOne<Entry>(at, what));
            if (next == 0) return;
            at += next;
        }
    }

    // Each relocation writes inside a segment the loader maps, and names a
    // symbol whose entry lies inside one: the loader writes where it is told
    // and reads the symbol's entry by its index.
    void relocations() {
        const std::pair<ElfW(Sxword), const char*> tables[] = {{DT_RELA, "DT_RELA"}, {DT_REL, "DT_REL"},
                                                               {DT_JMPREL, "DT_JMPREL"}};
        for (const auto& [tag, name] : tables) {
            if (!dynamic_.has(tag)) continue;
            const ElfW(Sxword) sizeTag = tag == DT_RELA ? DT_RELASZ : tag == DT_REL ? DT_RELSZ : DT_PLTRELSZ;
            const bool withAddend = tag == DT_RELA || (tag == DT_JMPREL && dynamic_.value(DT_PLTREL) == DT_RELA);
            if (withAddend) {
                entries<ElfW(Rela)>(dynamic_.value(tag), dynamic_.value(sizeTag), name);
            } else {
                entries<ElfW(Rel)>(dynamic_.value(tag), dynamic_.value(sizeTag), name);
            }
        }
        if (dynamic_.has(DT_RELR)) relativeEntries();
    }

    template <typename Relocation>
    void entries(uint64_t address, uint64_t bytes, const char* table) {
        image_.each<Relocation>(address, bytes / sizeof(Relocation), std::string("its relocation table ") + table,
                                [&](uint64_t i, const Relocation& relocation) {
                                    if (relocationType(relocation.r_info) == 0) return;  // "none" on every machine
                                    target(relocation.r_offset, table, i);
                                    symbolsUpTo(relocationSymbol(relocation.r_info) + 1, "relocations");
                                });
    }

    // Relative relocations in their packed form: an address, then bitmaps
    // of the words that follow it.
    void relativeEntries() {
        uint64_t next = 0;
        image_.each<Word>(dynamic_.value(DT_RELR), dynamic_.value(DT_RELRSZ) / sizeof(Word),
                          "its relocation table DT_RELR", [&](uint64_t i, Word word) {
                              if ((word & 1) == 0) {
                                  target(word, "DT_RELR", i);
                                  next = word + sizeof(Word);
                                  return;
                              }
                              for (unsigned bit = 1; bit < 8 * sizeof(Word); ++bit) {
                                  if ((word >> bit & 1) != 0) target(next + (bit - 1) * sizeof(Word), "DT_RELR", i);
                              }
                              next += (8 * sizeof(Word) - 1) * sizeof(Word);
                          });
    }

    // The word a relocation writes starts inside a segment and ends within
    // the pages the loader maps for it.
    void target(uint64_t address, const char* table, std::size_t entry) {
        const ElfW(Phdr)* segment = image_.holding(address, 1);
        const uint64_t mappedEnd = segment != nullptr ? (segment->p_vaddr + segment->p_memsz + page_ - 1) / page_ * page_ : 0;
        if (segment == nullptr || address > mappedEnd - sizeof(Word)) {
            image_.refuse("a relocation writes at " + hex(address) + ", outside its loadable segments (" + table +
                          " entry " + std::to_string(entry) + ")");
        }
    }

    Image& image_;
    const Dynamic& dynamic_;
    uint64_t strings_ = 0;
    uint64_t symbols_ = 0;
    const uint64_t page_ = sysconf(_SC_PAGESIZE) > 0 ? static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 4096;
};

}  // namespace

std::optional<FileIdentity> checkLoadable(const std::string& path) {
    struct stat status {};
    // What cannot be found dlopen refuses with its own reason.
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) refuse(path, std::string("not a plug-in file: ") + fileKind(status.st_mode));
    // A file found is never left for the loader to open unchecked.
    const Descriptor file(openToCheck(path));
    if (file.get() < 0) {
        const int error = errno;
        if (error == EWOULDBLOCK || error == EAGAIN) {
            refuse(path, "cannot be opened to check it: another process holds a lease on it and did not let go "
                         "of it within " + std::to_string(leaseBreakTime().count()) + " seconds");
        }
        refuse(path, std::string("cannot be opened to check it: ") + std::strerror(error));
    }
    if (fstat(file.get(), &status) != 0) {
        const int error = errno;
        refuse(path, std::string("cannot be checked: ") + std::strerror(error));
    }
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
    // the file names this machine once read the other way round: then its
    // byte-order flag is what is wrong.
    constexpr std::size_t kMachineAt = 18;  // e_machine, the same place in every ELF header
    if (kNativeMachine != 0 && size >= kMachineAt + 2) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&header) + kMachineAt;
        const auto bigEndian = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
        const auto littleEndian = static_cast<uint16_t>(bytes[1] << 8 | bytes[0]);
        const unsigned char order = header.e_ident[EI_DATA];
        const uint16_t machine = order == ELFDATA2MSB ? bigEndian : littleEndian;
        if (machine != kNativeMachine) {
            const uint16_t readTheOtherWay = order == ELFDATA2MSB ? littleEndian : bigEndian;
            if ((order == ELFDATA2MSB || order == ELFDATA2LSB) && order != nativeOrder &&
                readTheOtherWay == kNativeMachine) {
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
        refuse(path, "damaged file: its program headers lie beyond its end (" + bytesText(size) + ")");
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
            refuse(path, "damaged file: a loadable segment takes " + bytesText(segment.p_filesz) + " from the file into " +
                             bytesText(segment.p_memsz) + " of memory");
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
        Image image(path, file.get(), size, std::move(loads));
        const Dynamic entries(dynamicEntries(image, dynamic->p_vaddr));
        DynamicCheck(image, entries).run();
    }
    return identityOf(status);
}

namespace {

// The file the last trial checked, until a load takes the mark.
struct Mark {
    std::mutex lock;
    std::string file;
    std::optional<FileIdentity> identity;
};

Mark& mark() {
    static Mark kept;
    return kept;
}

}  // namespace

std::optional<FileIdentity> checkLoadableAndMark(const std::string& file) {
    const std::optional<FileIdentity> checked = checkLoadable(file);
    Mark& marked = mark();
    const std::lock_guard<std::mutex> held(marked.lock);
    marked.file = file;
    marked.identity = checked;
    return checked;
}

void checkLoadableUnlessMarked(const std::string& file) {
    bool checked = false;
    {
        Mark& marked = mark();
        const std::lock_guard<std::mutex> held(marked.lock);
        checked = marked.identity && marked.file == file && identityOf(file) == marked.identity;
        marked.identity.reset();
    }
    if (!checked) checkLoadable(file);
}

}  // namespace host::defences
