// An environment variable set (or unset) for the length of a scope, and put
// back as it was afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedSetting {
public:
    // `value` null: the variable is unset for the scope.
    ScopedSetting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        put(value);
    }
    ~ScopedSetting() { put(old_ ? old_->c_str() : nullptr); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    void put(const char* value) {
        if (value != nullptr) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};
