// The registry calls the store's tests make again and again, as the
// plug-in's registration makes them.
#pragma once

#include <string>

#include "platform/Registry.h"
#include "platform/Win32.h"

// A key made (or opened) for writing below `parent`.
inline LONG createKey(HKEY parent, const char* path, HKEY* key) {
    return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key, nullptr);
}

// A text value, with its terminating zero.
inline LONG setString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

// The text of value `name` of key `key` under HKEY_LOCAL_MACHINE, or "(no value)".
inline std::string textOf(const std::string& key, const char* name) {
    const auto value = platform::registryValue(HKEY_LOCAL_MACHINE, key, name);
    return value ? value->text() : "(no value)";
}
