#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/situation/GameStateType.h"
#include "match/skill/SkillCondition.h"
#include "match/skill/SkillEffectInfo.h"
#include "tables/GameGlobal.h"

class IGameManager;
struct SkillCutSceneInfo;

namespace Match {
class Player;
class Team;
}  // namespace Match

// The skills of one match: fires them when the match reaches their trigger state and their
// conditions hold, hands them to the presentation, and ends them when their time is over. Lives
// as long as its match manager.
class SkillManager {
  public:
    explicit SkillManager(IGameManager* gm) : gameMgr(gm), skillCondition(gm) {}
    // A match torn down takes its running skills' values back off the cards.
    ~SkillManager();
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // Every skill of the players on the field (pitcher to the runner on second; the runner on
    // third is not looked at) whose trigger state is `state` and whose conditions hold. In net
    // play only the client that decides the state fires; in practice only the user's batter or
    // pitcher. Each fired skill is queued for the match server in net play.
    void OnEffectSkill(GameStateType state);
    // Shows the skills fired since the last call (nothing while the match is introduced): an
    // effect skill is shown and goes to Action; a cut-scene skill waiting to be picked has its
    // effects spawned once.
    void OnEffectSkillFX();
    // The waiting cut-scene skills of this state go to Action; the last of them is the one to
    // play (false when there is none).
    bool OnEffectSkillCutScene(GameStateType state, SkillCutSceneInfo& info);
    // At a state entry: ends every skill whose time is over and drops the ended ones. A cut-scene
    // skill that was never picked ends once the match is past its trigger state.
    void Refresh(GameStateType state);
    // Net play: the skills the other client fired, from the received feature list (emptied), then
    // shown. A skill is taken only for a player of the side the other client plays, whose card
    // owns it at its level, who stands in a place of its kind while the other client decides the
    // skill's trigger state, and that is not running for him already; others are refused with a
    // warning.
    void OnEffectRecvSkill();
    // Net play, on joining a match under way: the skills the server says are running, of either
    // side, run here too, without being shown again. A skill is taken only for a player whose
    // card owns it at its level and who stands in a place of its kind, and not twice.
    void OnRestoreSkill(const std::vector<PlayerFeature>& running);
    // On entering Control: every skill effect on screen ends at once.
    void OnForceFinish();
    // Net play: ends one running skill; a skill that is not running only logs an error.
    void RemoveSkill(bool isHome, int playerTID, int skillTID);
    SkillEffectInfo* GetEffectInfo(bool isHome, int playerTID, int skillTID) const;
    // The value a skill of that duration lasts for: the pitcher's pitch count, the batter's card
    // id, the inning, whether the batter swung, the match state; -1 for none.
    int GetEffectActiveValue(Skill::ActionType type) const;

    // Skills fired in this match for the players of one side, on this client or received.
    int firedCount(bool home) const { return firedCount_[home ? 1 : 0]; }

    IGameManager* gameMgr;
    SkillCondition skillCondition;
    std::vector<std::unique_ptr<SkillEffectInfo>> effectInfos;  // in firing order

  private:
    // This client decides the state in net play.
    bool DecidesHere(GameStateType state, bool mine) const;
    void AddSatisfyEffectInfo(Match::Player& player, E_PLAYER_POSITION position, GameStateType state);
    // A running skill of the player, unless he runs it already.
    SkillEffectInfo* AddEffectInfo(Match::Player& player, const SkillData& data);
    bool IsOwnTeam(const Match::Player& player) const;
    // Why a received skill is refused; null when it is taken.
    const char* RefuseRecv(const Match::Player& player, int skillTID) const;
    static bool OwnsSkill(const Match::Player& player, int skillTID);
    // Why the player's skill cannot start running now (his place, or it runs already); null when
    // it can.
    const char* RefuseToRun(const Match::Player& player, const SkillData& data) const;

    // The kinds of place (bits by Skill::Position) the store has a skill firing for at `state`: in
    // a place of another kind no card's skill can hold, so its player need not be looked up.
    std::uint32_t FiringKinds(GameStateType state);

    int firedCount_[2] = {0, 0};
    // One player's skills that hold, kept so a state entry asks the heap for none.
    std::vector<std::pair<int, const SkillData*>> found_;
    // By trigger state, the kinds of place (bits by Skill::Position) the store's skills fire for,
    // worked out at the store's version kept (0: not yet).
    std::array<std::uint32_t, static_cast<std::size_t>(GameStateType::Max) + 1> firingKinds_{};
    std::uint64_t firingKindsVersion_ = 0;
};
