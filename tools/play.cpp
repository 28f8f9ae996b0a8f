// baseball-play: the game in a window, played by a person.
//   baseball-play [--server HOST:PORT [--server-ca FILE]] [--lone-wait SECONDS] [--innings N]
//                 [--data-dir DIR] [--walk DIR [--speed N]] [--verbose]
// Opens the window on a cold start of the whole game: the login, club creation, the lobby and
// every mode, against the local game server started in this process on free loopback ports with
// its data in the data folder, or against the server at HOST:PORT (`make server`). A player who
// queues alone for a league match is paired after the lone wait with an absent opponent, whose
// side his own computer plays. `--walk DIR` puts a scripted person at the window instead (CI):
// from the cold start through club creation to the lobby, a league match against an absent
// opponent, a swing and a pitch at its panels, and back to the league, with pictures of the window
// in DIR. Exits 2 on a bad option or without a display, 1 when the server or the window does not
// start or the walk fails.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppData.h"
#include "app/AppScenes.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/net/TlsStream.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/AudioOut.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowInput.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "foundation/NumberText.h"
#include "foundation/SceneType.h"
#include "foundation/SingletonRegistry.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/PitchingSetInfo.h"
#include "match/situation/BattingGaugeInfo.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "net/Config.h"
#include "net/NetworkManager.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "server/GameServerHost.h"
#include "tools/walkthrough-driver.h"
#include "tools/window-walk.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/JoystickUI.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: baseball-play [--server HOST:PORT [--server-ca FILE]] [--lone-wait SECONDS] [--innings N]\n"
    "                     [--data-dir DIR] [--walk DIR [--speed N]] [--verbose]\n"
    "  --server HOST:PORT  plays against that game server (make server) instead of one in this process\n"
    "  --server-ca FILE    the certificate its TLS chains to (default build/server-data/server-cert.pem)\n"
    "  --lone-wait SECONDS the local server pairs a player queued alone for a league match after this\n"
    "                      long with an absent opponent, whose side his computer plays (default 10)\n"
    "  --innings N         the local server's matches last N innings (1 to 12; default nine)\n"
    "  --data-dir DIR      the game's data folder (settings, the guest; the local server's accounts in\n"
    "                      DIR/local-server)\n"
    "  --walk DIR          a scripted person plays, the window's pictures in DIR (for CI)\n"
    "  --speed N           the walk's game runs N times as fast as the wall clock (1 to 8; default 1)\n"
    "  --verbose           every log line (else warnings and errors)\n";

struct Options {
    std::string server;
    fs::path serverCA = "build/server-data/server-cert.pem";
    int loneWait = 10;
    int innings = 0;
    fs::path walk;
    int speed = 1;
    bool verbose = false;
};

int Usage(const std::string& why) {
    std::fprintf(stderr, "baseball-play: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// -1 when the run goes on, else the exit status.
int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
        const std::string value = argv[++i];
        const std::optional<int> number = NumberText::ParseInt(value);
        if (arg == "--server")
            options.server = value;
        else if (arg == "--server-ca")
            options.serverCA = value;
        else if (arg == "--walk")
            options.walk = value;
        else if (arg == "--data-dir")
            engine::Application::SetPersistentDataPath(value);
        else if (arg == "--lone-wait" && number && *number >= 1)
            options.loneWait = *number;
        else if (arg == "--speed" && number && *number >= 1 && *number <= 8)
            options.speed = *number;
        else if (arg == "--innings" && number && *number >= 1 && *number <= 12)
            options.innings = *number;
        else
            return Usage("a bad option: " + std::string(arg) + " " + value);
    }
    return -1;
}

// The lobby the client logs in to: the configuration's local server entry.
bool PointAt(const std::string& address, int port, const fs::path& certificate) {
    if (port < 1 || port > 65535 || address.empty()) return false;
    Config::isLocalConfig = true;
    engine::Resources::AddText(
        "server/local", fmt::format(R"({{"address": "{0}", "port": {1}, "certificate": "{2}"}})", address,
                                    port, certificate.string()));
    return true;
}

// A cold start of the game on this device: its data folder (settings, guest id) as it was left.
void ColdStart() {
    engine::Screen::SetFramesDrawn(true);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    AppScenes::Register();
    engine::SceneManager::LoadScene("LoginScene");
}

// A panel of the match scene's UI; null before the scene has made it.
template <typename T>
T* MatchPanel(GamePlaySceneUI::Slot slot) {
    engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
    auto* play = scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    GamePlaySceneUI* root = play ? play->sceneUI() : nullptr;
    return root ? root->At<T>(slot) : nullptr;
}

bool InScene(SceneType type) {
    return engine::SceneManager::activeSceneName() == EnumToString(type) && AppScene::sceneType() == type;
}

bool Shown(std::string_view path) { return WalkDriver::Shown(path); }

// The falling batting gauge at its centre, a pitch on its way.
bool SwingDue() {
    GameManager* game = Match::Instance::gameMgr();
    if (!game || !game->gameInfo || game->GetGameState() != GameStateType::Throw ||
        !Shown("BattingControlUI/Areas/LT"))
        return false;
    const Match::BattingGaugeInfo& gauge = game->gameInfo->battingGaugeInfo();
    return gauge.gaugeVal > 0.0f && gauge.gaugeVal <= gauge.centerRate;
}

// This person's club is the home side of the match: it pitches first.
bool AtHome() {
    GameManager* game = Match::Instance::gameMgr();
    return game && game->homeTeam && game->homeTeam->isMyTeam();
}

MatchPitcherUI* PitcherPanel() {
    MatchPitcherUI* panel = MatchPanel<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    return panel && panel->joystickUI() && Shown("MatchPitcherUI") ? panel : nullptr;
}

// The pitch pointed at and the rising gauge at its centre.
bool PitchDue() {
    MatchPitcherUI* panel = PitcherPanel();
    const Match::PitchingGaugeInfo* info = panel && panel->setInfo && panel->setInfo->isSelectNext
                                               ? panel->setInfo->pitchingGaugeInfo()
                                               : nullptr;
    return info && panel->gaugeUI() && panel->gaugeUI()->gaugeRate() >= info->centerPos() - 0.004f;
}

engine::Vector2 StickUp(const MatchPitcherUI& panel) {
    const JoystickUI* stick = panel.joystickUI();
    const float reach = stick->rt_InputArea ? stick->rt_InputArea->size().x * 0.35f : 40.0f;
    return stick->stickCenter() + engine::Vector2{0, reach};
}

// What a new player does at the window, screen by screen; a step with a picture's name is one of
// the five moments kept.
std::vector<WindowWalk::Step> WalkSteps() {
    constexpr const char* kGuide = "TeamCreateLineupSceneUI/Guide/RayCastAll";
    constexpr const char* kNext = "TeamCreateSelectSceneUI/Buttons/Next";
    const auto tap = [](std::string path) {
        return [path](WindowWalk& walk) { return walk.Tap(path), true; };
    };
    return {
        {"Cold start: the login scene",
         [] { return engine::SceneManager::activeSceneName() == "LoginScene"; },
         {},
         "cold-start"},
        {"Club creation: the starting squad", [=] { return Shown(kGuide); }, tap(kGuide), "club-creation",
         120},
        {"Club creation: the batters", [=] { return Shown("TeamCreateLineupSceneUI/Batter"); }, tap(kGuide)},
        {"Club creation: the pitchers", [=] { return Shown("TeamCreateLineupSceneUI/Pitcher"); },
         tap(kGuide)},
        {"Club creation: a nation", [] { return WalkDriver::FindAll("TeamCreateSelectItemUI").size() > 1; },
         [](WindowWalk& walk) {
             const auto* row = dynamic_cast<engine::RectTransform*>(
                 WalkDriver::FindAll("TeamCreateSelectItemUI")[1]->transform());
             walk.Press(row->worldRect().center());
             walk.Release(row->worldRect().center());
             return true;
         }},
        {"Club creation: the nation chosen", [=] { return Shown(kNext); }, tap(kNext)},
        {"Club creation: the language", [=] { return Shown(kNext); }, tap(kNext)},
        {"Club creation: the confirmation", [] { return Shown("TeamCreateSelectSceneUI/Confirm"); },
         tap("TeamCreateSelectSceneUI/Buttons/Confirm")},
        {"Club creation: the guest account", [] { return Shown("TeamCreatePlatformSceneUI/Login/Guest"); },
         tap("TeamCreatePlatformSceneUI/Login/Guest")},
        {"The lobby",
         [] {
             return InScene(SceneType::RosterScene) && Shown("MainUI/Root_Camera/MainBottomUI/Menu3") &&
                    Shown("MainUI/Root_Camera/MainTopUI/Menu");
         },
         tap("MainUI/Root_Camera/MainBottomUI/Menu3"), "lobby", 120},
        // The season's start shows over the league until it is touched.
        {"The league: its main screen",
         [] { return Shown("LeagueStartSceneUI") || Shown("LeagueMainSceneUI/Buttons/Search"); },
         [](WindowWalk& walk) {
             if (!Shown("LeagueStartSceneUI")) return true;
             walk.Tap("LeagueStartSceneUI");
             return false;
         }},
        {"The league: the search for a match", [] { return Shown("LeagueMainSceneUI/Buttons/Search"); },
         tap("LeagueMainSceneUI/Buttons/Search")},
        // The player against an absent opponent is the away side: he bats first. At home (against a
        // second window) he pitches first and bats, if at all, in the match's later play.
        {"League match: at bat, the swing as the gauge meets its centre", SwingDue,
         tap("BattingControlUI/Areas/LT"), "league-match-at-bat", 240, AtHome},
        {"League match: pitching, the finger on the stick", [] { return PitcherPanel() != nullptr; },
         [](WindowWalk& walk) {
             MatchPitcherUI* panel = PitcherPanel();
             walk.Press(panel->joystickUI()->stickCenter());
             walk.Move(StickUp(*panel));
             return true;
         },
         "league-match-pitching", 600},
        {"League match: pitching, the gauge released at its centre",
         PitchDue,
         [](WindowWalk& walk) {
             walk.Release(StickUp(*PitcherPanel()));
             return true;
         },
         {},
         30},
        // Every later swing and pitch as the first, until the match is over.
        {"League match: played to its end",
         [] { return true; },
         [held = std::make_shared<int>(0)](WindowWalk& walk) {
             if (Shown("MatchGameResultUI/Touch")) return true;
             MatchPitcherUI* panel = PitcherPanel();
             if (SwingDue()) {
                 walk.Tap("BattingControlUI/Areas/LT");
             } else if (panel && *held == 0 && panel->setInfo && !panel->setInfo->isSelectNext) {
                 walk.Press(panel->joystickUI()->stickCenter());
                 walk.Move(StickUp(*panel));
                 *held = 1;
             } else if (*held > 0 && (PitchDue() || !panel || ++*held > 8)) {
                 // Released at the gauge's centre, or let go of when the panel took no pitch.
                 walk.Release(panel ? StickUp(*panel) : engine::Vector2{});
                 *held = 0;
             }
             return false;
         },
         {},
         900},
        {"League match: the result", [] { return Shown("MatchGameResultUI/Touch"); },
         tap("MatchGameResultUI/Touch"), "league-match-result"},
        // The reward screens, each touched away, and the win's box opened, back to the league.
        {"League match: back to the league",
         [] { return true; },
         [](WindowWalk& walk) {
             for (const char* path : {"MatchGameMatchRewardUI/Touch", "MatchGameGoodPlayRewardUI/Touch",
                                      "MatchGameTotalRewardUI/Touch", "ItemOpenUI", "LeagueAdvencedUI"})
                 if (Shown(path)) return walk.Tap(path), false;
             return InScene(SceneType::LeagueScene) && Shown("LeagueMainSceneUI/Buttons/Search");
         },
         {},
         120},
    };
}

int Play(engine::window::GameWindow& window, const fs::path& walkOut, int speed) {
    engine::window::AudioOut audio;
    engine::window::WindowInput input(engine::window::WindowInput::AppHooks());
    std::optional<WindowWalk> walk;
    if (!walkOut.empty()) walk.emplace(walkOut, WalkSteps());
    auto last = std::chrono::steady_clock::now();
    while (!engine::Application::quitRequested()) {
        input.Pump(window.width(), window.height());
        const auto now = std::chrono::steady_clock::now();
        // A frame held up (a window dragged, a slow disk) is not made up at once.
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1) * speed;
        last = now;
        engine::Engine::Step(dt);
        audio.Feed(dt);
        if (!walk) {
            window.Present();
            continue;
        }
        engine::ScreenImage shot;
        const bool picture = walk->WantsPicture();
        window.Present(picture ? &shot : nullptr);
        if (!walk->Frame(window, picture ? &shot : nullptr, dt)) break;
    }
    if (!walk) return 0;
    if (!walk->ok()) {
        std::fprintf(stderr, "baseball-play: the walk failed: %s\n", walk->failure().c_str());
        return 1;
    }
    std::fprintf(stderr, "baseball-play: the walk is done, its pictures in %s\n", walkOut.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    if (options.walk.empty() && options.speed != 1) return Usage("--speed is the walk's: add --walk DIR");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(
            stderr,
            "baseball-play: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 2;
    }
    engine::Log::SetConsoleLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    engine::TlsStream::IgnorePipeSignal();

    std::optional<GameServerHost> local;
    if (options.server.empty()) {
        GameServerHost::Options hosted;
        hosted.server.dataDir = engine::Application::persistentDataPath() / "local-server";
        // The server's lines come from its own thread: straight to stderr, and only when asked for.
        hosted.server.log = [verbose = options.verbose](std::string_view line) {
            if (verbose) std::fprintf(stderr, "[server] %.*s\n", static_cast<int>(line.size()), line.data());
        };
        hosted.loneWait = std::chrono::seconds(options.loneWait);
        hosted.innings = options.innings;
        local.emplace(hosted);
        std::string error;
        if (!local->Start(error)) {
            std::fprintf(stderr, "baseball-play: the local game server does not start: %s\n", error.c_str());
            return 1;
        }
        PointAt("127.0.0.1", local->server().lobbyPort(), local->server().certificateFile());
    } else {
        const std::size_t colon = options.server.rfind(':');
        const std::optional<int> port = colon == std::string::npos
                                            ? std::nullopt
                                            : NumberText::ParseInt(options.server.substr(colon + 1));
        if (!port || !PointAt(options.server.substr(0, colon), *port, options.serverCA))
            return Usage("--server needs HOST:PORT, not \"" + options.server + "\"");
    }

    std::string error;
    std::unique_ptr<engine::window::GameWindow> window = engine::window::GameWindow::Open(
        "Baseball", engine::Screen::width(), engine::Screen::height(), error);
    if (!window) {
        std::fprintf(stderr, "baseball-play: %s\n", error.c_str());
        return error.find("no display") != std::string::npos ? 2 : 1;
    }
    ColdStart();
    const int status = Play(*window, options.walk, options.speed);
    NetworkManager::Inst().Release();
    AppData::Destroy();
    AssetLoader::Destroy();
    SingletonRegistry::DropAll();
    window.reset();
    return status;
}
