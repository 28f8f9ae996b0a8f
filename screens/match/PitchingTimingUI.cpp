/*
 * Wires up a throw button: the click goes to onClickPitching, and a cut-scene notice hides the
 * panel. Init sets the caption and attaches to the match's notices, while OnEnter hides the panel
 * in each state and readies the button for Ready2Hit.
 */
#include "screens/match/PitchingTimingUI.h"

#include "engine/FieldVisitor.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "model/Utility.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDescText = 910003;

}  // namespace

void PitchingTimingUI::Awake() {
    RegisterMethod("OnClickPitching", [this] { OnClickPitching(); });
}

void PitchingTimingUI::Fields(engine::FieldVisitor& v) {
    v.Ref("btn_Pitching", btn_Pitching);
    v.Ref("sprite_PitchingTitle", sprite_PitchingTitle);
    v.Ref("text_Desc", text_Desc);
}

void PitchingTimingUI::Init() {
    UIBase::Init();
    UIUtil::SetText(text_Desc.get(), kDescText);
    GameManager* gm = MatchView::GameOf(*this);
    // Outside a match the caption is set but no notice is attached.
    if (!gm || !gm->gameInterface) return;
    // The notices can outlive the panel.
    engine::Handle<PitchingTimingUI> self = this;
    // The lambda holds a handle instead of this, so a notice that arrives after the panel is gone
    // finds null and does nothing.
    gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillCutSceneUI", this, [self](const auto& args) {
        if (PitchingTimingUI* panel = self.get()) panel->OnSkillCutSceneUI(args);
    });
}

void PitchingTimingUI::Clear() {
    onClickPitching = nullptr;
    UIBase::Clear();
}

void PitchingTimingUI::SetEnable(bool flag) {
    UIUtil::SetButtonEnabled(btn_Pitching.get(), flag);
    auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::InGameControl);
    if (atlas && sprite_PitchingTitle)
        UIUtil::SetImage(sprite_PitchingTitle.get(), atlas->GetSprite(flag ? "PITCHING_OFF" : "PITCHING_ON"),
                         false);
}

void PitchingTimingUI::OnClickPitching() {
    if (onClickPitching) onClickPitching();
}

void PitchingTimingUI::OnSkillCutSceneUI(const std::vector<std::any>& args) {
    // A notice without arguments, or with an empty first one, leaves the panel as it is.
    if (!args.empty() && args.front().has_value()) UIBase::SetActive(false);
}

void PitchingTimingUI::OnEnter(GameStateType state) {
    // The state picks the overload that hides the panel whatever the state is; the bool overload
    // would be needed to show it.
    SetActive(state);
    if (state == GameStateType::Ready2Hit) SetEnable(true);
}
