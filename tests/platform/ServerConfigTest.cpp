/*
 * Checks how a configured name is turned into a server endpoint and its port text into a number,
 * with small hand-built lists and no network.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "platform/ServerConfig.h"

namespace {

// The list holds "qa" twice to show that the first entry wins, and a port of 70000, which is above
// the highest port number, 65535.
ServerConfig Config(const std::string& selected) {
    ServerConfig config;
    config.selectedConfig = selected;
    config.serverList = {{"dev", "10.0.0.5", "7700"},
                         {"qa", "qa.local", "7800"},
                         {"qa", "second", "1"},
                         {"bad", "host", "70000"}};
    return config;
}

TEST(ServerConfig, TheSelectionIsTheFirstEndpointOfItsNameAndIsKept) {
    ServerConfig config = Config("qa");
    ASSERT_TRUE(config.GetServer());
    EXPECT_EQ(config.GetServerIP(), "qa.local");
    EXPECT_EQ(config.GetServerPort(), 7800);
    // The lookup above has already fixed the selection, so the new name changes nothing for
    // GetServerIP, while GetServer with a name still searches the list.
    config.selectedConfig = "dev";
    EXPECT_EQ(config.GetServerIP(), "qa.local") << "an already kept selection stays";
    EXPECT_EQ(config.GetServer("dev")->serverAddress, "10.0.0.5");
    EXPECT_FALSE(config.GetServer("DEV")) << "names match exactly";
}

TEST(ServerConfig, NoSuchNameOrNoListSelectsNothingAndABadPortIsZero) {
    ServerConfig missing = Config("live");
    EXPECT_FALSE(missing.GetServer());
    EXPECT_FALSE(missing.GetServerIP());
    EXPECT_EQ(missing.GetServerPort(), 0);
    ServerConfig empty;
    EXPECT_FALSE(empty.GetServer());
    ServerConfig bad = Config("bad");
    // The capture has to start before GetServerPort, which writes the message while converting.
    engine::LogCapture log;
    EXPECT_EQ(bad.GetServerPort(), 0);
    EXPECT_TRUE(log.Contains("port (70000) is no port number"));
    EXPECT_TRUE((ServerConfig::ServerData{"x", "host", "1"}.IsValid()));
    EXPECT_FALSE((ServerConfig::ServerData{"x", "", "1"}.IsValid()));
    EXPECT_FALSE((ServerConfig::ServerData{"x", "host", ""}.IsValid()));
}

}  // namespace
