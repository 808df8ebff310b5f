// A registry store of its own for one test: a fresh folder named by
// DTM_REGISTRY_ROOT while the object lives; faults cleared and the folder
// removed afterwards.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Registry.h"

// The entries below `folder` that writes in progress or interrupted leave:
// temporary files, and keys built aside or renamed away for deletion.
inline std::vector<std::string> temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("tmp.", 0) == 0 || name.rfind("new.", 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

// The failures the store reports while `run` runs (through
// DTM_REGISTRY_ERRORS_FD), one a line.
inline std::string reportedFailures(const std::function<void()>& run) {
    std::FILE* log = std::tmpfile();
    if (log == nullptr) throw std::runtime_error("tmpfile failed");
    setenv("DTM_REGISTRY_ERRORS_FD", std::to_string(fileno(log)).c_str(), 1);
    run();
    unsetenv("DTM_REGISTRY_ERRORS_FD");
    std::rewind(log);
    std::string text;
    for (int c; (c = std::fgetc(log)) != EOF;) text += static_cast<char>(c);
    std::fclose(log);
    return text;
}

class TempRegistry {
public:
    TempRegistry() {
        const char* previous = std::getenv("DTM_REGISTRY_ROOT");
        if (previous != nullptr) previous_ = previous;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "dtm-registry-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = std::filesystem::canonical(name.data());
        // The store lies one level down, so that an escape into its parent shows.
        root_ = folder_ / "store";
        setenv("DTM_REGISTRY_ROOT", root_.c_str(), 1);
        platform::registryClearFaults();
    }
    ~TempRegistry() {
        platform::registryClearFaults();
        if (previous_) {
            setenv("DTM_REGISTRY_ROOT", previous_->c_str(), 1);
        } else {
            unsetenv("DTM_REGISTRY_ROOT");
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    // The store's folder, and the folder that holds it (and nothing else).
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& outside() const { return folder_; }

    // Every path below the folder that holds the store, store included, sorted.
    std::vector<std::filesystem::path> everything() const {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The entries of the store that writes in progress or interrupted leave.
    std::vector<std::string> temporaries() const { return ::temporaries(root_); }

private:
    std::optional<std::string> previous_;
    std::filesystem::path folder_;
    std::filesystem::path root_;
};
