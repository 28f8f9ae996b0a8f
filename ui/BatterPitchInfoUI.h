#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/BattingTypes.h"
#include "ui/UIBase.h"

class AtlasImage;
enum class PlayerDetailStat;
class MatchStrikeZoneUI;
class StrikeZone3D;
namespace engine {
class FieldVisitor;
class Image;
class Text;
}  // namespace engine

// What happened at a pitch, for the batting player: the timing grade of the swing, the pitch's
// speed, and the contact and power the swing worked with.
class BatterPitchInfoUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // Markers of the zone areas: what the batter looked for, where the pitch went, a hit guess.
    struct BatterZoneInfoUI {
        std::vector<engine::Handle<engine::GameObject>> go_Direction;
        engine::Handle<engine::GameObject> batterPredictionGroup, pitcherPredictionGroup,
            successPredictionGroup;

        void SetActive(bool flag);
        void ApplyBatter(PitchDirectionType area);
        // The success marker on a right guess, else the pitcher marker; the batter's goes away.
        void ApplyPitcher(bool success, PitchDirectionType area);
        // The marker under the area's slot, shown; nothing without the slot.
        void SetAttatchGroup(PitchDirectionType area, engine::GameObject* marker);
        void Fields(engine::FieldVisitor& v);
    };

    // The image shows the atlas's "RELEASE_TXT_001" to "RELEASE_TXT_005" for grades 0 to 4, the
    // last above them; nothing without the atlas or the image. The pitching panel shows its
    // grades the same way.
    static void SetGaugeTimingResult(const AtlasImage* atlas, int grade, engine::Image* image);
    // The batter's detail stat for a zone area; Max for none.
    static PlayerDetailStat AreaStat(PitchDirectionType area);

    // The headings of the two values.
    void Init() override;
    // The swing result: the batter's stats for the swing and its timing grade.
    void ApplyBattingTiming(BattingRelease grade, PitchDirectionType area);
    // After the pitch: its timing grade, its speed and the values in the highlight colour.
    void ApplyPitching();
    void ApplyBatterStat();
    void SetTimingResult(BattingRelease grade);
    // The values the swing worked with, or "-" when the swing had no graded contact.
    void SetBatterStat();
    // In miles per hour when the player chose them.
    void SetVelocity(int velocity);
    void SetPitchStatColor(bool flag);
    void ApplyBattingDir(PitchDirectionType area);
    // Shown in Ready2Hit and from HitDirecting to ControlEnd.
    using UIBase::SetActive;
    void SetActive(GameStateType state);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    bool bSwing = false;
    float contectStat = 0.0f;
    float powerStat = 0.0f;
    BatterZoneInfoUI zoneInfo;
    // The small four-area zone beside the values, and the stadium's zone (none in a park without
    // one).
    engine::Handle<MatchStrikeZoneUI> strikeZone2DUI;
    engine::Handle<StrikeZone3D> strikeZone3D;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Image> sprite_Timing;
    engine::Handle<engine::Text> label_Velocity, label_Contact, label_Power, label_ContactVal, label_PowerVal;
    engine::Handle<AtlasImage> textAtlas;
};
