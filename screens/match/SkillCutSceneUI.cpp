/*
 * Shows a skill's title card when the match sends its notice and hides it again as the game state
 * moves on. Init attaches the listener and leaves the card hidden; the notice carries a SkillInfo,
 * from which titleUI fills the texts and icon. OnEnter and OnExit only ever hide the card, so the
 * notice is its one way to appear.
 */
#include "screens/match/SkillCutSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/skill/SkillInfo.h"
#include "model/Utility.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

void SkillCutSceneUI::SkillTitleUI::Fields(engine::FieldVisitor& v) {
    v.Ref("titleGroup", titleGroup);
    v.Ref("label_Desc", label_Desc);
    v.Ref("sprite_Icon", sprite_Icon);
    v.Ref("label_Name", label_Name);
}

// Without skill data nothing changes, the group's visibility included. The group is switched on
// last, after its texts and icon are set.
void SkillCutSceneUI::SkillTitleUI::Apply(const SkillInfo& info) {
    if (!info.skillData) return;
    const SkillListData& list = info.skillData->listData;
    UIUtil::SetText(label_Desc.get(), list.descTID);
    if (auto icon = Manage::Utility::GetSkillIcon(list.iconName); icon && sprite_Icon)
        sprite_Icon->SetSprite(std::move(icon));
    UIUtil::SetText(label_Name.get(), list.nameTID);
    if (engine::GameObject* group = titleGroup.get()) group->SetActive(true);
}

void SkillCutSceneUI::Fields(engine::FieldVisitor& v) {
    v.Record("titleUI", [this](engine::FieldVisitor& f) { titleUI.Fields(f); });
}

void SkillCutSceneUI::Init() {
    UIBase::Init();
    GameManager* gm = MatchView::GameOf(*this);
    // attached_ keeps a second Init from listening twice. Clear leaves it set, so Init after Clear
    // does not attach again. If there was no match yet, it stays false and a later Init can still
    // attach.
    if (gm && gm->gameInterface && !attached_) {
        // The match outlives the card: it is looked up again at every notice.
        engine::Handle<SkillCutSceneUI> self = this;
        gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillCutSceneUI", this, [self](const auto& args) {
            if (SkillCutSceneUI* card = self.get()) card->OnSkillCutSceneUI(args);
        });
        attached_ = true;
    }
    SetActive(false);
}

void SkillCutSceneUI::Clear() {
    titleUI = {};
    UIBase::Clear();
}

void SkillCutSceneUI::OnSkillCutSceneUI(const Match::UIDelegaters::Args& args) {
    // The pointer form of any_cast gives null for an argument of another type where the reference
    // form would throw, so a wrong notice is ignored like an empty one.
    const SkillInfo* info = args.empty() ? nullptr : std::any_cast<SkillInfo>(&args[0]);
    if (!info || !info->isValid()) return;
    SetActive(true);
    titleUI.Apply(*info);
}

void SkillCutSceneUI::OnEnter(GameStateType state) {
    if (state == GameStateType::None || state == GameStateType::Interrupt || state == GameStateType::Wait)
        SetActive(false);
}

void SkillCutSceneUI::OnExit(GameStateType state) {
    // Tied to the end states alone: leaving ThrowDirecting, for example, keeps the card up until
    // ThrowDirectingEnd is left.
    if (isActive() && (state == GameStateType::HitDirectingEnd || state == GameStateType::ThrowDirectingEnd))
        SetActive(false);
}
