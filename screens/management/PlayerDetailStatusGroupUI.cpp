/*
 * Shows a player's status through either the pitcher or the batter group and holds back the next
 * button for a while. Apply passes the player and isWorld to both groups, then switches
 * visibility, so isWorld has to be set beforehand.
 */
#include "screens/management/PlayerDetailStatusGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "model/PlayerBase.h"
#include "ui/BatterStateGroupUI.h"
#include "ui/PitcherStateGroupUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr float kCloseTime = 2.5f;
constexpr int kTitle = 901068;
constexpr int kStatusView = 901145;

}  // namespace

void PlayerDetailStatusGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void PlayerDetailStatusGroupUI::Init() {
    if (PitcherStateGroupUI* pitcher = pitcherGroupUI.get()) pitcher->Init();
    if (BatterStateGroupUI* batter = batterGroupUI.get()) batter->Init();
    UIUtil::SetText(label_StatusView.get(), kStatusView);
}

void PlayerDetailStatusGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    startTime = engine::Time::realtimeSinceStartup();
    closeTime = kCloseTime;
    // A null player counts as not a pitcher, so the batter group is the one left visible.
    const bool pitcher = pBase && pBase->isPitcher();
    if (PitcherStateGroupUI* group = pitcherGroupUI.get()) {
        group->Apply(pBase, isWorld);
        group->SetActive(pitcher);
    }
    if (BatterStateGroupUI* group = batterGroupUI.get()) {
        group->Apply(pBase, isWorld);
        group->SetActive(!pitcher);
    }
    UIUtil::SetText(label_Title.get(), kTitle);
}

bool PlayerDetailStatusGroupUI::IsCloseTime() const {
    // With Apply at 10.0 s, a press at 12.4 s is dropped and one at 12.5 s goes through. Dropped
    // presses are not remembered, so the button has to be pressed again.
    return engine::Time::realtimeSinceStartup() - startTime >= closeTime;
}

void PlayerDetailStatusGroupUI::OnNext() {
    if (IsCloseTime() && onClickNext) onClickNext();
}

void PlayerDetailStatusGroupUI::Fields(engine::FieldVisitor& v) {
    v.Field("isWorld", isWorld);
    v.Ref("label_Title", label_Title);
    v.Ref("label_StatusView", label_StatusView);
    v.Ref("pitcherGroupUI", pitcherGroupUI);
    v.Ref("batterGroupUI", batterGroupUI);
}
