#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SavedPaths.h"
#include "dtm/Exports.h"
#include "module/Module.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/TempRegistry.h"
#include "support/DeviceRegistration.h"

namespace {

const std::string kParent = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15";
const std::string kDeviceName = "Tarvix Flow / 47 / PA / V2.03.00";
const std::string kKey = kParent + "\\" + kDeviceName;

std::string stringValue(const std::string& name) {
    auto value = valueOf(kKey, name);
    if (!value) return "<absent>";
    EXPECT_EQ(value->type, REG_SZ) << name;
    return std::string(value->data.begin(), value->data.end());  // its terminating zero included
}

DWORD dwordValue(const std::string& name) {
    auto value = valueOf(kKey, name);
    if (!value) return 0xFFFFFFFFu;
    EXPECT_EQ(value->type, REG_DWORD) << name;
    EXPECT_EQ(value->data.size(), 4u) << name;
    return value->dword();
}

bool registered() { return keyExists(kKey); }

class Registration : public ::testing::Test {
protected:
    void SetUp() override { modulePath = CStrPP("C:\\Program Files\\Korvath\\NQZKVPB15300201.dll"); }
    void TearDown() override { EXPECT_EQ(platform::registryOpenHandles(), 0); }

    void expectCompleteKey(const std::string& dllPath) {
        EXPECT_EQ(subkeysOf(kParent), std::vector<std::string>{kDeviceName});
        EXPECT_EQ(valueNamesOf(kKey), kValueNames);
        EXPECT_EQ(stringValue("DLLPATH"), dllPath + '\0');
        EXPECT_EQ(stringValue("Description"), std::string("Flow (Ultrasonic)") + '\0');
        EXPECT_EQ(stringValue("TechnicalDescription"), std::string("1:17;5424,2,1") + '\0');
        EXPECT_EQ(dwordValue("BottomBarStyle"), 1u);
        EXPECT_EQ(dwordValue("WriteNotAvailableVariablesToDevice"), 1u);
    }

    SavedPaths saved;
    TempRegistry store;
};

TEST_F(Registration, WritesTheDeviceKeyWithItsFiveValues) {
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    expectCompleteKey("C:\\Program Files\\Korvath\\NQZKVPB15300201.dll");
    // The slashes of the device's name are part of one key's name.
    EXPECT_TRUE(subkeysOf(kKey).empty());
    EXPECT_EQ(subkeysOf("SOFTWARE"), std::vector<std::string>{"Nequizer"});
}

TEST_F(Registration, RegisteringAgainWritesEveryValueAgain) {
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    modulePath = CStrPP("D:\\Elsewhere\\NQZKVPB15300201.dll");
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    expectCompleteKey("D:\\Elsewhere\\NQZKVPB15300201.dll");
}

TEST_F(Registration, UnregisteringRemovesOnlyTheDevicesKey) {
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_FALSE(registered());
    // The parents stay, even when empty.
    EXPECT_TRUE(keyExists(kParent));
    EXPECT_TRUE(subkeysOf(kParent).empty());

    // A neighbour under the same parent is left alone.
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
    HKEY root = nullptr;
    HKEY other = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExA(root, (kParent + "\\Other Device").c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_WRITE, nullptr, &other, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(other);
    RegCloseKey(root);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_EQ(subkeysOf(kParent), std::vector<std::string>{"Other Device"});
}

TEST_F(Registration, UnregisteringWhatIsNotRegisteredSucceeds) {
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);  // nothing at all
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
    ASSERT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);  // the parent without the device's key
}

// Every refusal of the registry is reported, and nothing is half done.
TEST_F(Registration, ReportsRefusals) {
    struct Case {
        const char* function;
        bool registerFirst;
        int32_t (*call)();
        bool keyAfterwards;
        std::vector<std::string> valuesAfterwards;
        // The keys above the device's made for it stay where its deletion
        // drops only the device's key, as they would on Windows.
        bool parentsAfterwards = false;
    };
    const Case cases[] = {
        {"RegConnectRegistryA", false, DllRegisterServer, false, {}},
        {"RegCreateKeyExA", false, DllRegisterServer, false, {}},
        {"RegSetValueExA", false, DllRegisterServer, false, {}, true},  // a new key appears whole or not at all
        {"RegSetValueExA", true, DllRegisterServer, true, kValueNames},  // an existing one stays whole
        {"RegConnectRegistryA", true, DllUnregisterServer, true, kValueNames},
        {"RegOpenKeyExA", true, DllUnregisterServer, true, kValueNames},
        {"RegDeleteKeyA", true, DllUnregisterServer, true, kValueNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        TempRegistry fresh;
        if (c.registerFirst) {
            ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
        }
        platform::registryFailNext(c.function);
        EXPECT_EQ(c.call(), kSelfRegErrorClass);
        EXPECT_EQ(registered(), c.keyAfterwards);
        EXPECT_EQ(valueNamesOf(kKey), c.valuesAfterwards);
        EXPECT_EQ(platform::registryOpenHandles(), 0);
        // Nothing else was made where nothing was before.
        if (!c.registerFirst) {
            if (c.parentsAfterwards) {
                EXPECT_TRUE(keyExists(kParent));
                EXPECT_TRUE(subkeysOf(kParent).empty());
                EXPECT_TRUE(valueNamesOf(kParent).empty());
                EXPECT_TRUE(fresh.temporaries().empty());
            } else {
                EXPECT_TRUE(fresh.everything().empty());
            }
        }
    }
}

// A crash while a value is replaced leaves the old value whole; registering
// again completes the key.
TEST_F(Registration, SurvivesACrashBetweenWrites) {
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
    modulePath = CStrPP("D:\\Elsewhere\\NQZKVPB15300201.dll");
    platform::registryCrashNext("RegSetValueExA");
    EXPECT_EQ(DllRegisterServer(), kSelfRegErrorClass);
    expectCompleteKey("C:\\Program Files\\Korvath\\NQZKVPB15300201.dll");

    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    expectCompleteKey("D:\\Elsewhere\\NQZKVPB15300201.dll");
}

}  // namespace
