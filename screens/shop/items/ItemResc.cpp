/*
 * Drives the looks of one item icon: the state picks which of two child objects is active, a table
 * entry sets a uniform scale, and a third object is switched on by itself for shaking. State and
 * scale are plain members, so values stored through Apply show only once ApplyResc runs, from
 * Start or from a change in UpdateState.
 */
#include "screens/shop/items/ItemResc.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"

float ItemResc::ScaleOf(RescScale value) {
    // The entries follow the order of RescScale, because the value is the index: down_065 is 4 and
    // gives 0.65, up_20 is 10 and gives 2.0.
    static constexpr std::array<float, 12> scales{1.0f, 0.9f, 0.8f, 0.7f, 0.65f, 0.6f,
                                                  0.5f, 0.4f, 0.3f, 0.2f, 2.0f,  1.5f};
    // A negative value becomes a huge unsigned index, so the single bound check below catches both
    // ends.
    const auto index = static_cast<std::size_t>(value);
    return index < scales.size() ? scales[index] : 1.0f;
}

void ItemResc::ApplyResc() {
    const float s = ScaleOf(scale);
    transform()->SetLocalScale({s, s, s});
    if (engine::GameObject* idle = goIDEL.get()) idle->SetActive(state == RescState::idel);
    if (engine::GameObject* opening = goOPENING.get()) opening->SetActive(state == RescState::opening);
    if (engine::GameObject* shake = goShake.get()) shake->SetActive(false);
}

void ItemResc::UpdateState(RescState newState) {
    // Asking for the current state again does nothing, so a repeated opening starts no second
    // wait.
    if (state == newState) return;
    state = newState;
    ApplyResc();
    // Without an opening object no wait starts, and onOpenComplete is not called from here.
    if (state != RescState::opening || !goOPENING) return;
    StartCoroutine([](ItemResc* self, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds{wait};
        self->OnOpenComplete();
    }(this, fOpenTime));
}

void ItemResc::Shake(bool active) {
    engine::GameObject* shake = goShake.get();
    if (!shake) return;
    shake->SetActive(active);
    if (!active) return;
    if (auto* animation = shake->GetComponent<engine::Animation>()) {
        // Rewinding first makes a shake requested during another one start from its beginning.
        animation->Rewind();
        animation->Play();
    }
}

void ItemResc::OnOpenComplete() {
    if (onOpenComplete) onOpenComplete();
}

void ItemResc::Fields(engine::FieldVisitor& v) {
    v.Ref("goIDEL", goIDEL);
    v.Ref("goOPENING", goOPENING);
    v.Ref("goShake", goShake);
    v.Field("fOpenTime", fOpenTime);
    // Same order as the RescScale enumerators, one name for each value.
    static constexpr std::array<std::string_view, 12> scaleNames{"original", "down_09", "down_08", "down_07",
                                                                 "down_065", "down_06", "down_05", "down_04",
                                                                 "down_03",  "down_02", "up_20",   "up_15"};
    v.Enum("scale", scale, scaleNames);
}
