/*
 * Keeps the stamina tags of pitcher and batter and the skill banners over the players' heads.
 * OnEnter fills the tags in Ready2Hit, and OnUpdate moves tags and banners to the players' screen
 * points each frame. A skill notice hides the tags and queues a banner, and banners run one at a
 * time on a single pooled object. When the last one ends, onStaminaUI brings the tags back if the
 * state is still Ready2Hit.
 */
#include "screens/match/PlayerTopHeadUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/skill/SkillTypes.h"
#include "model/PlayerBase.h"
#include "screens/match/SkillEffectItemUI.h"
#include "ui/ColorRegister.h"
#include "ui/MatchView.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

using S = GameStateType;

constexpr int kRateString = 910010;
constexpr int kMyColor = 303;
constexpr int kOtherColor = 203;

// The screen point of the player's head-up anchor; false without a model.
bool HeadOnScreen(const Match::Player* player, engine::Vector3& screen) {
    const Zelt::Mechanism::Actor* actor = player ? player->actor : nullptr;
    if (!actor || !actor->model) return false;
    const engine::GameObject* anchor = actor->model->upsideFX.get();
    // Without the anchor the foot position stands in, so the tag still follows the player.
    const engine::Vector3 world = anchor ? anchor->transform()->position() : actor->model->GetFootStepPos();
    const engine::Vector3 p = GameUtil::GameWorldToScreen(world);
    // The depth is dropped, leaving a flat position for the interface.
    screen = {p.x, p.y, 0.0f};
    return true;
}

bool ShownIn(S state) {
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowDirecting:
        case S::ThrowDirectingEnd:
        case S::HitDirecting:
        case S::HitDirectingEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- Stamina tags ---

void PlayerTopHeadUI::StaminaUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_Stamina", go_Stamina);
    v.Ref("goSlider", goSlider);
    v.Ref("slider_Stamina", slider_Stamina);
    v.Ref("label_StaminaRate", label_StaminaRate);
    v.Ref("label_Level", label_Level);
    v.Ref("label_Name", label_Name);
    v.Ref("tex_Grade", tex_Grade);
}

bool PlayerTopHeadUI::StaminaUI::isActive() const { return go_Stamina && go_Stamina->activeSelf(); }
void PlayerTopHeadUI::StaminaUI::SetActive(bool value) { UIUtil::SetActive(go_Stamina.get(), value); }
bool PlayerTopHeadUI::StaminaUI::isMyPlayer() const { return IsMyPlayer(player); }

void PlayerTopHeadUI::StaminaUI::Apply(const Match::Player* shown) {
    // With no player the tag keeps the one it had, along with his numbers.
    if (!shown) return;
    player = shown;
    consumeStamina =
        shown->playerAttribute ? shown->playerAttribute->GetStaminaValue(StaminaType::R_StaminaSec) : 0.0f;
    // A full second passes before the first drain step.
    timer = 1.0f;
    // The tag works on its own copy, which Refresh lowers between calls; a new Apply brings it
    // back to the match's value.
    stamina = shown->staminaCurrVal;
    maxStamina = shown->staminaMaxVal;
    SetStamina();
    SetGrade();
    const bool mine = isMyPlayer();
    if (shown->playerBase) UIUtil::SetText(label_Level.get(), fmt::format("{0}", shown->playerBase->level));
    if (engine::Text* name = UIUtil::SetText(label_Name.get(), shown->name()))
        name->SetColor(ColorRegister::GetColor(mine ? kMyColor : kOtherColor));
    const float scale = mine ? kLocalScale : kOtherScale;
    if (go_Stamina) go_Stamina->transform()->SetLocalScale({scale, scale, 1.0f});
}

void PlayerTopHeadUI::StaminaUI::SetGrade() {
    if (!tex_Grade || !player || !player->playerBase) return;
    // If the texture is not found, the previous grade picture stays.
    if (auto texture =
            ResourceCacheManager::FindTexture(fmt::format("FX_Grade_{0}", player->playerBase->cardKindTID())))
        tex_Grade->SetTexture(texture);
}

void PlayerTopHeadUI::StaminaUI::SetStamina() {
    const bool mine = isMyPlayer();
    // The bar and the percentage are for the user's own players; an opponent's tag shows just the
    // rest.
    UIUtil::SetActive(goSlider.get(), mine);
    UIUtil::SetActive(label_StaminaRate.get(), mine);
    // Empty or unset stamina counts as 0, which also avoids dividing by a zero maximum. 45 of 60
    // gives 0.75, shown as 75.
    const float rate = stamina <= 0.0f || maxStamina <= 0.0f ? 0.0f : stamina / maxStamina;
    UIUtil::SetTextFormat(label_StaminaRate.get(), kRateString,
                          engine::Mathf::RoundAwayFromZero(rate * 100.0));
    if (engine::Slider* bar = slider_Stamina.get()) bar->SetValueWithoutNotify(rate);
}

void PlayerTopHeadUI::StaminaUI::Refresh(float deltaTime) {
    engine::Vector3 screen;
    // Both sides' tags follow their players; the drain below is for the user's player only.
    if (go_Stamina && HeadOnScreen(player, screen)) go_Stamina->transform()->SetPosition(screen);
    if (!isMyPlayer() || stamina <= 0.0f) return;
    timer -= deltaTime;
    if (timer > 0.0f) return;
    // The drain is shown only; the match keeps the real stamina.
    stamina -= consumeStamina;
    SetStamina();
    // The timer restarts at a full second, so time beyond the second is dropped and a long frame
    // drains one step at most.
    timer = 1.0f;
}

// --- Skill banners ---

void PlayerTopHeadUI::SkillEffectUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_root", go_root);
    v.Ref("go_SkillEffect", go_SkillEffect);
}

void PlayerTopHeadUI::SkillEffectUI::Init(PlayerTopHeadUI& owner) {
    dicItems.clear();
    lstInfos.clear();
    // The pool is made once and kept when Init runs again.
    if (!goPool && go_root)
        goPool = GameObjectPool::MakeComponent(
            go_root.get(), UIManager::LoadOBJ(UIResc("GamePlay", "SkillEffectItemUI")), kPoolSize, kPoolStep);
    // The callback refers to the owning panel, of which this object is a part, so it must not be
    // used after the panel is gone.
    onStaminaUI = [&owner] { owner.OnStaminaUI(); };
}

void PlayerTopHeadUI::SkillEffectUI::Clear() {
    if (GameObjectPool* pool = goPool.get(); pool && go_SkillEffect) pool->Remove(go_SkillEffect.get());
    dicItems.clear();
}

void PlayerTopHeadUI::SkillEffectUI::Apply(const SkillInfo& info) {
    if (!IsMyPlayer(info.player)) return;
    // The running skill stays in lstInfos until its banner ends, so the list holds it together
    // with those still waiting.
    lstInfos.push_back(info);
    // One banner runs at a time. The next starts from OnEffectComplete.
    if (isSkill) return;
    GameObjectPool* pool = goPool.get();
    engine::GameObject* item = pool && go_SkillEffect ? pool->AddChild(go_SkillEffect.get()) : nullptr;
    if (!item) return;
    isSkill = true;
    SetEffect(item, info);
}

void PlayerTopHeadUI::SkillEffectUI::SetEffect(engine::GameObject* item, const SkillInfo& info) {
    // The object may still carry the distance scale that Refresh gave it for an earlier skill.
    item->transform()->SetLocalScale({1, 1, 1});
    dicItems[info.skillName].push_back({item, info, 0.0f});
    // The banner's own lines run it and report its end; a plain one shows for a set time.
    if (auto* banner = item->GetComponent<SkillEffectItemUI>()) {
        // Set before Apply, so an end reported from within Apply would still arrive.
        banner->onEffectComplete = [this](SkillEffectItemUI& done) { OnEffectComplete(done.gameObject()); };
        banner->Apply(SkillCommonInfo(info));
    } else {
        UIUtil::SetText(item, "Name", info.skillName);
    }
}

void PlayerTopHeadUI::SkillEffectUI::Refresh(float deltaTime) {
    const engine::Camera* camera = GameUtil::gameCam();
    // Ends are collected and handled after the loops, because OnEffectComplete erases from
    // dicItems and may add to it, which would break the iteration.
    std::vector<engine::GameObject*> done;
    for (auto& [key, banners] : dicItems) {
        for (Banner& banner : banners) {
            engine::GameObject* item = banner.item.get();
            // The entry holds a handle, so the object may have been destroyed meanwhile.
            if (!item) continue;
            engine::Vector3 screen;
            if (HeadOnScreen(banner.info.player, screen)) {
                item->transform()->SetPosition(screen);
                const auto* actor = banner.info.player->actor;
                if (camera && actor && actor->model) {
                    const float distance = engine::Vector3::Distance(camera->transform()->position(),
                                                                     actor->model->GetFootStepPos());
                    const engine::Vector3 s = item->transform()->localScale();
                    const float scaled = BannerScale(distance, s.x);
                    item->transform()->SetLocalScale({scaled, scaled, s.z});
                }
            }
            banner.shown += deltaTime;
            // Only a banner without its own component is timed here; the others report their end
            // themselves.
            if (!item->GetComponent<SkillEffectItemUI>() && banner.shown >= kBannerSeconds)
                done.push_back(item);
        }
    }
    for (engine::GameObject* item : done) OnEffectComplete(item);
}

void PlayerTopHeadUI::SkillEffectUI::OnEffectComplete(engine::GameObject* item) {
    auto owner = std::find_if(dicItems.begin(), dicItems.end(), [item](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [item](const Banner& b) { return b.item.get() == item; });
    });
    // An object that is no longer listed is ignored, so a second report of the same end does
    // nothing.
    if (owner == dicItems.end()) return;
    std::vector<Banner>& banners = owner->second;
    const auto at = std::find_if(banners.begin(), banners.end(),
                                 [item](const Banner& b) { return b.item.get() == item; });
    // The name is copied because the erase below destroys the entry it comes from.
    const std::string skill = at->info.skillName;
    banners.erase(at);
    if (!banners.empty()) return;
    dicItems.erase(owner);
    const auto queued = std::find_if(lstInfos.begin(), lstInfos.end(),
                                     [&skill](const SkillInfo& i) { return i.skillName == skill; });
    // Only the first entry of that name goes, so the same skill queued twice is shown twice.
    if (queued != lstInfos.end()) lstInfos.erase(queued);
    if (lstInfos.empty()) {
        isSkill = false;
        // The object goes back to the pool only when nothing waits. With A and B queued, the end
        // of A leaves B, which takes over the same object; the end of B empties the list and
        // returns it.
        if (GameObjectPool* pool = goPool.get()) pool->Push(item);
        if (onStaminaUI) onStaminaUI();
        return;
    }
    SetEffect(item, lstInfos.front());
}

float PlayerTopHeadUI::BannerScale(float distance, float current) {
    // Up to a distance of 5 the current scale is kept. Beyond that it shrinks with distance: 8
    // gives 0.6, and 12 would give 0.4 but is held at 0.5.
    return distance > 5.0f ? std::max(1.0f - 0.05f * distance, 0.5f) : current;
}

// --- The panel ---

void PlayerTopHeadUI::Fields(engine::FieldVisitor& v) {
    v.Record("skillEffectUI", [this](engine::FieldVisitor& f) { skillEffectUI.Fields(f); });
    v.Record("staminaUI_P", [this](engine::FieldVisitor& f) { staminaUI_P.Fields(f); });
    v.Record("staminaUI_B", [this](engine::FieldVisitor& f) { staminaUI_B.Fields(f); });
}

bool PlayerTopHeadUI::IsMyPlayer(const Match::Player* player) {
    // A player without a match manager or team counts as not the user's.
    const IGameManager* gm = player ? player->gameMgr : nullptr;
    const Match::Team* side = gm ? gm->GetTeam(player->isHomeTeam) : nullptr;
    return side && side->isMyTeam();
}

void PlayerTopHeadUI::Init() {
    // Done before the early return, so the banners are set up even without a match interface.
    skillEffectUI.Init(*this);
    GameManager* gm = MatchView::GameOf(*this);
    if (!gm || !gm->gameInterface) return;
    // The notices can outlive the panel.
    engine::Handle<PlayerTopHeadUI> self = this;
    gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillEffectUI", this, [self](const auto& args) {
        if (PlayerTopHeadUI* panel = self.get()) panel->OnSkillEffectUI(args);
    });
    gm->gameInterface->uiDelegaters.AttachDelegate("OnRefreshStamina", this, [self](const auto& args) {
        if (PlayerTopHeadUI* panel = self.get()) panel->OnRefreshStamina(args);
    });
}

void PlayerTopHeadUI::Clear() {
    skillEffectUI.Clear();
    UIBase::Clear();
}

void PlayerTopHeadUI::SetActive(GameStateType s) { SetActive(ShownIn(s)); }

void PlayerTopHeadUI::OnEnter(GameStateType s) {
    // Stored even when the panel ends up hidden, because OnStaminaUI checks it when a banner ends
    // later.
    state = s;
    SetActive(s);
    if (!isActive()) return;
    // The other shown states keep the panel up for the banners alone.
    if (s != S::Ready2Hit) {
        staminaUI_P.SetActive(false);
        staminaUI_B.SetActive(false);
        return;
    }
    // Tags stay hidden while a banner runs, but they are still filled below, so OnStaminaUI only
    // has to show them.
    staminaUI_P.SetActive(!isSkill());
    staminaUI_B.SetActive(!isSkill());
    const Match::Team* defense = MatchView::DefenseOf(*this);
    const Match::Team* attack = MatchView::AttackOf(*this);
    staminaUI_P.Apply(defense ? defense->pitcher() : nullptr);
    staminaUI_B.Apply(attack ? attack->curBatter() : nullptr);
}

void PlayerTopHeadUI::OnUpdate(GameStateType s) {
    if (!isActive() || !ShownIn(s)) return;
    const float dt = engine::Time::deltaTime();
    skillEffectUI.Refresh(dt);
    for (StaminaUI* tag : {&staminaUI_P, &staminaUI_B})
        if (tag->isActive()) tag->Refresh(dt);
}

void PlayerTopHeadUI::OnExit(GameStateType s) {
    if (s != S::Ready2Hit) return;
    staminaUI_P.Reset();
    staminaUI_B.Reset();
}

void PlayerTopHeadUI::OnSkillEffectUI(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* info = std::any_cast<SkillInfo>(&args[0]);
    // A cut-scene skill is presented by its cut-scene, not by a banner.
    if (!info || info->directionType != Skill::DirectionType::Effect) return;
    skillEffectUI.Apply(*info);
    staminaUI_P.SetActive(false);
    staminaUI_B.SetActive(false);
}

void PlayerTopHeadUI::OnStaminaUI() {
    // A banner can end after the state has moved on, and the tags belong to Ready2Hit only.
    if (state != S::Ready2Hit) return;
    staminaUI_P.SetActive(true);
    staminaUI_B.SetActive(true);
}

void PlayerTopHeadUI::OnRefreshStamina(const std::vector<std::any>&) {
    const Match::Team* defense = MatchView::DefenseOf(*this);
    const Match::Team* attack = MatchView::AttackOf(*this);
    const Match::Player* mine = defense && defense->isMyTeam() ? defense->pitcher()
                                : attack                       ? attack->curBatter()
                                                               : nullptr;
    staminaUI_P.Apply(mine);
    staminaUI_B.Apply(mine);
}
