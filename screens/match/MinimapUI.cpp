/*
 * Places runner markers on a small map by scaling field positions with sizes taken from the bases
 * and the map widget. Entering a state settles visibility first, then Apply writes the speed
 * texts; each update calls Refresh, which moves or hides the markers. The sizes must be measured
 * before a marker is placed, since MapPoint divides by them. Runner positions come from the
 * simulation's actors, while speeds come from the match's players, both looked up by the same
 * slot.
 */
#include "screens/match/MinimapUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/BaseType.h"
#include "match/situation/GameInfo.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/StatUnit.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

namespace Sim = Zelt::Mechanism;
using S = GameStateType;

// Slots follow the enum from ePP_BATTER on, so slot 2 is ePP_BATTER + 2. This relies on the batter
// and the three runners having consecutive values in that order.
Sim::Actor* RunnerActor(int slot) {
    return Sim::Instance::GetActor(
        static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_BATTER) + slot));
}

}  // namespace

void MinimapUI::Fields(engine::FieldVisitor& v) {
    v.Ref("widget_Minimap", widget_Minimap);
    v.List("item_MinimapItem", item_MinimapItem,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& item) { f.Ref("object", item); });
    v.List("txt_speedStat", txt_speedStat,
           [](engine::FieldVisitor& f, engine::Handle<engine::Text>& text) { f.Ref("object", text); });
}

// True only while the user's team is the one defending against the steal.
bool MinimapUI::isSteal() const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const Match::Team* team = MatchView::DefenseOf(*this);
    return info && info->isStealState() && team && team->isMyTeam();
}

bool MinimapUI::isHomerun() const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    return info && info->hitResult() == HitResult::Homerun;
}

bool MinimapUI::isHit() const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    return info && info->isHit();
}

void MinimapUI::SetActive(GameStateType state) {
    // The parent is checked before the state, so even Control cannot show the map under a hidden
    // parent.
    const engine::Transform* parent = transform()->parent();
    if (parent && !parent->gameObject()->activeInHierarchy()) {
        SetActive(false);
        return;
    }
    if (state == S::Control) {
        const bool shown = !isHomerun();
        // Measured again at each Control that shows the map, before any marker is placed in it.
        if (shown) ResizeMinimapUI();
        SetActive(shown);
    } else if (state != S::ControlEnd) {
        SetActive(false);
    } else {
        // Keeps what the earlier state left: a map hidden for a home run in Control stays hidden
        // here.
        SetActive(gameObject()->activeInHierarchy());
    }
}

void MinimapUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void MinimapUI::Apply() {
    const GameManager* gm = MatchView::GameOf(*this);
    for (int slot = 0; slot < static_cast<int>(txt_speedStat.size()); ++slot) {
        engine::Text* text = txt_speedStat[slot].get();
        const auto position =
            static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_BATTER) + slot);
        const Match::Player* player = gm && gm->playerMgr ? gm->playerMgr->GetPlayer(position) : nullptr;
        const Sim::Actor* actor = RunnerActor(slot);
        // A slot that is skipped keeps its former text; nothing is cleared here.
        if (!text || !player || !player->playerAttribute || !actor || !IsShowRunner(actor)) continue;
        UIUtil::SetText(text, fmt::format("{}", player->playerAttribute->GetStat(PlayerDetailStat::R_Speed)));
    }
    // Makes sure the sizes exist even if Apply is reached without passing through Control first.
    if (!isInit) {
        ResizeMinimapUI();
        isInit = true;
    }
}

void MinimapUI::ResizeMinimapUI() {
    const engine::Vector3 first = MatchUtility::GetBasePos(BaseType::Base_1);
    const engine::Vector3 second = MatchUtility::GetBasePos(BaseType::Base_2);
    const engine::Vector3 third = MatchUtility::GetBasePos(BaseType::Base_3);
    const engine::Vector3 home = MatchUtility::GetBasePos(BaseType::Base_H);
    // With first and third base at x 20 and -20, and second and home at z 40 and 0, the size is 40
    // by 40.
    stadiumSize = {first.x - third.x, second.z - home.z};
    // Without the widget the field size is still updated, but the map size keeps its last value.
    if (!widget_Minimap) return;
    minimapSize = widget_Minimap->size();
    const engine::Vector3 local = widget_Minimap->localPosition();
    minimapHB = {local.x, local.y};
}

engine::Vector2 MinimapUI::MapPoint(engine::Vector3 field) const {
    const float height = widget_Minimap ? widget_Minimap->size().y : minimapSize.y;
    // Takes home plate as the field's origin. On a 200 by 200 map of a 40 by 40 infield, home (0,
    // 0) gives (0, -100), second base (0, 40) gives (0, 100), and first base (20, 20) gives (100,
    // 0), the right edge at half height.
    return {field.x * minimapSize.x / stadiumSize.x, field.z * minimapSize.y / stadiumSize.y - 0.5f * height};
}

bool MinimapUI::IsAvailable(int slot) const {
    return slot >= 0 && slot < static_cast<int>(item_MinimapItem.size()) && item_MinimapItem[slot];
}

bool MinimapUI::IsShowRunner(const Sim::Actor* runner) const {
    if (!runner || !runner->aiRunner) return false;
    const Sim::RunnerAI& ai = *runner->aiRunner;
    // All three must hold: a runner who is out or has scored is dropped even if a run direction is
    // still set.
    return !ai.isOut && !ai.isScore && ai.runState != Sim::runDirection::None;
}

bool MinimapUI::IsEnableRunner(int slot, const Sim::Actor* runner) const {
    return IsAvailable() && IsAvailable(slot) && IsShowRunner(runner);
}

void MinimapUI::SetRunnerPosition(int slot, const Sim::Actor* runner) {
    // A slot past the list's end or with an empty handle has no marker to hide, so it returns
    // before one is fetched.
    if (!IsAvailable(slot)) return;
    engine::GameObject* marker = item_MinimapItem[slot].get();
    // The model is tested apart from the runner's state because the footing below is read from it.
    if (!IsEnableRunner(slot, runner) || !runner->model) {
        marker->SetActive(false);
        return;
    }
    const engine::Vector2 p = MapPoint(runner->model->GetFootStepPos());
    // Moved before it is activated, so a marker that was hidden comes up at the runner's present
    // place and not its old one.
    marker->transform()->SetLocalPosition({p.x, p.y, 0.0f});
    marker->SetActive(true);
}

void MinimapUI::Refresh() {
    // Goes through all four slots whatever the list's length; SetRunnerPosition ignores those
    // without a marker.
    for (int slot = 0; slot < kSlots; ++slot) SetRunnerPosition(slot, RunnerActor(slot));
}
