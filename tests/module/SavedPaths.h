// Keeps the module's two paths as they were at load, and puts them back.
#pragma once

#include "module/Module.h"
#include "platform/ModuleFile.h"

class SavedPaths {
public:
    SavedPaths() : path_(modulePath), basePath_(moduleBasePath) {}
    ~SavedPaths() {
        modulePath = path_;
        moduleBasePath = basePath_;
        platform::setModuleFileNameOverride(nullptr);
        platform::setFindFileOverride(nullptr);
    }
    SavedPaths(const SavedPaths&) = delete;
    SavedPaths& operator=(const SavedPaths&) = delete;

    const CStrPP& path() const { return path_; }
    const CStrPP& basePath() const { return basePath_; }

private:
    CStrPP path_;
    CStrPP basePath_;
};
