#include "StoreNames.h"

#include <unistd.h>

#include <cstdint>

namespace platform::store {

namespace {

bool standsAsItIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

uint64_t temporaryCounter = 0;

}  // namespace

std::string encode(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if (standsAsItIs(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

bool decode(const std::string& encoded, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            name += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return false;
        int high = hexDigit(encoded[i + 1]);
        int low = hexDigit(encoded[i + 2]);
        if (high < 0 || low < 0) return false;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

std::string folded(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = lower(c);
    return out;
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool fitsEntry(const std::string& name) { return 2 + encode(name).size() <= kMaxEntryName; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string linkName(const std::string& name) { return encode(folded(name)); }

bool nameOf(const std::string& onDisk, const char* prefix, std::string& name) {
    if (!startsWith(onDisk, prefix)) return false;
    const std::string rest = onDisk.substr(std::char_traits<char>::length(prefix));
    // Only names as encode() writes them count; anything else is not ours.
    return decode(rest, name) && encode(name) == rest;
}

bool isEncoded(const char* encoded) {
    for (const char* c = encoded; *c != '\0'; ++c) {
        if (standsAsItIs(static_cast<unsigned char>(*c))) continue;
        if (*c != '%') return false;
        const int high = hexDigit(c[1]);
        const int low = high < 0 ? -1 : hexDigit(c[2]);
        if (low < 0 || standsAsItIs(static_cast<unsigned char>(high * 16 + low))) return false;
        c += 2;
    }
    return true;
}

// Names of temporary entries carry their maker, so that the clean-up can
// tell one user's from another's, and the process and a count of its own, so
// that they differ from those of other processes of this system; processes
// elsewhere (another PID namespace, another machine) may hit the same name,
// and the maker then takes the next count.
std::string temporaryName(const char* prefix) {
    return prefix + std::to_string(geteuid()) + "." + std::to_string(getpid()) + "." +
           std::to_string(++temporaryCounter);
}

bool ofThisUser(const std::string& name, const char* prefix) {
    return startsWith(name, (prefix + std::to_string(geteuid()) + ".").c_str());
}

}  // namespace platform::store
