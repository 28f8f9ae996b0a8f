/*
 * Runs the guide's speech as a one-way sequence: BossText starts the typing coroutine, its end
 * sets bBossout, a click then starts the leave coroutine, and its end hides the figure and sets
 * bGone. Both coroutines hold the panel by handle and look it up again after each wait, because
 * the panel may be gone by then.
 */
#include "screens/content/LeagueGuidePanelUI.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "tables/TutorialStepData.h"
#include "ui/TutorialModelItemUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

engine::Routine Typing(engine::Handle<LeagueGuidePanelUI> panel, std::string text) {
    float shown = 0.0f;
    while (shown < static_cast<float>(text.size())) {
        co_await engine::NextFrame{};
        LeagueGuidePanelUI* p = panel.get();
        if (!p) co_return;
        // The count grows by time, not by frame: at 40 a second a frame of 0.05 s adds 2. The last
        // step may pass the end, where substr simply stops at the full text.
        shown += LeagueGuidePanelUI::kTypeRate * engine::Time::deltaTime();
        UIUtil::SetText(p->label_BossText.get(), text.substr(0, static_cast<std::size_t>(std::floor(shown))));
    }
    // An empty text skips the loop and completes without waiting for a frame.
    if (LeagueGuidePanelUI* p = panel.get()) p->OnBossTextComplete();
}

engine::Routine Leaving(engine::Handle<LeagueGuidePanelUI> panel) {
    co_await engine::WaitForSeconds{LeagueGuidePanelUI::kLeaveSeconds};
    if (LeagueGuidePanelUI* p = panel.get()) p->OnBossOut();
}

}  // namespace

void LeagueGuidePanelUI::Awake() {
    RegisterMethod("OnClickPanel", [this] { OnClickPanel(); });
}

void LeagueGuidePanelUI::Init() {
    UIBase::Init();
    engine::GameObject* root = goModelRoot.get();
    // An existing figure is kept, so a repeated Init does not stack a second one.
    if (!root || goModel.get()) return;
    auto* figure =
        UIBase::MakeUI<TutorialModelItemUI>(root->transform(), UIResc("TutorialModel", "GUIDE_TYPE_A"), true);
    if (!figure) return;
    goModel = figure->gameObject();
    // The season's guide is the tutorial's coach, smiling.
    TutorialStepData look;
    look.charBodyImage = "Guide_Body";
    look.charFaceImage = "Guide_Face_Smile";
    figure->Apply(look);
}

void LeagueGuidePanelUI::BossText(int stringID) {
    bBossout = false;
    // An earlier speech must stop first, or two routines would write to the same label in turn.
    if (speech_.running()) StopCoroutine(speech_);
    UIUtil::SetText(label_BossText.get(), "");
    speech_ = StartCoroutine(
        Typing(engine::Handle<LeagueGuidePanelUI>(this), Manage::Utility::GetString(stringID)));
}

void LeagueGuidePanelUI::OnBossTextComplete() {
    bBossout = true;
    engine::Log::Warning("OnBossTextComplete");
}

void LeagueGuidePanelUI::OnClickBossOut() {
    // Ignored while the speech is typing, while a leave is already running, and after the guide
    // has gone, so OnBossOut is reached once per leave.
    if (!bBossout || leave_.running() || bGone) return;
    engine::Log::Warning("OnClickBossOut");
    leave_ = StartCoroutine(Leaving(engine::Handle<LeagueGuidePanelUI>(this)));
}

void LeagueGuidePanelUI::OnBossOut() {
    UIUtil::SetActive(goModel.get(), false);
    bGone = true;
    engine::Log::Warning("OnBossOut");
}

void LeagueGuidePanelUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goModel", goModel);
    v.Ref("goModelRoot", goModelRoot);
    v.Ref("label_BossText", label_BossText);
}
