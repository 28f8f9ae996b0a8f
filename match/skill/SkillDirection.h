#pragma once
#include <optional>
#include <vector>

#include "match/presentation/Direction.h"
#include "match/skill/SkillInfo.h"

namespace Zelt::Mechanism {
class Actor;
}

// A skill's cut-scene, played in place of the throw or hit directing: its steps in table order,
// each with a camera shot, the owner's cut-scene motion and, on a step that says so, the title
// card. Only a pitcher or a batter plays one; for anybody else it has no steps and is over at
// once.
class SkillDirection : public Match::Direction {
  public:
    // The cut-scene to play next, from its first step.
    void SetDirection(const SkillCutSceneInfo& info);
    // Plays one step (its shot, the owner's motion, its effects on him and, when it says so, the
    // title card) and answers its length; 0 with no steps, no owner or past the last step.
    float PlayDirection(int order);
    // Advances the steps by the unscaled frame time: each from the second on starts once the one
    // before has run its length.
    void Update(float unscaledDeltaTime);
    void SetIsPlay(bool play) { isPlay = play; }
    // The steps' lengths added up; a pitcher's last step runs into the pitch and is not counted.
    float GetPlayTime() const;

    void PlayPitchAdmissionDirection() override { Clear(); }
    void PlayBatterAdmissionDirection() override { Clear(); }
    void PlayThrowDirectingDirection() override;
    // Until the cut-scene's length: its steps; then the pitch goes on from the release.
    void OnUpdateThrowDirecting(float time) override;
    void PlayHitDirectingDirection() override;
    void OnUpdateHitDirecting(float time) override;
    void OnExitHitDirecting() override;

    int nextOrder = 0;
    std::vector<SkillDirectionData> lstDirData;
    std::optional<SkillCutSceneInfo> cutSceneInfo;
    Zelt::Mechanism::Actor* targetPlayer = nullptr;  // the owner's actor: a pitcher or a batter
    bool isPlay = false;
    bool isUpdate = false;
    float time = 0.0f;

  private:
    bool TargetIsPitcher() const;
    void StartSteps();
    // The owner back where a pitcher (a batter) stands.
    void ResetTarget() const;
};
