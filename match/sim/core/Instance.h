#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class BallManager;
enum class E_PLAYER_POSITION;
enum class PlayerPitcherHand;

namespace engine {
class GameObject;
}

namespace Zelt::Mechanism {

class Actor;
class CallBackManager;
class DefenseManager;
class DPlayer;
class EventManager;
class IDefence;
class IActorAnimationSetter;
class IFielder;
class InfoContainer;
class OffenseManager;
class Option;
class RunnerAI;

// The static door to the match simulation: one of each manager and the table of actors, those of
// the thread's current match (which owns them), or of the thread's simulation run without a match.
// The match layer builds them once per match; everything in the simulation reaches the others
// through it. Before Initialize every manager reads null.
class Instance {
  public:
    // Identifies an actor: the side (1 home, 0 away) and the player's table id.
    struct Key {
        int fieldIDx = 0;
        int playerID = 0;
        bool operator==(const Key&) const = default;
    };

    struct MANAGER {
        MANAGER();
        ~MANAGER();
        MANAGER(MANAGER&&) noexcept;
        MANAGER& operator=(MANAGER&&) noexcept;

        std::unique_ptr<Option> option;
        std::unique_ptr<IDefence> defenseManager;
        std::unique_ptr<EventManager> eventManager;
        std::unique_ptr<InfoContainer> Info;
        std::unique_ptr<BallManager> ballManager;
        std::unique_ptr<OffenseManager> offenseManager;
        std::unique_ptr<CallBackManager> callBackManager;
        // In registration order, which is the order every walk over the actors follows.
        std::vector<std::pair<Key, std::unique_ptr<Actor>>> actorContainer;
        std::array<IFielder*, 9> DPlayerArray{};
    };

    // The simulation run without a match on this thread: the simulation's own tests and benchmarks.
    static inline thread_local MANAGER Inst;
    // The current match's simulation, or Inst outside a match. Inline, as the facades below: the
    // simulation asks for its managers millions of times a match.
    static MANAGER& Current() { return current_ ? *current_ : Inst; }
    // Set by the match made current (Match::SetCurrent): its simulation, or none.
    static void UseSimulation(MANAGER* simulation) { current_ = simulation; }

    // Builds a fresh simulation, replacing everything of the previous one. The option flags are
    // not loaded for a net-play match.
    static void Initialize(bool netPlay);
    static void Destroy();

    static Option* OPTION() { return Current().option.get(); }
    static IDefence* DEFENCE() { return Current().defenseManager.get(); }
    // The defence's own code knows its coordinator and fielders by their types: these give them
    // typed, where those types are complete.
    template <class Coordinator = DefenseManager>
    static Coordinator* DEFENSE_MANAGER() {
        return static_cast<Coordinator*>(DEFENCE());
    }
    static EventManager* EVENT_MANAGER() { return Current().eventManager.get(); }
    static InfoContainer* INFO_CONTAINER() { return Current().Info.get(); }
    static BallManager* BALL_MANAGER() { return Current().ballManager.get(); }
    static OffenseManager* OFFENSE_MANAGER() { return Current().offenseManager.get(); }
    static CallBackManager* CALLBACK_MANAGER() { return Current().callBackManager.get(); }

    // Registers (or reuses, for the same side and player) the actor of a player in a role; null
    // for the role TOTAL. Without a scene object the actor is registered bare.
    static Actor* CreateActor(bool isHomeTeam, int playerID, engine::GameObject* goPlayer,
                              E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                              IActorAnimationSetter* animSetter, int uniformTID, int uniqueID, int cardTID);
    // An actor for the authoring tool, kept by the caller and not registered; null for TOTAL.
    static std::unique_ptr<Actor> CreateActor_Tool(int playerID, engine::GameObject* goPlayer,
                                                   E_PLAYER_POSITION ePosition, bool bLeft,
                                                   PlayerPitcherHand pitchHand,
                                                   IActorAnimationSetter* animSetter, int uniformTID,
                                                   int uniqueID, int cardTID);
    // Attaches the decision makers and registers the fielder or runner of the actor's role.
    static void SetupAI(Actor* actor);

    static void SetDPlayer(int idx, IFielder* p);
    static IFielder* GetFielder(int idx);
    static IFielder* GetFielder(E_PLAYER_POSITION pos);
    template <class Fielder = DPlayer>
    static Fielder* GetDPlayer(int idx) {
        return static_cast<Fielder*>(GetFielder(idx));
    }
    template <class Fielder = DPlayer>
    static Fielder* GetDPlayer(E_PLAYER_POSITION pos) {
        return static_cast<Fielder*>(GetFielder(pos));
    }
    static void SetRunner(RunnerAI* p);
    static RunnerAI* GetRunner(E_PLAYER_POSITION pos);
    static void DestroyRunner(E_PLAYER_POSITION pos);
    // Runners by their runner slot, fielders by their fielding role; umpires and coaches are never
    // found here.
    static Actor* GetActor(E_PLAYER_POSITION pos);
    static void SetActorActive(E_PLAYER_POSITION p, bool active);
    static bool IsActorActive(E_PLAYER_POSITION p);
    static void SetAllActorActive(bool active, bool runnerExeption);
    static void UpdateActor();
    static void Pause();
    static void UnPause();

    // Animation parameters of the actor at a field or offence position (1-13); nothing otherwise.
    static void SetParameterInt(E_PLAYER_POSITION pos, std::string_view param, int value);
    static void SetParameterBool(E_PLAYER_POSITION pos, std::string_view param, bool value);
    // With resetOther, a fielder's situation triggers or all of a runner's triggers are reset first.
    static void SetParameterTrigger(E_PLAYER_POSITION pos, std::string_view param, bool resetOther);
    static void ResetTrigger(E_PLAYER_POSITION pos, std::string_view param);
    static void ResetTrigger_Defense(E_PLAYER_POSITION pos);
    static void ResetTrigger_Offense(E_PLAYER_POSITION pos);

  private:
    static inline thread_local constinit MANAGER* current_ = nullptr;
};

}  // namespace Zelt::Mechanism
