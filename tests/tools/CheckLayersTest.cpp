/*
 * Runs the layer checker as a separate Python process over a small source tree written for the
 * test, and compares its exit status and messages. Add writes a file, and Check puts the whole
 * tree into a git index before starting the tool. Status 0 means that the includes respect the
 * floors, and status 1 comes with a line naming the offence. A test may alternate Add and Check,
 * since Check indexes the tree afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/World.h"

namespace {

// A small tree of its own, its files added to a git index as the checker reads
// them.
class CheckLayersTest : public ::testing::Test {
  protected:
    // Writing to a path that exists replaces its text, which the loops below rely on. The
    // temporary stream closes at the end of its statement, so the text is on disk before git reads
    // it.
    void Add(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((tree.path() / file).parent_path());
        std::ofstream(tree.path() / file) << text;
    }

    // Repeating git init on the same tree is harmless, and add -A picks up files changed since the
    // last call.
    testsupport::ProgramRun Check() {
        const std::string root = tree.path().string();
        testsupport::ProgramRun git =
            testsupport::ProgramRun::Of("git -C '" + root + "' init -q && git -C '" + root + "' add -A");
        // EXPECT is used because the ASSERT macros return without a value, which this function
        // cannot do.
        EXPECT_EQ(git.status, 0) << git.output;
        return testsupport::ProgramRun::Of("python3 " + std::string(CHECK_LAYERS_TOOL) + " --root '" + root +
                                           "'");
    }

    // The framework builds a new fixture object for each test, so each one starts with its own
    // tree.
    testsupport::TempDataDir tree;
};

TEST_F(CheckLayersTest, DownwardIncludesOfBothKindsPass) {
    // System headers must be ignored, even one with a folder in its name such as net/if.h.
    Add("engine/Log.h", "#pragma once\n#include <vector>\n#include <net/if.h>\n");
    Add("engine/ui/Text.h", "#include \"engine/Log.h\"\n#include <engine/Log.h>\n");
    Add("engine/templates/Template.h", "#include <engine/ui/Text.h>\n");
    Add("match/ball/BallManager.h", "#include \"engine/templates/Template.h\"\n");
    testsupport::ProgramRun run = Check();
    EXPECT_EQ(run.status, 0) << run.output;
}

// Each include runs upward, one floor or one second floor, written either way.
TEST_F(CheckLayersTest, AnUpwardIncludeFailsWrittenEitherWay) {
    // A breach inside one top folder names both second floors, with "." for files directly in it,
    // as in "engine/. -> engine/ui". A breach between top folders names only those, as in "engine
    // -> match".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#include <engine/ui/Text.h>\n", "engine/Log.h:1: engine/. -> engine/ui (engine/ui/Text.h)"},
        {"#include \"engine/ui/Text.h\"\n", "engine/Log.h:1: engine/. -> engine/ui (engine/ui/Text.h)"},
        {"#include <match/ball/BallManager.h>\n",
         "engine/Log.h:1: engine -> match (match/ball/BallManager.h)"},
    };
    Add("engine/ui/Text.h", "#pragma once\n");
    Add("match/ball/BallManager.h", "#pragma once\n");
    for (const auto& [include, line] : cases) {
        // Overwrites the same file on each pass, so only the include under test points upward.
        Add("engine/Log.h", include);
        testsupport::ProgramRun run = Check();
        EXPECT_EQ(run.status, 1) << include;
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
    // Log.h is made harmless first, so the failure below can only come from ui including
    // templates.
    Add("engine/Log.h", "#pragma once\n");
    Add("engine/ui/Text.h", "#include <engine/templates/Template.h>\n");
    Add("engine/templates/Template.h", "#pragma once\n");
    testsupport::ProgramRun run = Check();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("engine/ui/Text.h:1: engine/ui -> engine/templates"), std::string::npos)
        << run.output;
}

// The flow sees every floor of the match below it; nothing below sees the flow,
// and the floors under it keep their order among themselves.
TEST_F(CheckLayersTest, TheMatchFloorsIncludeOnlyDownward) {
    Add("match/situation/GameInfo.h", "#pragma once\n");
    Add("match/fielding/DPlayer.h", "#pragma once\n");
    Add("match/presentation/GameCamera.h", "#pragma once\n");
    Add("match/characters/Player.h", "#include \"match/situation/GameInfo.h\"\n");
    Add("match/flow/GameManager.h",
        "#include <match/characters/Player.h>\n#include "
        "\"match/fielding/DPlayer.h\"\n");
    // Proves the shared tree passes before any bad file is added, so each failure below is due to
    // its own case.
    testsupport::ProgramRun run = Check();
    EXPECT_EQ(run.status, 0) << run.output;
    struct Case {
        std::string file, include, line;
    };
    const std::vector<Case> cases = {
        {"match/skill/SkillManager.h", "#include <match/flow/GameManager.h>\n",
         "match/skill/SkillManager.h:1: match/skill -> match/flow "
         "(match/flow/GameManager.h)"},
        {"match/characters/Team.h", "#include \"match/presentation/GameCamera.h\"\n",
         "match/characters/Team.h:1: match/characters -> match/presentation "
         "(match/presentation/GameCamera.h)"},
        {"match/sim/Actor.h", "#include <match/fielding/DPlayer.h>\n",
         "match/sim/Actor.h:1: match/sim -> match/fielding "
         "(match/fielding/DPlayer.h)"},
    };
    for (const Case& c : cases) {
        Add(c.file, c.include);
        run = Check();
        EXPECT_EQ(run.status, 1) << c.include;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        // Neutralizes the file just tested; otherwise its breach would still be there in the next
        // case.
        Add(c.file, "#pragma once\n");
    }
}

TEST_F(CheckLayersTest, ASecondFloorFolderWithoutAFloorFails) {
    // The include itself points down to a file directly in engine, so the failure is about the
    // folder, which has been given no place in the order.
    Add("engine/sound/Mixer.h", "#include \"engine/Log.h\"\n");
    Add("engine/Log.h", "#pragma once\n");
    testsupport::ProgramRun run = Check();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("engine/sound/ has no floor"), std::string::npos) << run.output;
}

}  // namespace
