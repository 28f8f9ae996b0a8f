/*
 * Turns skill events into pooled notices. The "OnSkillEffectUI" delegate reaches ApplySkill, which
 * unpacks the SkillInfo; Apply filters it through IsFeedback, takes a notice from goPool under
 * go_Feedback and starts it. When the notice finishes, OnCompleteShow pushes it back and drops its
 * handle from lstItem.
 */
#include "ui/GameFeedbackUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/skill/SkillInfo.h"
#include "ui/GameFeedbackItemUI.h"
#include "ui/MatchView.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

void GameFeedbackUI::Fields(engine::FieldVisitor& v) { v.Ref("go_Feedback", go_Feedback); }

void GameFeedbackUI::Init() {
    lstItem.clear();
    // A pool from an earlier Init is kept, so the prefab is not loaded again.
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(
            gameObject(), UIManager::LoadOBJ(UIResc("GamePlay", "GameFeedbackItemUI")), kPoolSize, kPoolSize);
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->gameInterface)
        gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillEffectUI", this,
                                                       [this](const auto& args) { ApplySkill(args); });
}

void GameFeedbackUI::Clear() {
    // Remove gets the parent object rather than single notices; the handles are dropped
    // afterwards.
    if (GameObjectPool* pool = goPool.get(); pool && go_Feedback) pool->Remove(go_Feedback.get());
    lstItem.clear();
    UIBase::Clear();
}

void GameFeedbackUI::ApplySkill(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // Anything but a SkillInfo in args[0] gives a null pointer here, and the call is ignored.
    if (const auto* info = std::any_cast<SkillInfo>(&args[0])) Apply(GameFeedbackType::Skill, *info);
}

bool GameFeedbackUI::IsFeedback(GameFeedbackType type, const SkillInfo& info) const {
    if (type != GameFeedbackType::Skill || !info.player) return false;
    const GameManager* gm = MatchView::GameOf(*this);
    // With no game manager or no team on that side this is null, and the result is false.
    const Match::Team* team = !gm                       ? nullptr
                              : info.player->isHomeTeam ? gm->homeTeam.get()
                                                        : gm->awayTeam.get();
    return team && !team->isMyTeam();
}

void GameFeedbackUI::Apply(GameFeedbackType type, const SkillInfo& info) {
    GameObjectPool* pool = goPool.get();
    if (!pool || !go_Feedback || !IsFeedback(type, info)) return;
    auto* item = pool->AddChild<GameFeedbackItemUI>(go_Feedback.get());
    if (!item) return;
    // Set on each use and before the notice starts, so that its finish finds this receiver.
    item->onCompleteShow = [this](GameFeedbackItemUI* done) { OnCompleteShow(done); };
    item->Init();
    item->ApplySkill(info);
    lstItem.emplace_back(item);
}

void GameFeedbackUI::OnCompleteShow(GameFeedbackItemUI* item) {
    // item is read without a null check, so the caller must pass a live notice, as
    // GameFeedbackItemUI does by passing itself.
    if (GameObjectPool* pool = goPool.get()) pool->Push(item->gameObject());
    std::erase_if(lstItem, [item](const engine::Handle<GameFeedbackItemUI>& h) { return h.get() == item; });
}
