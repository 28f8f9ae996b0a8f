// walkthrough: the whole game end to end against the local server, screen by screen.
//   walkthrough [--out DIR] [--server PROGRAM] [--innings N] [--kill-at STEP | --kill-every LIST [--jobs J]]
//               [--verbose] | --list
// Starts the local server (the baseball-server program beside this one) on free ports with its
// data under DIR, and drives a game client of its own from a cold start as a new player does, by
// pressing buttons found in the UI tree by name: club creation, the lobby and every mode, then a
// restart that must log straight in with the same club, then the server killed during a step,
// which must end in the network failure screen and, once the server is back, the reconnect. Every
// screen passed is drawn to DIR/NN-step.png, listed in order in DIR/index.html. Exits 1 naming the
// first step that does not reach its screen, 2 on a bad option.
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/AppData.h"
#include "app/AppScenes.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "foundation/SceneType.h"
#include "foundation/SingletonRegistry.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/PitchingSetInfo.h"
#include "match/situation/BattingGaugeInfo.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "match/situation/PlayModuleType.h"
#include "model/CardManager.h"
#include "model/CostumeData.h"
#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "net/Config.h"
#include "net/LeagueInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/PlayerModelViewer.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueAdvencedUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/management/PlayerLoadUI.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/PanelBatterPlayer.h"
#include "screens/match/PitcherPanelAI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "screens/shop/costume/Costume3DLoadUI.h"
#include "screens/shop/items/NewPlayerScene.h"
#include "startup/ABConfig.h"
#include "tables/LeagueTBL.h"
#include "tools/match-buttons.h"
#include "tools/walkthrough-driver.h"
#include "tools/walkthrough-server.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/BattingControlUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/JoystickUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/UIBase.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: walkthrough [--out DIR] [--server PROGRAM] [--innings N] [--kill-at STEP | --kill-every LIST "
    "[--jobs J]]\n"
    "                   [--verbose] | --list\n"
    "  --out DIR         the pictures, index.html and the server's and client's data (default walkthrough)\n"
    "  --server PROGRAM  the local server (default: baseball-server beside this program)\n"
    "  --innings N       the server's matches last N innings (1 to 12; default nine)\n"
    "  --kill-at STEP    kills the server as STEP begins (its number, its name, or a part of its name\n"
    "                    that no other step's holds): the walk ends in the network failure screen and\n"
    "                    the reconnect (exit 3 when no step or more than one is meant, or the last,\n"
    "                    which begins with the server down)\n"
    "  --kill-every LIST --kill-at for each step of LIST (steps as for --kill-at with commas between,\n"
    "                    or all: every step but the last) in a walk of its own, under DIR/kill-NN,\n"
    "                    J walks at a time (--jobs, default 1)\n"
    "  --list            prints the walk's steps, a number and a name a line, and walks none\n"
    "  --verbose         the client's log lines too (else only its errors)\n";

// The lobby a client logs in to, and the content server it patches from (none: the built-in
// configuration and content).
struct LobbyAddress {
    int port = 0;
    fs::path certificate;
    std::string contentRoot;
};

struct Options {
    fs::path out = "walkthrough";
    fs::path server;
    int innings = 0;
    bool verbose = false;
    // The step at which this walk kills the server (as given); empty for none.
    std::string killAt;
    // The steps each killed in a walk of its own: steps with commas, or "all".
    std::string killEvery;
    bool list = false;
    int jobs = 1;
    // The second client's part: its lobby's port and certificate.
    LobbyAddress peerOf;
};

constexpr const char* kTop = "MainUI/Root_Camera/MainTopUI";
constexpr const char* kBottom = "MainUI/Root_Camera/MainBottomUI";
constexpr const char* kNewName = "Walkers";
constexpr const char* kGuideNext = "TutorialStepBox/Box/Next";
// The second client renames its club, as a player may.
constexpr const char* kPeerName = "Rovers";
// The platform SDK stand-in's record of the phone's Google Play account: the game account it is
// linked to.
constexpr const char* kGooglePlayLink = "QVSDK_Link_1001";
constexpr const char* kCostumePlayer = "G. Quill";
// The price of a day's rental of his second costume, in club coins: a rent leaves some coins over.
constexpr int kDayRent = 100;
// The bench batter the batter-lineup tutorial takes out of the lineup, given with his first
// level's tokens: the level-up tutorial has spent the pitcher's.
constexpr const char* kLevelUpPlayer = "E. Falk";
constexpr int kLevelUpCard = 121001;
constexpr const char* kPitchersFirst = "Pitchers first";
// The pitcher the quest reward's box gives the club.
constexpr int kRevealedCard = 152;
// The emblem the account's second level unlocks.
constexpr int kLevelEmblem = 3005;
// The walk's last step, which begins with the server down (the step before killed it): a kill
// there has nothing to kill.
constexpr const char* kServerBack = "Server back: the reconnect to the lobby";
// The steps that start the server again themselves, with other rules: a kill there is undone by
// the step before its screen can show.
constexpr const char* kMaintenance = "Maintenance: the login refused, the maintenance screen";
constexpr const char* kNewVersion = "New version: the login of an older client refused";
constexpr const char* kOpenAgain = "Open again: straight into the lobby";
// The league seasons' length once the server is open again: the running season is over a few steps later.
constexpr int kSeasonSeconds = 5;

bool RestartsServer(const std::string& step) {
    return step == kServerBack || step == kMaintenance || step == kNewVersion || step == kOpenAgain;
}

// The park of the match under way, whose scene the match makes the active one.
std::string StadiumScene() {
    const DataManager* data = Match::Instance::dataMgr();
    return data ? data->GetStadiumRes() : std::string();
}

WalkDriver::Screen InScene(SceneType type) {
    return {"the " + EnumToString(type), [type] {
                // The match's scene makes its park the active scene once the park has loaded.
                const std::string& active = engine::SceneManager::activeSceneName();
                const bool loaded = active == EnumToString(type) ||
                                    (type == SceneType::GamePlayScene && active == StadiumScene());
                return loaded && AppScene::sceneType() == type;
            }};
}

WalkDriver::Screen Showing(std::string what, std::string path) {
    return {std::move(what), [path] { return WalkDriver::Shown(path); }};
}

WalkDriver::Screen Panel(std::string what, UI slot) {
    return {std::move(what), [slot] { return MainUI::IsActiveUI(slot); }};
}

// The client's end of the server: where it is and the certificate to trust. With a content
// server every configuration record comes from it, and its configuration asks for patching.
void PointAt(const LobbyAddress& server) {
    Config::isLocalConfig = server.contentRoot.empty();
    if (Config::isLocalConfig) {
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        server.port, server.certificate.string()));
        return;
    }
    ABConfig::svrName = server.contentRoot;
    engine::HttpRequest::SetCertificateAuthority(server.certificate);
    NetworkManager::Inst().UpdateCertificateAuthority(server.certificate);
}

// A fresh world, as a new run of the game on the same device: the data folder (settings, guest
// id) stays.
void ColdStart(const LobbyAddress& server) {
    NetworkManager::Inst().Release();
    AssetLoader::Destroy();
    engine::Engine::Reset();
    engine::Screen::SetFramesDrawn(true);
    SingletonRegistry::DropAll();
    engine::SettingsStore::Reload();
    PointAt(server);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    AppScenes::Register();
    engine::SceneManager::LoadScene("LoginScene");
}

// The lobby's home with its two bars.
// The league's season start shows over the league scene until it is touched.
void PutAwaySeasonStart(WalkDriver& walk) {
    walk.TapUntil(
        "LeagueStartSceneUI", [] { return !WalkDriver::Shown("LeagueStartSceneUI"); }, 6);
}

WalkDriver::Screen Lobby() {
    return {"the lobby with its bars", [] {
                return InScene(SceneType::RosterScene).shown() &&
                       WalkDriver::Shown(std::string(kBottom) + "/Menu2") &&
                       WalkDriver::Shown(std::string(kTop) + "/Menu");
            }};
}

WalkDriver::Screen Login() {
    return {"the login scene", [] { return engine::SceneManager::activeSceneName() == "LoginScene"; }};
}

// The screens a walk passes by on its way, each opened and put away again: their steps come
// after the walk's own at the same place.

// Any of the objects shows.
WalkDriver::Screen AnyOf(std::string what, std::vector<std::string> paths) {
    return {std::move(what), [paths] {
                return std::any_of(paths.begin(), paths.end(),
                                   [](const std::string& p) { return WalkDriver::Shown(p); });
            }};
}

// A half-inning under way, the computer at the client's controls, then the other half-inning's
// controls: the server draws which side bats first, and a match over after the first half (the
// home side ahead in its last inning) ends on its result instead.
void MatchPanelSteps(WalkDriver& walk) {
    const auto batting = [] { return WalkDriver::Shown("BattingControlUI"); };
    const auto pitching = [] { return WalkDriver::Shown("MatchPitcherUI"); };
    auto battedFirst = std::make_shared<bool>(false);
    walk.Step("League match: a half-inning under way",
              {"the pitching or batting controls",
               [=] {
                   *battedFirst = batting();
                   return batting() || pitching();
               }},
              300);
    walk.Step(
        "League match: the other half-inning",
        {"the other side's controls or the result",
         [=] { return (*battedFirst ? pitching() : batting()) || WalkDriver::Shown("MatchGameResultUI"); }},
        600);
}

// Some panel of the object shows: a banner whose parts are shown one at a time.
WalkDriver::Screen AnyPartOf(std::string what, std::string path) {
    return {std::move(what), [path] {
                engine::GameObject* panel = WalkDriver::Find(path);
                if (!panel) return false;
                engine::Transform* at = panel->transform();
                for (int i = 0; i < at->childCount(); ++i)
                    if (at->GetChild(i)->gameObject()->activeInHierarchy()) return true;
                return false;
            }};
}

// A skill's notice faded in: it comes in from nothing, so its first frame shows none of it.
WalkDriver::Screen SkillNoticeShown() {
    return {"a skill's notice", [] {
                engine::GameObject* list = WalkDriver::Find("GameFeedbackUI/Feedback");
                engine::Transform* at = list ? list->transform() : nullptr;
                for (int i = 0; at && i < at->childCount(); ++i) {
                    engine::GameObject* notice = at->GetChild(i)->gameObject();
                    const auto* fade = notice->GetComponent<engine::CanvasGroup>();
                    if (notice->activeInHierarchy() && fade && fade->alpha() >= 0.99f) return true;
                }
                return false;
            }};
}

// The match's screens that show for a moment, watched for while the computer plays the match at
// both clients' panels. The running and fielding controls are left out: the match keeps running
// and fielding automatic, so neither panel ever shows; a scoring banner, a skill, a careless pitch
// or an opponent's skill need not come in a short match.
void MatchMomentSteps(WalkDriver& walk) {
    walk.Watch({
        {"League match: the start banner", Showing("the start banner", "MatchGameStartUI")},
        {"League match: the pitch information", Showing("the pitch information", "BatterUI/PitchInfoUI")},
        // The turn's banner covers where the pitch crossed the plate: the picker once it is gone.
        {"League match: the pitch ball picker, a pitch's type and speed",
         {"the picker's result",
          [picker = Showing("", "BallPickerUI/Result"), banner = AnyPartOf("", "HitResultUI")] {
              return picker.shown() && !banner.shown();
          }}},
        // The batter's pitch information comes with every banner at bat: the banner at the other
        // half's pitching shows the turn alone.
        {"League match: a turn's result",
         {"the turn's result",
          [banner = AnyPartOf("", "HitResultUI"), info = Showing("", "BatterUI/PitchInfoUI")] {
              return banner.shown() && !info.shown();
          }}},
        {"League match: the minimap, a ball in play", Showing("the minimap", "MinimapUI")},
        {"League match: the inning change banner", Showing("the inning's banner", "MatchGameInningChangeUI")},
        {"League match: the scoring banner", Showing("the scoring banner", "MatchGameGetScoreUI")},
        {"League match: a skill's cut-scene or banner",
         AnyOf("a skill's title or banner", {"SkillCutSceneUI", "SkillEffectItemUI"})},
        {"League match: an opponent's skill noticed", SkillNoticeShown()},
        {"League match: a careless pitch's mark", AnyPartOf("the careless pitch's mark", "GameErrorUI")},
    });
}

// The seasonal event's box and its reward menu, then the slot's prize list, from the events.
void MoreEventSteps(WalkDriver& walk) {
    walk.Step(
        "Event: the seasonal event's box", [&] { walk.Tap("Banner_Season"); },
        Panel("the seasonal box", UI::SeasonalEventBoxUI));
    walk.Step(
        "Event: the seasonal event's reward menu", [&] { walk.Tap("SeasonalEventBoxUI/Chef"); },
        Showing("the reward menu", "SeasonalEventMenuBoxUI/Close"));
    walk.Step("Event: the seasonal boxes closed",
              [&] {
                  walk.Tap("SeasonalEventMenuBoxUI/Close");
                  walk.Tap("SeasonalEventBoxUI/Close");
              },
              {"the events alone", [] { return !MainUI::IsActiveUI(UI::SeasonalEventBoxUI); }});
    walk.Step(
        "Event: the slot's prize list",
        [&] {
            walk.Tap("Banner_Slot");
            walk.Until("the slot's box", [] { return WalkDriver::Shown("SlotEventBoxUI/List"); });
            walk.Tap("SlotEventBoxUI/List");
        },
        Panel("the prize list", UI::SlotListViewBoxUI));
    walk.Step(
        "Event: the slot's boxes closed",
        [&] {
            walk.Tap("SlotListViewBoxUI/Close");
            walk.Tap("SlotEventBoxUI/Close");
        },
        InScene(SceneType::EventScene));
}

// The league's records of the matches played, a match's lineups, and a tooltip of its main screen.
void LeagueRecordSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step(
        "The league: the match records",
        [&] {
            walk.Tap(bottom + "/Menu3");
            walk.Until("the league's main screen", [] {
                return WalkDriver::Shown("LeagueStartSceneUI") ||
                       WalkDriver::Shown("LeagueMainSceneUI/Buttons/Record");
            });
            PutAwaySeasonStart(walk);
            walk.Tap("LeagueMainSceneUI/Buttons/Record");
        },
        Panel("the records", UI::LeagueRecordBoxUI));
    walk.Step(
        "The league: a match's lineups", [&] { walk.Tap("LeageuRecordElementItem/Mine/Roster"); },
        Panel("the lineups", UI::LeagueRecordLineupBoxUI));
    walk.Step(
        "The league: a tooltip on its main screen",
        [&] {
            walk.Tap("LeagueRecordLineupBoxUI/Box/Close");
            walk.Tap("LeagueRecordBoxUI/Box/Close");
            walk.Tap("LeagueMainSceneUI/Gauge/TipButton");
        },
        Panel("the tooltip", UI::ToolTipUI));
}

// A promotion package's contents and a recommended goods' buy box in the shop, closed again.
void ShopBoxSteps(WalkDriver& walk) {
    const std::vector<std::string> boxes{"CharacterBuyBoxUI/Box/Close", "PackageBuyBoxUI/Box/Close",
                                         "ShopCostBuyBoxUI/Box/Close"};
    walk.Step(
        "Shop: a package's contents", [&] { walk.Tap("Promotion/Cards/PromotionCard_Diamond/Icons/Icon0"); },
        Showing("the package's contents", "ShopPackageDetailViewBoxUI"));
    walk.Step(
        "Shop: a goods' buy box",
        [&] {
            walk.Tap("ShopPackageDetailViewBoxUI");
            walk.Until("the contents put away",
                       [] { return !WalkDriver::Shown("ShopPackageDetailViewBoxUI"); });
            walk.TapNth("ShopGoodsItemUI", 1);
        },
        AnyOf("a buy box", boxes));
    walk.Step("Shop: the buy box closed",
              [&] {
                  for (const std::string& close : boxes)
                      if (WalkDriver::Shown(close)) walk.Tap(close);
              },
              {"the shop alone", [boxes] {
                   return std::none_of(boxes.begin(), boxes.end(),
                                       [](const std::string& b) { return WalkDriver::Shown(b); });
               }});
}

// The roster's player list, a player's detail popup, its stat detail and info popups.
void RosterPopupSteps(WalkDriver& walk) {
    walk.Step(
        "Roster: the player list", [&] { walk.Tap("RosterMainSceneUI/List/Open"); },
        Showing("the list", "RosterListItem"));
    walk.Step(
        "Roster: a player's detail popup",
        [&] {
            walk.Tap("RosterMainSceneUI/List/Close");
            walk.Tap("RosterMainSceneUI/List/Info/Info");
        },
        Panel("the detail popup", UI::PlayerDetailPopupUI));
    walk.Step(
        "Roster: the player's stat detail", [&] { walk.Tap("PlayerDetailPopupUI/Frame/Status/Detail"); },
        Showing("the stat detail", "StatDetailPopupUI/Frame/Close"));
    walk.Step(
        "Roster: the player's info popup",
        [&] {
            walk.Tap("StatDetailPopupUI/Frame/Close");
            walk.Tap("PlayerDetailPopupUI/Frame/Data/Info");
        },
        Panel("the info popup", UI::PlayerInfoPopupUI));
    walk.Step(
        "Roster: back from the popups",
        [&] {
            walk.Tap("PlayerInfoPopupUI/Frame/Close");
            walk.Tap("PlayerDetailPopupUI/Frame/Close");
        },
        Lobby());
}

// A new club wears its starting emblem on each layer; by now it owns more (the level-up's), so the
// first owned emblem it does not wear is chosen and worn, and the large emblem shows it.
void EmblemTakeOnSteps(WalkDriver& walk) {
    // Every row of the three layers' boxes (a path through a box finds only its first row).
    const std::string item = "ItemTemplate";
    const EmblemData* chosen = nullptr;
    walk.Step(
        "Account: an emblem chosen to wear",
        [&] {
            const std::vector<engine::GameObject*> rows = WalkDriver::FindAll(item);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto* row = rows[i]->GetComponent<EmblemItemUI>();
                if (!row || !row->data() || row->isSelect()) continue;
                chosen = row->data();
                return walk.TapNth(item, static_cast<int>(i));
            }
            walk.Fail("the club wears every emblem it owns");
        },
        Showing("its take-on button", item + "/Change"));
    walk.Step("Account: the emblem worn, the large emblem drawn", [&] { walk.TapNth(item + "/Change", 0); },
              {"the chosen emblem worn and drawn", [&] {
                   return chosen && UserInfo::Inst().emblemBase.IsEqurls(*chosen) &&
                          WalkDriver::Shown("EmblemGroupUI/Emblem/Back") && !WalkDriver::Shown("WaitingUI");
               }});
}

// The account popup's game-info tab and emblem list, then the menu's option box.
void AccountTabSteps(WalkDriver& walk) {
    const std::string top(kTop);
    walk.Step(
        "Account: the game-info tab",
        [&] {
            walk.Tap(top + "/Level");
            walk.Until("the account popup",
                       [] { return WalkDriver::Shown("AccountPopupUI/Box/Menus/GameInfo"); });
            walk.Tap("AccountPopupUI/Box/Menus/GameInfo");
        },
        Showing("the game-info tab", "AccountPopupUI/Box/GameInfoGroupUI"));
    walk.Step(
        "Account: the emblems",
        [&] {
            walk.Tap("AccountPopupUI/Box/Menus/Account");
            walk.Until("the account tab", [] {
                return WalkDriver::Shown("AccountPopupUI/Box/AccountInfoGroupUI/EmblemButton");
            });
            walk.Tap("AccountPopupUI/Box/AccountInfoGroupUI/EmblemButton");
        },
        Showing("the emblems", "AccountPopupUI/Box/EmblemGroupUI"));
    EmblemTakeOnSteps(walk);
    walk.Step(
        "The option box",
        [&] {
            // The emblems go back to the account's tab first.
            walk.TapUntil(
                "AccountPopupUI/Box/Close", [] { return !MainUI::IsActiveUI(UI::AccountPopupUI); }, 6);
            walk.Tap(top + "/Menu");
            walk.Until("the menu box", [] { return WalkDriver::Shown("MenuBoxUI/Option"); });
            walk.Tap("MenuBoxUI/Option");
        },
        Panel("the option box", UI::OptionBoxUI));
    walk.Step(
        "The option box closed", [&] { walk.Tap("OptionBoxUI/Box/Close"); }, Lobby());
}

void ClubCreationSteps(WalkDriver& walk);

void CreateClub(WalkDriver& walk, const LobbyAddress& server) {
    walk.Step(
        "Cold start: the login scene loads", [&] { ColdStart(server); }, Login());
    if (!server.contentRoot.empty()) {
        walk.Step("Cold start in patch mode: the download's size",
                  Showing("the download box", "MessageBoxUI/Box/OneBtn/Ok"), 60);
        walk.Step(
            "Cold start in patch mode: downloaded, club creation begins",
            [&] { walk.Tap("MessageBoxUI/Box/OneBtn/Ok"); },
            Showing("the squad's guide", "TeamCreateLineupSceneUI/Guide/RayCastAll"), 120);
        return ClubCreationSteps(walk);
    }
    walk.Step("Club creation: the starting squad's introduction",
              Showing("the squad's guide", "TeamCreateLineupSceneUI/Guide/RayCastAll"), 60);
    ClubCreationSteps(walk);
}

// From the starting squad's introduction to the choice of the account, each step's name after `part`.
void ClubChoiceSteps(WalkDriver& walk, const std::string& part) {
    walk.Step(
        part + "the batters", [&] { walk.Tap("TeamCreateLineupSceneUI/Guide/RayCastAll"); },
        Showing("the batters", "TeamCreateLineupSceneUI/Batter"));
    walk.Step(
        part + "the pitchers", [&] { walk.Tap("TeamCreateLineupSceneUI/Guide/RayCastAll"); },
        Showing("the pitchers", "TeamCreateLineupSceneUI/Pitcher"));
    walk.Step(
        part + "the nation", [&] { walk.Tap("TeamCreateLineupSceneUI/Guide/RayCastAll"); },
        Showing("the nation list", "TeamCreateSelectSceneUI/Select/List"));
    walk.Step(
        part + "a nation chosen", [&] { walk.TapNth("TeamCreateSelectItemUI", 1); },
        Showing("the Next button", "TeamCreateSelectSceneUI/Buttons/Next"));
    walk.Step(
        part + "the language", [&] { walk.Tap("TeamCreateSelectSceneUI/Buttons/Next"); },
        Showing("the language list", "TeamCreateSelectSceneUI/Select/List"));
    walk.Step(
        part + "the confirmation", [&] { walk.Tap("TeamCreateSelectSceneUI/Buttons/Next"); },
        Showing("the confirmation", "TeamCreateSelectSceneUI/Confirm"));
    walk.Step(
        part + "the platform account", [&] { walk.Tap("TeamCreateSelectSceneUI/Buttons/Confirm"); },
        Showing("the platform choice", "TeamCreatePlatformSceneUI/Login/Guest"));
}

// From the starting squad's introduction to the new club's first screen.
void ClubCreationSteps(WalkDriver& walk) {
    ClubChoiceSteps(walk, "Club creation: ");
    // A new club's tutorial is still to play: its match comes first.
    walk.Step(
        "Club creation: the guest account, the tutorial match",
        [&] { walk.Tap("TeamCreatePlatformSceneUI/Login/Guest"); },
        {"the tutorial match's players coming in, before the guide's first box",
         [] {
             // The stadium's scene is the active one under the match's; the guide waits for the
             // admissions to end.
             const GameManager* game = Match::Instance::gameMgr();
             const GameStateType state = game ? game->GetGameState() : GameStateType::None;
             return AppScene::sceneType() == SceneType::GamePlayScene &&
                    (state == GameStateType::PitcherAdmission || state == GameStateType::BatterAdmission) &&
                    TutorialManager::Inst().tutorialStepNo() < Tutorial_InGame::PitchKindClick;
         }},
        120);
}

bool Tutorial() { return TutorialManager::Inst().isTutorial(); }

// A panel of the match scene's UI; null before the scene has made it.
template <typename T>
T* MatchPanel(GamePlaySceneUI::Slot slot);

int TutorialStep() { return TutorialManager::Inst().tutorialStepNo(); }

WalkDriver::Screen AtTutorialStep(std::string what, int step, std::string box) {
    return {std::move(what), [step, box] {
                return TutorialManager::Inst().IsTutorial(TutorialContentsType::InGame) &&
                       TutorialStep() == step && WalkDriver::Shown(box);
            }};
}

// The guide's plain box tapped on until the match's script reaches `step`.
void TapGuideTo(WalkDriver& walk, int step) {
    walk.Until(
        "the guide's step",
        [&walk, step] {
            if (TutorialStep() == step) return true;
            if (WalkDriver::Shown(kGuideNext)) walk.Tap(kGuideNext);
            return TutorialStep() == step;
        },
        60);
}

// The finger on the pitching stick, pointed up at a pitch, held while the gauge climbs and
// lifted as it reaches its centre: the excellent throw the guide asks for.
void ThrowExcellent(WalkDriver& walk) {
    MatchPitcherUI* panel = MatchPanel<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    JoystickUI* stick = panel ? panel->joystickUI() : nullptr;
    if (!stick) walk.Fail("no pitching stick");
    const engine::Vector2 at = stick->stickCenter();
    const float reach = stick->rt_InputArea ? stick->rt_InputArea->size().x * 0.35f : 40.0f;
    const engine::Vector2 up{at.x, at.y + reach};
    engine::Input::SetPointer(at, true);
    WalkDriver::Run(0.02);
    engine::Input::SetPointer(up, true);
    walk.Until(
        "a pitch pointed at", [panel] { return panel->setInfo && panel->setInfo->isSelectNext; }, 10);
    const Match::PitchingGaugeInfo* info = panel->setInfo->pitchingGaugeInfo();
    const float centre = info ? info->centerPos() : 0.5f;
    walk.Until(
        "the gauge at its centre",
        [panel, centre] { return panel->gaugeUI() && panel->gaugeUI()->gaugeRate() >= centre - 0.004f; }, 10);
    engine::Input::SetPointer(up, false);
}

// The batting control tapped as the falling gauge meets its centre: the excellent swing.
void SwingExcellent(WalkDriver& walk) {
    MatchBatterUI* panel = MatchPanel<MatchBatterUI>(GamePlaySceneUI::Batter);
    GameManager* game = Match::Instance::gameMgr();
    if (!panel || !game || !game->gameInfo) walk.Fail("no batting panel");
    walk.Until(
        "the pitch on its way", [game] { return game->GetGameState() == GameStateType::Throw; }, 30);
    const Match::BattingGaugeInfo& gauge = game->gameInfo->battingGaugeInfo();
    walk.Until(
        "the gauge at its centre",
        [&gauge] { return gauge.gaugeVal > 0.0f && gauge.gaugeVal <= gauge.centerRate; }, 10);
    BattingControlUI* control = panel->uiBattingControl();
    if (!control) walk.Fail("no batting control");
    control->OnBatting(BattingControlUI::SwingAreaType{});
}

// The tutorial match's option panel opened and its exit confirmed: the league scene follows.
void LeaveByOptionPanel(WalkDriver& walk) {
    walk.Tap("PracticeModePlayUI/PracticeOptionUI/Open");
    walk.Tap("PracticeModePlayUI/PracticeOptionUI/Pause/Box/Exit");
    walk.TapUntil(
        "MessageBoxUI/Box/TwoBtn/Ok", [] { return !WalkDriver::Shown("MessageBoxUI/Box"); }, 20);
}

// The tutorial match a new club's first login brings: the guide's boxes over it, the pitch
// chosen on the guide, the excellent throw the away batter misses, the guess and the excellent
// swing that goes out.
void TutorialMatchSteps(WalkDriver& walk) {
    walk.Step("Tutorial match: the pitch to choose on the guide",
              AtTutorialStep("the guide's choice of pitch", Tutorial_InGame::PitchKindClick,
                             "TutorialSelectBox/Select1"),
              120);
    walk.Step(
        "Tutorial match: the pitching gauge explained",
        [&] {
            walk.Tap("TutorialSelectBox/Select1");
            TapGuideTo(walk, Tutorial_InGame::PitchingGaugeUp);
        },
        AtTutorialStep("the guide over the running match", Tutorial_InGame::PitchingGaugeUp, kGuideNext));
    walk.Step(
        "Tutorial match: an excellent throw, the pitch to make", [&] { ThrowExcellent(walk); },
        AtTutorialStep("the guide's pitch", Tutorial_InGame::PitchingClick, kGuideNext), 30);
    walk.Step(
        "Tutorial match: the batter missed", [&] { walk.Tap(kGuideNext); },
        AtTutorialStep("the miss explained", Tutorial_InGame::PitchingEnd, kGuideNext), 60);
    walk.Step(
        "Tutorial match: at bat, the guess to choose on the guide",
        [&] {
            walk.Tap(kGuideNext);
            walk.Until(
                "the batting guide", [] { return TutorialStep() == Tutorial_InGame::HitKindClick; }, 90);
        },
        AtTutorialStep("the guide's choice of guess", Tutorial_InGame::HitKindClick,
                       "TutorialSelectBox/Select2"),
        90);
    walk.Step(
        "Tutorial match: the batting gauge explained",
        [&] {
            walk.Tap("TutorialSelectBox/Select2");
            TapGuideTo(walk, Tutorial_InGame::BattingGaugeUp);
        },
        AtTutorialStep("the guide over the pitch", Tutorial_InGame::BattingGaugeUp, kGuideNext), 60);
    walk.Step(
        "Tutorial match: an excellent swing, the swing to make", [&] { SwingExcellent(walk); },
        AtTutorialStep("the guide's swing", Tutorial_InGame::BattingClick, kGuideNext), 30);
    walk.Step(
        "Tutorial match: the home run", [&] { walk.Tap(kGuideNext); },
        AtTutorialStep("the home run", Tutorial_InGame::Homerun, kGuideNext), 60);
    walk.Step("Tutorial match: its end",
              AtTutorialStep("the match's last box", Tutorial_InGame::InGameEnd, kGuideNext), 60);
    walk.Step(
        "Tutorial match: over, the league's season begins", [&] { walk.Tap(kGuideNext); },
        {"the season's start",
         [] {
             // The match's last box went with the match.
             return InScene(SceneType::LeagueScene).shown() && WalkDriver::Shown("LeagueStartSceneUI") &&
                    TutorialManager::Inst().IsTutorial(TutorialContentsType::LeagueReward) &&
                    !WalkDriver::Shown(kGuideNext);
         }},
        60);
}

// The second client leaves its tutorial match through the option panel at the first box that
// lets the panel be touched, the pitch's (the match stays to play): the league scene follows.
void LeaveTutorialMatch(WalkDriver& walk) {
    walk.Step(
        "Peer: the tutorial match left",
        [&] {
            walk.Until(
                "the guide's choice of pitch", [] { return WalkDriver::Shown("TutorialSelectBox/Select0"); },
                120);
            walk.Tap("TutorialSelectBox/Select0");
            TapGuideTo(walk, Tutorial_InGame::PitchingGaugeUp);
            LeaveByOptionPanel(walk);
        },
        InScene(SceneType::LeagueScene), 180);
    walk.Step(
        "Peer: the season's start put away, the lobby",
        [&] {
            PutAwaySeasonStart(walk);
            walk.Tap(std::string(kBottom) + "/Menu2");
        },
        Lobby(), 30);
}

bool AtLobbyTutorial(TutorialContentsType contents, int step = 0) {
    const TutorialManager& tutorial = TutorialManager::Inst();
    return tutorial.IsTutorial(contents) && (step == 0 || tutorial.tutorialStepNo() == step);
}

// The guide's box tapped, as it shows, until `done`.
void TapGuideUntil(WalkDriver& walk, std::string_view what, const std::function<bool()>& done,
                   double seconds = 60) {
    walk.Until(
        what,
        [&walk, &done] {
            if (done()) return true;
            if (WalkDriver::Shown(kGuideNext) && !WalkDriver::Shown("WaitingUI")) walk.Tap(kGuideNext);
            WalkDriver::Run(0.2);
            return done();
        },
        seconds);
}

WalkDriver::Screen GuideOf(std::string what, TutorialContentsType contents, int step = 0) {
    return {std::move(what), [contents, step] {
                return AtLobbyTutorial(contents, step) && WalkDriver::Shown(kGuideNext) &&
                       !WalkDriver::Shown("WaitingUI");
            }};
}

// The guide's box tapped once, as soon as it shows with no request outstanding.
void TapGuide(WalkDriver& walk) {
    walk.Until(
        "the guide's box", [] { return WalkDriver::Shown(kGuideNext) && !WalkDriver::Shown("WaitingUI"); },
        30);
    walk.Tap(kGuideNext);
}

// The guide of `contents` at `step` over the screen `also` tells.
WalkDriver::Screen GuideOver(std::string what, TutorialContentsType contents, int step,
                             std::function<bool()> also) {
    WalkDriver::Screen guide = GuideOf(std::move(what), contents, step);
    return {guide.what, [shown = guide.shown, also = std::move(also)] { return shown() && also(); }};
}

// The guide tapped until `screen` shows: a tap may put up one presentation after another.
void TapGuideToScreen(WalkDriver& walk, const WalkDriver::Screen& screen, double seconds = 30) {
    TapGuideUntil(walk, screen.what, screen.shown, seconds);
}

// One lineup tutorial's steps 2 to 7, each a tap on its guide: the lineup, its list scrolled down,
// the card taken from the owned cards, the change begun, the lineup's card chosen and swapped.
void LineupTutorialSteps(WalkDriver& walk, const std::string& name, TutorialContentsType contents,
                         const std::string& card, const std::string& replaced) {
    auto inLineup = [] { return InScene(SceneType::LineUpScene).shown(); };
    const std::pair<int, std::string> steps[] = {
        {2, "the lineup"},
        {3, "its list scrolled down"},
        {4, card + " chosen among the owned cards"},
        {5, "the change begun from the owned cards"},
        {6, replaced + " chosen in the lineup"},
        {7, "swapped"},
    };
    for (const auto& [step, what] : steps)
        walk.Step(
            name + ": " + what, [&walk] { TapGuide(walk); }, GuideOver(what, contents, step, inLineup), 30);
}

// The lobby's five tutorials that follow the match, each guide box tapped in turn and pictured:
// the league's win reward the match left to take, its box opened; the new pitcher put in the
// starter's slot; his level-up and its presentations; the shop's character box bought and opened;
// the new batter put on the bench, and the league's main screen again. The menu's tutorial then
// takes the player through the shop and the batter lineup once more.
void TutorialSteps(WalkDriver& walk) {
    const std::string top(kTop);
    using Contents = TutorialContentsType;
    walk.Step(
        "Tutorial: the league reward's guide", [&] { PutAwaySeasonStart(walk); },
        GuideOf("the league reward's guide", Contents::LeagueReward, 1));
    walk.Step(
        "League reward: taken, its box opening", [&] { TapGuide(walk); },
        {"the reward's box opening",
         [] { return AtLobbyTutorial(Contents::LeagueReward, 2) && WalkDriver::Shown("ItemOpenUI"); }},
        30);
    walk.Step(
        "League reward: the box opened, the pitcher lineup's guide",
        [&] { TapGuideToScreen(walk, GuideOf("the pitcher lineup's guide", Contents::Pitcher, 1), 60); },
        GuideOver("the pitcher lineup's guide over the league", Contents::Pitcher, 1,
                  [] { return WalkDriver::Shown("LeagueMainSceneUI") && !WalkDriver::Shown("ItemOpenUI"); }),
        60);
    LineupTutorialSteps(walk, "Pitcher lineup", Contents::Pitcher, "the pitcher 111003",
                        "the starter's slot");
    walk.Step(
        "Level-up: the new starter chosen", [&] { TapGuide(walk); },
        GuideOver("the level-up's guide", Contents::Levelup, 1,
                  [] { return InScene(SceneType::LineUpScene).shown(); }),
        30);
    walk.Step(
        "Level-up: his details", [&] { TapGuide(walk); },
        GuideOver("the player's details", Contents::Levelup, 2,
                  [] { return MainUI::IsActiveUI(UI::PlayerDetailPopupUI); }),
        30);
    walk.Step(
        "Level-up: levelled up, the level-up effect", [&] { TapGuide(walk); },
        GuideOver("the level-up effect", Contents::Levelup, 3,
                  [] { return MainUI::IsActiveUI(UI::EffectLevelUpUI); }),
        30);
    walk.Step(
        "Level-up: the account's experience",
        [&] { TapGuideToScreen(walk, Panel("the account's experience", UI::AccountExpupBoxUI)); },
        Panel("the account's experience", UI::AccountExpupBoxUI), 30);
    walk.Step(
        "Level-up: the account's new level",
        [&] { TapGuideToScreen(walk, Panel("the account's level-up", UI::TierupBoxUI)); },
        {"the account at level 2",
         [] { return MainUI::IsActiveUI(UI::TierupBoxUI) && UserInfo::Inst().accountLevel() == 2; }},
        30);
    // The new level's emblem is shown over the guide until put away.
    walk.Step(
        "Level-up: an emblem of the new level revealed",
        [&] { TapGuideToScreen(walk, Panel("the emblem's reveal", UI::OpenEmblemBoxUI)); },
        Panel("the emblem's reveal", UI::OpenEmblemBoxUI), 30);
    walk.Step("Level-up: the emblem's reveal put away",
              [&] {
                  walk.TapUntil(
                      "OpenEmblemBoxUI/Close", [] { return !MainUI::IsActiveUI(UI::OpenEmblemBoxUI); }, 10);
              },
              {"the reveal closed, the emblem owned, the guide again", [] {
                   return !MainUI::IsActiveUI(UI::OpenEmblemBoxUI) &&
                          UserInfo::Inst().IsNewEmblem(kLevelEmblem) &&
                          AtLobbyTutorial(Contents::Levelup, 3) && WalkDriver::Shown(kGuideNext);
               }});
    walk.Step(
        "Level-up: done, the shop tutorial's guide",
        [&] { TapGuideToScreen(walk, GuideOf("the shop tutorial's guide", Contents::ShopBuy, 1), 60); },
        GuideOf("the shop tutorial's guide", Contents::ShopBuy, 1), 60);
    walk.Step(
        "Shop purchase: the guide leads to the shop", [&] { TapGuide(walk); },
        GuideOf("the guide's way to the shop", Contents::ShopBuy, 2), 30);
    walk.Step(
        "Shop purchase: the shop", [&] { TapGuide(walk); },
        GuideOver("the shop", Contents::ShopBuy, 3, [] { return InScene(SceneType::ShopScene).shown(); }),
        30);
    walk.Step(
        "Shop purchase: the character's buy box", [&] { TapGuide(walk); },
        GuideOver("the buy box", Contents::ShopBuy, 4,
                  [] { return MainUI::IsActiveUI(UI::ShopCharacterBuyBoxUI); }),
        30);
    walk.Step(
        "Shop purchase: the shop's box bought and opening", [&] { TapGuide(walk); },
        {"the bought box opening",
         [] { return AtLobbyTutorial(Contents::ShopBuy, 5) && WalkDriver::Shown("ItemOpenUI"); }},
        40);
    walk.Step(
        "Shop purchase: the box opened, the batter lineup's guide",
        [&] { TapGuideToScreen(walk, GuideOf("the batter lineup's guide", Contents::Batter, 1), 60); },
        GuideOf("the batter lineup's guide", Contents::Batter, 1), 60);
    LineupTutorialSteps(walk, "Batter lineup", Contents::Batter, "the batter 122001",
                        "the bench batter 121001");
    walk.Step(
        "Batter lineup: back to the league", [&] { TapGuide(walk); },
        GuideOver("the league's last box", Contents::Batter, 8,
                  [] { return InScene(SceneType::LeagueScene).shown(); }),
        30);
    walk.Step(
        "Batter lineup: the tutorials over", [&] { TapGuide(walk); },
        {"the league's main screen, no guide",
         [] {
             return !Tutorial() && WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search") &&
                    !WalkDriver::Shown(kGuideNext);
         }},
        30);
    walk.Step(
        "The menu box", [&] { walk.Tap(top + "/Menu"); }, Panel("the menu box", UI::MenuBoxUI));
    walk.Step(
        "Tutorial: the guide's first box", [&] { walk.Tap("MenuBoxUI/Tutorial"); },
        Showing("the guide's box", "TutorialStepBox/Box/Next"));
    walk.Step(
        "Tutorial: the guide leads to the shop",
        [&] { walk.TapUntil("TutorialStepBox/Box/Next", InScene(SceneType::ShopScene).shown); },
        InScene(SceneType::ShopScene));
    // The character goods the guide buys were bought in the shop tutorial before: sold out now.
    walk.Step(
        "Tutorial: the shop's goods sold out",
        [&] {
            TapGuideToScreen(walk, {"the buy step", [] { return AtLobbyTutorial(Contents::ShopBuy, 4); }});
        },
        {"the sold-out notice",
         [] {
             const MessageNotiUI* notice = MessageNotiUI::main();
             return AtLobbyTutorial(Contents::ShopBuy, 4) && notice && notice->isActive();
         },
         true},
        10);
    walk.Step(
        "Tutorial: nothing bought, the batter lineup's guide",
        [&] { TapGuideToScreen(walk, GuideOf("the batter lineup's guide", Contents::Batter, 1)); },
        GuideOf("the batter lineup's guide", Contents::Batter, 1), 30);
    walk.Step("Tutorial: the batter lineup tutorial to its end",
              [&] {
                  walk.TapUntil(
                      "TutorialStepBox/Box/Next", [] { return !Tutorial(); }, 80);
              },
              {"the end of the tutorial", [] { return !Tutorial(); }});
}

void LineupSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step(
        "The lineup", [&] { walk.Tap(bottom + "/Menu1"); }, InScene(SceneType::LineUpScene));
    walk.Step(
        "Lineup change: the first batter to be changed", [&] { walk.Tap("LineupItemUI/Change"); },
        Showing("the change panel", "LineupMainSceneUI/RosterInfo/FromLineup"));
    walk.Step(
        "Lineup change: swapped with the fourth batter",
        [&] {
            walk.TapNth("LineupItemUI", 3);
            walk.Tap("LineupItemUI/Swap");
        },
        {"the change made", [] { return !WalkDriver::Shown("LineupMainSceneUI/RosterInfo/FromLineup"); }});
}

void LeagueSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    // The season began as the tutorial match handed over to the league.
    walk.Step(
        "The league: the main screen",
        [&] {
            // The tutorial's end may have brought the player here already.
            if (!InScene(SceneType::LeagueScene).shown()) walk.Tap(bottom + "/Menu3");
            walk.Until("the league's main screen", [] {
                return WalkDriver::Shown("LeagueStartSceneUI") ||
                       WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search");
            });
            PutAwaySeasonStart(walk);
        },
        Showing("the league's main screen", "LeagueMainSceneUI/Buttons/Search"));
    walk.Step(
        "The league: the ranking", [&] { walk.Tap("LeagueMainSceneUI/Buttons/Rank"); },
        Showing("the ranking", "LeagueRankPopupUI"));
    walk.Step(
        "Quests: the quest box",
        [&] {
            walk.Tap("LeagueRankPopupUI/Box/Close");
            walk.Tap("LeagueMainSceneUI/Buttons/Quest");
        },
        Showing("the quests", "QuestBoxUI"));
    walk.Step("The league: back to its main screen", [&] { walk.Tap("QuestBoxUI/Box/Close"); },
              {"the main screen alone", [] { return !WalkDriver::Shown("QuestBoxUI"); }});
}

// The league's search from its main screen, the season's start panel tapped away first.
void SearchLeagueMatch(WalkDriver& walk, std::string_view name) {
    const std::string bottom(kBottom);
    walk.Step(name,
              [&] {
                  if (!InScene(SceneType::LeagueScene).shown()) walk.Tap(bottom + "/Menu3");
                  walk.Until("the league's main screen", [] {
                      return WalkDriver::Shown("LeagueStartSceneUI") ||
                             WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search");
                  });
                  PutAwaySeasonStart(walk);
                  walk.Tap("LeagueMainSceneUI/Buttons/Search");
              },
              // A search that finds its opponent at once is over before it is drawn.
              {"the search", [] {
                   return WalkDriver::Shown("LeagueSearchUI") || InScene(SceneType::GamePlayScene).shown();
               }});
}

// A panel of the match scene's UI; null before the scene has made it.
template <typename T>
T* MatchPanel(GamePlaySceneUI::Slot slot) {
    engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
    auto* play = scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    GamePlaySceneUI* root = play ? play->sceneUI() : nullptr;
    return root ? root->At<T>(slot) : nullptr;
}

// Nobody sits at a walk's phone: in the league match, whose moments the walk watches for,
// computer players take the client's batting and pitching panels as a person would, tapping the
// batting control and pitching with the finger on the stick, so the match brings what a played
// one does (runs, skills, careless pitches). The event match is left to the panels alone, which
// keeps it short.
constexpr uint32_t kPanelPitcherSeed = 1;

void SeatComputerPlayers() {
    MatchBatterUI* batter = MatchPanel<MatchBatterUI>(GamePlaySceneUI::Batter);
    MatchPitcherUI* pitcher = MatchPanel<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    if (batter) batter->gameObject()->AddComponent<PanelBatterPlayer>()->batterUI = batter;
    if (!pitcher) return;
    auto* thrower = pitcher->gameObject()->AddComponent<PitcherPanelAI>();
    thrower->SetPanel(pitcher);
    // A fixed stream, so that the computer pitcher draws alike on every walk.
    thrower->Seed(kPanelPitcherSeed);
}

// New clubs start their league this many points below the second league, so that a first win
// promotes them.
constexpr int kStartPoints = 990;

int LeagueIdOf(int points) {
    const LeagueData* league = LeagueTBL::GetData(points);
    return league ? league->leagueID : 0;
}

constexpr const char* kPromotion = "League match: the promotion into the next league";
constexpr const char* kPromotionClosed = "League match: the promotion panel closed";

// A win that raised the club into the next league: the promotion panel over the main screen,
// touched away.
void PromotionSteps(WalkDriver& walk) {
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!info || LeagueIdOf(info->leaugePoint) <= LeagueIdOf(kStartPoints)) return;
    walk.Step(kPromotion, Panel("the promotion panel", UI::LeagueAdvencedUI));
    walk.Step(kPromotionClosed, [&] { walk.Tap("LeagueAdvencedUI"); },
              {"the league's main screen", [] {
                   return !MainUI::IsActiveUI(UI::LeagueAdvencedUI) &&
                          WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search");
               }});
}

// A drawn league match moves neither club: the promotion panel is drawn on its own over the league's
// main screen, with the lowest points of the next league, and touched away.
void DrawnPromotionSteps(WalkDriver& walk) {
    const LeagueMatchResultInfo& result = LeagueManager::Inst().matchResultInfo;
    if (walk.listing() || !walk.ok() || walk.interrupted() || result.awayScore != result.homeScore) return;
    Net::LeagueMessages::LeagueInfo next;
    for (next.leaugePoint = kStartPoints; LeagueIdOf(next.leaugePoint) == LeagueIdOf(kStartPoints);)
        ++next.leaugePoint;
    walk.Step(
        "League match: drawn, no club promoted: the promotion panel drawn here on its own",
        [&] {
            // Not under a quest's progress notice, which the match's end may have brought.
            walk.Until("the quest notice gone", [] { return !MainUI::IsActiveUI(UI::QuestProgressBoxUI); });
            if (!LeagueAdvencedUI::Open(next)) walk.Fail("the promotion panel could not be made");
        },
        Panel("the promotion panel", UI::LeagueAdvencedUI));
    walk.Step(kPromotionClosed, [&] { walk.Tap("LeagueAdvencedUI"); },
              {"the league's main screen", [] {
                   return !MainUI::IsActiveUI(UI::LeagueAdvencedUI) &&
                          WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search");
               }});
}

// The match handed over to both clients and played, the computer players at the panels of both;
// then its result and the reward screens (a screen without a reward is passed over: the good play
// is paid only to the winner, and the league pays no extra items), and back to the league.
void PlayLeagueMatch(WalkDriver& walk) {
    walk.Step("League match: against the second client", InScene(SceneType::GamePlayScene), 120);
    // The match scene makes the batting and pitching panels before the action-play panel.
    if (walk.Step("League match: the match's panels", Showing("the match's panels", "ActionPlayUI"), 120) &&
        !walk.interrupted() && !walk.listing())
        SeatComputerPlayers();
    MatchMomentSteps(walk);
    MatchPanelSteps(walk);
    walk.Step("League match: played to its end, the result", Showing("the result", "MatchGameResultUI"), 900);
    walk.EndWatch();
    walk.Step(
        "League match: the match reward", [&] { walk.Tap("MatchGameResultUI/Touch"); },
        Showing("the match reward", "MatchGameMatchRewardUI"));
    walk.Step("League match: the good-play reward when won, else the total reward",
              [&] { walk.Tap("MatchGameMatchRewardUI/Touch"); },
              {"the good-play or the total reward", [] {
                   return WalkDriver::Shown("MatchGameGoodPlayRewardUI") ||
                          WalkDriver::Shown("MatchGameTotalRewardUI");
               }});
    const bool won = WalkDriver::Shown("MatchGameGoodPlayRewardUI");
    if (won)
        walk.Step(
            "League match: the total reward", [&] { walk.Tap("MatchGameGoodPlayRewardUI/Touch"); },
            Showing("the total reward", "MatchGameTotalRewardUI"));
    walk.Step(
        "League match: back to the league", [&] { walk.Tap("MatchGameTotalRewardUI/Touch"); },
        InScene(SceneType::LeagueScene), 60);
    // A win's box is opened as the league's main screen comes back.
    if (won) {
        walk.Step("League match: the win's box opening", Showing("the box opening", "ItemOpenUI"), 60);
        walk.Step("League match: the win's box opened",
                  [&] {
                      walk.TapUntil(
                          "ItemOpenUI", [] { return !WalkDriver::Shown("ItemOpenUI"); }, 40);
                  },
                  {"the league's main screen", [] {
                       return !WalkDriver::Shown("ItemOpenUI") &&
                              WalkDriver::Shown("LeagueMainSceneUI/Buttons/Search");
                   }});
        PromotionSteps(walk);
    }
}

// A program as a child that goes with the walk, however the walk ends.
pid_t Spawn(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The built-in content packed into bundles under `out` by make-bundles, beside this program.
bool MakeBundles(const fs::path& out) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "make-bundles";
    const pid_t pid = Spawn(
        {program.string(), "--content", engine::Resources::contentRoot().string(), "--out", out.string()});
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The second client: this program again, as a child, on a data folder of its own; it makes its
// club and searches a league match too.
pid_t StartPeer(const Options& options, const WalkServer& server) {
    const std::vector<std::string> args{fs::read_symlink("/proc/self/exe").string(),
                                        "--out",
                                        (options.out / "peer").string(),
                                        "--peer-of",
                                        std::to_string(server.lobbyPort()),
                                        server.certificateFile().string()};
    return Spawn(args);
}

// The events, the win-streak event joined by a touch on its banner, and its match searched.
void SearchEventMatch(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step("The events", [&] { walk.Tap(bottom + "/Menu4"); },
              {"the events' banners",
               [] { return InScene(SceneType::EventScene).shown() && WalkDriver::Shown("Banner_Victory"); }});
    walk.Step(
        "Event: the win-streak event joined", [&] { walk.Tap("Banner_Victory"); },
        Panel("the event's box", UI::EventVictoryBoxUI));
    walk.Step("Event match: searching for an opponent", [&] { walk.Tap("EventVictoryBoxUI/Start"); },
              {"the search", [] {
                   return WalkDriver::Shown("LeagueSearchUI") || InScene(SceneType::GamePlayScene).shown();
               }});
}

// The event's match against the other client, its end screens touched through, back to the events.
void PlayEventMatch(WalkDriver& walk) {
    walk.Step("Event match: against the second client", InScene(SceneType::GamePlayScene), 120);
    walk.Step("Event match: played to its end, the result", Showing("the result", "MatchGameResultUI"), 900);
    walk.Step(
        "Event match: the rewards, back to the events",
        [&] {
            for (int tap = 0; tap < 8 && !InScene(SceneType::EventScene).shown(); ++tap) {
                for (const char* screen :
                     {"MatchGameResultUI", "MatchGameMatchRewardUI", "MatchGameGoodPlayRewardUI",
                      "MatchGameAdditionRewardUI", "MatchGameTotalRewardUI"})
                    if (WalkDriver::Shown(std::string(screen) + "/Touch")) {
                        walk.Tap(std::string(screen) + "/Touch");
                        break;
                    }
                WalkDriver::Run(1.0);
            }
        },
        InScene(SceneType::EventScene), 60);
    walk.Step("Event: the win-streak box closed", [&] { walk.Tap("EventVictoryBoxUI/Close"); },
              {"the events alone", [] { return !MainUI::IsActiveUI(UI::EventVictoryBoxUI); }});
}

// Both matches against the second client: the league's, then the win-streak event's.
void MatchSteps(WalkDriver& walk, const Options& options, const WalkServer& server) {
    if (!walk.ok() || walk.interrupted()) return;
    const pid_t peer = walk.listing() ? -1 : StartPeer(options, server);
    SearchLeagueMatch(walk, "League match: searching for an opponent");
    PlayLeagueMatch(walk);
    DrawnPromotionSteps(walk);
    SearchEventMatch(walk);
    PlayEventMatch(walk);
    if (peer > 0) {
        // The second client ends its walk on its own: its last picture and its index are written
        // then. Only one that is stuck is stopped.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool ended = false;
        while (!(ended = ::waitpid(peer, nullptr, WNOHANG) == peer) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ended) {
            std::fprintf(stderr,
                         "walkthrough: the second client had not ended its walk 30 s after this one's "
                         "matches: stopped\n");
            ::kill(peer, SIGTERM);
            ::waitpid(peer, nullptr, 0);
        }
    }
    // The league match lost, the promotion came to the second client: its pictures of it stand in.
    const std::vector<std::string> walked = walk.StepNames();
    if (walk.listing() || !walk.ok() || walk.interrupted() ||
        std::find(walked.begin(), walked.end(), kPromotion) != walked.end())
        return;
    for (const char* step : {kPromotion, kPromotionClosed})
        walk.ShowAlso("peer", step, fmt::format("{0} (drawn by the second client, whose club won)", step),
                      "League match: back to the league");
}

void AccountSteps(WalkDriver& walk, const char* name = kNewName, const std::string& who = "Account");

// The second client's walk: its own club (renamed), then the searches and the matches.
int Peer(const Options& options) {
    WalkDriver walk(options.out);
    CreateClub(walk, options.peerOf);
    LeaveTutorialMatch(walk);
    AccountSteps(walk, kPeerName, "Peer");
    SearchLeagueMatch(walk, "Peer: searching for an opponent");
    PlayLeagueMatch(walk);
    SearchEventMatch(walk);
    PlayEventMatch(walk);
    walk.WriteIndex("The second client");
    NetworkManager::Inst().Release();
    return walk.ok() ? 0 : 1;
}

// The card the quest reward's box gives, new to the club (a pitcher): the box's new-player
// presentation, touched away, then the card's reveal as the box is put away, touched away too.
void CardRevealSteps(WalkDriver& walk) {
    const auto presenting = [] { return engine::SceneManager::activeSceneName() == "NewPlayerScene"; };
    walk.Step("Quest: the box's new player presented",
              {"the new-player scene with its player",
               [presenting] {
                   engine::GameObject* root = engine::GameObject::Find("NewPlayerScene");
                   const NewPlayerScene* scene = root ? root->GetComponent<NewPlayerScene>() : nullptr;
                   return presenting() && scene && scene->player();
               }},
              30);
    walk.Step(
        "Quest: the box's new card revealed",
        [&] {
            walk.Until(
                "the presentation touched away",
                [presenting] {
                    WalkDriver::TapScreen();
                    return !presenting();
                },
                10);
            walk.Until("the card's reveal", [&walk] {
                if (WalkDriver::Shown("ItemOpenUI")) walk.Tap("ItemOpenUI");
                return MainUI::IsActiveUI(UI::OpenPlayerCardBoxUI);
            });
        },
        Panel("the card's reveal", UI::OpenPlayerCardBoxUI), 30);
    walk.Step("Quest: the card's reveal put away",
              [&] {
                  walk.TapUntil(
                      "OpenPlayerCardBoxUI/Box/Title",
                      [] { return !MainUI::IsActiveUI(UI::OpenPlayerCardBoxUI); }, 10);
                  walk.Until("the box put away", [&walk] {
                      if (WalkDriver::Shown("ItemOpenUI")) walk.Tap("ItemOpenUI");
                      return !WalkDriver::Shown("ItemOpenUI");
                  });
              },
              {"the reveal closed, the card owned", [] {
                   const std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(kRevealedCard);
                   return !MainUI::IsActiveUI(UI::OpenPlayerCardBoxUI) && card && card->isHave;
               }});
}

// The quest event joined, then the slot event, whose first spin is free; that spin is the
// quest event's slot quest, whose reward the player then takes.
void EventQuestSteps(WalkDriver& walk) {
    walk.Step(
        "Event: the quest event joined", [&] { walk.Tap("Banner_Quest"); },
        Panel("the quest event's box", UI::EventQuestBoxUI));
    walk.Step(
        "Event: the slot event joined",
        [&] {
            walk.Tap("EventQuestBoxUI/Close");
            walk.Tap("Banner_Slot");
        },
        Showing("the slot's free spin", "SlotEventBoxUI/Free"));
    walk.Step("Event: the slot's free spin", [&] { walk.Tap("SlotEventBoxUI/Free"); },
              {"the spin's prize", [] {
                   return WalkDriver::Shown("EffectSlotEventAniUI") || WalkDriver::Shown("SlotRewardBoxUI");
               }});
    walk.Step(
        "Quest: the slot quest's reward to take",
        [&] {
            // The prize is put away as it shows: its presentation, its take box, a box it opens.
            const auto putAway = [&walk] {
                if (WalkDriver::Shown("EffectSlotEventAniUI")) walk.Tap("EffectSlotEventAniUI");
                if (WalkDriver::Shown("SlotRewardBoxUI/Frame/Take")) walk.Tap("SlotRewardBoxUI/Frame/Take");
                if (WalkDriver::Shown("ItemOpenUI")) walk.Tap("ItemOpenUI");
                return !WalkDriver::Shown("EffectSlotEventAniUI") && !WalkDriver::Shown("SlotRewardBoxUI") &&
                       !WalkDriver::Shown("ItemOpenUI");
            };
            for (int settle = 0; settle < 3; ++settle) {
                walk.Until("the spin's prize put away", putAway, 30);
                WalkDriver::Run(1.0);
            }
            // Some prizes close the slot's box with theirs.
            if (WalkDriver::Shown("SlotEventBoxUI/Close")) walk.Tap("SlotEventBoxUI/Close");
            walk.Tap("Banner_Quest");
        },
        Showing("the quest's reward button", "EventQuestListItemUI/New"));
    walk.Step(
        "Quest: the slot quest's reward taken, its box opening",
        [&] {
            // The slot's quest is the list's last row: scrolled into view as a finger would.
            if (engine::GameObject* list = WalkDriver::Find("EventQuestBoxUI/Scroll"))
                if (auto* scroll = list->GetComponent<engine::ScrollRect>())
                    scroll->SetVerticalNormalizedPosition(0);
            WalkDriver::Run(0.5);
            walk.Tap("EventQuestListItemUI/New");
        },
        Showing("the reward box opening", "ItemOpenUI"));
    walk.Step("Quest: the reward box opened",
              [&] {
                  walk.TapUntil(
                      "ItemOpenUI", [] { return !WalkDriver::Shown("ItemOpenUI"); }, 40);
              },
              {"the box put away", [] { return !WalkDriver::Shown("ItemOpenUI"); }});
    CardRevealSteps(walk);
    walk.Step(
        "Event: the quest event's box closed",
        [&] {
            walk.TapUntil(
                "EventQuestBoxUI/Close", [] { return !MainUI::IsActiveUI(UI::EventQuestBoxUI); }, 10);
        },
        InScene(SceneType::EventScene));
}

void ShopSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step(
        "The shop", [&] { walk.Tap(bottom + "/Menu0"); }, InScene(SceneType::ShopScene));
}

// The roster's player of that name selected from its list: his card in the row takes the touch.
void SelectOnRoster(WalkDriver& walk, std::string_view name) {
    walk.Tap("RosterMainSceneUI/List/Open");
    // The list slides in, and the player's panel slides out and back in with the new player.
    WalkDriver::Run(1.0);
    walk.TapRow("RosterListItem/Card/PlayerSmallCard", "Name", name);
    walk.Until("the player selected",
               [name] { return WalkDriver::TextOf("RosterMainSceneUI/List/Info/Name") == name; });
    WalkDriver::Run(1.5);
    walk.Tap("RosterMainSceneUI/List/Close");
}

std::shared_ptr<PlayerBase> Card(int playerTID) { return CardManager::Inst().Find(playerTID); }

// The level-up on the lineup screen: the bench batter the new club is given with the tokens of
// his first level is found among the cards (sorted pitchers first), levelled up through his detail
// popup, and the presentation is touched through to its end. The account's first level came with
// the level-up tutorial's.
void LevelUpSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    constexpr const char* kRow = "LineupCardItemUI";
    constexpr const char* kRowName = "Card/PlayerSmallCard/Name";
    walk.Step(
        "Level-up: the lineup's cards, pitchers first",
        [&] {
            walk.Tap(bottom + "/Menu1");
            walk.Until("the lineup", InScene(SceneType::LineUpScene).shown);
            walk.TapUntil(
                "LineupMainSceneUI/Inven/Filter",
                [] { return WalkDriver::TextOf("LineupMainSceneUI/Inven/Filter/Text") == kPitchersFirst; },
                6);
        },
        {"the cards with the pitchers first",
         [] { return WalkDriver::TextOf("LineupMainSceneUI/Inven/Filter/Text") == kPitchersFirst; }});
    walk.Step("Level-up: the bench batter's detail, his tokens full",
              [&] {
                  walk.TapRow(kRow, kRowName, kLevelUpPlayer);
                  // Only the selected card shows its buttons.
                  walk.Tap(std::string(kRow) + "/View");
              },
              {"the detail popup of a card that can level up", [] {
                   const std::shared_ptr<PlayerBase> card = Card(kLevelUpCard);
                   return WalkDriver::Shown("PlayerDetailPopupUI/Frame/LevelUp/Button") && card &&
                          card->level == 1 && card->IsMaxToken();
               }});
    walk.Step(
        "Level-up: the token gauge drains", [&] { walk.Tap("PlayerDetailPopupUI/Frame/LevelUp/Button"); },
        Showing("the token gauge", "EffectPlayerLevelupUI/Frame/First/LevelUp"));
    walk.Step("Level-up: the new level's stats",
              Showing("the stats", "EffectPlayerLevelupUI/Frame/Second/Status"));
    walk.Step(
        "Level-up: the new level's skills", [&] { walk.Tap("EffectPlayerLevelupUI/Frame/Second/Next"); },
        Showing("the skills", "EffectPlayerLevelupUI/Frame/Second/Skills"));
    walk.Step("Level-up: the batter at level 2, back to the lineup",
              [&] {
                  if (WalkDriver::Shown("EffectPlayerLevelupUI/Frame/Second/Next"))
                      walk.Tap("EffectPlayerLevelupUI/Frame/Second/Next");
                  // The account's experience, level-up and emblem boxes may follow in the queue.
                  walk.Until("the presentations closed", [&walk] {
                      for (const char* box : {"EffectPlayerLevelupUI", "AccountExpupBoxUI", "TierupBoxUI",
                                              "OpenEmblemBoxUI/Close"})
                          if (WalkDriver::Shown(box)) {
                              walk.Tap(box);
                              return false;
                          }
                      return true;
                  });
              },
              {"the lineup with the batter at level 2", [] {
                   const std::shared_ptr<PlayerBase> card = Card(kLevelUpCard);
                   return InScene(SceneType::LineUpScene).shown() && card && card->level == 2 &&
                          !WalkDriver::Shown("EffectPlayerLevelupUI");
               }});
}

// The auto-lineup wizard the lineup offers once the club has eleven batters and four pitchers (the
// quest reward's pitcher makes the fourth): its start, its first choice of players, then left
// without a change.
void AutoLineupSteps(WalkDriver& walk) {
    walk.Step(
        "Auto-lineup: offered on the lineup", [&] { walk.Tap("LineupMainSceneUI/Auto"); },
        Showing("the question", "MessageBoxUI/Box/TwoBtn/Ok"));
    walk.Step(
        "Auto-lineup: the wizard begins", [&] { walk.Tap("MessageBoxUI/Box/TwoBtn/Ok"); },
        Showing("the wizard's start", "AutoLineupBoxUI/AutoStartGroupUI"));
    walk.Step(
        "Auto-lineup: the first players to choose from",
        [&] {
            walk.TapUntil(
                "AutoLineupBoxUI/AutoStartGroupUI",
                [] { return WalkDriver::Shown("AutoLineupBoxUI/AutoSelectPlayerGroupUI/Item0"); }, 10);
        },
        Showing("the players to choose from", "AutoLineupBoxUI/AutoSelectPlayerGroupUI/Item0"));
    walk.Step("Auto-lineup: left without a change",
              [&] {
                  walk.Tap("AutoLineupBoxUI/Exit");
                  walk.TapUntil(
                      "MessageBoxUI/Box/TwoBtn/Ok", [] { return !MainUI::IsActiveUI(UI::AutoLineupBoxUI); },
                      6);
              },
              {"the lineup again", [] {
                   return InScene(SceneType::LineUpScene).shown() &&
                          !MainUI::IsActiveUI(UI::AutoLineupBoxUI) && !WalkDriver::Shown("MessageBoxUI/Box");
               }});
}

// The costume screen's player in his second costume: rented for a day with the club coins the quest
// event's slot quest paid, then put on.
void CostumeRentSteps(WalkDriver& walk) {
    const auto onView = [](int costumeNo) { return CostumeManager::Inst().setInfo.costumeNo == costumeNo; };
    walk.Step("Costume: the second costume, to rent", [&] { walk.Tap("CostumeMainSceneUI/Center/Right"); },
              {"the second costume on view", [onView] {
                   return onView(2) && !CostumeManager::Inst().setInfo.cotumeData() &&
                          UserInfo::Inst().GetMoney(MoneyType::CCoin) > kDayRent;
               }});
    walk.Step(
        "Costume: the rental plans", [&] { walk.Tap("CostumeMainSceneUI/Bottom/State"); },
        Panel("the buy box", UI::CostumeBuyBoxUI));
    walk.Step(
        "Costume: a day's rental to confirm", [&] { walk.Tap("CostumeBuyBoxUI/Box/Plans/Day"); },
        Showing("the confirmation", "MessageBoxUI/Box/TwoBtn/Ok"));
    walk.Step("Costume: rented for a day", [&] { walk.Tap("MessageBoxUI/Box/TwoBtn/Ok"); },
              {"the costume owned for a day", [onView] {
                   const std::shared_ptr<CostumeData> owned = CostumeManager::Inst().setInfo.cotumeData();
                   return onView(2) && owned && !owned->isInfinify() && !WalkDriver::Shown("WaitingUI");
               }});
    walk.Step("Costume: worn", [&] { walk.Tap("CostumeMainSceneUI/Bottom/State"); },
              {"the costume worn", [onView] {
                   const std::shared_ptr<PlayerBase>& card = CostumeManager::Inst().setInfo.costumePB;
                   return onView(2) && card && card->GetCostumeNo() == 2 && !WalkDriver::Shown("WaitingUI");
               }});
}

// The 3D viewers: the roster's player and the costume screen's preview, each touched on its drag
// zone (the character's touch reaction), the character standing over the screen once loaded.
template <typename Viewer>
bool ViewerShows(const char* path) {
    engine::GameObject* object = WalkDriver::Find(path);
    const Viewer* viewer = object ? object->GetComponent<Viewer>() : nullptr;
    return viewer && viewer->viewer() && viewer->viewer()->player();
}

void RosterViewerStep(WalkDriver& walk) {
    walk.Step("Roster: the player's 3D viewer touched",
              [&] { walk.Tap("RosterMainSceneUI/Viewer/DragZone"); },
              {"the viewer with its player",
               [] { return Lobby().shown() && ViewerShows<PlayerLoadUI>("RosterMainSceneUI/Viewer/Load"); }});
}

void CostumePreviewStep(WalkDriver& walk) {
    walk.Step("Costume: the 3D preview touched", [&] { walk.Tap("CostumeMainSceneUI/DragZone"); },
              {"the preview with its player", [] {
                   return InScene(SceneType::CostumeScene).shown() &&
                          ViewerShows<Costume3DLoadUI>("CostumeMainSceneUI/Preview");
               }});
}

void CostumeSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step(
        "Back to the roster", [&] { walk.Tap(bottom + "/Menu2"); }, Lobby());
    RosterViewerStep(walk);
    walk.Step(
        "Costume: the costume screen",
        [&] {
            // A player of the starting squad with costumes to rent.
            SelectOnRoster(walk, kCostumePlayer);
            walk.Tap("RosterMainSceneUI/List/Info/Costume");
        },
        InScene(SceneType::CostumeScene));
    CostumePreviewStep(walk);
    CostumeRentSteps(walk);
    walk.Step(
        "Costume: back to the lobby", [&] { walk.Tap("CostumeMainSceneUI/Top/Exit"); }, Lobby());
}

// After the restart: the rented costume is still the one worn, on the costume screen, and the
// levelled-up batter keeps his level.
void KeptAfterRestartSteps(WalkDriver& walk) {
    walk.Step("Restart: the rented costume still worn",
              [&] {
                  SelectOnRoster(walk, kCostumePlayer);
                  walk.Tap("RosterMainSceneUI/List/Info/Costume");
              },
              {"the costume screen on the worn rental", [] {
                   const CostumeSetInfo& shown = CostumeManager::Inst().setInfo;
                   const std::shared_ptr<CostumeData> owned = shown.cotumeData();
                   const std::shared_ptr<PlayerBase> batter = Card(kLevelUpCard);
                   return InScene(SceneType::CostumeScene).shown() && shown.costumePB &&
                          shown.costumePB->GetCostumeNo() == 2 && shown.costumeNo == 2 && owned &&
                          !owned->isInfinify() && batter && batter->level == 2;
               }});
    walk.Step(
        "Restart: back to the lobby", [&] { walk.Tap("CostumeMainSceneUI/Top/Exit"); }, Lobby());
}

void PracticeSteps(WalkDriver& walk) {
    const std::string top(kTop);
    walk.Step(
        "Practice: the menu box", [&] { walk.Tap(top + "/Menu"); }, Panel("the menu box", UI::MenuBoxUI));
    walk.Step(
        "Practice: the practice popup", [&] { walk.Tap("MenuBoxUI/Practice"); },
        Panel("the practice popup", UI::PracticePopupUI));
    walk.Step(
        "Practice: the practice match", [&] { walk.Tap("PracticePopupUI/Box/Go"); },
        Showing("the practice HUD", "PracticeModePlayUI"), 60);
    walk.Step(
        "Practice: the pause box", [&] { walk.Tap("PracticeModePlayUI/PracticeOptionUI/Open"); },
        Showing("the pause box", "PracticeModePlayUI/PracticeOptionUI/Pause/Box/Exit"));
    walk.Step(
        "Practice: back to the lobby",
        [&] {
            walk.Tap("PracticeModePlayUI/PracticeOptionUI/Pause/Box/Exit");
            walk.TapUntil(
                "MessageBoxUI/Box/TwoBtn/Ok", [] { return !WalkDriver::Shown("MessageBoxUI/Box"); }, 20);
        },
        Lobby(), 60);
}

// Single play, a match alone against the computer: no mode of the lobby plays one; the match
// scene entered without the lobby's set-up in a development build plays its test match of two
// basic clubs, the away club the player's, who bats first with the computer player at his batting
// panel. The match has no way back to the lobby: the walk leaves it by the restart that follows.
void SinglePlaySteps(WalkDriver& walk) {
    const auto singlePlay = [] {
        // The park's scene is the active one while the match is played.
        return AppScene::sceneType() == SceneType::GamePlayScene &&
               Match::Instance::playModuleType() == PlayModuleType::SinglePlay;
    };
    if (walk.Step(
            "Single play: the test match, its panels",
            [&] {
                engine::Application::SetDevelopmentBuild(true);
                // As every mode does before its match, the lobby's bars put away.
                MainTopUI::Active(false);
                MainBottomUI::Active(false);
                AppScene::Load(SceneType::GamePlayScene, false);
            },
            {"the single-play panels",
             [singlePlay] { return singlePlay() && WalkDriver::Shown("ActionPlayUI"); }},
            120) &&
        !walk.interrupted() && !walk.listing()) {
        engine::Application::SetDevelopmentBuild(false);
        SeatComputerPlayers();
    }
    walk.Step("Single play: the player's side bats",
              {"the batting controls",
               [singlePlay] { return singlePlay() && WalkDriver::Shown("BattingControlUI"); }},
              300);
}

// The account popup's name change, its steps named after `who`.
void AccountSteps(WalkDriver& walk, const char* name, const std::string& who) {
    const std::string top(kTop);
    walk.Step(
        who == "Account" ? "The account popup" : who + ": the account popup",
        [&] { walk.Tap(top + "/Level"); }, Panel("the account popup", UI::AccountPopupUI));
    walk.Step(
        who + ": the name change box", [&] { walk.Tap("AccountPopupUI/Box/AccountInfoGroupUI/TeamName"); },
        Showing("the name change box", "UserNameChangeBoxUI/Box/Change"));
    walk.Step(who + ": the name changed",
              [&] {
                  engine::GameObject* field = WalkDriver::Find("UserNameChangeBoxUI/Box/Input");
                  auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
                  if (!input) walk.Fail("no name field in the name change box");
                  input->SetText(name);
                  walk.Tap("UserNameChangeBoxUI/Box/Change");
                  walk.TapUntil(
                      "MessageBoxUI/Box/TwoBtn/Ok", [name] { return UserInfo::Inst().accountName() == name; },
                      20);
              },
              {"the new name", [name] { return UserInfo::Inst().accountName() == name; }});
    if (who == "Account")
        walk.Step("Account: linked to a Google Play account",
                  [&] { walk.Tap("AccountPopupUI/Box/AccountInfoGroupUI/ConnectGroup/Login/GooglePlay"); },
                  {"the link made", [] {
                       return !engine::SettingsStore::GetString(kGooglePlayLink).empty() &&
                              !WalkDriver::Shown("WaitingUI");
                   }});
    walk.Step(
        who + ": back to the lobby", [&] { walk.Tap("AccountPopupUI/Box/Close"); }, Lobby());
}

// The game reinstalled on the same phone: its data folder starts empty but for the phone's
// platform accounts, which the platform SDK's stand-in keeps among the game's settings.
void Reinstall(const LobbyAddress& server) {
    NetworkManager::Inst().Release();
    AssetLoader::Destroy();
    engine::Engine::Reset();
    const std::string link = engine::SettingsStore::GetString(kGooglePlayLink);
    std::error_code ec;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(engine::Application::persistentDataPath(), ec))
        fs::remove_all(entry.path(), ec);
    engine::SettingsStore::Reload();
    engine::SettingsStore::SetString(kGooglePlayLink, link);
    engine::SettingsStore::Save();
    ColdStart(server);
}

// After a reinstall a new club is begun, and the Google Play account linked before finds the club
// it belongs to: its record box, and the connect that logs in to that club.
void ReinstallSteps(WalkDriver& walk, const LobbyAddress& server) {
    walk.Step(
        "Reinstall: the download's size", [&] { Reinstall(server); },
        Showing("the download box", "MessageBoxUI/Box/OneBtn/Ok"), 60);
    walk.Step(
        "Reinstall: downloaded, club creation begins", [&] { walk.Tap("MessageBoxUI/Box/OneBtn/Ok"); },
        Showing("the squad's guide", "TeamCreateLineupSceneUI/Guide/RayCastAll"), 120);
    ClubChoiceSteps(walk, "Reinstall, club creation: ");
    walk.Step("Reinstall: the Google Play account's club found, its record",
              [&] { walk.Tap("TeamCreatePlatformSceneUI/Login/GooglePlay"); },
              {"the player record box of the club", [] {
                   return MainUI::IsActiveUI(UI::PlatformRecordBoxUI) &&
                          WalkDriver::TextOf("PlatformRecordBoxUI/Box/Header/UserName") == kNewName;
               }});
    walk.Step(
        "Reinstall: connected to the club, into the lobby",
        [&] { walk.Tap("PlatformRecordBoxUI/Box/Buttons/Connect"); },
        {"the lobby of the club",
         [] { return Lobby().shown() && UserInfo::Inst().accountName() == kNewName; }},
        60);
}

struct Club {
    std::string name;
    int gold = 0;
    int cash = 0;
    int level = 0;
};

Club TheClub() {
    UserInfo& user = UserInfo::Inst();
    return {user.accountName(), user.GetMoney(MoneyType::Gold), user.GetMoney(MoneyType::Cash),
            user.accountLevel()};
}

void Restart(WalkDriver& walk, const LobbyAddress& server, const Club& before) {
    walk.Step(
        "Restart: the login scene loads", [&] { ColdStart(server); }, Login());
    walk.Step("Restart: straight into the lobby with the same club",
              {"the roster with the first run's club",
               [&] {
                   if (!InScene(SceneType::RosterScene).shown()) return false;
                   const Club now = TheClub();
                   return now.name == before.name && now.gold == before.gold && now.cash == before.cash &&
                          now.level == before.level;
               }},
              60);
}

// The league's season over: its end with the reward, then the next season's start, and back to the
// lobby.
void SeasonEndSteps(WalkDriver& walk) {
    const std::string bottom(kBottom);
    walk.Step(
        "The league: the season over",
        [&] {
            const auto from = std::chrono::steady_clock::now();
            walk.Until(
                "the season's days over",
                [from] {
                    return std::chrono::steady_clock::now() - from > std::chrono::seconds(kSeasonSeconds + 1);
                },
                kSeasonSeconds + 10);
            walk.Tap(bottom + "/Menu3");
        },
        Showing("the season's end", "LeagueEndSceneUI"), 30);
    walk.Step(
        "The league: the season closed, the next one begins",
        [&] {
            // The season's reward box opens on the way.
            walk.Until(
                "the next season's start",
                [&walk] {
                    if (WalkDriver::Shown("ItemOpenUI"))
                        walk.Tap("ItemOpenUI");
                    else if (WalkDriver::Shown("LeagueEndSceneUI"))
                        walk.Tap("LeagueEndSceneUI");
                    WalkDriver::Run(0.3);
                    return WalkDriver::Shown("LeagueStartSceneUI");
                },
                40);
        },
        Showing("the next season's start", "LeagueStartSceneUI"));
    walk.Step(
        "The league: back to the lobby",
        [&] {
            PutAwaySeasonStart(walk);
            walk.Tap(bottom + "/Menu2");
        },
        Lobby(), 30);
}

// The server started again with `rules` and the game started again on it.
void RestartWith(WalkDriver& walk, WalkServer& server, const LobbyAddress& lobby,
                 std::vector<std::string> rules) {
    if (walk.listing()) return;
    server.Stop();
    server.SetRules(std::move(rules));
    std::string error;
    if (!server.Start(error)) return walk.Fail(error);
    ColdStart(lobby);
}

WalkDriver::Screen BreakShowing(std::string what, UI overlay) {
    return {std::move(what), [overlay] {
                return engine::SceneManager::activeSceneName() == "BreakScene" && MainUI::IsActiveUI(overlay);
            }};
}

// The lobby's own refusals of a login: closed for maintenance, then open only to a newer version
// than the client's, each shown by the break scene; then open again, and the game logs straight in.
void ServerRulesSteps(WalkDriver& walk, WalkServer& server, const LobbyAddress& lobby) {
    walk.Step(
        kMaintenance,
        [&] {
            RestartWith(walk, server, lobby, {"--maintenance", "on"});
        },
        // The notice's text comes from the content server after the screen opens.
        {"the maintenance screen with its notice",
         [maintenance = BreakShowing("", UI::MaintenanceUI)] {
             return maintenance.shown() && !WalkDriver::TextOf("MaintenanceUI/Box/Desc").empty();
         }},
        60);
    walk.Step(
        kNewVersion,
        [&] {
            RestartWith(walk, server, lobby, {"--minimum-version", "99.0.0"});
        },
        BreakShowing("the new-version screen", UI::NewVersionUI), 60);
    // Open again with seasons of a few seconds, so that the league's season is over by the next steps.
    walk.Step(
        kOpenAgain,
        [&] {
            RestartWith(walk, server, lobby, {"--season-seconds", std::to_string(kSeasonSeconds)});
        },
        Lobby(), 60);
    SeasonEndSteps(walk);
}

WalkDriver::Screen NetworkFailure() {
    return {"the break scene's network failure screen", [] {
                return engine::SceneManager::activeSceneName() == "BreakScene" &&
                       MainUI::IsActiveUI(UI::NetworkFailUI);
            }};
}

// The server killed as step `step` begins; the step must end in a network failure screen, and a
// touch there, once the server is back, must take the player past the login into the game again.
// A lost connection shows the connection-lost box over the screen, a request left unanswered
// the break scene's network delay screen, and a login that cannot reach the content server its
// error box; each goes on at a touch. The match scene leaves for the login on its own.
void KillAt(WalkDriver& walk, WalkServer& server, std::string step) {
    const auto failureShown = [] {
        const std::string scene = engine::SceneManager::activeSceneName();
        return NetworkFailure().shown() || MainUI::IsActiveUI(UI::NetworkUI) ||
               (scene == "BreakScene" && MainUI::IsActiveUI(UI::NotAvailableUI)) ||
               (scene == "LoginScene" &&
                WalkDriver::TextOf("MessageBoxUI/Box/Message").rfind("[state:", 0) == 0);
    };
    const auto back = [] {
        const std::string scene = engine::SceneManager::activeSceneName();
        return scene != "BreakScene" && scene != "LoginScene" && !scene.empty() &&
               !MainUI::IsActiveUI(UI::NetworkFailUI) && !MainUI::IsActiveUI(UI::NetworkUI) &&
               !WalkDriver::Shown("WaitingUI");
    };
    const auto recover = [&walk, &server, back] {
        std::string error;
        if (!server.Start(error)) walk.Fail(error);
        for (const char* screen : {"NetworkFailUI", "NetworkUI", "NotAvailableUI"})
            if (WalkDriver::Shown(screen)) {
                walk.Tap(screen);
                break;
            }
        // The login's boxes (its error, the download's size) are answered as they come; a
        // download cut off by the kill runs out its stall timeout, in wall time, first.
        walk.Until(
            "the game again past the login",
            [&walk, back, hidden = false]() mutable {
                if (WalkDriver::Shown("MessageBoxUI/Box/OneBtn/Ok")) walk.Tap("MessageBoxUI/Box/OneBtn/Ok");
                // A new player's presentation hides the UI, the connection-lost box with it, until
                // a touch ends it; the box is touched once it shows.
                if (engine::SceneManager::activeSceneName() == "NewPlayerScene") {
                    WalkDriver::TapScreen();
                    hidden = true;
                } else if (hidden && WalkDriver::Shown("NetworkUI")) {
                    walk.Tap("NetworkUI");
                    hidden = false;
                }
                return back();
            },
            120);
    };
    walk.InterruptAt({std::move(step),
                      [&server] { server.Kill(); },
                      {"a network failure screen", failureShown},
                      recover,
                      {"the game again past the login", back}});
}

// The walk's step names in order, from this program run again with --list.
std::vector<std::string> ListSteps() {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> names;
    int out[2];
    if (::pipe(out) != 0) return names;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(self.c_str(), self.c_str(), "--list", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    // "NN name" a line, the number right-aligned.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::size_t space = text.find(' ', text.find_first_not_of(' ', at));
        if (space < end) names.push_back(text.substr(space + 1, end - space - 1));
        at = end + 1;
    }
    return names;
}

// The step a --kill-at value means, numbered from 1: its number, its whole name, or the one name
// holding it; 0 (and `error` set) when it means none or more than one.
int FindStep(const std::vector<std::string>& names, std::string_view step, std::string& error) {
    if (!step.empty() && step.find_first_not_of("0123456789") == std::string_view::npos) {
        const int number = std::atoi(std::string(step).c_str());
        if (number >= 1 && number <= static_cast<int>(names.size())) return number;
        error = fmt::format("the walk has no step {0} (it has {1})", step, names.size());
        return 0;
    }
    std::vector<int> whole, holding;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == step) whole.push_back(static_cast<int>(i) + 1);
        if (!step.empty() && names[i].find(step) != std::string::npos)
            holding.push_back(static_cast<int>(i) + 1);
    }
    const std::vector<int>& meant = whole.empty() ? holding : whole;
    if (meant.size() == 1) return meant.front();
    if (meant.empty()) {
        error = fmt::format("no step's name holds \"{0}\" (--list lists them)", step);
        return 0;
    }
    error = fmt::format("\"{0}\" is in the names of {1} steps:", step, meant.size());
    for (int number : meant)
        error += fmt::format("\n  {0:2} {1}", number, names[static_cast<std::size_t>(number) - 1]);
    return 0;
}

// Every step of `steps` (numbers of `names`) in a walk of its own (this program again, its
// pictures under OUT/kill-NN), `jobs` at a time.
int KillEvery(const Options& options, const std::vector<std::string>& names, const std::vector<int>& steps,
              int jobs) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::vector<std::pair<pid_t, int>> running;
    std::vector<int> failed;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->first != pid) continue;
            const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!passed) failed.push_back(it->second);
            std::fprintf(stderr, "walkthrough: the server killed at step %d \"%s\": %s\n", it->second,
                         names[static_cast<std::size_t>(it->second) - 1].c_str(),
                         passed ? "the failure screen and the reconnect" : "FAILED");
            running.erase(it);
            return;
        }
    };
    for (int step : steps) {
        std::vector<std::string> args{self.string(), "--out",
                                      (options.out / fmt::format("kill-{0:02}", step)).string(), "--kill-at",
                                      names[static_cast<std::size_t>(step) - 1]};
        if (options.innings) args.insert(args.end(), {"--innings", std::to_string(options.innings)});
        running.emplace_back(Spawn(args), step);
        if (static_cast<int>(running.size()) >= jobs) reap();
    }
    while (!running.empty()) reap();
    std::sort(failed.begin(), failed.end());
    for (int step : failed)
        std::fprintf(stderr, "walkthrough: the server killed at step %d did not recover (see %s/kill-%02d)\n",
                     step, options.out.c_str(), step);
    std::fprintf(stderr, "walkthrough: %zu of %zu steps ended in the failure screen and the reconnect\n",
                 steps.size() - failed.size(), steps.size());
    return failed.empty() ? 0 : 1;
}

// The server killed while the player moves to the lineup: the lost connection shows the network
// screen, the reconnect that cannot reach the server ends in the break scene's failure screen,
// and a touch there, once the server is back, logs in again and returns to the lobby.
void ServerKilled(WalkDriver& walk, WalkServer& server) {
    const std::string bottom(kBottom);
    walk.Step(
        "Server killed: the network failure screen",
        [&] {
            server.Kill();
            walk.Tap(bottom + "/Menu1");
        },
        NetworkFailure(), 60);
    walk.Step(
        kServerBack,
        [&] {
            std::string error;
            if (!server.Start(error)) walk.Fail(error);
            walk.Tap("NetworkFailUI");
        },
        Lobby(), 60);
}

// The developer's scenes, which nothing in the game opens: each loaded by hand, by its name.
void DeveloperSceneSteps(WalkDriver& walk) {
    walk.Step("Developer scenes: the inventory test scene",
              [] { AppScene::Load(SceneType::InvenScene, false); },
              {"the inventory test scene",
               [] { return InScene(SceneType::InvenScene).shown() && WalkDriver::Shown("InvenSceneUI"); }});
    walk.Step("Developer scenes: the logo scene", [] { engine::SceneManager::LoadScene("LogoScene"); },
              {"the logo scene", [] {
                   return engine::SceneManager::activeSceneName() == "LogoScene" &&
                          WalkDriver::Shown("LogoScene");
               }});
    walk.Step("Developer scenes: the SDK test scene", [] { engine::SceneManager::LoadScene("SampleScene"); },
              {"the SDK test scene's panel", [] {
                   const std::vector<engine::GUI::Control> controls = engine::GUI::controls();
                   return engine::SceneManager::activeSceneName() == "SampleScene" &&
                          std::any_of(controls.begin(), controls.end(),
                                      [](const auto& c) { return c.text == "Login"; });
               }});
}

// The running and fielding controls: every match of the game is played with automatic running and
// fielding, so no match shows them. The test match's scene is loaded once more and its first pitch
// held, so that the two panels can be drawn over it on their own, one after the other.
void HiddenControlSteps(WalkDriver& walk) {
    const auto scene = [] {
        engine::GameObject* object = engine::GameObject::Find("GamePlayScene");
        GamePlayScene* play = object ? object->GetComponent<GamePlayScene>() : nullptr;
        return play ? play->sceneUI() : nullptr;
    };
    engine::Handle<UIBase> shown;
    const auto show = [&](HiddenButtons which) {
        GamePlaySceneUI* ui = scene();
        if (!ui) walk.Fail("the match scene has no UI");
        if (UIBase* before = shown.get()) before->SetActive(false);
        shown = ShowHiddenButtons(*ui, which);
        if (!shown.get()) walk.Fail("the panel could not be made");
    };
    walk.Step(
        "Developer: the test match again, held at its first pitch",
        [] {
            engine::Application::SetDevelopmentBuild(true);
            MainTopUI::Active(false);
            MainBottomUI::Active(false);
            AppScene::Load(SceneType::GamePlayScene, false);
        },
        {"the test match's first pitch",
         [] {
             GameManager* gm = Match::Instance::gameMgr();
             return AppScene::sceneType() == SceneType::GamePlayScene && gm &&
                    gm->GetGameState() == GameStateType::Ready2Hit && WalkDriver::Shown("ActionPlayUI");
         }},
        120);
    if (!walk.listing() && walk.ok() && !walk.interrupted()) {
        engine::Application::SetDevelopmentBuild(false);
        // The picture shows this moment: the match's clock stands while the frames before it run.
        engine::Time::SetTimeScale(0.0f);
    }
    walk.Step(
        "Running controls: the run buttons, kept hidden by the game (automatic running), drawn here on "
        "their own",
        [&] { show(HiddenButtons::Runner); }, Showing("the run buttons", "RunnerUI/RunnerControlUI"));
    walk.Step(
        "Fielding controls: the throw buttons, kept hidden by the game (automatic fielding), drawn here "
        "on their own",
        [&] { show(HiddenButtons::Defender); }, Showing("the throw buttons", "DefenderUI/DefenserControlUI"));
}

int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--verbose" || arg == "--list") {
            (arg == "--list" ? options.list : options.verbose) = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "walkthrough: %s needs a value\n%s", argv[i], kUsage);
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--out")
            options.out = value;
        else if (arg == "--server")
            options.server = value;
        else if (arg == "--innings" && (options.innings = std::atoi(value.c_str())) >= 1 &&
                 options.innings <= 12)
            continue;
        else if (arg == "--kill-at")
            options.killAt = value;
        else if (arg == "--kill-every")
            options.killEvery = value;
        else if (arg == "--jobs" && (options.jobs = std::atoi(value.c_str())) >= 1)
            continue;
        else if (arg == "--peer-of" && i + 1 < argc) {
            options.peerOf.port = std::atoi(value.c_str());
            options.peerOf.certificate = argv[++i];
        } else {
            std::fprintf(stderr, "walkthrough: a bad option: %s %s\n%s", argv[i - 1], value.c_str(), kUsage);
            return 2;
        }
    }
    if (options.server.empty())
        options.server = fs::read_symlink("/proc/self/exe").parent_path() / "baseball-server";
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetFramesDrawn(true);
    std::error_code ec;
    if (!options.list) {
        fs::remove_all(options.out, ec);
        fs::create_directories(options.out / "client");
        engine::Application::SetPersistentDataPath(fs::absolute(options.out / "client"));
    }
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));

    // The client's log lines stay out of the walk's own; errors still show.
    engine::Log::SetConsoleLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Error);
    if (options.peerOf.port) return Peer(options);
    // The steps named or numbered, found in the walk's list.
    std::vector<std::string> names;
    int killAt = 0;
    if (!options.list && (!options.killAt.empty() || !options.killEvery.empty())) {
        names = ListSteps();
        std::string error;
        const auto killable = [&names, &error](int step) {
            if (step && names[static_cast<std::size_t>(step) - 1] == kServerBack) {
                error = fmt::format("the server is down already as step {0} begins", step);
                return 0;
            }
            if (step && RestartsServer(names[static_cast<std::size_t>(step) - 1])) {
                error = fmt::format("step {0} starts the server again itself", step);
                return 0;
            }
            return step;
        };
        if (!options.killAt.empty() && !(killAt = killable(FindStep(names, options.killAt, error)))) {
            std::fprintf(stderr, "walkthrough: --kill-at: %s\n", error.c_str());
            return 3;
        }
        std::vector<int> steps;
        for (std::size_t at = 0; !options.killEvery.empty() && at <= options.killEvery.size();) {
            const std::size_t comma = std::min(options.killEvery.find(',', at), options.killEvery.size());
            if (options.killEvery == "all") {
                for (std::size_t step = 1; step <= names.size(); ++step)
                    if (!RestartsServer(names[step - 1])) steps.push_back(static_cast<int>(step));
                break;
            }
            const int step = killable(FindStep(names, options.killEvery.substr(at, comma - at), error));
            if (!step) {
                std::fprintf(stderr, "walkthrough: --kill-every: %s\n", error.c_str());
                return 3;
            }
            steps.push_back(step);
            at = comma + 1;
        }
        if (!steps.empty()) return KillEvery(options, names, steps, options.jobs);
    }

    const fs::path bundles = fs::absolute(options.out / "bundles");
    if (!options.list && !MakeBundles(bundles)) {
        std::fprintf(stderr, "walkthrough: the content could not be packed into %s\n", bundles.c_str());
        return 1;
    }
    WalkServer server(options.server, fs::absolute(options.out / "server"), bundles, options.innings);
    // New clubs with their tutorial still to play, its match first, as the game's servers make
    // them, and a win short of the second league.
    server.SetRules({"--tutorial-match", "on", "--league-points", std::to_string(kStartPoints)});
    std::string error;
    if (!options.list && !server.Start(error)) {
        std::fprintf(stderr, "walkthrough: the local server did not start: %s\n", error.c_str());
        return 1;
    }
    // A list is of the steps in patch mode, as every walk patches.
    const LobbyAddress lobby{server.lobbyPort(), server.certificateFile(),
                             options.list ? std::string("listed") : server.contentRoot()};

    WalkDriver walk(options.out, options.list);
    if (killAt) KillAt(walk, server, names[static_cast<std::size_t>(killAt) - 1]);
    CreateClub(walk, lobby);
    TutorialMatchSteps(walk);
    TutorialSteps(walk);
    LeagueSteps(walk);
    LineupSteps(walk);
    MatchSteps(walk, options, server);
    EventQuestSteps(walk);
    MoreEventSteps(walk);
    LeagueRecordSteps(walk);
    ShopSteps(walk);
    ShopBoxSteps(walk);
    LevelUpSteps(walk);
    AutoLineupSteps(walk);
    CostumeSteps(walk);
    RosterPopupSteps(walk);
    PracticeSteps(walk);
    AccountSteps(walk);
    AccountTabSteps(walk);
    SinglePlaySteps(walk);
    const Club club = TheClub();
    Restart(walk, lobby, club);
    KeptAfterRestartSteps(walk);
    ServerRulesSteps(walk, server, lobby);
    ReinstallSteps(walk, lobby);
    ServerKilled(walk, server);
    DeveloperSceneSteps(walk);
    HiddenControlSteps(walk);

    if (options.list) {
        const std::vector<std::string> listed = walk.StepNames();
        for (std::size_t i = 0; i < listed.size(); ++i) std::printf("%2zu %s\n", i + 1, listed[i].c_str());
        return 0;
    }
    walk.WriteIndex("The whole game end to end");
    NetworkManager::Inst().Release();
    server.Stop();
    if (!walk.ok()) {
        std::fprintf(stderr, "walkthrough: %s\n", walk.failure().c_str());
        return 1;
    }
    if (killAt && !walk.interrupted()) {
        std::fprintf(stderr, "walkthrough: the walk did not come to step %d \"%s\"\n", killAt,
                     names[static_cast<std::size_t>(killAt) - 1].c_str());
        return 3;
    }
    if (killAt)
        std::fprintf(
            stderr,
            "walkthrough: the server killed at step %d \"%s\": the failure screen and the reconnect\n",
            killAt, names[static_cast<std::size_t>(killAt) - 1].c_str());
    else
        std::fprintf(stderr,
                     "walkthrough: every step reached its screen; the pictures are in %s/index.html\n",
                     options.out.c_str());
    return 0;
}
