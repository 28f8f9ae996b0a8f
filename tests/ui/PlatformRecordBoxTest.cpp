/*
 * Opens the box that shows an account's record and checks its texts, its flag and what each button
 * reports. The setup replaces the table rows and registers a small flag atlas, so that lookups by
 * nation, experience and points have known results. A record goes in through Open or Apply and is
 * read back from the object tree; taps come out through three callbacks that the fixture counts.
 * Closing the box also drops its record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tables/AccountLevelTBL.h"
#include "tables/CountryTBL.h"
#include "tables/LeagueTBL.h"
#include "tests/ui/UiFixture.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/UIManager.h"

namespace {

using testsupport::Pointer;

class PlatformRecordBoxTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The record's nation 2 selects the second row, whose last field names the flag sprite in
        // the atlas below.
        CountryTBL::Inst().lstData = {{1, 900200, "NATION_KOR"}, {2, 900201, "NATION_USA"}};
        // The record's experience of 150 is past the first row's 100 and within the 200 of the
        // second.
        AccountLevelTBL::Inst().lstData = {{1, "", 100}, {2, "", 200}, {3, "", 0}};
        LeagueData bronze, silver;
        bronze.nameString = 915002;
        bronze.minPoint = 1000;
        bronze.maxPoint = 1499;
        silver.nameString = 915003;
        silver.minPoint = 1500;
        silver.maxPoint = 1999;
        // The two ranges adjoin without overlapping, 1499 then 1500, so 1620 points belong to the
        // second league and anything below 1000 to none.
        LeagueTBL::Inst().lstData = {bronze, silver};
        // The atlas has no texture: the tests compare sprite names and never look at pixels.
        auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Nation", nullptr);
        atlas->AddSprite("NATION_KOR", engine::Rect(0, 0, 48, 32));
        atlas->AddSprite("NATION_USA", engine::Rect(48, 0, 48, 32));
        engine::SpriteAtlas::Register(atlas);

        record.UID = "g-2291";
        record.userName = "Harbor Hawks";
        record.userKey = 480213;
        record.nation = 2;
        record.userExp = 150;
        record.division = 3;
        record.leaguePoint = 1620;
    }
    // Takes a path below the box's frame, such as "Header/UserName", and expects a text component
    // there.
    static std::string TextOf(const char* path) {
        return Object((std::string("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/") + path).c_str())
            ->GetComponent<engine::Text>()
            ->text();
    }
    static std::string Flag() {
        const auto& sprite = Object("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/Header/Nation")
                                 ->GetComponent<engine::Image>()
                                 ->sprite();
        // An image without a sprite reads as an empty name, so a missing flag fails as a mismatch.
        return sprite ? sprite->name : "";
    }
    // Opens the box with every callback counted.
    PlatformRecordBoxUI* OpenCounted() {
        PlatformRecordBoxUI* box = PlatformRecordBoxUI::Open(record);
        if (!box) return nullptr;
        // The callbacks are set after Open, so the counters only see what happens once the box is
        // up.
        box->onClickCancel = [this] { ++cancels; };
        box->onClickConnect = [this] { ++connects; };
        box->onClickAccountPopup = [this](int key, std::uint8_t division) { account = {key, division}; };
        Frames(1);
        return box;
    }
    TeamCreate::ConnectInfo record;
    int cancels = 0;
    int connects = 0;
    // Stays empty until the account callback runs, which tells "not called" apart from a call with
    // zeros.
    std::optional<std::pair<int, int>> account;
};

TEST_F(PlatformRecordBoxTest, OpenShowsTheAccountAndItsGame) {
    PlatformRecordBoxUI* box = OpenCounted();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(TextOf("Header/UserName"), "Harbor Hawks");
    // The number shown as the user's ID is userKey; the text UID is kept in the record but not
    // shown here.
    EXPECT_EQ(TextOf("Header/UserID"), "480213");
    EXPECT_EQ(Flag(), "NATION_USA");
    EXPECT_EQ(TextOf("Tier/Value"), "2");
    EXPECT_EQ(TextOf("League/Value"), Manage::Utility::GetString(915003));
    // Points are written without a thousands separator, unlike the money in the lobby's top bar.
    EXPECT_EQ(TextOf("Point/Value"), "1620");
    EXPECT_EQ(TextOf("Tier/Title"), Manage::Utility::GetString(960012));
    EXPECT_EQ(TextOf("Buttons/Connect/Text"), Manage::Utility::GetString(960016));
    ASSERT_TRUE(box->connectInfo().has_value());
    EXPECT_EQ(box->connectInfo()->UID, "g-2291");
}

TEST_F(PlatformRecordBoxTest, AnUnknownNationAndPointsOutsideEveryLeagueKeepWhatWasShown) {
    PlatformRecordBoxUI* box = OpenCounted();
    TeamCreate::ConnectInfo other = record;
    other.userName = "Ridge Owls";
    // Nation 77 has no row and 40 points lie below the lowest league's 1000. Flag and league name
    // therefore stay as the first record left them, while the name and the points are still
    // updated.
    other.nation = 77;
    other.leaguePoint = 40;
    box->Apply(other);
    EXPECT_EQ(TextOf("Header/UserName"), "Ridge Owls");
    EXPECT_EQ(Flag(), "NATION_USA");
    EXPECT_EQ(TextOf("League/Value"), Manage::Utility::GetString(915003));
    EXPECT_EQ(TextOf("Point/Value"), "40");
}

TEST_F(PlatformRecordBoxTest, CancelKeepsTheBoxTheCloseButtonCancelsAndCloses) {
    PlatformRecordBoxUI* box = OpenCounted();
    Pointer::Tap("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/Buttons/Cancel");
    // The Cancel button only reports; whether the box closes is left to its owner.
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(box->isActive());
    Pointer::Tap("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/Buttons/Connect");
    EXPECT_EQ(connects, 1);
    Pointer::Tap("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/Header/Close");
    // The close button runs the same cancel callback, taking the count to 2, and then closes the
    // box and drops the record.
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(box->isActive());
    EXPECT_FALSE(box->connectInfo().has_value());
    // Called directly because a closed box has no button to tap; without a record the account
    // callback is not run.
    box->OnClickAccoutPopup();
    EXPECT_FALSE(account.has_value());
}

TEST_F(PlatformRecordBoxTest, TheBackKeyClosesLikeTheCloseButtonAndIsConsumed) {
    PlatformRecordBoxUI* box = OpenCounted();
    ASSERT_NE(UIManager::uiMainMgr(), nullptr);
    // Asks the manager directly, without a key press; the true result says that a panel took the
    // request.
    EXPECT_TRUE(UIManager::uiMainMgr()->Shuts());
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(box->isActive());
}

TEST_F(PlatformRecordBoxTest, DetailsPassTheUserKeyAndTheDivisionBelow) {
    OpenCounted();
    Pointer::Tap("MainUI/Root_Overlay/Depth0910/PlatformRecordBoxUI/Box/Buttons/Detail");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->first, 480213);
    // The record's division is 3 and the callback receives 2, one below it, while the user key
    // passes through unchanged.
    EXPECT_EQ(account->second, 2);
}

}  // namespace
