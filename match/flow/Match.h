#pragma once
#include <memory>

#include "engine/Random.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "startup/Resource.h"

class DataManager;
class GameManager;
class RescLoader;

namespace Match {

// Everything that lives for one match: its set-up data and loader, the match manager with its
// parts (teams, recorder, play-by-play, modules, acts), the simulation's managers and actors, the
// keyed delayed-call queue its plays run on, the named caches of its characters and its random
// source. One match is current on a thread at a time; the static facades (Instance, the
// simulation's Instance, IUtility, GameRecorder, ResourceCacheManager, DInvokeManager, the caches of
// Resource, engine::Random) answer from it. Several
// matches may exist on one thread; the host world is the thread's, so only the current one is
// stepped.
class Match {
  public:
    // Not current yet; its random source starts where the thread's own stands.
    Match();
    // Tears the match down as the current one; the thread's own source goes on from where this
    // match's stopped, so a thread that plays one match at a time draws as if it had none. Current
    // afterwards is the one that was before, or none when it was this one.
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Makes this match current and builds its manager on the set-up data with the loader (a plain
    // one when none is given); false when the manager does not build.
    bool Build(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader, bool simulator);

    // The thread's current match, or null. Inline: the facades ask for it millions of times a match.
    static Match* Current() { return current_; }
    // Makes match (or none) the thread's current one: the facades and the random draws follow it.
    // Inline, and only a change of match is set: only this sets the facades, so the match already
    // current has them, and a driver of a match built directly opens a scope every step.
    static void SetCurrent(Match* match) {
        if (match != current_) MakeCurrent(match);
    }

    // Makes a match current for a block and the one before current again after it.
    class Scope {
      public:
        explicit Scope(Match* match) : previous(current_) { SetCurrent(match); }
        ~Scope() { SetCurrent(previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Match* previous;
    };

    GameManager* gameMgr() const { return gameMgr_.get(); }
    DataManager* dataMgr() const { return dataMgr_.get(); }
    RescLoader* rescLoader() const { return rescLoader_.get(); }
    Zelt::Mechanism::Instance::MANAGER& simulation() { return simulation_; }
    Zelt::Mechanism::DInvokeManager& invokes() { return invokes_; }
    engine::Random::Source& random() { return random_; }
    Zelt::Models::Resource::CacheManager& caches() { return caches_; }

  private:
    static void MakeCurrent(Match* match);
    static inline thread_local constinit Match* current_ = nullptr;
    // Declared in the order they are needed: the manager goes first, then the simulation it
    // drives, then the queue the simulation's plays ran on and the caches its characters came from.
    engine::Random::Source random_;
    Zelt::Models::Resource::CacheManager caches_;
    Zelt::Mechanism::DInvokeManager invokes_;
    Zelt::Mechanism::Instance::MANAGER simulation_;
    std::shared_ptr<DataManager> dataMgr_;
    std::unique_ptr<RescLoader> rescLoader_;
    std::unique_ptr<GameManager> gameMgr_;
};

}  // namespace Match
