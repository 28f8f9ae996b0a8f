#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/BattingTypes.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
class FieldVisitor;
class Image;
class Text;
}  // namespace engine
namespace Match {
class Player;
}

// The batter's four touch areas over the strike zone: a press on an area is a swing aimed at
// that part of the zone, made at the moment of the press. Each area shows the batter's contact
// value there; the catcher-sign icons show the area the signs gave away.
class BattingControlUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // The areas as the batter sees the zone; the number is the PitchDirectionType of the area.
    enum class SwingAreaType { LT = 0, RT = 1, LB = 2, RB = 3 };
    static constexpr std::array<std::string_view, 4> SwingAreaTypeNames{"LT", "RT", "LB", "RB"};

    // One touch area: its contact icon and value, and the touch icon with its press tweens
    // ("SwingAreaTouch_LT" and so on).
    struct ContactInfoUI {
        engine::Handle<engine::Image> sprite_ContactIcon;
        engine::Handle<engine::Text> label_ContactValue;
        SwingAreaType areaType = SwingAreaType::LT;
        engine::Handle<engine::Image> sprite_TouchIcon;

        void Apply(const Match::Player* batter, int stat);
        void SetContactValue(int stat);
        // The stat colour row's icon from the InGameControl atlas; kept without a row.
        void SetContactIcon(int stat);
        // Faces the icon for the batter's side of the plate.
        void SetTouchIcon(const Match::Player* batter);
        void OnTouch();
        void OnTouchEnd();
        static bool IsActiveByContactValue(GameStateType state) { return state == GameStateType::Ready2Hit; }
        void OnEnter(GameStateType state);
        void Fields(engine::FieldVisitor& v);
    };

    // The catcher-sign icons, by area.
    struct PitchPredictGroupUI {
        std::vector<engine::Handle<engine::Image>> sprite_PredictIcons;

        void Init() { Reset(); }
        void Reset();
        // Shows the icon of the area; none for an area at or past the icon count.
        void SetActivePredict(PitchDirectionType area);
        void Apply(PitchDirectionType area) {
            Reset();
            SetActivePredict(area);
        }
    };

    // Base set-up, catcher signs hidden and followed, guide text, touch icons hidden.
    void Init() override;
    void Clear() override;
    void Apply() { Refresh(); }
    // Places the panel on the strike zone's screen position.
    void Refresh();
    // Hides the four touch icons.
    void Reset();
    void InitPitchPredict();
    // Areas shown again, guide hidden.
    void ResetGuide();
    // Shows the area of the catcher's signs.
    void SetPitchPredict();
    // Each area's contact value of the current batter's card.
    void SetContactInfo();
    void SetCanvasAlpha(GameStateType state);
    void OnEnterContactInfo(GameStateType state);
    // Once per raised guide flag: the guide text for 1.5 s instead of the areas.
    void OnShowGuide();
    // Shown in Ready2Hit, ThrowWait, ThrowStart and Throw.
    using UIBase::SetActive;
    void SetActive(GameStateType state);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    void OnBatting(SwingAreaType area);
    const ContactInfoUI& contactInfo(SwingAreaType area) const { return *Areas()[static_cast<size_t>(area)]; }

    std::function<void(int)> onSwing;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::array<ContactInfoUI*, 4> Areas();
    std::array<const ContactInfoUI*, 4> Areas() const;
    void OnTouch(SwingAreaType area);
    void OnTouchEnd(SwingAreaType area);

    engine::Handle<engine::Image> sprite_ZoneBG;
    engine::Handle<engine::CanvasGroup> canvas_Group;
    ContactInfoUI uiContactLT, uiContactRT, uiContactLB, uiContactRB;
    PitchPredictGroupUI uiPitchPredict;
    engine::Handle<engine::Text> label_Guide;
    bool attached_ = false;
};
