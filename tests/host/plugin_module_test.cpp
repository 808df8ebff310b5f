#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/PluginModule.h"

using host::LoadError;
using host::PluginModule;
using host::Session;

namespace {

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::string loadErrorOf(const std::string& path) {
    try {
        PluginModule module(path);
    } catch (const LoadError& error) {
        return error.what();
    }
    return std::string();
}

}  // namespace

TEST(PluginModule, LoadFailuresAreLoadErrors) {
    const std::string missing = folderOf(DTM_PLUGIN_PATH) + "/no_such_plugin.so";
    EXPECT_NE(loadErrorOf(missing).find("no_such_plugin.so"), std::string::npos);
    // A real library without the plug-in's exports: the runtime library beside it.
    const std::string message = loadErrorOf(folderOf(DTM_PLUGIN_PATH) + "/libddrt.so");
    EXPECT_NE(message.find("missing export DllRegisterServer"), std::string::npos) << message;
    EXPECT_THROW(Session session(missing), LoadError);
}

// A half-copied install: loading it would end the program inside the loader.
TEST(PluginModule, TruncatedFilesAreRefusedBeforeLoading) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string truncated = folder + "/dtm-truncated-" + std::to_string(getpid()) + ".so";
    const std::string empty = folder + "/dtm-empty-" + std::to_string(getpid()) + ".so";
    std::vector<char> head(65536);
    {
        std::ifstream in(DTM_PLUGIN_PATH, std::ios::binary);
        ASSERT_TRUE(in.read(head.data(), static_cast<std::streamsize>(head.size())));
        std::ofstream(truncated, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(empty, std::ios::binary).flush();
    }
    const std::string message = loadErrorOf(truncated);
    EXPECT_EQ(message.rfind(truncated + ": damaged or truncated file: a loadable segment ends at byte ", 0), 0u) << message;
    EXPECT_THAT(message, ::testing::EndsWith(", the file has 65536"));
    EXPECT_EQ(loadErrorOf(empty), empty + ": the file is empty");
    // A segment whose offset and size add up past the largest file offset.
    {
        ElfW(Ehdr) header{};
        std::memcpy(&header, head.data(), sizeof header);
        for (std::size_t i = 0; i < header.e_phnum; ++i) {
            auto* segment = reinterpret_cast<ElfW(Phdr)*>(head.data() + header.e_phoff + i * sizeof(ElfW(Phdr)));
            if (segment->p_type != PT_LOAD) continue;
            segment->p_offset = UINT64_MAX - 0xff;
            segment->p_filesz = 0x200;
            break;
        }
        std::ofstream(truncated, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
    }
    EXPECT_THAT(loadErrorOf(truncated), ::testing::HasSubstr("a loadable segment ends beyond byte 18446744073709551615"));
    EXPECT_THROW(Session session(truncated), LoadError);
    std::remove(truncated.c_str());
    std::remove(empty.c_str());
}

TEST(PluginModule, DefaultPathIsBesideTheProgramUnlessConfigured) {
    const char* saved = std::getenv("DTM_PLUGIN");
    const std::string before = saved != nullptr ? saved : "";
    unsetenv("DTM_PLUGIN");
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    EXPECT_EQ(PluginModule::defaultPath(), folderOf(self) + "/NQZKVPB15300201.so");
    setenv("DTM_PLUGIN", "/elsewhere/plugin.so", 1);
    EXPECT_EQ(PluginModule::defaultPath(), "/elsewhere/plugin.so");
    if (saved != nullptr) {
        setenv("DTM_PLUGIN", before.c_str(), 1);
    } else {
        unsetenv("DTM_PLUGIN");
    }
}

TEST(PluginModule, LoadsEveryExportOfThePlugin) {
    PluginModule module(DTM_PLUGIN_PATH);
    EXPECT_EQ(module.path(), DTM_PLUGIN_PATH);
    EXPECT_NE(module.registerServer, nullptr);
    EXPECT_NE(module.unregisterServer, nullptr);
    EXPECT_NE(module.dataCategories, nullptr);
    EXPECT_NE(module.attributeCalculation, nullptr);
    EXPECT_NE(module.information, nullptr);
}

TEST(Session, BuildsThroughTheLoadedPluginAndServesRequests) {
    Session session(DTM_PLUGIN_PATH);
    host::RecordingHost& h = session.host();
    EXPECT_TRUE(session.calc().isAvailable());
    EXPECT_EQ(h.callsOf("addObject").size(), 3083u);

    // Requests work on fresh copies of what was published.
    std::unique_ptr<CDDObject> block = session.attributes(925);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block.get(), h.object(925));
    EXPECT_EQ(block->getcDefinition()->getID(), 925);
    EXPECT_EQ(session.attributes(0), nullptr);

    // IDs the plug-in has no function for reach it and come back as a report.
    h.clearCalls();
    EXPECT_FALSE(session.valid(824));  // a collection has no validity
    EXPECT_FALSE(session.valid(4000));
    EXPECT_TRUE(h.calls().empty());
    EXPECT_EQ(session.run(3084, 5, true, 2), -1);
    EXPECT_EQ(h.reports(), std::vector<std::string>{":   0,  0 : illegal method ID (execute)"});
    EXPECT_EQ(h.liveMethodContexts(), 0);
}

TEST(Session, CanStayUnbuilt) {
    Session session(DTM_PLUGIN_PATH, false);
    EXPECT_TRUE(session.host().calls().empty());
    EXPECT_EQ(session.attributes(925), nullptr);
}

// The values start at the published defaults, each default agreeing with the
// values it depends on, on the host and on the simulated device alike.
TEST(Session, SeedsEveryVariableAtItsPublishedDefault) {
    Session session(DTM_PLUGIN_PATH);
    host::RecordingHost& h = session.host();
    const std::size_t logged = h.calls().size();
    EXPECT_GE(session.seedDefaults(), 2);  // one round changes values, the last finds none to change
    EXPECT_EQ(h.calls().size(), logged);   // the seeding left the log alone
    EXPECT_TRUE(h.recordsCalls());
    struct Case {
        const char* name;
        const char* value;
        CDDCommonVariant::Kind kind;
    };
    const Case cases[] = {
        {"phys_measid", "32", CDDCommonVariant::Int},
        {"phys_ident_number", "1", CDDCommonVariant::Int},
        {"trans1_lock_private_code", "47", CDDCommonVariant::Int},
        {"trans1_low_flow_cutoff_off_value", "50", CDDCommonVariant::Double},  // published as an integer
        {"phys_sw_rev_io", "V2.03.00", CDDCommonVariant::String},
        {"phys_tag_desc", "", CDDCommonVariant::String},  // no default
        {"phys_sw_rev_io_integer", "0", CDDCommonVariant::Int},
        {"_NQZGSD_SIFlag", "136", CDDCommonVariant::Int},
        // Defaults computed from variables of higher IDs: the measuring mode
        // (232) and the model (257) give the sensor type (231) its default.
        {"trans1_sensor_measurement", "1", CDDCommonVariant::Int},
        {"trans1_sensor_type", "2", CDDCommonVariant::Int},
        {"func1_AI_alarm_hys", "0.36", CDDCommonVariant::Double},
    };
    for (const Case& c : cases) {
        const int32_t id = h.idOf(c.name);
        ASSERT_NE(id, 0) << c.name;
        const CDDCommonVariant value = h.value(id);
        EXPECT_EQ(value.getKind(), c.kind) << c.name;
        EXPECT_EQ(value.getKind() == CDDCommonVariant::Double ? CDDCommonVariant(static_cast<float>(value.getDouble())).describe()
                                                               : value.describe(),
                  c.value)
            << c.name;
        EXPECT_EQ(h.deviceValue(id).describe(), value.describe()) << c.name;
    }
    // Seeding again changes nothing.
    EXPECT_EQ(session.seedDefaults(), 1);
}
