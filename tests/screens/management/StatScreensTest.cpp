#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/skill/SkillData.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillListTBL.h"
#include "model/PlayerBatterStatTBL.h"
#include "model/UserInfo.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/management/PlayerDetailSkillGroupUI.h"
#include "screens/management/PlayerDetailSkillItemUI.h"
#include "screens/management/PlayerDetailStatusGroupUI.h"
#include "screens/management/StatDetailBallInfoBoxUI.h"
#include "screens/management/StatDetailBallInfoItemUI.h"
#include "screens/management/StatDetailBatterGroupUI.h"
#include "screens/management/StatDetailBoxUI.h"
#include "screens/management/StatDetailItemUI.h"
#include "screens/management/StatDetailPitcherGroupUI.h"
#include "screens/management/StatDetailPopupUI.h"
#include "tables/AppString.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/PlayerPitchInfoTBL.h"
#include "tables/PlayerPitcherStatTBL.h"
#include "tables/PlayerSkillGroupTBL.h"
#include "tables/StatColorTBL.h"
#include "tables/StringTBL.h"
#include "tables/TableAdapter.h"
#include "tests/screens/management/LineupFixture.h"
#include "ui/BatterStateGroupUI.h"
#include "ui/ContentsColorTBL.h"
#include "ui/DetailBallStatTooltipUI.h"
#include "ui/DetailBatterMainGroupUI.h"
#include "ui/DetailBatterSubGroupUI.h"
#include "ui/DetailPitcherMainGroupUI.h"
#include "ui/MainUI.h"
#include "ui/PitcherStateGroupUI.h"
#include "ui/PlayerDetailRectItemUI.h"
#include "ui/PlayerDetailSliderItemUI.h"
#include "ui/PlayerDetailStatusItemUI.h"
#include "ui/ToolTipUI.h"

namespace {

// Batter 1 and pitcher 1001, each at level 1 of 2 with 10 tokens to the next level; the batter's
// level-up costs 100 gold, the pitcher's 100,000. At level 2 the batter gains contact up and in
// and speed, the pitcher gains on his four-seamer and adds a curve. Pitch names differ by
// language, so a name in the wrong column shows.
class StatScreensTest : public LineupFixture {
  protected:
    void SetUp() override {
        LoadPlayers(1, 1);
        Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel",
                             "1,1,p1,10,0,100,0,0,0,0,0,0\n1,2,p1,0,0,0,0,0,0,0,0,0\n"
                             "1001,1,p,10,0,100000,0,0,0,0,0,0\n1001,2,p,0,0,0,0,0,0,0,0,0\n");
        Load<PlayerBatterStatTBL>("TBL/KQ/PlayerBatterStat",
                                  "1,1,p1,57,50,60,54,48,52,70,65,40,40,61,55,70,66,72,68,80,5,3\n"
                                  "1,2,p1,59,50,62,54,48,52,70,65,40,40,64,55,70,66,72,68,80,5,3\n");
        Load<PlayerPitcherStatTBL>("TBL/KQ/PlayerPitcherStat",
                                   "1001,1,p,42,81,77,70,60,79,73,86,4,10,6,2,3,5\n"
                                   "1001,2,p,44,81,77,70,60,79,73,86,4,10,6,2,3,5\n");
        Load<PlayerDefinePitchTBL>(
            "TBL/KQ/PlayerDefinePitch",
            "1101,Four-seam fastball "
            "Right/"
            "Over,30001,30101,1,1,1,1,0,0,0,0,-0.254,-0.163,0.483,0.376,0.8,-27.8,Ball_4FB,62.2,1.00\n1107,"
            "Curveball "
            "Right/"
            "Over,30007,30107,2,1,1,7,4,2,3,4,0.279,0.188,-0.381,-0.244,0.8,143.7,Ball_CRV,233.7,1.10\n");
        Load<PlayerPitchInfoTBL>("TBL/KQ/PlayerPitchInfo",
                                 "1001,1,p,1101,80,88,150,66\n1001,2,p,1101,82,90,155,66\n"
                                 "1001,2,p,1107,70,75,120,80\n");
        Load<StatColorTBL>("TBL/KQ/StatColor", "0,49,255,0,0,1,A\n50,79,255,255,0,2,B\n80,999,0,255,0,3,C\n");
        Load<StringTBL>(
            "TBL/Machanism/String",
            "30101,포심,Four-seam,,Four-seam,Four-seam\n30107,커브,Curve,,Curve,Curve\n"
            "901064,+{0},+{0},,+{0},+{0}\n901140,mph,mph,,mph,mph\n"
            "901141,km/h,km/h,,km/h,km/h\n901103,mph,mph,,mph,mph\n901101,{0} {2} {1},{0} {2} {1},,,\n");
        engine::Resources::AddText("AppStringTBL", "");
        AppString::Initialize();
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
        BuildCards();
        for (int id : {1, 1001}) Card(id)->totalToken = 10;
        UserInfo::Inst().SetMoney(MoneyType::Gold, 1000);
        // The tables of this league stand for the shared data: the panels must not load the app's.
        AppData::SetIsValid(true);
        MainUI::SettingUI();
    }
    void TearDown() override {
        MainUI::RemoveUI(UI::PlayerDetailPopupUI);
        MainUI::RemoveUI(UI::StatDetailPopUI);
        UserInfo::Inst().SetMoney(MoneyType::Gold, 0);
        GameSetting::UpdateSetting(SettingType::IsMph, false, false);
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::KOR));
        AppString::Destroy();
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(PlayerLevelTBL::Inst()), &AsITable(PlayerBatterStatTBL::Inst()),
                 &AsITable(PlayerPitcherStatTBL::Inst()), &AsITable(PlayerDefinePitchTBL::Inst()),
                 &AsITable(PlayerPitchInfoTBL::Inst()), &AsITable(StatColorTBL::Inst()),
                 &AsITable(StringTBL::Inst()), &AsITable(DefaultCommonTBL::Inst())})
            table->Destroy();
        AppData::SetIsValid(false);
        LineupFixture::TearDown();
    }
    template <typename Table>
    static void Load(const char* asset, const std::string& rows) {
        engine::Resources::AddText(asset, rows);
        ASSERT_TRUE(Table::Inst().Initialize()) << asset;
    }
    static PlayerDetailStatusGroupUI* Status(int id) {
        PlayerDetailPopupUI* popup = PlayerDetailPopupUI::Open(Card(id));
        return popup ? popup->statusGroupUI.get() : nullptr;
    }
    // The active rows of a pooled parent, in order.
    template <typename Row>
    static std::vector<Row*> Rows(engine::GameObject* parent) {
        std::vector<Row*> rows;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
            if (auto* row = child->GetComponent<Row>(); row && child->activeSelf()) rows.push_back(row);
        }
        return rows;
    }
    static std::string Text(const engine::Handle<engine::Text>& label) { return label->text(); }
};

// A batter's corners are the means of the pitch kind's and the corner's stats, rounded away from
// zero, coloured by the stat colour table, with the next level's gain while the tokens are there.
TEST_F(StatScreensTest, TheBatterBlockShowsTheCornersAndSlidersOfAKnownCard) {
    PlayerDetailStatusGroupUI* status = Status(1);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->batterGroupUI->isActive());
    EXPECT_FALSE(status->pitcherGroupUI->isActive());
    DetailBatterMainGroupUI* main = status->batterGroupUI->mainGroupUI.get();
    ASSERT_EQ(main->fastBallItems.size(), 4u);
    struct Corner {
        PlayerDetailRectItemUI* item;
        const char* value;
        const char* gain;
    };
    for (const Corner& c : {Corner{main->fastBallItems[0].get(), "59", "+2"},    // (57 + 60) / 2 = 58.5
                            Corner{main->fastBallItems[3].get(), "53", "+1"},    // (57 + 48) / 2 = 52.5
                            Corner{main->breakBallItems[0].get(), "55", "+1"},   // (50 + 60) / 2
                            Corner{main->breakBallItems[1].get(), "52", ""}}) {  // (50 + 54) / 2
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Text(c.item->label_Value), c.value);
        EXPECT_EQ(Text(c.item->label_Levelup), c.gain);
        EXPECT_EQ(c.item->label_Levelup->gameObject()->activeSelf(), *c.gain != 0);
        EXPECT_EQ(c.item->img_StatBar->color(), engine::Color(1, 1, 0, 1));
    }

    // Speed is the mean of running speed and base-running sense; its next level shows as a layer.
    PlayerDetailSliderItemUI* speed = nullptr;
    for (const auto& item : status->batterGroupUI->subGroupUI->items)
        if (item->type == PlayerDetailSliderItemUI::DetailStatItemType::Speed) speed = item.get();
    ASSERT_NE(speed, nullptr);
    const int value =
        (Card(1)->GetStat(PlayerDetailStat::R_Speed) + Card(1)->GetStat(PlayerStat::R_Sense)) / 2;
    EXPECT_FLOAT_EQ(speed->slider->value(), static_cast<float>(value));
    EXPECT_FLOAT_EQ(speed->slider->maxValue(), 100.0f);
    EXPECT_GT(speed->levelupResult, 0);
    EXPECT_FLOAT_EQ(speed->img_Levelup->fillAmount(),
                    static_cast<float>(value + speed->levelupResult) / 100.0f);

    // A corner's tooltip is made when first shown; another card's values make it anew.
    PlayerDetailRectItemUI* corner = main->fastBallItems[0].get();
    corner->OnShowToolTip();
    ASSERT_NE(corner->uiTooltip.get(), nullptr);

    // Without the tokens nothing of the next level shows.
    Card(1)->totalToken = 9;
    status = Status(1);
    EXPECT_EQ(corner->uiTooltip.get(), nullptr);
    EXPECT_EQ(main->fastBallItems[0]->label_Levelup->gameObject()->activeSelf(), false);
    EXPECT_EQ(speed->levelupResult, 0);
    EXPECT_FLOAT_EQ(speed->img_Levelup->fillAmount(), 0.0f);
}

// The next level's pitches are listed: the four-seamer with its next values as a second layer,
// the curve it adds marked new. Names come from the current language, not the first column.
TEST_F(StatScreensTest, APitchersRowsListTheNextLevelsPitchesInTheCurrentLanguage) {
    PlayerDetailStatusGroupUI* status = Status(1001);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->pitcherGroupUI->isActive());
    EXPECT_FALSE(status->batterGroupUI->isActive());
    DetailPitcherMainGroupUI* main = status->pitcherGroupUI->mainGroupUI.get();
    auto fast = Rows<PlayerDetailStatusItemUI>(main->fastRoot.get());
    auto breaking = Rows<PlayerDetailStatusItemUI>(main->breakRoot.get());
    ASSERT_EQ(fast.size(), 1u);
    ASSERT_EQ(breaking.size(), 1u);
    EXPECT_EQ(Text(fast[0]->label_Ball), "Four-seam");
    EXPECT_FLOAT_EQ(fast[0]->img_Left->fillAmount(), 80 / 100.0f * 0.216f + 0.145f);
    EXPECT_FLOAT_EQ(fast[0]->img_levelupLeft->fillAmount(), 82 / 100.0f * 0.216f + 0.145f);
    EXPECT_FALSE(fast[0]->levelupGroup->activeSelf());
    EXPECT_EQ(Text(breaking[0]->label_Ball), "Curve");
    EXPECT_TRUE(breaking[0]->levelupGroup->activeSelf());
    EXPECT_EQ(breaking[0]->label_Ball->color(), ContentsColorTBL::GetColor(303));
    EXPECT_EQ(main->FindItem(1101), fast[0]);
    EXPECT_EQ(main->FindItem(1107), nullptr);
    for (auto [stat, fill] : {std::pair{0, 0.145f}, {50, 0.253f}, {100, 0.361f}})
        EXPECT_NEAR(PlayerDetailStatusItemUI::GetCalcu(stat), fill, 1e-6f);

    // The tooltip's velocity and its gain follow the mph setting; the control gain does not.
    GameSetting::UpdateSetting(SettingType::IsMph, true, false);
    status = Status(1001);
    fast = Rows<PlayerDetailStatusItemUI>(main->fastRoot.get());
    ASSERT_EQ(fast.size(), 1u);
    ASSERT_NE(fast[0]->uiToolTip.get(), nullptr);
    auto* tip = fast[0]->uiToolTip->gameObject()->GetComponentInChildren<DetailBallStatTooltipUI>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Text(tip->label_Velocity), "93 mph +3");
}

// Statistic boxes ask only for the tokens; the pitch table asks for the money and items too.
// The batter can level up: his first slot's skill is followed by the one replacing it (Next) and
// the second slot by the skill the next level adds (New); the pitcher cannot pay, so only his own.
TEST_F(StatScreensTest, TheSkillGroupFollowsTheCardsSkillsWithTheNextLevelsWhenItsLevelUpIsAtHand) {
    Load<PlayerSkillGroupTBL>("TBL/KQ/PlayerSkillGroup",
                              "1,s,1,5011,0,0,0,0,0,0,0,0,0\n1,s,2,5012,5021,0,0,0,0,0,0,0,0\n"
                              "1001,s,1,5011,0,0,0,0,0,0,0,0,0\n1001,s,2,5012,0,0,0,0,0,0,0,0,0\n");
    Load<SkillListTBL>(
        "TBL/KQ/SkillList",
        "5011,941000,941000,1,1,6,1,SKILL_5011,941001,1\n5012,941010,941010,1,2,5,2,SKILL_5012,941011,1\n"
        "5021,941020,941020,1,1,6,1,SKILL_5021,941021,1\n");
    struct Unload {
        ~Unload() {
            PlayerSkillGroupTBL::Inst().Destroy();
            SkillListTBL::Inst().Destroy();
            SkillDataManager::Inst().Destroy();
        }
    } unload;
    struct Shown {
        int skill;
        bool isNew, isNext;
    };
    auto shown = [](int id) {
        std::vector<Shown> list;
        PlayerDetailPopupUI* popup = PlayerDetailPopupUI::Open(Card(id));
        if (!popup || !popup->skillGroupUI) return list;
        for (const auto& item : popup->skillGroupUI->lstItem)
            list.push_back({item->skillData ? item->skillData->TID : 0, item->go_New->activeSelf(),
                            item->go_Next->activeSelf()});
        return list;
    };
    const std::vector<Shown> batter = shown(1);
    ASSERT_EQ(batter.size(), 3u);
    EXPECT_EQ(batter[0].skill, 5011);
    EXPECT_FALSE(batter[0].isNew || batter[0].isNext);
    EXPECT_EQ(batter[1].skill, 5012);
    EXPECT_TRUE(batter[1].isNext && !batter[1].isNew) << "replaces the skill above it";
    EXPECT_EQ(batter[2].skill, 5021);
    EXPECT_TRUE(batter[2].isNew && !batter[2].isNext) << "comes into an empty slot";
    const std::vector<Shown> pitcher = shown(1001);
    ASSERT_EQ(pitcher.size(), 1u);
    EXPECT_EQ(pitcher[0].skill, 5011);
    EXPECT_FALSE(pitcher[0].isNew || pitcher[0].isNext);
}

TEST_F(StatScreensTest, TheStatDetailPopupShowsEachGainWhenItsLevelUpIsAtHand) {
    StatDetailPopupUI* popup = StatDetailPopupUI::Open(Card(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->batterGroupUI->isActive());
    EXPECT_FALSE(popup->pitcherGroupUI->isActive());
    auto box = [](const std::vector<engine::Handle<StatDetailBoxUI>>& boxes, StatDetailBoxUI::StatType type) {
        for (const auto& b : boxes)
            if (b->statType == type) return b.get();
        return static_cast<StatDetailBoxUI*>(nullptr);
    };
    StatDetailBoxUI* speed = box(popup->batterGroupUI->boxUIs, StatDetailBoxUI::StatType::Speed);
    ASSERT_NE(speed, nullptr);
    auto rows = Rows<StatDetailItemUI>(speed->root.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->label_Value), "61");
    EXPECT_EQ(Text(rows[0]->label_LevelupVal), "+3");
    EXPECT_FLOAT_EQ(rows[0]->slider_Levelup->value(), 64.0f);
    EXPECT_EQ(Text(rows[1]->label_LevelupVal), "");

    // The pitcher cannot pay for his level-up: the boxes' gains show, the pitches' do not.
    popup = StatDetailPopupUI::Open(Card(1001));
    EXPECT_TRUE(popup->pitcherGroupUI->isActive());
    speed = box(popup->pitcherGroupUI->boxUIs, StatDetailBoxUI::StatType::Speed);
    rows = Rows<StatDetailItemUI>(speed->root.get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->label_LevelupVal), "+2");
    StatDetailBallInfoBoxUI* pitches = popup->pitcherGroupUI->ballInfoBoxUI.get();
    auto pitchRows = Rows<StatDetailBallInfoItemUI>(pitches->root.get());
    ASSERT_EQ(pitchRows.size(), 1u);
    EXPECT_EQ(Text(pitchRows[0]->label_Name), "Four-seam");
    EXPECT_FALSE(pitchRows[0]->label_Controlup->gameObject()->activeSelf());

    // With the money, the gains and the added curve show; speeds in mph, the control gain as is.
    UserInfo::Inst().SetMoney(MoneyType::Gold, 200000);
    GameSetting::UpdateSetting(SettingType::IsMph, true, false);
    popup = StatDetailPopupUI::Open(Card(1001));
    pitchRows = Rows<StatDetailBallInfoItemUI>(pitches->root.get());
    ASSERT_EQ(pitchRows.size(), 2u);
    EXPECT_EQ(Text(pitchRows[0]->label_Velocity), "93");
    EXPECT_EQ(Text(pitchRows[0]->label_Velocityup), "+3");
    EXPECT_EQ(Text(pitchRows[0]->label_Controlup), "+2");
    EXPECT_EQ(Text(pitchRows[0]->label_Unit), "mph");
    EXPECT_EQ(Text(pitchRows[1]->label_Name), "Curve");
    EXPECT_FALSE(pitchRows[1]->label_Controlup->gameObject()->activeSelf());
    EXPECT_EQ(pitchRows[1]->label_Name->color(), ContentsColorTBL::GetColor(303));
    EXPECT_EQ(pitches->FindItem(1107), nullptr);
}

// At the top level the current pitches are listed, none new and without second layers; the last
// pitch the card has points its tooltip up-left, the others up-right. Nothing shows a gain.
TEST_F(StatScreensTest, AtTheTopLevelOnlyTheCurrentValuesShow) {
    Card(1001)->SetLevel(2);
    PlayerDetailStatusGroupUI* status = Status(1001);
    ASSERT_NE(status, nullptr);
    DetailPitcherMainGroupUI* main = status->pitcherGroupUI->mainGroupUI.get();
    auto fast = Rows<PlayerDetailStatusItemUI>(main->fastRoot.get());
    auto breaking = Rows<PlayerDetailStatusItemUI>(main->breakRoot.get());
    ASSERT_EQ(fast.size(), 1u);
    ASSERT_EQ(breaking.size(), 1u);
    for (PlayerDetailStatusItemUI* row : {fast[0], breaking[0]}) {
        EXPECT_FALSE(row->levelupGroup->activeSelf());
        EXPECT_FLOAT_EQ(row->img_levelupLeft->fillAmount(), 0.0f);
        ASSERT_NE(row->uiToolTip.get(), nullptr);
    }
    EXPECT_EQ(fast[0]->uiToolTip->align, ToolTipUI::AlignType::UpRight);
    EXPECT_EQ(breaking[0]->uiToolTip->align, ToolTipUI::AlignType::UpLeft);
    EXPECT_EQ(main->lstItem.size(), 2u);

    UserInfo::Inst().SetMoney(MoneyType::Gold, 200000);
    StatDetailPopupUI* popup = StatDetailPopupUI::Open(Card(1001));
    ASSERT_NE(popup, nullptr);
    for (const auto& box : popup->pitcherGroupUI->boxUIs)
        for (StatDetailItemUI* row : Rows<StatDetailItemUI>(box->root.get())) {
            EXPECT_EQ(Text(row->label_LevelupVal), "");
            EXPECT_FLOAT_EQ(row->slider_Levelup->value(), 0.0f);
        }
    auto pitchRows = Rows<StatDetailBallInfoItemUI>(popup->pitcherGroupUI->ballInfoBoxUI->root.get());
    ASSERT_EQ(pitchRows.size(), 2u);
    for (StatDetailBallInfoItemUI* row : pitchRows)
        EXPECT_FALSE(row->label_Controlup->gameObject()->activeSelf());
}

}  // namespace
