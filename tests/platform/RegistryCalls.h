// The registry calls the store's tests make again and again, as the
// plug-in's registration makes them, and the store's keys under
// HKEY_LOCAL_MACHINE as its reader finds them: a look that fails (rather
// than find a key there or not) fails the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/Win32.h"

// A key made (or opened) for writing below `parent`.
inline LONG createKey(HKEY parent, const char* path, HKEY* key, DWORD* disposition = nullptr,
                      REGSAM access = KEY_WRITE) {
    return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, key, disposition);
}

// A text value, with its terminating zero.
inline LONG setString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

inline platform::RegistryKey readKey(const std::string& path) {
    platform::RegistryKey key = platform::registryKey(HKEY_LOCAL_MACHINE, path);
    EXPECT_EQ(key.failure, "") << "reading " << path;
    return key;
}

inline bool keyExists(const std::string& path) { return readKey(path).found; }

inline std::vector<std::string> subkeysOf(const std::string& path) { return readKey(path).subkeys; }

inline std::vector<std::string> valueNamesOf(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& value : readKey(path).values) names.push_back(value.first);
    return names;
}

// Value `name` (any ASCII case) of key `path`.
inline std::optional<platform::RegistryValue> valueOf(const std::string& path, const std::string& name) {
    const auto lower = [](std::string text) {
        for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return text;
    };
    for (const auto& value : readKey(path).values) {
        if (lower(value.first) == lower(name)) return value.second;
    }
    return std::nullopt;
}

// The text of value `name` of key `key`, or "(no value)".
inline std::string textOf(const std::string& key, const char* name) {
    const auto value = valueOf(key, name);
    return value ? value->text() : "(no value)";
}
