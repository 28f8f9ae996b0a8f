/*
 * Checks that a WalkDriver can put a picture from a neighbouring folder on its own index page,
 * found by the step's title and not by its number. The tests fill a temporary folder through
 * OtherWalk, call ShowAlso and then read back the index.html that WriteIndex leaves there.
 * ShowAlso has to come before WriteIndex, because the written page is what gets searched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/World.h"
#include "tools/walkthrough-driver.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The second client's pictures, numbered its own way, under the walk's "peer" folder.
void OtherWalk(const fs::path& out) {
    fs::create_directories(out / "peer");
    // After the number, a file name is the step's title in lower case with dashes: "League match:
    // the promotion panel closed" finds the 61 file. The two names share a long beginning, so a
    // loose match would bring in the 60 file as well.
    for (const char* file : {"60-league-match-the-promotion-into-the-next-league.png",
                             "61-league-match-the-promotion-panel-closed.png"})
        std::ofstream(out / "peer" / file) << "png";
}

TEST(WalkDriver, TheIndexShowsAnotherWalksPictureOfAStepUnderItsCaption) {
    testsupport::TempDataDir out;
    OtherWalk(out.path());
    WalkDriver walk(out.path());
    EXPECT_TRUE(
        walk.ShowAlso("peer", "League match: the promotion panel closed", "closed, by the other", ""));
    ASSERT_TRUE(walk.WriteIndex("A walk"));
    const std::string index = Read(out.path() / "index.html");
    EXPECT_NE(index.find("<img src=\"peer/61-league-match-the-promotion-panel-closed.png\""),
              std::string::npos)
        << index;
    EXPECT_NE(index.find("<figcaption>closed, by the other</figcaption>"), std::string::npos) << index;
    EXPECT_EQ(index.find("60-league-match"), std::string::npos) << "only the step asked for";
}

TEST(WalkDriver, AStepTheOtherWalkDidNotDrawShowsNothing) {
    testsupport::TempDataDir out;
    OtherWalk(out.path());
    WalkDriver walk(out.path());
    const struct {
        const char* folder;
        const char* step;
    } cases[] = {
        {"peer", "League match: the box opening"},
        // The end of another step's name is not that step.
        {"peer", "The promotion panel closed"},
        {"nobody", "League match: the promotion panel closed"},
    };
    // The three cases are a step with no file, the mere tail of a file's name, and a folder that
    // does not exist.
    for (const auto& c : cases) EXPECT_FALSE(walk.ShowAlso(c.folder, c.step, "shown", "")) << c.step;
    ASSERT_TRUE(walk.WriteIndex("A walk"));
    EXPECT_EQ(Read(out.path() / "index.html").find("shown"), std::string::npos);
    // With true as its second argument the driver refuses even a picture that is there; the first
    // test shows the same folder and step succeeding without it.
    WalkDriver listing(out.path(), true);
    EXPECT_FALSE(listing.ShowAlso("peer", "League match: the promotion panel closed", "shown", ""));
}

}  // namespace
