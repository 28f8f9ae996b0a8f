#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
namespace engine {
class GameObject;
}

class DataManager;
class GameManager;

namespace Match {

class GameLoader;
class Match;

// One computer-against-computer single-play match between two built-in clubs, played headless on
// the regulation park's colliders as fast as the host steps: what the command line, the tests and
// the benchmarks play. The game's tables must be loaded; one match at a time on a thread, and any
// number of threads side by side, each with its own world. Where the app has registered the match
// scene (the engine scene "GamePlayScene"), the match is entered through it, with its loading,
// presentation and sound, as every mode enters its matches; otherwise it is built directly, as a
// simulation without presentation.
class HeadlessMatch {
  public:
    struct Setup {
        uint32_t seed = 1;
        int awayClub = 0;  // club ids of the built-in clubs
        int homeClub = 0;
        // The inning play starts in: a later one makes a shorter match (the last inning alone at 9).
        int startInning = 1;
        // The record the match goes on from; null to play from the first pitch.
        std::shared_ptr<GameLoader> resume = nullptr;
    };
    // The frame step: one physics step per frame.
    static constexpr double kFrameSeconds = 0.02;
    // A whole match takes well under an hour of match time; past this it is stuck.
    static constexpr int kFrameLimit = 50 * 60 * 60 * 3;
    // The match scene's engine scene, and the frames its loading may take.
    static constexpr const char* kSceneName = "GamePlayScene";
    static constexpr int kLoadFrameLimit = 50 * 60;
    // The match scene lies above this floor: it names how it is handed the set-up data of a
    // match played through it (null takes back one it has not taken).
    static inline std::function<void(std::shared_ptr<DataManager>)> handToScene;

    // The built-in club named by its id or by its name (any case); 0 when there is none.
    static int FindClub(std::string_view idOrName);
    // The club's name: the note on its first player row.
    static std::string ClubName(int club);
    // The ids of the built-in clubs, in id order.
    static std::vector<int> Clubs();
    // Drops what this thread kept for its matches (its managers and its world): the last call of
    // a thread, other than the main one, that played matches. The tables stay for every thread.
    static void ReleaseThread();

    HeadlessMatch();
    ~HeadlessMatch();
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Seeds the random source and builds the match; false (logged) when a club is unknown, when
    // the content the match plays on cannot be used (the layer list, the park, the ball, the role
    // controllers, a costume's clip overrides) or the match does not build.
    bool Start(const Setup& setup);
    // Plays the match of set-up data made elsewhere (a league match the match server handed over:
    // its module, teams and sides are the data's; a stadium the park table lacks becomes the one
    // in use), seeded with `seed`; false (logged) as above.
    bool Start(std::shared_ptr<DataManager> data, uint32_t seed);
    // Why the last Start failed, as one line naming the club or the file; empty after a start.
    const std::string& startFault() const { return startFault_; }
    // Steps frames until the match reaches its exit or maxFrames have run; false, with an error
    // line naming the state it is stuck in, at the limit.
    bool Run(int maxFrames = kFrameLimit);
    // Steps one frame; false once the match has reached its exit. While the match only waits for
    // a timer (see Module::QuietFrames), the frame stands for a run of short frames that ends
    // before the fixed step its state's timer is due on, before a delayed call or a defence call
    // is due and before an animator's next clip event, exit point or transition end; those then
    // fire in the short frames after it at their times; what moves in a wait (a fielder's walk
    // back, an idle clip) moves by the frame's whole time, its clip events and transitions still
    // in order. A long frame never takes the match clock past maxFrames.
    bool Step(int maxFrames = kFrameLimit);
    // The frames of the match clock the next Step(maxFrames) takes: a long frame's, or one.
    int NextFrames(int maxFrames = kFrameLimit) const { return std::max(QuietFrames(maxFrames), 1); }
    // Tears the match and its simulation down; nothing when none runs.
    void Stop();

    bool isOver() const;
    GameManager* gameMgr() const;
    // The match built directly; null through the scene or when none runs.
    Match* match() const { return match_.get(); }
    // Frames of the match clock so far, a long frame counting as the frames it stands for; and the
    // frames the host stepped.
    int frames = 0;
    int steps = 0;

  private:
    bool Fail(std::string fault);
    // Seeds the random source and readies the park and the ball; false (logged) when they fail.
    bool Prepare(uint32_t seed);
    // Builds the match on the set-up data, through the scene or directly.
    bool Enter(std::shared_ptr<DataManager> data);
    // Loads the match scene on the set-up and steps until its loading is over; false (logged)
    // when the match does not build or its content cannot be used.
    bool EnterScene();
    // Why the park cannot be played on (loading its colliders the first time), or empty.
    std::string ParkFault();

    std::unique_ptr<Match> match_;
    engine::Handle<engine::GameObject> driver;
    engine::Handle<engine::GameObject> stadium;  // kept from match to match
    engine::Handle<engine::GameObject> ball;
    // The short frames the next one may stand for: 0 unless the match waits and nothing is due
    // sooner.
    int QuietFrames(int maxFrames) const;

    bool running = false;
    bool throughScene = false;
    std::string startFault_;
};

}  // namespace Match
