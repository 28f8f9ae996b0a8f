#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/Authored.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/PitchRelease.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
}

// The small four-area zone of the batter's pitch information: where the pitch went (a strike
// mark, a ball in its area, or the failed-release mark) and where the batter swung, or one mark
// when the batter guessed the pitch's area.
class MatchStrikeZoneUI : public UIBase, public engine::Authored {
  public:
    using Areas = std::array<PitchDirectionType, 4>;

    // No pitch and no swing.
    void Init() override;
    void Clear() override { Init(); }
    // Every marker hidden.
    void ResetUI();
    // A failed release counts as a strike.
    void UpdatePitch(PitchDirectionType dir, bool isStrike, PitchRelease release);
    void UpdateBatting(PitchDirectionType dir);
    void UpdateUI();
    // A failed release, or a strike in the area the batter swung at.
    bool CalcBattingPredictSuccess() const;
    PitchDirectionType GetPitchingDir() const { return First(pitchDir); }
    PitchDirectionType GetBattingDir() const { return First(battingDir); }

    std::vector<engine::Handle<engine::GameObject>> go_Direction;
    std::vector<engine::Handle<engine::Image>> pitch_Ball;
    engine::Handle<engine::GameObject> goPitch_Strike, goPitch_Failed, goBatting_Predict, goBatting_Success;
    PitchRelease pitch_Release = PitchRelease::Max;
    bool bStrike = false;
    // Element k is k where area k is marked and Max elsewhere.
    std::optional<Areas> pitchDir, battingDir;

    void Fields(engine::FieldVisitor& v) override;

  private:
    static Areas Marked(PitchDirectionType dir);
    static PitchDirectionType First(const std::optional<Areas>& areas);
    // The marker under the area's anchor, shown.
    void Place(engine::GameObject* marker, PitchDirectionType area);
};
