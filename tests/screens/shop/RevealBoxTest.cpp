/*
 * Drives the reveal boxes for unlocked cards, emblems and a higher account level, from the event
 * that asks for them to the close that ends it. Unlocks go in as server messages, while the
 * level-up test pushes its event directly. Both end up in the one queue of FuncEventManager, where
 * an event holds its place until its box is closed and the next can show. Most checks therefore
 * come in pairs: the box is gone, and the queue no longer plays. The last test needs no world and
 * looks only at how the level-up event copies its data.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/CardManager.h"
#include "model/ExpupDirectInfo.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "net/ItemMessages.h"
#include "screens/shop/items/OpenEmblemBoxUI.h"
#include "screens/shop/items/OpenPlayerCardBoxUI.h"
#include "screens/shop/items/OpenPlayerCardItemUI.h"
#include "screens/shop/items/TierupBoxUI.h"
#include "screens/shop/items/TierupEventData.h"
#include "tables/AccountLevelTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/StringTBL.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "tests/support/Pointer.h"
#include "ui/FuncEventManager.h"
#include "ui/PlayerSmallCard.h"

namespace {

// The unlock events as the lobby sends them, and the reveal boxes they queue; the device clock
// follows the game's clock, so the skip window runs with the steps.
class RevealBoxes : public itembox::ItemBoxTest {
  protected:
    RevealBoxes() {
        // Game seconds become ticks of a ten-millionth of a second on top of a fixed start day:
        // 2.5 s adds 25,000,000 ticks. The time is widened to double before the multiplication, so
        // the product is not rounded to float.
        engine::DeviceClock::SetSource([] {
            return engine::DateTime::FromOADate(46000.0) +
                   engine::TimeSpan{
                       static_cast<std::int64_t>(static_cast<double>(engine::Time::time()) * 1e7)};
        });
    }
    // The source is static and would outlive the fixture, so it is taken away for the tests after
    // this one.
    ~RevealBoxes() override { engine::DeviceClock::SetSource(nullptr); }

    // Cards and emblems share one message body, a list of ids; only the protocol type tells them
    // apart.
    void Unlock(PROTOCOL_TYPE type, std::vector<int> ids) {
        PacketWriter w;
        Net::ItemMessages::Unlock{std::move(ids)}.Write(w);
        SendEvent(type, w);
    }
    // Accepts null, so it can be polled before a box's main() has anything to return.
    static bool Shown(UIBase* box) { return box && box->isActive(); }
    // A null box, an unknown path and an object without a Text all read as an empty string, so a
    // comparison with real text fails instead of crashing.
    static std::string TextAt(UIBase* box, const char* path) {
        engine::Transform* t = box ? box->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    // Reads the child's own flag, not that of its parents. An unknown path also gives false, so a
    // false result alone does not prove that the child exists.
    static bool Active(UIBase* box, const char* path) {
        engine::Transform* t = box ? box->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
};

TEST_F(RevealBoxes, ThreeUnlockedCardsShowInOneBoxThatTheBackKeyCloses) {
    ASSERT_TRUE(LogIn());
    // Three ids in one message make one box with three items, unlike emblems, which get a box
    // each.
    Unlock(PROTOCOL_TYPE::E_PLAYER_UNLOCK, {101, 102, 103});
    ASSERT_TRUE(StepUntil([] { return Shown(OpenPlayerCardBoxUI::main()); }));
    OpenPlayerCardBoxUI* box = OpenPlayerCardBoxUI::main();
    ASSERT_EQ(box->items().size(), 3u);
    // The unlock has to reach the card model too, not only the box.
    for (int id : {101, 102, 103}) EXPECT_EQ(CardManager::Inst().Find(id)->openUnit.btOpen, 1) << id;
    EXPECT_EQ(TextAt(box, "Box/Title"), "New players have joined!");
    // Shuts does two things here: it closes the box, and it returns true to say that the key went
    // no further. Closing also ends the event, which is why the queue is idle afterwards.
    EXPECT_TRUE(box->Shuts()) << "the back key is taken";
    EXPECT_FALSE(Shown(box));
    EXPECT_FALSE(FuncEventManager::Inst().isPlaying());
}

// The box says "Touch to continue": a touch closes it wherever it lands, on a card too.
TEST_F(RevealBoxes, ATouchOnACardOnTheTitleOrOutsideTheBoxClosesTheCardReveal) {
    ASSERT_TRUE(LogIn());
    const auto centreOf = [](engine::Transform* t) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        return rt ? rt->worldRect().center() : engine::Vector2{};
    };
    // The points are functions because the card and the title exist, and have a place on screen,
    // only after the box of that round has opened.
    const std::vector<std::pair<const char*, std::function<engine::Vector2(OpenPlayerCardBoxUI*)>>> touches{
        {"the card",
         [&](OpenPlayerCardBoxUI* box) { return centreOf(box->items().front()->card()->transform()); }},
        {"the title",
         [&](OpenPlayerCardBoxUI* box) { return centreOf(box->transform()->Find("Box/Title")); }},
        {"outside the box",
         [](OpenPlayerCardBoxUI*) {
             return engine::Vector2{20.0f, 20.0f};
         }},
    };
    int card = 101;
    for (const auto& [where, at] : touches) {
        SCOPED_TRACE(where);
        // The id moves on each round, 101, 102, 103, so no round unlocks a card that an earlier
        // one already opened.
        Unlock(PROTOCOL_TYPE::E_PLAYER_UNLOCK, {card++});
        ASSERT_TRUE(StepUntil([] { return Shown(OpenPlayerCardBoxUI::main()); }));
        OpenPlayerCardBoxUI* box = OpenPlayerCardBoxUI::main();
        ASSERT_EQ(box->items().size(), 1u);
        ASSERT_NE(box->items().front()->card(), nullptr);
        // The tap goes in as a screen position and not as a call on the box, so whatever lies
        // under the point has to let the touch close it.
        testsupport::Pointer::Tap(at(box));
        EXPECT_FALSE(Shown(box));
        EXPECT_FALSE(FuncEventManager::Inst().isPlaying());
    }
}

TEST_F(RevealBoxes, TwoUnlockedEmblemsShowTwoBoxesAndATapSkipsOnlyWithinTwoAndAHalfSeconds) {
    ASSERT_TRUE(LogIn());
    Unlock(PROTOCOL_TYPE::E_EMBLEM_UNLOCK, {2001, 1001});
    ASSERT_TRUE(StepUntil([] { return Shown(OpenEmblemBoxUI::main()); }));
    OpenEmblemBoxUI* box = OpenEmblemBoxUI::main();
    ASSERT_TRUE(box->emData);
    EXPECT_EQ(box->emData->id, 2001);
    EXPECT_EQ(TextAt(box, "Condition"), "Given to every club");
    // The event being shown stays in the list until its box closes, so it counts along with the
    // one waiting.
    EXPECT_EQ(FuncEventManager::Inst().lstEvents.size(), 2u);
    // A Center emblem shows only the second decoration.
    EXPECT_FALSE(Active(box, "Eff/Back"));
    EXPECT_TRUE(Active(box, "Eff/Center"));
    EXPECT_FALSE(Active(box, "Eff/Deco"));
    EXPECT_TRUE(Active(box, "Step1"));
    // One second in is still inside the skip window, which runs on the device clock that the
    // fixture ties to the steps.
    Seconds(1.0);
    box->OnClickSkip();
    EXPECT_TRUE(box->isSimple()) << "a tap within 2.5 s skips to the still view";
    EXPECT_FALSE(box->Shuts()) << "the back key goes on to the panels behind";
    EXPECT_TRUE(Shown(box));
    // Skipping only changes the view. It takes this close to end the first event and let the
    // second emblem come up.
    box->OnClose();

    ASSERT_TRUE(StepUntil([] { return Shown(OpenEmblemBoxUI::main()); }));
    // The second emblem reuses the same box object, so the pointer from before still holds and its
    // data must have been replaced.
    EXPECT_EQ(box->emData->id, 1001);
    EXPECT_EQ(TextAt(box, "Condition"), "Given to every club");
    // The window starts anew with the second box: 2.6 s after it showed, the tap comes too late.
    // The still view of the first emblem must not have carried over either.
    Seconds(2.6);
    box->OnClickSkip();
    EXPECT_FALSE(box->isSimple()) << "after 2.5 s a tap does not skip";
    box->OnClose();
    EXPECT_FALSE(FuncEventManager::Inst().isPlaying());
}

TEST_F(RevealBoxes, EveryShippedEmblemHasItsConditionTextAndItsImage) {
    // Walks the real emblem rows of all three types, so a new row without a condition string or an
    // image fails here, with its id in the trace.
    for (const EmblemType type : {EmblemType::Back, EmblemType::Center, EmblemType::Deco})
        for (const EmblemData* row : EmblemTBL::GetEmblemList(type)) {
            SCOPED_TRACE(row->id);
            EXPECT_NE(StringTBL::Inst().lstString.GetData(row->conditionString), nullptr);
            EXPECT_TRUE(OpenEmblemBoxUI::GetTexture(*row));
        }
}

TEST_F(RevealBoxes, ACardUnlockDuringABoxOpeningWaitsForTheBoxToClose) {
    ASSERT_TRUE(LogIn());
    bool finished = false;
    ItemManager::Inst().UpdateExecItemOpen(*items->GrantBox(userKey, itembox::kGoldBox),
                                           [&] { finished = true; });
    ASSERT_TRUE(StepUntil([] { return ItemOpenUI::main() && ItemOpenUI::main()->isActive(); }));
    Unlock(PROTOCOL_TYPE::E_PLAYER_UNLOCK, {104});
    // The box opening is itself an event in the queue. The card unlock lands behind it as the
    // second entry and stays unseen while the first one plays.
    ASSERT_TRUE(StepUntil([] { return FuncEventManager::Inst().lstEvents.size() == 2; }));
    EXPECT_FALSE(Shown(OpenPlayerCardBoxUI::main()));
    // The condition also does the tapping: on each poll it moves the panel on, except in the open
    // state, which is left to run by itself. It ends when the completion callback has set the
    // flag.
    ASSERT_TRUE(StepUntil([&] {
        ItemOpenUI* panel = ItemOpenUI::main();
        if (panel->isActive() && panel->itemOpenState != ItemOpenUI::ItemOpenState::open) panel->Next();
        return finished;
    }));
    EXPECT_TRUE(Shown(OpenPlayerCardBoxUI::main())) << "the card reveal follows the closed box";
}

TEST_F(RevealBoxes, TheTierUpBoxShowsTheNewLevelTheGainAndTheBarOfTheLevel) {
    ASSERT_TRUE(LogIn());
    const int maxLevel = AccountLevelTBL::GetMaxLevel();
    ASSERT_GT(maxLevel, 2);
    const int level = 2;
    int levelStart = 0;
    // Adds up what the levels below the target need, here just level 1, to get the total at which
    // level 2 begins.
    for (int l = 1; l < level; ++l) levelStart += AccountLevelTBL::GetMaxExp(l);
    // The account total is set as well as the event, 40 past the start of level 2, which is the
    // amount the bar is expected to show.
    UserInfo::Inst().accountExp(levelStart + 40);
    ASSERT_EQ(AccountLevelTBL::GetRemainExp(UserInfo::Inst().accountExp()), 40);
    auto event = std::make_shared<TierupEventData>();
    event->prevUserLevel = 1;
    event->currUserLevel = level;
    // The two totals lie on either side of the level's start, 110 before it and 40 after it. The
    // gain is therefore 150, while the bar counts only the 40 earned within the new level.
    event->prevUserExp = levelStart - 110;
    event->currUserExp = levelStart + 40;
    FuncEventManager::Inst().PushEvent(event);
    // No steps are run after the push: with nothing else queued, the box must be up as soon as
    // PushEvent returns.
    TierupBoxUI* box = TierupBoxUI::main();
    ASSERT_TRUE(Shown(box));
    EXPECT_EQ(TextAt(box, "Box/Badge/Level"), std::to_string(level));
    EXPECT_EQ(TextAt(box, "Box/Gain"), "+150 EXP");
    EXPECT_EQ(TextAt(box, "Box/Bar/Value"), fmt::format("40/{0}", AccountLevelTBL::GetMaxExp(level)));
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(FuncEventManager::Inst().isPlaying());

    // At the top level the bar is full and the value reads MAX.
    event = std::make_shared<TierupEventData>();
    // Only the level is set, and the account still holds its level 2 total, so the full bar and
    // the MAX text have to follow from the level in the event.
    event->currUserLevel = maxLevel;
    FuncEventManager::Inst().PushEvent(event);
    auto* bar = box->transform()->Find("Box/Bar")->gameObject()->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->maxValue(), 1.0f);
    EXPECT_EQ(TextAt(box, "Box/Bar/Value"), "MAX");
    box->OnClose();
}

TEST(TierupEventDataSet, CopiesTheCardAndTheAccountOfALevelUpAndNothingOfAnythingElse) {
    auto info = std::make_shared<ExpupDirectInfo>();
    info->prevBase = std::make_shared<PlayerBase>(101);
    info->currBase = std::make_shared<PlayerBase>(101);
    info->prevUserExp = 90;
    info->currUserExp = 240;
    info->prevUserLevel = 1;
    info->currUserLevel = 2;
    TierupEventData event;
    // The cast passes the info as a plain event, so Set has to find out for itself what it was
    // given.
    event.Set(static_cast<const IEventAction*>(info.get()));
    // Comparing shared pointers compares addresses: the event must share the card objects and not
    // clone them.
    EXPECT_EQ(event.prevBase, info->prevBase);
    EXPECT_EQ(event.currBase, info->currBase);
    EXPECT_EQ(std::tie(event.prevUserExp, event.currUserExp, event.prevUserLevel, event.currUserLevel),
              std::make_tuple(90, 240, 1, 2));

    TierupEventData other;
    other.currUserLevel = 7;
    // The 7 must not come across, since the source is another level-up event and not experience
    // info. The null call after it must leave the earlier values alone too.
    event.Set(static_cast<const IEventAction*>(&other));
    event.Set(static_cast<const ExpupDirectInfo*>(nullptr));
    EXPECT_EQ(event.currUserLevel, 2) << "a tier-up event and none copy nothing";
}

}  // namespace
