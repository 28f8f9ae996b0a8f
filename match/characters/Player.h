#pragma once
#include <memory>
#include <string>

#include "engine/Vector3.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/situation/LineupData.h"

class BatterRecord;
class IGameManager;
class PitcherRecord;
class TotalRecord;
class PlayerAnimation;
class PlayerAttribute;
class PlayerBase;
class PlayerObject;
enum class CarelessPitchType;
enum class E_PLAYER_POSITION;
class PlayerPitchUseRate;
struct SwingData;

namespace engine {
class Animator;
}  // namespace engine

namespace Unit {
class CharacterControllerUnits;
namespace Character {
class PartsActiveUnits;
}  // namespace Character
}  // namespace Unit

namespace Zelt::Mechanism {
class Actor;
class ActorAnimation;
class ActorObject;
class IActorAnimationSetter;
}  // namespace Zelt::Mechanism

namespace Match {

class PlayerRecorder;

// One player card taking part in a match: its placement in this match's lineup, its stamina
// during the match and its pitch count. A tool player is made outside a running match.
class Player {
  public:
    // Adds the in-match, skill and inning-buff layers to the card, takes its placement and its
    // maximum stamina (R_StaminaBase). Current stamina starts at 0 until the match gives one.
    explicit Player(std::shared_ptr<PlayerBase> card, bool bTool = false);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Stamina, always within 0..staminaMaxVal. SetStamina keeps the value before the first change
    // not yet shown in staminaPrevVal (-1: nothing to show) until ClearPrevStamina.
    void SetStamina(float val);
    // A stated value: current and previous both, nothing to show.
    void ApplyStamina(float val);
    void RecoveryStamina(float val) { SetStamina(staminaCurrVal + val); }
    void ClearPrevStamina() { staminaPrevVal = -1.0f; }
    // current / max, 0 while the current value is 0.
    float staminaRate() const;

    int pitchCount() const;
    // Counts count more pitches on the card and one use of the kind of the pitch thrown; nothing
    // for 0.
    void IncPitchCount(int count, int pitchTID);
    // Stores the count on the card and in the pitcher record, when the player has one.
    void SetPitchCount(int count);

    int batterIdx() const { return lineupData.batter_idx; }
    void batterIdx(int v) { lineupData.batter_idx = v; }
    PlayerPosition batterPos() const { return lineupData.batter_pos; }
    void batterPos(PlayerPosition v) { lineupData.batter_pos = v; }
    int pitcherIdx() const { return lineupData.pitcher_idx; }
    void pitcherIdx(int v) { lineupData.pitcher_idx = v; }
    PlayerPosition pitcherPos() const { return lineupData.pitcher_pos; }
    void pitcherPos(PlayerPosition v) { lineupData.pitcher_pos = v; }
    // Placed as the starting or the substitute pitcher.
    bool isLineupPitcher() const;
    // The substitute batter's slot or the substitute pitcher's.
    bool isLineupSubPlayer() const { return lineupData.IsSubPosition(); }
    // The pitching position for a lineup pitcher or one on the mound, else the fielding position.
    PlayerPosition position() const { return PitchesNow() ? pitcherPos() : batterPos(); }
    int slotIndex() const { return PitchesNow() ? pitcherIdx() : batterIdx(); }
    void ResetLineupData() { lineupData = LineupData(playerBase.get()); }

    // Binds the actor (false for none), points the attributes at its attribute block and refreshes
    // them all; an actor with a model is dressed and given the dressing as its graphic.
    bool Initialize(bool bLeft, Zelt::Mechanism::Actor* player, bool isTool);

    // Removes the dressing and lets go of the card, the actor, the records and the attributes.
    void Destroy();

    // The actor's role; ePP_NONE without an actor. SetActorPosition gives the actor a new role.
    E_PLAYER_POSITION actorPosition() const;
    void SetActorPosition(E_PLAYER_POSITION role);
    void ActiveErrorMark(CarelessPitchType type);
    // Forwarded to the actor's animator, the shadow plane and the dressing; nothing without them.
    void SetAnimatorSpeed(float speed);
    void SetActiveShadow(E_PLAYER_POSITION role);
    // The dressing's shadow for the actor's present role.
    void RefreshShadow();
    // The world position of the model's throwing hand; the release point above the mound
    // (0, 1.7, 18.44) without model or hand.
    engine::Vector3 GetPitchHandPos() const;

    int playerTID() const;
    int costumeNo() const;
    // The card's name from the string table.
    std::string name() const;
    PlayerPosition mainPosition() const;
    bool isAwayTeam() const { return !isHomeTeam; }
    // The card bats either side.
    bool IsSwitchBatter() const;

    // The card's swing-speed row, or null; the three values fall back to 1, 0.045 and 0.15.
    const SwingData* GetSwingData() const;
    float getSwingAniSpeed() const;
    float getHitTiming() const;
    float getHitDelay() const;

    // He has a recorder that still lets him come in.
    bool isChangable() const;
    // This match's lines and total; null without a recorder.
    BatterRecord* batterRec() const;
    PitcherRecord* pitcherRec() const;
    TotalRecord* totalRec() const;

    // The actor's role is the pitcher's.
    bool isPitcher() const;
    // The actor's model, animation driver, animator and animation setter; null without them.
    Zelt::Mechanism::ActorObject* model() const;
    Zelt::Mechanism::ActorAnimation* actorAnim() const;
    engine::Animator* animator() const;
    Zelt::Mechanism::IActorAnimationSetter* animSetter() const;
    // The model's slot units, looked up once by the dressing; null without them.
    Unit::CharacterControllerUnits* unit_Controller() const;
    Unit::Character::PartsActiveUnits* unit_PartsActive() const;
    Unit::Character::ETCActiveUnits* unit_ETCActive() const;
    Unit::Character::ETCActiveUnits::ShadowPlanUnit* unit_ShadowPlan() const;
    void SetChangeCount(int count) { changeCount = count; }

    // Pitcher overall for a lineup pitcher, else batter overall, over the card's current layers.
    int gameOverall() const;
    static constexpr int realOverall = 99;

    // The match the player plays in, handed in by his side; null for a tool player.
    IGameManager* gameMgr = nullptr;
    std::shared_ptr<PlayerBase> playerBase;
    std::unique_ptr<PlayerAttribute> playerAttribute;
    std::unique_ptr<PlayerPitchUseRate> pitchUseRate;
    // The actor's dressing and its animation setter; the actor refers to both.
    std::unique_ptr<PlayerObject> playerObject;
    std::unique_ptr<PlayerAnimation> playerAnimation;
    Zelt::Mechanism::Actor* actor = nullptr;
    bool isHomeTeam = false;
    bool isLeftHand = false;
    bool bTool = false;
    LineupData lineupData;
    float staminaMaxVal = 0.0f;
    float staminaCurrVal = 0.0f;
    float staminaPrevVal = -1.0f;
    int changeCount = 0;
    // This match's records of the player, owned by the match recorder; null without one.
    PlayerRecorder* recorder = nullptr;

  private:
    bool PitchesNow() const;
};

}  // namespace Match
