// The built plug-in, loaded as a host loads it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dtm/DeviceInformation.h"
#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/TempRegistry.h"

namespace {

// Opens the built plug-in afresh for each test and closes it after. RTLD_NOW makes unresolved
// symbols fail in SetUp rather than at first call, and RTLD_LOCAL keeps the plug-in's symbols from
// resolving other objects loaded later.
class LoadedPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        handle = dlopen(DTM_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override {
        // A failed ASSERT in SetUp leaves handle null, so TearDown must not close it.
        if (handle != nullptr) dlclose(handle);
    }
    template <typename F>
    F find(const char* name) {
        // A missing symbol is reported by name. The cast assumes the caller's function-pointer
        // type matches the export's signature.
        void* symbol = dlsym(handle, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<F>(symbol);
    }

    void* handle = nullptr;
};

TEST_F(LoadedPlugin, StartsUpOnItsOwnPath) {
    using StartupResultFn = int32_t (*)();
    // The start-up result is read through the plug-in's own export, so it reflects the plug-in's
    // start-up and not the test program's.
    EXPECT_EQ(find<StartupResultFn>("PlatformModuleStartupResult")(), 1);

    std::unique_ptr<IDeviceInformation> info(find<GetInformationFn>("GetInformation")());
    ASSERT_NE(info, nullptr);
    const std::string path = std::filesystem::canonical(DTM_PLUGIN_PATH).string();
    EXPECT_EQ(info->getModulePath().str(), path);
    // The base path drops the three characters of ".so" from the canonical path.
    EXPECT_EQ(info->getModuleBasePath().str(), path.substr(0, path.size() - 3));  // without ".so"
    EXPECT_EQ(info->getDeviceIdentText().str(), "Tarvix Flow / 47 / PA / V2.03.00");

    const uint16_t* table = nullptr;
    uint32_t count = 0;
    find<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory")(&table, &count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(count, 3084u);
    // 1550 is a category-1 id and 3082 the last category-3 id, the same values the in-process
    // table holds.
    EXPECT_EQ(table[1550], 1);
    EXPECT_EQ(table[3082], 3);
}

TEST_F(LoadedPlugin, RegistersItsOwnPath) {
    // With a TempRegistry in scope, registering through the loaded export must write the plug-in's
    // canonical path as DLLPATH, and unregistering must remove the device's key.
    TempRegistry store;
    const std::string key = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";
    EXPECT_EQ(find<DllRegisterServerFn>("DllRegisterServer")(), kSelfRegOk);
    auto path = valueOf(key, "DLLPATH");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->text(), std::filesystem::canonical(DTM_PLUGIN_PATH).string());
    EXPECT_EQ(find<DllUnregisterServerFn>("DllUnregisterServer")(), kSelfRegOk);
    EXPECT_FALSE(keyExists(key));
}

}  // namespace
