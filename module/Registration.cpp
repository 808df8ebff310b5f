#include "dtm/Exports.h"
#include "module/Module.h"

namespace {

// A registry key closed when it goes out of scope.
class ScopedKey {
public:
    ScopedKey() = default;
    ~ScopedKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    PHKEY out() { return &key_; }
    HKEY get() const { return key_; }
    // Closes now, with the answer: closing puts a new key into place.
    LONG close() {
        const LONG result = RegCloseKey(key_);
        key_ = nullptr;
        return result;
    }

private:
    HKEY key_ = nullptr;
};

bool connectLocalMachine(ScopedKey& root) {
    return RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, root.out()) == ERROR_SUCCESS;
}

// A string value with its terminating zero.
bool writeString(HKEY key, const char* name, const CStrPP& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.ptr()),
                          static_cast<DWORD>(text.Length() + 1)) == ERROR_SUCCESS;
}

bool writeDword(HKEY key, const char* name, DWORD value) {
    const BYTE data[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                          static_cast<BYTE>(value >> 24)};
    return RegSetValueExA(key, name, 0, REG_DWORD, data, sizeof data) == ERROR_SUCCESS;
}

}  // namespace

// A refusal of the registry is reported; the installer must not take a
// missing key for a registration. A new key is built aside by the store and
// appears, with all its values, when its handle is closed; when a value is
// refused it is dropped instead, so the device's key does not appear (keys
// above it that the registration made stay, as on Windows). An existing
// key keeps all its values throughout, each either the old or the new one.
extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer() {
    try {
        ScopedKey root;
        if (!connectLocalMachine(root)) return kSelfRegErrorClass;
        const CStrPP path = addTextString(kRegistrationParent, addTextString("\\", deviceIdentText));
        ScopedKey device;
        DWORD disposition = 0;
        if (RegCreateKeyExA(root.get(), path.ptr(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            device.out(), &disposition) != ERROR_SUCCESS) {
            return kSelfRegErrorClass;
        }
        // In this order; the first refusal ends the registration.
        const bool written = writeString(device.get(), kPathValue, modulePath) &&
                             writeString(device.get(), kDescriptionValue, deviceDescription) &&
                             writeString(device.get(), kTechnicalDescriptionValue, technicalDescription) &&
                             writeDword(device.get(), kBottomBarStyleValue, 1) &&
                             writeDword(device.get(), kWriteNotAvailableValue, 1);
        if (!written && disposition == REG_CREATED_NEW_KEY) RegDeleteKeyA(root.get(), path.ptr());
        return device.close() == ERROR_SUCCESS && written ? kSelfRegOk : kSelfRegErrorClass;
    } catch (...) {
        return kSelfRegErrorClass;
    }
}

// Removes only the device's own key; what is not registered counts as removed.
extern "C" __attribute__((visibility("default"))) int32_t DllUnregisterServer() {
    try {
        ScopedKey root;
        if (!connectLocalMachine(root)) return kSelfRegErrorClass;
        ScopedKey parent;
        const LONG opened = RegOpenKeyExA(root.get(), kRegistrationParent, 0, KEY_WRITE, parent.out());
        if (opened == ERROR_FILE_NOT_FOUND) return kSelfRegOk;
        if (opened != ERROR_SUCCESS) return kSelfRegErrorClass;
        const LONG deleted = RegDeleteKeyA(parent.get(), deviceIdentText.ptr());
        return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND ? kSelfRegOk : kSelfRegErrorClass;
    } catch (...) {
        return kSelfRegErrorClass;
    }
}
