/*
 * Checks how Option turns a text file of flag names into switches. A test writes Option_Flag.txt
 * below a temporary content root, calls Initialize and reads the result through GetFlag or
 * dic_CatchFlag. The content root and the development-build setting are global, so the fixture
 * puts both back afterwards.
 */
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "match/sim/core/Option.h"
#include "tests/support/World.h"

using Zelt::Mechanism::Option;
using Flag = Option::Flag;

namespace {

// A content folder holding the option resource with the given lines.
class OptionFile : public testsupport::WorldTest {
  protected:
    // The old root must be saved before it is replaced, or TearDown would have nothing to go back
    // to.
    void SetUp() override {
        WorldTest::SetUp();
        previousRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(dir.path());
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(previousRoot);
        // One test switches to a release build; without this line later tests would inherit it.
        engine::Application::SetDevelopmentBuild(true);
        WorldTest::TearDown();
    }
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir.path() / Option::kFolder);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before Initialize reads it.
        std::ofstream(dir.path() / Option::kFolder / "Option_Flag.txt") << text;
    }
    testsupport::TempDataDir dir;
    std::filesystem::path previousRoot;
    Option option;
};

TEST_F(OptionFile, AnEmptyLineEndsTheList) {
    Write("Disable_Toss\n\nDisable_Rounding\n");
    option.Initialize(false);
    EXPECT_TRUE(option.GetFlag(Flag::Disable_Toss));
    EXPECT_FALSE(option.GetFlag(Flag::Disable_Rounding));
}

TEST_F(OptionFile, AnUnknownNameIsSkippedAndReadingGoesOn) {
    Write("Always_Catch_Everything\r\nDisable_HitRewind\r\n");
    option.Initialize(false);
    EXPECT_TRUE(option.GetFlag(Flag::Disable_HitRewind));
    // The unknown name leaves no entry, and the carriage return is not taken as part of a name.
    EXPECT_EQ(option.dic_CatchFlag.size(), 1u);
}

TEST_F(OptionFile, NoFolderNoFlags) {
    // The resource is registered in memory, but the folder does not exist on disk, and that alone
    // keeps the flag off.
    engine::Resources::AddText(std::string(Option::kResource), "Disable_Toss\n");
    option.Initialize(false);
    EXPECT_FALSE(option.GetFlag(Flag::Disable_Toss));
}

TEST_F(OptionFile, AReleaseBuildOrANetPlayMatchLoadsNothing) {
    Write("Disable_Toss\n");
    option.Initialize(true);
    EXPECT_FALSE(option.GetFlag(Flag::Disable_Toss));
    engine::Application::SetDevelopmentBuild(false);
    option.Initialize(false);
    EXPECT_FALSE(option.GetFlag(Flag::Disable_Toss));
}

TEST_F(OptionFile, InitializeClearsEarlierFlags) {
    option.AddFlag(Flag::Disable_Toss, true);
    option.AddFlag(Flag::Disable_Toss, false);
    EXPECT_FALSE(option.GetFlag(Flag::Disable_Toss));
    option.AddFlag(Flag::Disable_Rounding, true);
    option.Initialize(false);
    EXPECT_TRUE(option.dic_CatchFlag.empty());
}

}  // namespace
