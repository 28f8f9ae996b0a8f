// ui-render: draws a template (or the screen made from it) to a PNG, so a person can look at a
// screen without a window system.
//   ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]
// NAME is the template's asset name under the content folder, or "lobby-shell": the app's UI root
// with the lobby's top and bottom bars for a sample account and a two-button message box open;
// "tooltip": an ability icon with tooltips on four of its sides; "list": a recycling list of 40
// rows over six items, scrolled down to row 12; "card": four small cards of built-in players
// (one of each kind, a pitcher among them) in their shown states, drawn twice their size;
// "batting": the batter's four touch areas with their contact values and the catcher's sign,
// beside the batting gauge stopped where a swing met a pitch; "prediction": the pitch
// information after that swing beside the four prediction buttons; "login": the login scene's
// status panel while it loads the game data; "login-error": its error box after a broken
// configuration; "break-maintenance", "break-version", "break-overlap": the break overlays of
// maintenance (the built-in notice), a forced update and a login elsewhere; "teamcreate-intro",
// "-batters", "-pitchers", "-nation", "-language", "-confirm", "-platform", "-record", "-cancelled":
// club creation's pages in turn, the last two with the box of a found account and the notice of a
// cancelled link over the platform choice, "-details": the found account's profile over its box;
// "account", "account-game", "account-emblems", "account-other", "name-change", "account-exp",
// "account-link": the account popup's tabs for a sample account, the name change box, the
// experience box and the box of a platform account's club over the account tab; "lineup-wizard-start",
// "-select", "-position",
// "-end": the auto-lineup wizard's pages over the built-in players; "lineup": the lineup screen
// with a batter and an inventory card selected ("lineup-detail": with that batter's detail popup,
// "lineup-profile": and his profile over it;
// "lineup-levelup": his level-up presentation as it drains); "lineup-change": the same screen while an
// inventory pitcher replaces the starting pitcher; "roster", "roster-list", "roster-detail-pitcher",
// "roster-stat", "roster-stat-pitcher": the roster screen and its popups (see OpenRosterScreen); "item-open":
// a gold box opening, its third item counted up beside the two taken before; "card-reveal": the reveal of
// three unlocked cards; "emblem-reveal": an unlocked emblem's box; "tierup": the account's level-up box after
// a card's level-up; "practice-popup": the practice popup's batter tab with its first card chosen;
// "practice-hud", "practice-pause": the practice match's HUD while the user's batter waits for the
// pitch, and with its pause group open; "boards-scoreboard", "boards-start", "-inning", "-score",
// "-wait", "-result", "-match-reward", "-goodplay-reward", "-addition-reward", "-total-reward": the
// match's boards and end screens over a seeded match (see OpenMatchBoards); "fielding-select",
// "-ready", "-gauge", "-release", "-minimap": the fielding user's panels (see OpenFielding); "shop":
// the shop's main screen over the built-in goods; "shop-buy-box": the buy box of a gold box;
// "shop-package-detail": the contents of a diamond box; "costume", "costume-rented",
// "costume-buy-box": the costume screen (tools/ui-render-costume.h); "events-main",
// "events-victory", ...: the event screens (see OpenEventScreen); "quest-box", "quest-progress",
// "tutorial-guide", "tutorial-select": the quest box over sample quests, a quest's progress notice as
// it fills, the tutorial guide's first and choice boxes; "batter-ready", "-swing", "-result",
// "-runner", "-defender": the batting player's controls over a seeded match, "pitch-select": the
// pitch selection (see OpenBatterScreens); "skills-title", "skills-banner": a skill's cut-scene title
// card and its banner (see OpenSkills). A template without a canvas of its own is placed on a
// full-screen overlay canvas. The world runs S seconds (default 0.5) first, so start-up work,
// layouts and tweens settle.
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppData.h"
#include "app/AppTables.h"
#include "app/MatchBoards.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/FramePicture.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameData.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/MatchResult.h"
#include "match/flow/Pitching.h"
#include "match/flow/RescLoader.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/AccountInfo.h"
#include "model/CardManager.h"
#include "model/ExpupDirectInfo.h"
#include "model/GoodsInfo.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/RosterManager.h"
#include "model/ShopManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "net/GProtocol.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/ShopMessages.h"
#include "platform/ServiceKit.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/content/PracticeOptionUI.h"
#include "screens/content/PracticePopupUI.h"
#include "screens/content/PracticeSetInfo.h"
#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreatePlatformScene.h"
#include "screens/login/TeamCreateScene.h"
#include "screens/login/TeamCreateSceneManager.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/AutoSelectItemUI.h"
#include "screens/management/AutoSelectPlayerGroupUI.h"
#include "screens/management/EffectPlayerLevelupUI.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/LineupScene.h"
#include "screens/management/LineupSceneManager.h"
#include "screens/management/LineupSetInfo.h"
#include "screens/management/PlayerInfoPopupUI.h"
#include "screens/management/PlayerListGroupUI.h"
#include "screens/management/RosterMainScene.h"
#include "screens/management/RosterMainSceneUI.h"
#include "screens/management/RosterScene.h"
#include "screens/management/RosterSceneManager.h"
#include "screens/management/StatDetailPopupUI.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MatchWaitUI.h"
#include "screens/shop/account/AccountExpupBoxUI.h"
#include "screens/shop/account/AccountExpupEventData.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "screens/shop/account/UserNameChangeBoxUI.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/items/OpenCardEventData.h"
#include "screens/shop/items/OpenEmnlemEventData.h"
#include "screens/shop/items/TierupEventData.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "screens/shop/store/ShopPackageBuyBoxUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "screens/shop/store/ShopSceneUI.h"
#include "startup/CommonData.h"
#include "tables/AccountLevelTBL.h"
#include "tables/AppString.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/EmblemTBL.h"
#include "tables/StringTBL.h"
#include "tables/SystemConfigTBL.h"
#include "tables/TableAdapter.h"
#include "tables/TableManager.h"
#include "tools/ui-render-batter.h"
#include "tools/ui-render-costume.h"
#include "tools/ui-render-events.h"
#include "tools/ui-render-fielding.h"
#include "tools/ui-render-league.h"
#include "tools/ui-render-quests.h"
#include "tools/ui-render-skills.h"
#include "ui/AppMaster.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BatterPredictUI.h"
#include "ui/BattingControlUI.h"
#include "ui/BattingGaugeUI.h"
#include "ui/ColorRegister.h"
#include "ui/ContentsColorTBL.h"
#include "ui/FuncEventManager.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/LoginSceneUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MaintenanceUI.h"
#include "ui/MatchSetup.h"
#include "ui/MessageBoxUI.h"
#include "ui/NewVersionUI.h"
#include "ui/NotAvailableUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/RecycleScrollRect.h"
#include "ui/TeamCreateLineupSceneUI.h"
#include "ui/TeamCreateSceneUI.h"
#include "ui/TeamCreateSelectSceneUI.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]\n");
    return 2;
}

// The app's UI root in English with the shell's tables and colours. Settings go to a scratch
// folder, so the player's own are left alone.
bool OpenUiRoot() {
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    GameSetting::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    AppString::Initialize();
    for (ITable* table : std::initializer_list<ITable*>{
             &AsITable(StringTBL::Inst()), &AsITable(AccountLevelTBL::Inst()),
             &AsITable(SystemConfigTBL::Inst()), &AsITable(ContentsColorTBL::Inst())}) {
        if (!table->Initialize()) return false;
    }
    ColorRegister::Initialize(0);
    MainUI::SettingUI();
    return true;
}

// The lobby as a new player sees it, with a purchase to confirm on top.
bool OpenLobbyShell() {
    if (!OpenUiRoot()) return false;
    UserInfo& user = UserInfo::Inst();
    user.accountID(1);
    user.accountLevel(2);
    user.accountExp(AccountLevelTBL::GetMaxExp(1) + AccountLevelTBL::GetMaxExp(2) / 3);
    user.SetMoney(MoneyType::Gold, 12500);
    user.SetMoney(MoneyType::Cash, 80);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    return MessageBoxUI::Open(MsgType::OkCancel, nullptr, "Buy the Rookie Pack for 80 diamonds?", "Shop",
                              "Buy", "Cancel") != nullptr;
}

// A round icon in the middle of the screen with four tooltips around it.
bool OpenTooltips() {
    if (!OpenUiRoot()) return false;
    engine::Resources::AddText("Sample/AbilityIcon", R"({"name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "sortingOrder": 10}],
        "children": [{"name": "Icon", "rect": {"sizeDelta": [64, 64]},
                      "components": [{"type": "Image", "color": [0.95, 0.6, 0.1, 1]}]}]})");
    engine::GameObject* screen = engine::Template::Instantiate("Sample/AbilityIcon");
    if (!screen) return false;
    engine::GameObject* icon = screen->transform()->Find("Icon")->gameObject();
    const std::pair<ToolTipUI::AlignType, const char*> tips[] = {
        {ToolTipUI::AlignType::UpCenter, "Power hitter: extra carry on fly balls"},
        {ToolTipUI::AlignType::DownCenter, "Slow starter in the first inning"},
        {ToolTipUI::AlignType::CenterRight, "Clutch: better with runners on"},
        {ToolTipUI::AlignType::CenterLeft, "Weak against lefties"}};
    for (const auto& [side, text] : tips) {
        ToolTipUI* tip = ToolTipUI::Init(icon, text, side, true, 23);
        if (!tip) return false;
        tip->y = 44;
        tip->Active();
    }
    return true;
}

// A ranking list: six row objects recycled over 40 rows, scrolled down by twelve rows.
bool OpenRecycleList() {
    if (!OpenUiRoot()) return false;
    std::string rows;
    for (int i = 0; i < 6; ++i) {
        if (i) rows += ",";
        rows += R"({"name": "Row", "rect": {"sizeDelta": [560, 76]},
            "components": [{"type": "Image", "color": [0.16, 0.2, 0.3, 1]}, {"type": "LayoutElement", "preferredHeight": 76}],
            "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
                          "components": [{"type": "UILabel", "fontSize": 26, "color": [1, 1, 1, 1], "alignment": "MiddleLeft"}]}]})";
    }
    engine::Resources::AddText("Sample/RecycleList", R"({"name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "List", "rect": {"sizeDelta": [600, 420]},
          "components": [{"type": "Image", "color": [0.08, 0.09, 0.12, 1]},
                         {"type": "RecycleScrollRect", "content": "List/Viewport/Content", "viewport": "List/Viewport",
                          "horizontal": false}],
          "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
            "components": [{"type": "RectMask2D"}],
            "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "VerticalLayoutGroup", "spacing": 8, "childForceExpandHeight": false},
                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
              "children": [)" + rows + "]}]}]}]}");
    engine::GameObject* screen = engine::Template::Instantiate("Sample/RecycleList");
    if (!screen) return false;
    auto* list = screen->transform()->Find("List")->gameObject()->GetComponent<Zelt::UI::RecycleScrollRect>();
    auto fill = [](engine::RectTransform* row, int index) {
        UIUtil::SetText(row->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>(),
                        fmt::format("#{0:02}   Team {1}   {2} pts", index + 1,
                                    static_cast<char>('A' + index % 26), 2000 - index * 37));
    };
    for (int i = 0; i < 6; ++i) fill(dynamic_cast<engine::RectTransform*>(list->content()->GetChild(i)), i);
    list->RecycleStart(6, 40);
    list->onItemUpdated() += fill;
    engine::Engine::Run(0.1);
    for (int step = 0; step < 12; ++step) {
        engine::Vector2 p = list->content()->anchoredPosition();
        list->SetContentAnchoredPosition({p.x, p.y + 84});
    }
    return true;
}

// Small cards as the card screens show them: a new card, a selected main player with its level
// and tokens, a top-level pitcher and a locked card.
bool OpenCards() {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid()) AppTables::Initialize();
    engine::Resources::AddText("Sample/Cards", R"({"name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "Image", "color": [0.05, 0.06, 0.09, 1]}],
        "children": [{"name": "Row", "rect": {"sizeDelta": [600, 200]}, "components": []}]})");
    engine::GameObject* screen = engine::Template::Instantiate("Sample/Cards");
    if (!screen) return false;
    engine::Transform* row = screen->transform()->Find("Row");
    row->SetLocalScale({2, 2, 1});
    struct Shown {
        int playerTID, costume;
        PlayerPosition position;
        int slot, level, tokens;
        bool main, selected, locked;
    };
    const Shown cards[] = {{102, 1, PlayerPosition::ePP_SS, 1, 1, 0, false, false, false},
                           {103, 2, PlayerPosition::ePP_RF, 2, 3, 31, true, true, false},
                           {151, 1, PlayerPosition::ePP_P, 0, 10, 0, false, false, false},
                           {101, 1, PlayerPosition::ePP_CF, 0, 2, 12, false, false, true}};
    float x = -216;
    for (const Shown& shown : cards) {
        auto player = PlayerFactory::BuildPlayerBase(shown.playerTID);
        if (!player) return false;
        player->SetCostumeNo(shown.costume);
        player->SetLevel(shown.level);
        player->totalToken = shown.tokens;
        player->SetPosition(shown.position);
        player->SetIndex(shown.slot);
        auto* card = UIBase::MakeUI<PlayerSmallCard>(row, UIResc("Common", "PlayerSmallCard"), true);
        if (!card) return false;
        card->rectTransform()->SetAnchoredPosition({x, 0});
        x += 144;
        card->Apply(player);
        if (shown.level > 1) {
            card->SetActiveLevel(true);
            card->SetLevel(player.get());
        }
        card->SetActiveMainPlayerIcon(shown.main);
        card->SetSelected(shown.selected, ChangeCardType::None);
        card->SetLockActive(shown.locked);
    }
    return true;
}

// The batter's panels of a match between the first two built-in clubs, the away side batting,
// after one pitch: an Excellent strike to the upper right met by a swing at that area.
struct BatterPanels {
    BattingControlUI* control = nullptr;
    BattingGaugeUI* gauge = nullptr;
    BatterPitchInfoUI* pitchInfo = nullptr;
    BatterPredictUI* predict = nullptr;
};

template <typename T>
T* PlacePanel(engine::GameObject* screen, const char* name, engine::Vector2 at) {
    engine::GameObject* go = engine::Template::Instantiate(name);
    if (!go) return nullptr;
    go->transform()->SetParent(screen->transform(), false);
    go->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
    T* panel = go->GetComponent<T>();
    if (panel) panel->Init();
    return panel;
}

std::optional<BatterPanels> PlayOnePitch(bool prediction) {
    if (!OpenUiRoot()) return std::nullopt;
    if (!AppTables::isValid() && !AppTables::Initialize()) return std::nullopt;
    std::vector<int> clubs;
    for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
    if (clubs.size() < 2) return std::nullopt;
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", true));
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    if (!Match::Instance::Initialize(data, nullptr, false)) return std::nullopt;
    GameManager* gm = Match::Instance::gameMgr();
    Match::GameInfo& info = *gm->gameInfo;

    engine::GameObject* screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    screen->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    BatterPanels panels;
    if (prediction) {
        panels.pitchInfo = PlacePanel<BatterPitchInfoUI>(screen, "UI/GamePlay/PitchInfoUI", {-260, 0});
        panels.predict = PlacePanel<BatterPredictUI>(screen, "UI/GamePlay/PredictUI", {260, 0});
    } else {
        panels.control = PlacePanel<BattingControlUI>(screen, "UI/GamePlay/BattingControlUI", {-80, -20});
    }
    panels.gauge = PlacePanel<BattingGaugeUI>(screen, "UI/GamePlay/GaugeUI", {260, -20});
    if (!panels.gauge || (prediction ? !panels.pitchInfo || !panels.predict : !panels.control))
        return std::nullopt;
    auto enter = [&](GameStateType state) {
        gm->SetGameState(state, true);
        for (IGameStateUI* ui : std::initializer_list<IGameStateUI*>{panels.control, panels.gauge,
                                                                     panels.pitchInfo, panels.predict})
            if (ui) ui->OnEnter(state);
    };
    gm->gameInterface->uiDelegaters.AttachDelegate(
        "OnRefreshBatterSwingResult", screen,
        [gauge = panels.gauge, pitchInfo = panels.pitchInfo, gameInfo = &info](const auto&) {
            gauge->OnSwingResult();
            const Match::BattingGaugeInfo& g = gameInfo->battingGaugeInfo();
            if (pitchInfo)
                pitchInfo->ApplyBattingTiming(g.GetBattingResult(g.gaugeVal),
                                              gameInfo->enum_SwingDirection());
        });

    enter(GameStateType::Ready2Hit);
    const Match::Player* pitcher = gm->defenseTeam()->pitcher();
    Match::PitchingPredictionData pitch;
    pitch.direction = PitchDirectionType::pitchArea_2;
    pitch.pitchTID = pitcher->playerAttribute->GetFirstPitchTID();
    pitch.isStrike = true;
    pitch.velocity = 148;
    info.SetPitchingData(pitch);
    info.SetPitchingResult(PitchRelease::Excellent);
    gm->gameAct->pitching.SelectPitch(pitch.pitchTID, {0.1f, 0.85f}, PitchRelease::Excellent);
    gm->gameAct->pitching.OnPitchInfo();
    const Match::PitchInfo& thrown = info.pitchInfo;
    if (const BallData* ball = BallDataTBL::TryGetData(thrown.pitchTID))
        gm->ballMgr->BuildSplinePoint(*ball, thrown.ballMovement, {0, 1.8f, 17.5f},
                                      {thrown.pitchPos.x, thrown.pitchPos.y, 0.0f});
    enter(GameStateType::Throw);
    // Stop the ball where the gauge stands in the Great area, just early of the centre, and swing.
    const Match::BattingGaugeInfo& g = info.battingGaugeInfo();
    const float target = g.centerRate + (g.areaRate.size() > 1 ? g.areaRate[0] * 0.5f + 0.01f : 0.0f);
    for (float t = 0.0f; t < info.ballReachTime(); t += 0.002f) {
        gm->ballMgr->UpdateBallLocation(t, info.ballReachTime());
        panels.gauge->OnUpdate(GameStateType::Throw);
        if (g.gaugeVal <= target) break;
    }
    info.battingInfo.SetSwingMotion(true);
    gm->gameInterface->OnPlaySwing(static_cast<int>(PitchDirectionType::pitchArea_2));
    if (prediction) {
        enter(GameStateType::HitDirecting);
        panels.predict->Apply();
        panels.predict->SetActive(true);
        panels.gauge->SetActive(false);
    } else {
        // The areas as the batter sees them before the next pitch, the catcher's sign on one.
        panels.control->OnEnter(GameStateType::Ready2Hit);
        gm->gameInterface->OnBatterPredictPitch(static_cast<int>(PitchDirectionType::pitchArea_2));
    }
    return panels;
}

// The login scene's status panel as the player sees it, part way through a step.
LoginSceneUI* OpenLoginPanel(int textId, float progress) {
    if (!OpenUiRoot()) return nullptr;
    auto* ui = MainUI::ActiveUI<LoginSceneUI>(eUIRootType::Camera, UI::LoginScene,
                                              UIResc("Login", "LoginSceneUI"), 5000, true, false);
    if (!ui) return nullptr;
    ui->UpdateText(Manage::Utility::GetString(textId));
    if (progress >= 0) ui->UpdateProgress(progress);
    return ui;
}

// A break overlay over the break scene's dark field, with the built-in configuration.
bool OpenBreak(const std::string& name) {
    if (!OpenUiRoot()) return false;
    CommonData cfg;
    cfg.maintanceJsonName = "local";
    cfg.marketJsonName = "local";
    Config::commonConfig = std::make_shared<const CommonData>(cfg);
    if (name == "break-maintenance") return MaintenanceUI::Open() != nullptr;
    if (name == "break-version") return NewVersionUI::Open() != nullptr;
    return NotAvailableUI::Open(BreakType::Break_LoginOverlap) != nullptr;
}

std::shared_ptr<AccountInfo> SampleAccount(bool own);

// The game account of a platform account, as the lobby's lookup answers it.
TeamCreate::ConnectInfo SampleFoundAccount() {
    TeamCreate::ConnectInfo found;
    found.UID = "FEDCBA9876543210FEDCBA9876543210";
    found.userName = "Ridge Owls";
    found.userKey = 480213;
    found.nation = 2;
    found.userExp = AccountLevelTBL::GetMaxExp(1) + 20;
    found.division = 3;
    found.leaguePoint = 1620;
    return found;
}

// Club creation's pages as a new player walks them, without a server: the guide's presses and the
// choices (the USA, English) made up to the page named, the found account's box or the notice of a
// cancelled link over the platform page, or the found account's profile over its box.
bool OpenTeamCreate(const std::string& name) {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid() && !AppTables::Initialize()) return false;
    service::ServiceKit::getLogin().Init();
    TeamCreateManager::Inst().Initialize();
    engine::GameObject::Create("TeamCreateScene")->AddComponent<TeamCreateScene>();
    engine::Engine::Step(1.0 / 60.0);
    engine::GameObject* go = engine::GameObject::Find("TeamCreateScene");
    TeamCreateScene* scene = go ? go->GetComponent<TeamCreateScene>() : nullptr;
    TeamCreateSceneUI* root = scene ? scene->sceneUI() : nullptr;
    auto* lineup = root ? root->At<TeamCreateLineupSceneUI>(TeamCreateSceneUI::Lineup) : nullptr;
    if (!lineup) return false;
    const std::vector<std::string> pages{"teamcreate-intro",  "teamcreate-batters",  "teamcreate-pitchers",
                                         "teamcreate-nation", "teamcreate-language", "teamcreate-confirm"};
    const auto page = std::find(pages.begin(), pages.end(), name) - pages.begin();
    for (long i = 0; i < std::min<long>(page, 3); ++i) lineup->OnClickTutoNext();
    if (page < 3) return true;
    auto* select = root->At<TeamCreateSelectSceneUI>(TeamCreateSceneUI::Select);
    if (!select) return false;
    select->OnSelectNation(2);
    for (long i = 3; i < std::min<long>(page, 6); ++i) select->OnClickNext();
    if (page < 6) return true;
    select->OnClickNext();
    auto* platform = dynamic_cast<TeamCreatePlatformScene*>(scene->sceneMgr()->currentObject());
    if (!platform) return false;
    if (name == "teamcreate-record" || name == "teamcreate-details") {
        platform->ApplyRecord(SampleFoundAccount());
        if (name == "teamcreate-details") {
            AccountPopupUI* popup = AccountPopupUI::Open(SampleAccount(false));
            if (!popup) return false;
            popup->SetAcitvePlatformUI(false);
        }
    } else if (name == "teamcreate-cancelled") {
        platform->OnFaildLogin("-3");
    }
    return true;
}

// A sample account's popup: the own account (tabs "account" and "account-emblems", the name box
// over it in "name-change", the box of a platform account's club in "account-link") or another
// club's (its game information in "account-game", its account tab with the emblems it owns in
// "account-other"); "account-exp" is the experience box.
std::shared_ptr<AccountInfo> SampleAccount(bool own) {
    UserInfo& user = UserInfo::Inst();
    user.accountID(1);
    user.accountName("Harbor Hawks");
    user.account.changeCount = 1;
    user.SetMoney(MoneyType::Cash, 40);
    auto info = std::make_shared<AccountInfo>();
    info->account.uID = own ? 1 : 2;
    info->account.SetAccountName(own ? "Harbor Hawks" : "Ridge Owls");
    info->account.SetExp(own ? 560 : 1490);
    info->account.GetLevel();
    info->account.SetNational(own ? 1 : 2);
    info->account.SetCreateDate(own ? 45292.5 : 45100.25);
    info->userID = own ? "G-7F3A9C21" : "G-11B04E77";
    info->isRankingOpen = !own;
    for (const auto& [id, data] : EmblemTBL::Inst().dicData)
        if (own || id % 2 == 1) info->accEmblemInfo.Add(id);
    info->accEmblemInfo.Sort();
    for (int id : own ? std::vector<int>{1003, 2002, 3002} : std::vector<int>{1004, 2003, 3001})
        info->SetEmblem(id);
    if (own) user.SetNewEmblem(2004, true);
    info->currentSeasonPoint = own ? 1240 : 1620;
    info->prevSeasonPoint = own ? -1 : 1480;
    info->bestSeasonPoint = own ? 1240 : 1720;
    info->bestPoint = own ? 1310 : 1765;
    info->totalWinCount = own ? 18 : 64;
    info->goodPlayerCount = own ? 2 : 7;
    info->leagueEndTime = 3 * 86400 + 5 * 3600;
    CardManager::Inst().Destroy();
    CardManager::Inst().BuildAll();
    if (!own) {
        const std::vector<BasicsTeamData>* team =
            BasicsTeamTBL::GetData(BasicsTeamTBL::Inst().dicData.begin()->first);
        for (const BasicsTeamData& member : team ? *team : std::vector<BasicsTeamData>{}) {
            auto player = PlayerFactory::BuildPlayerBase(member.playerTID);
            if (!player) continue;
            player->SetPosition(member.position);
            player->SetIndex(member.lineupIndex);
            info->SetLineup(std::move(player));
        }
    }
    return info;
}

bool OpenAccount(const std::string& name) {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid() && !AppTables::Initialize()) return false;
    if (name == "account-exp") {
        auto event = std::make_shared<AccountExpupEventData>();
        event->Set(nullptr, nullptr, 150, 400, 2, 3);
        return AccountExpupBoxUI::OpenBox(event) != nullptr;
    }
    const bool own = name != "account-game" && name != "account-other";
    AccountPopupUI* popup = AccountPopupUI::Open(SampleAccount(own));
    if (!popup) return false;
    if (name == "account-game") popup->OnClickGameInfo();
    if (name == "account-link") {
        popup->OpenPlatformRecord(SampleFoundAccount());
        if (!MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI)) return false;
    }
    if (name == "account-emblems") {
        popup->OnClickEmblem();
        if (!popup->emblemTab()->boxes().empty()) popup->emblemTab()->SetButton(1004);
    }
    if (name == "name-change") {
        popup->OnOpenChangeTeamName();
        auto* box = MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI);
        if (!box) return false;
        engine::GameObject::Find("MainUI/Root_Overlay/Depth0920/UserNameChangeBoxUI/Box/Input")
            ->GetComponent<engine::InputField>()
            ->SetText("Bay Herons");
    }
    return true;
}

// The auto-lineup wizard over the built-in players, all owned: its start page with the greeting
// typed, the pick page at the fourth batter after three picks, the result page after all eleven
// picks, or its last page.
bool OpenLineupWizard(const std::string& page) {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid()) AppTables::Initialize();
    CardManager::Inst().Initialize(100);
    CardManager::Inst().BuildAll();
    for (const auto& card : CardManager::Inst().GetPlayers()) {
        card->isHave = true;
        card->openUnit.btOpen = 1;
    }
    RosterManager::Inst().BuildRoster(0);
    static LineupSetInfo info;
    info.SetRosterNo(0);
    AutoLineupBoxUI* box = AutoLineupBoxUI::Open(&info);
    if (!box) return false;
    engine::Engine::Run(2.0);
    if (page == "start") return true;
    if (page == "end") {
        AutoLineupBoxUI::PositionOpen();
        box->ChangeType(AutoLineupBoxUI::Type::End);
        return true;
    }
    box->ChangeType(AutoLineupBoxUI::Type::SelectPlayer);
    AutoSelectPlayerGroupUI* picks = box->selectPlayerGroupUI();
    const int count = page == "select" ? 3 : AutoSelectPlayerGroupUI::kPicks;
    for (int pick = 0; pick < count; ++pick) {
        if (!picks->items[0] || !picks->items[0]->playerBase) return false;
        picks->items[0]->OnSelectCard();
    }
    if (page == "position") AutoLineupBoxUI::PositionOpen();
    return true;
}

// The built-in players at levels 1 to 4, all owned but every unownedEvery-th (none for 0), with
// ready-made team 1 as roster 0.
Roster* OwnBuiltInPlayers(int unownedEvery) {
    AppData::SetIsValid(true);
    CardManager::Inst().Initialize(100);
    CardManager::Inst().BuildAll();
    int owned = 0;
    for (const auto& card : CardManager::Inst().GetPlayers()) {
        card->isHave = unownedEvery <= 0 || owned++ % unownedEvery != unownedEvery - 1;
        card->openUnit.btOpen = 1;
        card->SetLevel(1 + card->playerTID() % 4);
    }
    Roster* roster = RosterManager::Inst().BuildRoster(0);
    if (const std::vector<BasicsTeamData>* team = BasicsTeamTBL::GetData(1))
        for (const BasicsTeamData& row : *team)
            roster->ApplyLineup(row.lineupIndex, row.position, CardManager::Inst().Find(row.playerTID));
    RosterManager::Inst().rosterNo(0);
    return roster;
}

// The practice popup over the built-in players, or the practice match's HUD with a batter of
// theirs waiting for the computer's pitch (its pause group open for "practice-pause").
bool OpenPractice(const std::string& name) {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid() && !AppTables::Initialize()) return false;
    OwnBuiltInPlayers(0);
    if (name == "practice-popup") return PracticePopupUI::Open() != nullptr;
    PracticeSetInfo setInfo;
    setInfo.GetListPlayer();
    if (!setInfo.lstBatter.empty()) setInfo.SetSelectPlayer(setInfo.lstBatter.back());
    setInfo.SettingInGameInfo();
    MatchSetup::Hand(MatchSetup::OfMode(GameMode::Practice));
    MatchScenes::Register();
    engine::SceneManager::LoadScene("GamePlayScene");
    for (int frame = 0; frame < 50 * 60; ++frame) {
        const GameManager* gm = Match::Instance::gameMgr();
        if (gm && gm->GetGameState() == GameStateType::Ready2Hit) break;
        engine::Engine::Step(0.02);
    }
    engine::Engine::Step(0.02);
    const engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
    const GamePlayScene* play = scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    GamePlaySceneUI* ui = play ? play->sceneUI() : nullptr;
    auto* hud = ui ? ui->At<PracticeModePlayUI>(GamePlaySceneUI::PracticeModePlay) : nullptr;
    if (!hud || !hud->isActive()) return false;
    if (name == "practice-pause")
        if (auto* option = hud->At<PracticeOptionUI>(PracticeModePlayUI::Option)) option->OnClickOpenOption();
    return true;
}

// The lineup screen of a club that owns every built-in player, its lineup the first ready-made
// team's: as it opens, or ("lineup-change") with a change started from an inventory pitcher and
// the starting pitcher chosen to go out.
bool OpenLineupScreen(std::string_view mode) {
    const bool change = mode == "lineup-change";
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid()) AppTables::Initialize();
    Roster* roster = OwnBuiltInPlayers(9);
    GameSetting::UpdateSetting(SettingType::LineupFilter, static_cast<int>(LineUpFilterType::Rarity), true);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    engine::GameObject::Create("LineupScene")->AddComponent<LineupScene>();
    engine::Engine::Run(0.1);
    auto* scene = engine::GameObject::Find("LineupScene")->GetComponent<LineupScene>();
    auto* main = scene && scene->sceneMgr()
                     ? dynamic_cast<LineupMainScene*>(scene->sceneMgr()->currentObject())
                     : nullptr;
    if (!main) return false;
    if (change) {
        main->OnClickFilter(LineUpFilterType::Pitcher);
        std::shared_ptr<PlayerBase> pitcher = main->setInfo->lstInven.front();
        main->OnClickItem(pitcher, SelectType::Inven);
        main->OnClickChange(SelectType::Inven);
        main->OnClickItem(roster->lineupPitchers[0].playerBase, SelectType::Lineup);
    } else {
        main->OnClickItem(roster->lineupBatters[3].playerBase, SelectType::Lineup);
        main->OnClickItem(main->setInfo->lstInven[1], SelectType::Inven);
    }
    std::shared_ptr<PlayerBase> batter = roster->lineupBatters[3].playerBase;
    if (mode == "lineup-detail" || mode == "lineup-profile") {
        batter->totalToken = batter->GetMaxToken();
        main->OnClickDetail(batter);
        if (mode == "lineup-profile") PlayerInfoPopupUI::Open(batter);
    } else if (mode == "lineup-levelup") {
        EffectPlayerLevelupUI::Bind();
        auto expup = std::make_shared<ExpupDirectInfo>();
        batter->totalToken = batter->GetMaxToken();
        expup->prevBase = batter->Clone();
        expup->currBase = batter->Clone();
        expup->currBase->SetLevel(batter->level + 1);
        MainTopUI::Active(false);
        MainBottomUI::Active(false);
        FuncEventManager::Inst().PushEvent(expup);
    }
    return true;
}

// The roster screen over the same club as the lineup screen, its fourth batter selected: as it
// first shows ("roster"), with its list slid open ("roster-list"), with the detail popup of the
// starting pitcher ("roster-detail-pitcher"), or with the stat detail popup of that batter
// ("roster-stat") or of the starting pitcher ("roster-stat-pitcher"); the shown cards hold the
// tokens and the account the gold for their next level, so the gains show.
bool OpenRosterScreen(std::string_view mode) {
    if (!OpenLineupScreen("lineup")) return false;
    // The lineup scene gives its panels back before the roster scene opens, as a scene load would.
    if (engine::GameObject* lineup = engine::GameObject::Find("LineupScene"))
        engine::GameObject::DestroyImmediate(lineup);
    engine::GameObject::Create("RosterScene")->AddComponent<RosterScene>();
    engine::Engine::Run(0.1);
    auto* scene = engine::GameObject::Find("RosterScene")->GetComponent<RosterScene>();
    auto* main = scene && scene->sceneMgr()
                     ? dynamic_cast<RosterMainScene*>(scene->sceneMgr()->currentObject())
                     : nullptr;
    if (!main) return false;
    Roster* roster = RosterManager::Inst().FindRoster(0);
    main->OnClickItem(roster->lineupBatters[3].playerBase);
    if (mode == "roster-list") {
        if (PlayerListGroupUI* list = main->uiRoster ? main->uiRoster->lstGroupUI.get() : nullptr)
            list->OnClickRosterList();
    } else if (mode != "roster") {
        std::shared_ptr<PlayerBase> card = mode.ends_with("pitcher") ? roster->lineupPitchers[0].playerBase
                                                                     : roster->lineupBatters[3].playerBase;
        card->totalToken = card->GetMaxToken();
        UserInfo::Inst().SetMoney(MoneyType::Gold, 100000);
        if (mode == "roster-detail-pitcher")
            main->OnClickDetailPopup(card);
        else if (!StatDetailPopupUI::Open(card))
            return false;
    }
    return true;
}

bool PlaceTemplate(const std::string& name) {
    engine::GameObject* root = engine::Template::Instantiate(name);
    if (!root) return false;
    if (!root->GetComponentInChildren<engine::Canvas>(true)) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        root->transform()->SetParent(canvas->transform(), false);
    }
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    return std::sscanf(std::string(text).c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

// The item screens on the app's UI root with every table, as the app wires them.
bool OpenItemScreens() {
    if (!OpenUiRoot()) return false;
    if (!AppTables::isValid()) AppTables::Initialize();
    ItemComponentTypes::Register();
    ItemOpenUI::Bind();
    ItemManager::sendItemBoxInfo = nullptr;
    return true;
}

// A gold box of three items: two taken before, the third just handed out by the server.
bool OpenItemBox() {
    if (!OpenItemScreens()) return false;
    UserInfo::Inst().SetMoney(MoneyType::Gold, 12500);
    auto box = std::make_shared<ItemPackageBoxInfo>();
    box->key = 1;
    box->itemID = 100003;
    box->itemCount = 1;
    box->bundleCount = 3;
    box->AddItemUnit(PackageItemUnit(100001, 500, 0, 0));
    box->AddItemUnit(PackageItemUnit(100001, 750, 0, 0));
    ItemManager::Inst().AddPackageBoxInfo(box);
    FuncEventManager::Inst().PushEvent(box);
    engine::Engine::Run(1.0);
    box->AddItemUnit(PackageItemUnit(100001, 10000, 12500, 22500));
    box->isOpen = 1;
    return ItemOpenUI::ItemOpen(*box) != nullptr;
}

bool OpenCardReveal() {
    if (!OpenItemScreens()) return false;
    auto reveal = std::make_shared<OpenCardEventData>();
    for (int id : {104, 151, 203}) {
        auto player = PlayerFactory::BuildPlayerBase(id);
        if (!player) return false;
        reveal->AddList(player);
    }
    FuncEventManager::Inst().PushEvent(reveal);
    return true;
}

bool OpenEmblemReveal() {
    if (!OpenItemScreens()) return false;
    if (!EmblemTBL::GetData(2002)) return false;
    FuncEventManager::Inst().PushEvent(std::make_shared<OpenEmnlemEventData>(EmblemTBL::GetData(2002)));
    return true;
}

// Level 2 to 3 with 150 experience gained.
bool OpenTierUp() {
    if (!OpenItemScreens()) return false;
    const int start = AccountLevelTBL::GetMaxExp(1) + AccountLevelTBL::GetMaxExp(2);
    UserInfo::Inst().accountExp(start + 60);
    auto tier = std::make_shared<TierupEventData>();
    tier->prevUserLevel = 2;
    tier->currUserLevel = 3;
    tier->prevUserExp = start - 90;
    tier->currUserExp = start + 60;
    FuncEventManager::Inst().PushEvent(tier);
    return true;
}

// A seeded match between the first two clubs with the match's boards over it, played up to the
// board asked for: "boards-scoreboard" (a batter waits with a runner on second base, the batting
// side offered a pinch hitter), "boards-start", "boards-inning", "boards-score", "boards-wait",
// or, after the match with a league result of 1,000 match gold, 500 good-play gold and two items,
// "boards-result", "boards-match-reward", "-goodplay-reward", "-addition-reward", "-total-reward".
bool OpenMatchBoards(const std::string& name) {
    // The app's own start, as `baseball` makes it.
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    // Both live until the picture is drawn and are left to the end of the process, after the world.
    auto& match = *new Match::HeadlessMatch;
    auto* boards = new MatchBoards;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2 || !match.Start({3, clubs[0], clubs[1]})) return false;
    if (!boards->Open(*match.gameMgr(), Match::HeadlessMatch::ClubName(clubs[0]),
                      Match::HeadlessMatch::ClubName(clubs[1])))
        return false;
    const std::string board = name.substr(std::string_view("boards-").size());
    GameManager& gm = *match.gameMgr();
    const auto reached = [&] {
        const GameStateType state = gm.GetGameState();
        if (board == "scoreboard")
            return state == GameStateType::Ready2Hit && gm.gameInfo->inning() >= 3 &&
                   Match::Instance::GetPlayer(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_2B)) &&
                   gm.gameInfo->ballCount + gm.gameInfo->strikeCount > 1;
        if (board == "start") return state == GameStateType::MatchInfo;
        if (board == "inning")
            return state == GameStateType::ChangeInning && gm.gameInfo->inningType() == InningType::Bottom;
        if (board == "score") return state == GameStateType::Score;
        if (board == "wait") return state == GameStateType::BatterAdmission;
        return state == GameStateType::GameEnd;
    };
    boards->Observe();
    while (!reached()) {
        if (!match.Step()) return false;
        boards->Observe();
    }
    if (board == "wait") {
        UIUtil::SetActive(engine::GameObject::Find("MatchBoards/MatchGameInningChangeUI"), false);
        if (auto* wait = engine::GameObject::Find("MatchBoards/MatchWaitUI"))
            wait->GetComponent<MatchWaitUI>()->OnEnter(GameStateType::Wait);
        return true;
    }
    if (gm.GetGameState() != GameStateType::GameEnd) return true;
    Match::MatchProtocol::MatchEnd end;
    end.awayScore = gm.gameInfo->awayScore();
    end.homeScore = gm.gameInfo->homeScore();
    end.matchResult = static_cast<std::uint8_t>(end.awayScore > end.homeScore   ? MatchResult::Win
                                                : end.awayScore < end.homeScore ? MatchResult::Lose
                                                                                : MatchResult::Draw);
    end.goodPlayTeam = static_cast<std::uint8_t>(FieldType::Away);
    end.matchRewardGold = 1000;
    end.goodplayRewardGold = 500;
    end.matchPoint = 18;
    end.maxGold = 30000;
    end.expireSeconds = 3 * 3600 + 25 * 60;
    end.rewards = {{100003, 1}, {100002, 20}};
    LeagueManager::Inst().OnMatchEnd(end);
    const std::vector<std::string> order{"result", "match-reward", "goodplay-reward", "addition-reward",
                                         "total-reward"};
    const auto at = std::find(order.begin(), order.end(), board);
    if (at == order.end()) return false;
    for (auto step = order.begin(); step != at; ++step) boards->endUI()->OnNextStep();
    return true;
}

// The shop's goods as the local server lists them, read through the list answer.
bool OpenShopScreens() {
    if (!OpenItemScreens()) return false;
    ShopComponentTypes::Register();
    Net::ShopMessages::ShopListAnswer list;
    list.normal = {{1, 1001, 0, 5000, 100003, 1},
                   {2, 1002, 1, 30, 100005, 1},
                   {3, 1003, 1, 10, 100001, 10000},
                   {5, 1005, 0, 3000, 200001, 5},
                   {7, 1007, 1, 50, 300001, 10}};
    list.recommendSeconds = 5 * 3600 + 42 * 60;
    list.recommend = {{2001, 0, 1, 0, 8000, 100007, 1}, {2002, 1, 3, 0, 2000, 200002, 2}};
    Net::ShopMessages::ShopListAnswer::Promotion pack{1, 0, 6 * 86400, 1, 1, 80, 20, 100, {}};
    pack.items = {{{100005, 1}, {200003, 2}, {100001, 20000}}};
    list.promotion = {pack};
    PacketWriter w;
    if (!list.Write(w)) return false;
    PacketRead r(w.Bytes());
    Net::GProtocol::OnRecv_A_SHOP_LIST(r);
    UserInfo::Inst().SetMoney(MoneyType::Gold, 20000);
    return true;
}

bool OpenShop() {
    if (!OpenShopScreens()) return false;
    auto* root = MainUI::ActiveUI<ShopSceneUI>(eUIRootType::Camera, UI::ShopScene,
                                               UIResc("Shop", "ShopSceneUI"), 9000, true, false);
    ShopMainSceneUI* screen = root ? root->ActiveLineUpMainSceneUI() : nullptr;
    if (!screen) return false;
    screen->Init();
    screen->Apply(ShopMainSubScene::SetInfo{});
    return true;
}

bool OpenShopBuyBox() {
    return OpenShopScreens() && ShopPackageBuyBoxUI::Open(ShopManager::Inst().Find(GoodsType::None, 1001));
}

bool OpenShopPackageDetail() {
    return OpenShopScreens() && ShopPackageDetailViewBoxUI::Open(Manage::Utility::GetItemData(100005));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string name = argv[1];
    std::string out = "ui.png";
    int width = 1280, height = 720;
    double seconds = 0.5;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string_view value = argv[++i];
        if (arg == "--out")
            out = value;
        else if (arg == "--size" && ParseSize(value, width, height))
            continue;
        else if (arg == "--content")
            engine::Resources::SetContentRoot(std::string(value));
        else if (arg == "--seconds")
            seconds = std::atof(std::string(value).c_str());
        else
            return Usage();
    }
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetFramesDrawn(true);
    if (name == "lobby-shell") {
        if (!OpenLobbyShell()) return 1;
    } else if (name == "tooltip") {
        if (!OpenTooltips()) return 1;
    } else if (name == "list") {
        if (!OpenRecycleList()) return 1;
    } else if (name == "card") {
        if (!OpenCards()) return 1;
    } else if (name == "batting" || name == "prediction") {
        if (!PlayOnePitch(name == "prediction")) return 1;
    } else if (name == "login") {
        if (!OpenLoginPanel(999007, 0.64f)) return 1;
    } else if (name == "login-error") {
        if (!OpenLoginPanel(999001, -1)) return 1;
        if (!MessageBoxUI::Open(MsgType::Ok, nullptr, "[state:CONFIG]\nformat error : config",
                                Manage::Utility::GetString(900957)))
            return 1;
    } else if (name.starts_with("teamcreate-")) {
        if (!OpenTeamCreate(name)) return 1;
    } else if (name.starts_with("account") || name == "name-change") {
        if (!OpenAccount(name)) return 1;
    } else if (name == "lineup" || name == "lineup-change" || name == "lineup-detail" ||
               name == "lineup-profile" || name == "lineup-levelup") {
        if (!OpenLineupScreen(name)) return 1;
    } else if (name.starts_with("roster")) {
        if (!OpenRosterScreen(name)) return 1;
    } else if (name.starts_with("lineup-wizard-")) {
        if (!OpenLineupWizard(name.substr(std::string_view("lineup-wizard-").size()))) return 1;
    } else if (name == "item-open") {
        if (!OpenItemBox()) return 1;
    } else if (name == "card-reveal") {
        if (!OpenCardReveal()) return 1;
    } else if (name == "emblem-reveal") {
        if (!OpenEmblemReveal()) return 1;
    } else if (name.starts_with("practice-")) {
        if (!OpenPractice(name)) return 1;
    } else if (name == "tierup") {
        if (!OpenTierUp()) return 1;
    } else if (name.starts_with("boards-")) {
        if (!OpenMatchBoards(name)) return 1;
    } else if (name.starts_with("batter-") || name == "pitch-select") {
        if (!OpenBatterScreens(name)) return 1;
    } else if (name.starts_with("fielding-")) {
        if (!OpenFielding(name)) return 1;
    } else if (name.starts_with("skills-")) {
        if (!OpenSkills(name)) return 1;
    } else if (name.starts_with("shop")) {
        if (!(name == "shop"           ? OpenShop()
              : name == "shop-buy-box" ? OpenShopBuyBox()
                                       : OpenShopPackageDetail()))
            return 1;
    } else if (name.starts_with("costume")) {
        if (!OpenUiRoot() || !OpenCostumeScreen(name)) return 1;
    } else if (name.starts_with("quest-") || name.starts_with("tutorial-")) {
        if (!OpenUiRoot() || !OpenQuestScreen(name)) return 1;
    } else if (name.starts_with("league-")) {
        if (!OpenUiRoot() || !OpenLeagueScreen(name)) return 1;
    } else if (name.starts_with("events-")) {
        if (!OpenUiRoot() || !OpenEventScreen(name)) return 1;
    } else if (name.starts_with("break-")) {
        if (!OpenBreak(name)) return 1;
    } else if (!PlaceTemplate(name)) {
        return 1;
    }
    engine::Engine::Run(seconds);
    if (!engine::render::FramePicture::Write(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
