// play-render: plays a seeded headless match up to one of its balls in play and draws that play
// from above as a PNG, or lists the match's balls in play.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/AppData.h"
#include "app/PlayByPlay.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/FramePicture.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/UiRenderer.h"
#include "foundation/EnumName.h"
#include "foundation/NumberText.h"
#include "foundation/ParseEnum.h"
#include "foundation/SingletonRegistry.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchReport.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillDirection.h"
#include "match/skill/SkillInfo.h"
#include "model/CardManager.h"
#include "screens/match/MatchScenes.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/TableManager.h"
#include "ui/AppMaster.h"

namespace {

using engine::Vector3;
using Zelt::Mechanism::MBaseType;

// The defaults quoted here are written by hand; the values themselves sit in Options and in Run's
// choice of clubs, so a change there has to be repeated here.
constexpr const char* kUsage =
    "usage: play-render [options]\n"
    "\n"
    "Plays a seeded nine-inning match between two built-in clubs headless, as `baseball` does, and\n"
    "draws one of its balls in play seen from above: the park's outline, the ball's path with its\n"
    "bounces, every fielder's and runner's track with a dot every half second, and the times of the\n"
    "catch, the throws and each base reached.\n"
    "\n"
    "options:\n"
    "  --seed N           seed of the match (default 1)\n"
    "  --away CLUB        the visiting club, by id or name (default: the first club)\n"
    "  --home CLUB        the home club, by id or name (default: the second club)\n"
    "  --play K           the K-th ball in play of the match, from 1 (default 1)\n"
    "  --out FILE         the PNG to write (default play.png)\n"
    "  --list             print the match's balls in play with their numbers instead\n"
    "  --camera           play the match through the match scene, as `baseball` does, and draw the\n"
    "                     match camera over the play: a cone of its view every half second, from\n"
    "                     where it stands toward where it looks, named by its shot\n"
    "  --frame STATE      with --camera, write in place of the play the match's frame as a person\n"
    "                     sees it (the park, the players and the ball from the match camera, the\n"
    "                     panels over them), drawn when the match enters the game state STATE\n"
    "                     (Throw, Hit, HomeRun, ChangeInning, ...) for the K-th time (K of --play)\n"
    "  --frame-after S    seconds after entering STATE the frame is drawn (default 0.5)\n"
    "  --cut-scene SKILL  with --frame, the fielding side's pitcher plays the cut-scene of the skill\n"
    "                     SKILL (its id) as he enters STATE, as the skill's step shows it; a\n"
    "                     computer's side plays none of its own\n"
    "  --content-dir DIR  built-in content folder (default: the source tree's content/)\n"
    "  --data-dir DIR     persistent data folder\n"
    "  --help             this text\n";

// What the command line asks for. An empty club name stands for the default club, and an unset
// frame means that the play is drawn or listed. With a frame set, play counts entries into that
// state instead of balls in play. The two folder options are not kept here, since ParseArgs
// applies them at once.
struct Options {
    uint32_t seed = 1;
    std::string away;
    std::string home;
    int play = 1;
    std::string out = "play.png";
    bool list = false;
    bool camera = false;
    std::optional<GameStateType> frame;
    float frameAfter = 0.5f;
    std::optional<int> cutScene;
};

// Hands the code back so that a caller can report and return in one statement. Code 2 stands for a
// command line that cannot be used, 1 for a run that failed.
int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "play-render: %s\n", line.c_str());
    return code;
}

// Returns -1 when the program should go on; a result of 0 or more is the exit code, which main
// returns at once. Arguments are handled from left to right, so a bad one before --help is
// reported instead of the help.
int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that takes a value must be listed here as well as in the chain below, or its
        // value stays empty and the next argument is read as an option.
        const bool takesValue = arg == "--seed" || arg == "--away" || arg == "--home" || arg == "--play" ||
                                arg == "--out" || arg == "--content-dir" || arg == "--data-dir" ||
                                arg == "--frame" || arg == "--frame-after" || arg == "--cut-scene";
        if (takesValue && i + 1 >= argc) return Fail(fmt::format("{} needs a value; see --help", arg), 2);
        const std::string_view v = takesValue ? std::string_view(argv[++i]) : std::string_view();
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--camera") {
            options.camera = true;
        } else if (arg == "--frame") {
            options.frame = ParseEnum<GameStateType>(v);
            if (!options.frame)
                return Fail(fmt::format("bad value \"{}\" for --frame (a game state); see --help", v), 2);
        } else if (arg == "--frame-after") {
            const std::optional<float> s = NumberText::ParseFloat(v);
            // Written as a negated comparison so that a NaN is refused too: it compares false with
            // everything, and a test for less than 0 would let it through.
            if (!s || !(*s >= 0))
                return Fail(fmt::format("bad value \"{}\" for --frame-after (seconds); see --help", v), 2);
            options.frameAfter = *s;
        } else if (arg == "--cut-scene") {
            options.cutScene = NumberText::ParseInt(v);
            if (!options.cutScene)
                return Fail(fmt::format("bad value \"{}\" for --cut-scene (a skill's id); see --help", v), 2);
        } else if (arg == "--seed" || arg == "--play") {
            const std::optional<int> n = NumberText::ParseInt(v);
            // Seeds start at 0, plays at 1. The lower bound of 1 is what lets Run use play - 1 as
            // an index.
            const int least = arg == "--seed" ? 0 : 1;
            if (!n || *n < least)
                return Fail(fmt::format("bad value \"{}\" for {} (a whole number from {}); see --help", v,
                                        arg, least),
                            2);
            if (arg == "--seed")
                options.seed = static_cast<uint32_t>(*n);
            else
                options.play = *n;
        } else if (arg == "--away") {
            options.away = v;
        } else if (arg == "--home") {
            options.home = v;
        } else if (arg == "--out") {
            options.out = v;
        } else if (arg == "--content-dir") {
            engine::Resources::SetContentRoot(std::string(v));
        } else if (arg == "--data-dir") {
            engine::Application::SetPersistentDataPath(std::string(v));
        } else {
            return Fail(fmt::format("unknown option {}; see --help", arg), 2);
        }
    }
    return -1;
}

// The roles drawn: the nine fielders, then the batter and the three runner slots.
constexpr int kFielders = 9;
constexpr int kRunners = 4;
// In the order of the position values 1 to 9, so that index i belongs to FielderRole(i); NoteBall
// relies on it when it looks up a name by position value less one.
constexpr std::array<const char*, kFielders> kFielderNames = {"P",  "C",  "1B", "2B", "3B",
                                                              "SS", "LF", "CF", "RF"};
constexpr std::array<const char*, kRunners> kRunnerNames = {"BATTER", "R1", "R2", "R3"};

// The match camera at a moment of the play: where it stands, where it looks and how wide.
struct CameraPose {
    Vector3 position;
    Vector3 forward;
    float fieldOfView = 0;  // vertical, degrees
    float aspect = 1;
    std::string shot;
};

// One recorded frame of the play, with t in seconds since the play began. The camera is unset when
// the match has no camera rig, and a runner is unset when his slot is empty or has no model.
struct Sample {
    float t = 0;
    Vector3 ball;
    std::optional<CameraPose> camera;
    std::array<Vector3, kFielders> fielders;
    std::array<std::optional<Vector3>, kRunners> runners;
};

// An event of the play. The drawing uses it twice: as a ring at its place and as a line with its
// time in the list.
struct Mark {
    float t = 0;
    Vector3 at;
    std::string text;
};

// A ball in play. When a single play is wanted, the others still get their header and results,
// because they are needed for counting, but no samples, marks or bounces.
struct Play {
    std::string header;  // inning, outs, batter, count
    std::vector<std::string> results;
    std::vector<Sample> samples;
    std::vector<Mark> marks;
    std::vector<Vector3> bounces;
};

// Index 0 to 8 becomes position value 1 to 9, so 0 is the pitcher and 8 the right fielder.
E_PLAYER_POSITION FielderRole(int i) { return static_cast<E_PLAYER_POSITION>(i + 1); }
// Index 0 to 3 becomes position value 10 to 13, the batter first, in the order of kRunnerNames.
E_PLAYER_POSITION RunnerRole(int i) { return static_cast<E_PLAYER_POSITION>(10 + i); }

// An empty name tells NoteRunner that the new base is none worth a mark.
std::string BaseName(MBaseType base) {
    switch (base) {
        case MBaseType::Base1:
            return "1B";
        case MBaseType::Base2:
            return "2B";
        case MBaseType::Base3:
            return "3B";
        case MBaseType::BaseH:
            return "HOME";
        default:
            return "";
    }
}

// Follows the match frame by frame: numbers its balls in play and records the chosen one.
class PlayWatcher {
  public:
    // Keeps a reference to the match's manager, which must outlive the watcher. The log is
    // attached here so that it is ready before the first Observe.
    PlayWatcher(GameManager& gm, int wanted) : gameMgr(gm), wanted(wanted) { log.Attach(gm); }

    // To be called once after each step of the match. The log observes first, so that lines it
    // writes in this frame are there when Describe closes the play.
    void Observe() {
        log.Observe();
        const GameStateType state = gameMgr.GetGameState();
        const bool inPlayState = state == GameStateType::Hit || state == GameStateType::Control ||
                                 state == GameStateType::ControlEnd || state == GameStateType::HomeRun;
        // Tested only when the state changes, so that a state lasting many frames starts one play
        // and not one a frame. lastState may therefore be updated only after both tests.
        if (state != lastState && Match::MatchReport::PlayingFairBall(gameMgr)) Begin();
        if (state != lastState && state == GameStateType::BatterAdmission) Describe();
        lastState = state;
        // Begin may have run just above, so the frame that starts the play is its first sample, at
        // time 0. After kLongestPlay the samples stop, but the play counts as recording until the
        // match leaves the in-play states.
        if (recording && inPlayState && engine::Time::time() - startTime < kLongestPlay)
            Record();
        else if (recording && !inPlayState)
            recording = false;
    }

    // Both halves are needed: the words arrive with the next batter, the tracks end when the
    // in-play states do. Plays are closed in order, so described reaching K means that the K-th
    // has its words. With 0 wanted this stays false and the whole match is watched.
    bool Done() const { return wanted > 0 && described >= static_cast<size_t>(wanted) && !recording; }
    // The current play's words from the play-by-play: what it wrote since the ball was put in play,
    // up to the next batter or the half's closing line.
    void Describe() {
        // Nothing is open when the last batter put no ball in play or the play is closed already.
        // This makes Run's extra call after its loop harmless.
        if (!current) return;
        for (size_t i = firstLine; i < log.lines.size(); ++i) {
            const std::string& line = log.lines[i];
            if (line.rfind("Top ", 0) == 0 || line.rfind("Bottom ", 0) == 0 || line.rfind("End of ", 0) == 0)
                break;
            // Drops the line's indentation. For a blank line the search gives npos, which substr
            // would answer with an exception; capped at the line's size it gives an empty string.
            current->results.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        }
        current = nullptr;
        ++described;
    }

    std::vector<Play> plays;

  private:
    static constexpr float kLongestPlay = 60;

    // Opens a new play with the inning, outs and count as they stand at this moment, before the
    // play's outcome changes them.
    void Begin() {
        const Match::GameInfo& info = *gameMgr.gameInfo;
        const Match::Player* batter = gameMgr.attackTeam()->curBatter();
        Play play;
        play.header =
            fmt::format("{} {}, {} out, {} batting ({}-{} count)",
                        info.inningType() == InningType::Top ? "Top" : "Bottom", info.inning(), info.outCount,
                        batter ? batter->name() : "?", info.ballCount, info.strikeCount);
        plays.push_back(std::move(play));
        // push_back may move the whole list in memory, so the pointer is taken afresh from the new
        // last element.
        current = &plays.back();
        // Lines up to here were written before this play; Describe starts reading at this index.
        firstLine = log.lines.size();
        recording = wanted == 0 || plays.size() == static_cast<size_t>(wanted);
        if (!recording) return;
        startTime = engine::Time::time();
        // TOTAL stands for no fielder holding the ball. The height of the last frame is cleared
        // below, so that the first frame of the play is not compared with an older one.
        holder = E_PLAYER_POSITION::TOTAL;
        touchedGround = false;
        lastBallY.reset();
        falling = false;
        bases.fill(MBaseType::None);
        outs.fill(false);
    }

    // Takes one sample of the ball, fielders, runners and camera. Marks and bounces come from
    // comparing it with what the watcher remembers of the frame before, so the Note methods have
    // to see each recorded frame in order.
    void Record() {
        using Zelt::Mechanism::Instance;
        using Zelt::Mechanism::Utility;
        Sample s;
        s.t = engine::Time::time() - startTime;
        if (BallManager* ball = Instance::BALL_MANAGER()) s.ball = ball->GetBallPos();
        for (int i = 0; i < kFielders; ++i) s.fielders[i] = Utility::GetActorPos(FielderRole(i));
        for (int i = 0; i < kRunners; ++i) {
            Zelt::Mechanism::RunnerAI* runner = Instance::GetRunner(RunnerRole(i));
            // An empty slot leaves the runner unset in the sample, and his track is then skipped
            // for this frame.
            if (!runner || !runner->model()) continue;
            s.runners[i] = runner->GetPosition();
            NoteRunner(i, *runner, s);
        }
        NoteBall(s);
        // Without a rig or its camera the sample keeps no pose, and DrawCamera passes over it.
        if (const GameCamera* rig = gameMgr.gameCamera.get(); rig && rig->cam()) {
            const engine::Camera& eye = *rig->cam();
            s.camera = CameraPose{eye.transform()->position(), eye.transform()->forward(), eye.fieldOfView,
                                  eye.aspect(), rig->cameraType()};
        }
        // Added last because NoteRunner takes an empty list of samples to mean the first frame of
        // the play.
        current->samples.push_back(s);
    }

    // Marks a runner's change of base and his being put out. Record must have set s.runners[i]
    // first, as it is read here without a test.
    void NoteRunner(int i, const Zelt::Mechanism::RunnerAI& runner, const Sample& s) {
        if (runner.currentBase != bases[i]) {
            // The base a runner stands on in the first frame is where he started, not one he
            // reached. A runner who begins on first gets no "R1 AT 1B", but moving on later gives
            // "R1 AT 2B".
            const bool first = bases[i] == MBaseType::None && current->samples.empty();
            bases[i] = runner.currentBase;
            const std::string base = BaseName(runner.currentBase);
            if (!first && !base.empty())
                current->marks.push_back(
                    {s.t, *s.runners[i], fmt::format("{} AT {}", kRunnerNames[i], base)});
        }
        // The remembered flag gives one mark a play, though isOut may stay set for many frames.
        if (runner.isOut && !outs[i]) {
            outs[i] = true;
            current->marks.push_back({s.t, *s.runners[i], fmt::format("{} OUT", kRunnerNames[i])});
        }
    }

    // Follows the ball from hand to hand. A grounder to short thrown to first gives "SS FIELDS",
    // "SS THROWS" and "1B TAKES THROW", each at the frame in which the holder changed.
    void NoteBall(const Sample& s) {
        using Zelt::Mechanism::Instance;
        Zelt::Mechanism::DefenseManager* defence = Instance::DEFENSE_MANAGER();
        const E_PLAYER_POSITION now = defence ? defence->BallHavePlayer() : E_PLAYER_POSITION::TOTAL;
        const bool held = Zelt::Mechanism::Utility::IsDefenser(now);
        // A bounce: the loose ball stops falling near the ground.
        if (!held && lastBallY) {
            const bool down = s.ball.y < *lastBallY;
            // Heights of 0.6, 0.2 and 0.3 m in successive frames make a bounce at the third: the
            // ball was falling, no longer is, and was last below half a metre. A turn upward at 3
            // m, as off a wall, is not counted. An unchanged height also ends a fall.
            if (falling && !down && *lastBallY < 0.5f) {
                current->bounces.push_back(s.ball);
                touchedGround = true;
            }
            falling = down;
        }
        // Kept up to date while a fielder holds the ball too, so that a throw is compared with the
        // height it left from.
        lastBallY = s.ball.y;
        if (now == holder) return;
        const bool wasHeld = Zelt::Mechanism::Utility::IsDefenser(holder);
        if (held) {
            const char* who = kFielderNames[static_cast<int>(now) - 1];
            // The throw is asked about first: a throw that bounces on its way is still a throw
            // taken, and a ball that touched the ground earlier in the play must not turn it into
            // one fielded.
            const char* how = throwInFlight ? "TAKES THROW" : touchedGround ? "FIELDS" : "CATCHES";
            current->marks.push_back({s.t, s.ball, fmt::format("{} {}", who, how)});
            // Cleared only once the ball is held again, so a ball that a thrower released stays a
            // throw however many frames it is loose.
            throwInFlight = false;
        } else if (wasHeld) {
            current->marks.push_back(
                {s.t, s.ball, fmt::format("{} THROWS", kFielderNames[static_cast<int>(holder) - 1])});
            throwInFlight = true;
        }
        holder = now;
    }

    GameManager& gameMgr;
    PlayByPlay log;
    int wanted;  // 0: number every play, record none
    // Points into plays and is null when no play waits for its words. It must not be kept across a
    // push_back to that list.
    Play* current = nullptr;
    size_t firstLine = 0;
    // Plays that have their words; since they are closed in order, it is also how many at the
    // front of the list are complete.
    size_t described = 0;
    GameStateType lastState = GameStateType::None;
    bool recording = false;
    float startTime = 0;
    E_PLAYER_POSITION holder = E_PLAYER_POSITION::TOTAL;
    bool throwInFlight = false;
    bool touchedGround = false;
    bool falling = false;
    std::optional<float> lastBallY;
    std::array<MBaseType, kRunners> bases{};
    std::array<bool, kRunners> outs{};
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb kStands{40, 44, 52};
constexpr Rgb kGrass{46, 110, 52};
constexpr Rgb kDirt{150, 110, 70};
constexpr Rgb kChalk{235, 235, 235};
constexpr Rgb kBall{255, 255, 255};
constexpr Rgb kBounce{20, 20, 20};
constexpr Rgb kMark{255, 240, 60};
constexpr Rgb kText{230, 230, 230};
constexpr Rgb kCamera{255, 170, 210};
// Shares its index with kFielderNames and FielderRole, so a fielder's track, name and legend entry
// have the same colour.
constexpr std::array<Rgb, kFielders> kFielderColours = {{{0, 90, 255},
                                                         {0, 200, 255},
                                                         {255, 0, 255},
                                                         {160, 80, 255},
                                                         {0, 255, 140},
                                                         {255, 200, 0},
                                                         {255, 120, 0},
                                                         {120, 255, 0},
                                                         {0, 160, 160}}};
constexpr std::array<Rgb, kRunners> kRunnerColours = {
    {{230, 30, 30}, {255, 120, 120}, {200, 0, 90}, {140, 0, 0}}};

// The field from above: x to the right, centre field up, 4 pixels a metre.
class Picture {
  public:
    // At 4 pixels a metre the picture covers 220 m across, x from -110 to 110, and 160 m in depth,
    // z from 130 at the top to -30 at the bottom. Changing the size or the scale alone shifts what
    // is in view.
    static constexpr int kWidth = 880;
    static constexpr int kHeight = 640;
    static constexpr float kScale = 4;
    static constexpr float kLeft = -110;  // m
    static constexpr float kTop = 130;    // m toward centre field

    Picture() {
        image.width = kWidth;
        image.height = kHeight;
        // Four bytes a pixel, all 255: opaque white until something is drawn.
        image.rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 255);
    }

    // Px and Py map metres to pixels and ignore the height y. Rows count downward while z grows
    // toward centre field, so z is subtracted. Home plate at the origin lands on pixel (440, 520).
    static float Px(Vector3 p) { return (p.x - kLeft) * kScale; }
    static float Py(Vector3 p) { return (kTop - p.z) * kScale; }

    // Ignores pixels outside the picture, so the shapes and texts built on it need no clipping of
    // their own when a track or label runs over the edge.
    void Set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        uint8_t* px = &image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = 255;
    }
    void Disc(float cx, float cy, float radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
            for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Set(x, y, c);
    }
    // Colours pixels within 0.8 of the radius, a band about 1.6 pixels wide. The scanned square is
    // a pixel larger on each side so that the band's outer half is not cut off.
    void Ring(float cx, float cy, float radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                if (std::abs(d - radius) <= 0.8f) Set(x, y, c);
            }
    }
    // The ends are in metres, the width in pixels. Discs are stamped about a pixel apart along the
    // longer axis, which leaves no gaps: 10 m across and 2 m deep takes 40 steps. At least one
    // step is made, so two equal ends do not divide by zero.
    void Line(Vector3 a, Vector3 b, Rgb c, float width) {
        const float ax = Px(a), ay = Py(a), bx = Px(b), by = Py(b);
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::max(std::abs(bx - ax), std::abs(by - ay)))));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            Disc(ax + (bx - ax) * t, ay + (by - ay) * t, width * 0.5f, c);
        }
    }
    // Text in the renderer's pixel font, `scale` pixels a font dot; returns the right edge.
    int Text(int x, int y, std::string_view text, Rgb c, int scale = 2) {
        for (char ch : text) {
            const char* const* rows = engine::PixelFont::Glyph(static_cast<char32_t>(ch));
            // A character without a glyph draws nothing but still takes up its width.
            if (rows && ch != ' ')
                for (int row = 0; row < engine::PixelFont::Height; ++row)
                    for (int col = 0; col < engine::PixelFont::Width; ++col)
                        if (rows[row][col] == '#')
                            for (int dy = 0; dy < scale; ++dy)
                                for (int dx = 0; dx < scale; ++dx)
                                    Set(x + col * scale + dx, y + row * scale + dy, c);
            x += (engine::PixelFont::Width + 1) * scale;
        }
        return x;
    }

    engine::ScreenImage image;
};

// The walls' distance from a point behind the mound, every degree round, by casting at the colliders.
std::array<float, 360> WallDistances(Vector3 centre) {
    std::array<float, 360> out{};
    for (int deg = 0; deg < 360; ++deg) {
        // Degree 0 points along z toward centre field and the angle grows toward positive x.
        // DrawPark has to measure its angles the same way, hence its atan2(dx, dz).
        const float h = static_cast<float>(deg) * 3.14159265f / 180.0f;
        engine::RaycastHit hit;
        // Where nothing is hit the distance is 400 m, farther than the picture reaches, so that
        // direction is drawn as field to the edge.
        out[deg] = engine::Physics::Raycast(centre, {std::sin(h), 0, std::cos(h)}, hit, 400.0f) ? hit.distance
                                                                                                : 400.0f;
    }
    return out;
}

// Colours each pixel by where it lies on the ground, then adds foul lines and bases. The walls
// come from casts at the colliders, so the match has to be alive still; in Run it is, until the
// picture is written.
void DrawPark(Picture& pic) {
    using Zelt::Mechanism::Utility;
    const Vector3 centre{0, 1, 30};
    const std::array<float, 360> walls = WallDistances(centre);
    const Vector3 mound = Utility::MoundPos();
    for (int y = 0; y < Picture::kHeight; ++y)
        for (int x = 0; x < Picture::kWidth; ++x) {
            // The ground point under the pixel's centre, the reverse of Px and Py.
            const Vector3 p{Picture::kLeft + (x + 0.5f) / Picture::kScale, 0,
                            Picture::kTop - (y + 0.5f) / Picture::kScale};
            const float dx = p.x - centre.x, dz = p.z - centre.z;
            float deg = std::atan2(dx, dz) * 180.0f / 3.14159265f;
            // atan2 gives -180 to 180 degrees, while the wall table runs from 0 to 359.
            if (deg < 0) deg += 360;
            const int i = static_cast<int>(deg) % 360;
            const float f = deg - std::floor(deg);
            // Blends the two nearest whole degrees so that the wall has no steps. At 359.25
            // degrees it takes three quarters of entry 359 and a quarter of entry 0, which the
            // remainder wraps to.
            const float wall = walls[i] * (1 - f) + walls[(i + 1) % 360] * f;
            Rgb c = std::sqrt(dx * dx + dz * dz) <= wall ? kGrass : kStands;
            const float fromMound = std::hypot(p.x - mound.x, p.z - mound.z);
            const float home = std::hypot(p.x, p.z);
            // A square standing on its corner, from 3 to 24.5 m up the middle, that keeps its
            // grass within the infield dirt.
            const bool insideDiamond = p.z - std::abs(p.x) > 3.0f && p.z + std::abs(p.x) < 24.5f;
            // Dirt is laid on grass only, never on the stands, and the two are told apart by their
            // green value alone, so these must stay different. It covers the infield around the
            // diamond, the mound and the circle at home.
            if (c.g == kGrass.g && ((fromMound < 28.0f && p.z > std::abs(p.x) - 2.0f && !insideDiamond) ||
                                    fromMound < 2.7f || home < 4.0f))
                c = kDirt;
            pic.Set(x, y, c);
        }
    const Vector3 home{0, 0, 0};
    for (int side : {-1, 1}) {
        // The foul lines run at 45 degrees to either side. Each is drawn as far as the collider a
        // ray meets 1 m above the ground, or for 100 m when it meets none.
        const float h = side * 45.0f * 3.14159265f / 180.0f;
        const Vector3 dir{std::sin(h), 0, std::cos(h)};
        engine::RaycastHit hit;
        const float reach = engine::Physics::Raycast({0, 1, 0}, dir, hit, 400.0f) ? hit.distance : 100.0f;
        pic.Line(home, home + dir * reach, kChalk, 1.5f);
    }
    for (MBaseType base : {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH}) {
        const Vector3 at = Utility::GetBasePos(base);
        pic.Disc(Picture::Px(at), Picture::Py(at), 3, kChalk);
    }
}

// The camera's view seen from above every half second: a cone of its horizontal field of view
// from where it stands, 25 m long, with the shot's name where the shot changes.
void DrawCamera(Picture& pic, const Play& play) {
    constexpr float kReach = 25;
    float nextCone = 0;
    std::string lastShot;
    for (const Sample& s : play.samples) {
        // The next cone's time moves on by half a second from its own last value and not from the
        // sample's time, so that frame lengths do not make the spacing drift.
        if (!s.camera || s.t < nextCone) continue;
        nextCone += 0.5f;
        const CameraPose& eye = *s.camera;
        const Vector3 flat = Vector3{eye.forward.x, 0, eye.forward.z}.normalized();
        // A headless host has no screen: its cones are drawn as for a phone held sideways.
        const float aspect = eye.aspect > 0.2f && eye.aspect < 5.0f ? eye.aspect : 16.0f / 9.0f;
        // The camera's angle is vertical, while the cone needs half of the horizontal one. A view
        // of 60 degrees at 16:9 gives atan(0.577 * 1.778), about 45.7 degrees to each side.
        const float half = std::atan(std::tan(eye.fieldOfView * 0.5f * 3.14159265f / 180.0f) * aspect);
        const auto edge = [&](float sign) {
            const float c = std::cos(half), sn = std::sin(half) * sign;
            // Turns the flattened view direction by half the angle to one side and goes kReach
            // along it. The eye's height stays in the result, but the picture ignores it.
            return eye.position + Vector3{flat.x * c - flat.z * sn, 0, flat.x * sn + flat.z * c} * kReach;
        };
        const Vector3 at{eye.position.x, 0, eye.position.z};
        pic.Line(at, edge(1), kCamera, 1.5f);
        pic.Line(at, edge(-1), kCamera, 1.5f);
        pic.Line(edge(1), edge(-1), kCamera, 1);
        pic.Disc(Picture::Px(at), Picture::Py(at), 3, kCamera);
        // Looked at only when a cone is drawn, so a shot that comes and goes between two cones is
        // not named.
        if (eye.shot != lastShot && !eye.shot.empty()) {
            pic.Text(static_cast<int>(Picture::Px(at)) + 5, static_cast<int>(Picture::Py(at)) + 4,
                     fmt::format("{:.1f} S {}", s.t, eye.shot), kCamera);
            lastShot = eye.shot;
        }
    }
}

// Later layers cover earlier ones: the park, the tracks, the camera's cones, the rings of bounces
// and marks, and the texts on top.
void DrawPlay(Picture& pic, const Play& play) {
    DrawPark(pic);
    // The tracks, with a dot every half second.
    auto track = [&](auto position, Rgb colour, std::string_view name) {
        std::optional<Vector3> last;
        float nextDot = 0;
        for (const Sample& s : play.samples) {
            const std::optional<Vector3> p = position(s);
            // A sample without a position is skipped but the last known point is kept, so a gap is
            // bridged by a straight line.
            if (!p) continue;
            if (last) pic.Line(*last, *p, colour, 2);
            if (s.t >= nextDot) {
                pic.Disc(Picture::Px(*p), Picture::Py(*p), 3, colour);
                nextDot += 0.5f;
            }
            last = p;
        }
        // The name goes beside the last point of the track; a role that never had a position gets
        // none.
        if (last)
            pic.Text(static_cast<int>(Picture::Px(*last)) + 5, static_cast<int>(Picture::Py(*last)) - 5, name,
                     colour);
    };
    for (int i = 0; i < kFielders; ++i)
        track([i](const Sample& s) { return std::optional(s.fielders[i]); }, kFielderColours[i],
              kFielderNames[i]);
    for (int i = 0; i < kRunners; ++i)
        track([i](const Sample& s) { return s.runners[i]; }, kRunnerColours[i], kRunnerNames[i]);
    // The ball has an empty name, so no label is drawn at its end; it is named in the legend
    // below.
    track([](const Sample& s) { return std::optional(s.ball); }, kBall, "");
    DrawCamera(pic, play);
    for (const Vector3& b : play.bounces) pic.Ring(Picture::Px(b), Picture::Py(b), 4, kBounce);
    for (const Mark& m : play.marks) pic.Ring(Picture::Px(m.at), Picture::Py(m.at), 6, kMark);

    // What happened, and when, in the corner outside the left-field wall.
    int y = 8;
    pic.Text(8, y, play.header, kText);
    y += 16;
    for (const std::string& r : play.results) {
        pic.Text(8, y, r, kText);
        y += 16;
    }
    for (const Mark& m : play.marks) {
        pic.Text(8, y, fmt::format("{:5.2f} S  {}", m.t, m.text), kMark);
        y += 16;
    }
    int x = 8;
    y += 8;
    // Text returns where it ended, so each name of the legend starts 8 pixels after the one
    // before.
    for (int i = 0; i < kFielders; ++i) x = pic.Text(x, y, kFielderNames[i], kFielderColours[i]) + 8;
    x = 8;
    y += 16;
    for (int i = 0; i < kRunners; ++i) x = pic.Text(x, y, kRunnerNames[i], kRunnerColours[i]) + 8;
    pic.Text(x, y, "BALL", kBall);
}

// Takes down what main set up, the singletons last. Both ways out of main after the initialisation
// go through it.
void Stop() {
    AppData::Destroy();
    engine::Engine::Quit();
    SingletonRegistry::DropAll();
}

// Returns 0 when the given name matches no club, with the error already printed. Run looks up both
// clubs before it tests them, so two bad names are both reported.
int ChooseClub(std::string_view option, const std::string& value, int fallback) {
    if (value.empty()) return fallback;
    if (int club = Match::HeadlessMatch::FindClub(value)) return club;
    Fail(fmt::format("bad value \"{}\" for {} (a built-in club); see --help", value, option), 2);
    return 0;
}

// The pitcher's cut-scene from its first step, as a person's skill plays it before his pitch;
// false when the match has no skill direction, the skill no steps or the fielding side no pitcher.
bool PlayCutScene(GameManager& gm, int skill) {
    Match::Player* pitcher = gm.defenseTeam() ? gm.defenseTeam()->pitcher() : nullptr;
    if (!gm.skillDirection || !pitcher) return false;
    gm.SetDirection(true);
    gm.skillDirection->SetDirection(
        SkillCutSceneInfo(pitcher, SkillDataManager::Inst().GetData(skill), false));
    // The list tells whether the skill had steps, so it can be tested only after SetDirection.
    if (gm.skillDirection->lstDirData.empty()) return false;
    gm.skillDirection->OnUpdateThrowDirecting(0.0f);
    return true;
}

// Plays on to the K-th entry into the state and draws the frame the given seconds later.
int DrawFrame(Match::HeadlessMatch& match, const Options& options) {
    int entered = 0;
    GameStateType last = GameStateType::None;
    std::optional<float> due;
    while (match.Step() && match.frames < Match::HeadlessMatch::kFrameLimit) {
        const GameStateType state = match.gameMgr()->GetGameState();
        // The counter goes up only in the frame that enters the wanted state, since the tests
        // before it fail otherwise. With --play 2 the first entry counts 1 and is passed over, and
        // the second sets the time. Later entries count past 2 and leave it alone.
        if (state != last && state == *options.frame && ++entered == options.play) {
            due = engine::Time::time() + options.frameAfter;
            if (options.cutScene && !PlayCutScene(*match.gameMgr(), *options.cutScene))
                return Fail(fmt::format("the cut-scene of skill {} cannot play here", *options.cutScene), 1);
        }
        last = state;
        // The first step at or after the due time is drawn, even if the match has moved on to
        // another state by then. A delay of 0 draws the frame of entry itself.
        if (!due || engine::Time::time() < *due) continue;
        if (!engine::render::FramePicture::Write(options.out))
            return Fail(fmt::format("the frame could not be drawn to {}", options.out), 1);
        std::printf("play-render: the frame %.2f s into %s number %d drawn to %s\n", options.frameAfter,
                    std::string(EnumToName(*options.frame)).c_str(), options.play, options.out.c_str());
        return 0;
    }
    return Fail(fmt::format("the match of seed {} enters {} {} times, not {}", options.seed,
                            EnumToName(*options.frame), entered, options.play),
                1);
}

int Run(const Options& options) {
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2) return Fail("the built-in content has fewer than two clubs", 1);
    const int away = ChooseClub("--away", options.away, clubs[0]);
    const int home = ChooseClub("--home", options.home, clubs[1]);
    if (!away || !home) return 2;

    if (options.frame && !options.camera)
        return Fail("--frame draws the match camera's frame: add --camera", 2);
    if (options.cutScene && !options.frame) return Fail("--cut-scene plays in a drawn frame: add --frame", 2);
    // The scenes are registered before the match is made and started.
    if (options.camera) MatchScenes::Register();
    // Frames are drawn: the animators pose the players and the tags turn to the camera.
    if (options.frame) engine::Screen::SetFramesDrawn(true);
    Match::HeadlessMatch match;
    if (!match.Start({options.seed, away, home})) return Fail("the match did not start", 1);
    // A wanted frame ends the run here, so --list has no effect beside --frame.
    if (options.frame) return DrawFrame(match, options);
    PlayWatcher watcher(*match.gameMgr(), options.list ? 0 : options.play);
    // The frame limit ends a match that would not finish by itself.
    while (match.Step() && match.frames < Match::HeadlessMatch::kFrameLimit) {
        watcher.Observe();
        if (watcher.Done()) break;
    }
    // The last ball in play may have no next batter to close it; if it is closed already, this
    // does nothing.
    watcher.Describe();
    if (options.list) {
        for (size_t k = 0; k < watcher.plays.size(); ++k) {
            std::string results;
            for (const std::string& r : watcher.plays[k].results)
                results += (results.empty() ? "" : "; ") + r;
            std::printf("%zu. %s: %s\n", k + 1, watcher.plays[k].header.c_str(), results.c_str());
        }
        return 0;
    }
    // Checks the upper bound for the index used below; ParseArgs has seen to the lower one.
    if (watcher.plays.size() < static_cast<size_t>(options.play))
        return Fail(fmt::format("the match of seed {} has {} balls in play, not {}", options.seed,
                                watcher.plays.size(), options.play),
                    1);
    Picture pic;
    DrawPlay(pic, watcher.plays[options.play - 1]);
    if (!engine::UiRenderer::WritePng(pic.image, options.out))
        return Fail(fmt::format("could not write {}", options.out), 1);
    std::printf("play-render: play %d (%s) drawn to %s\n", options.play,
                watcher.plays[options.play - 1].header.c_str(), options.out.c_str());
    return 0;
}

}  // namespace

// The order counts: the arguments set the content and data folders, the platform is made headless
// before the app starts, and the cards are built only once the tables have loaded.
int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    std::error_code ec;
    // With the error code passed, a missing folder gives false instead of an exception. Nothing
    // has been started yet, so this way out needs no Stop.
    if (!std::filesystem::is_directory(engine::Resources::contentRoot() / "TBL", ec))
        return Fail(engine::Resources::contentRoot().string() + " holds no game content", 1);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    if (!TableManager::Inst().lstFailed().empty()) {
        Stop();
        return Fail("the built-in tables did not load; see the errors above", 1);
    }
    CardManager::Inst().BuildAll();
    // The match lives inside Run and is gone when it returns, before Stop drops the singletons.
    const int code = Run(options);
    Stop();
    return code;
}
