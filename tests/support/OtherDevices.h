// The keys of other devices' plug-ins that a machine with an engineering
// tool installed holds beside this device's, planted straight into a
// registry store's folder for tests and benchmarks of a store at that size.
#pragma once

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// Plants `count` device keys of other plug-ins, "Other Device <n>" with five
// values each, beside where this device's key goes in the store `folder`,
// as the store's writers leave them (each key with its link), far faster
// than as many registrations.
inline void plantOtherDevices(const std::filesystem::path& folder, int count) {
    namespace fs = std::filesystem;
    // The keys above, each with its link, and the folder aside of a store
    // whose keys all have theirs.
    fs::create_directories(folder / "aside");
    fs::path parent = folder / "HKEY_LOCAL_MACHINE";
    for (const std::string name : {"SOFTWARE", "Nequizer", "PB", "DTMs", "E15"}) {
        fs::create_directories(parent / ("k." + name));
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fs::create_directories(parent / ".links");
        if (!fs::is_symlink(parent / ".links" / lower)) fs::create_symlink("k." + name, parent / ".links" / lower);
        parent /= "k." + name;
    }
    const auto value = [](const fs::path& file, uint32_t type, const std::string& data) {
        std::ofstream out(file, std::ios::binary);
        for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>(type >> shift));
        out << data;
    };
    fs::create_directories(parent / ".links");
    for (int n = 0; n < count; ++n) {
        const std::string name = "Other Device " + std::to_string(n);
        const fs::path key = parent / ("k." + name);
        fs::create_directory(key);
        fs::create_symlink("k." + name, parent / ".links" / ("other device " + std::to_string(n)));
        value(key / "v.DLLPATH", 1, "/opt/dtm/other" + std::to_string(n) + ".so" + std::string(1, '\0'));
        value(key / "v.Description", 1, std::string("Other") + '\0');
        value(key / "v.TechnicalDescription", 1, std::string("1:2;3") + '\0');
        value(key / "v.BottomBarStyle", 4, std::string("\1\0\0\0", 4));
        value(key / "v.WriteNotAvailableVariablesToDevice", 4, std::string("\1\0\0\0", 4));
    }
}
