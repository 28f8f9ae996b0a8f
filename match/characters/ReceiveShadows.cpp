/*
 * Switches a renderer's shadow receiving: SetActive writes the flag at once or starts a lerp,
 * whose value Update then copies to the renderer, so a timed change advances only through Update
 * calls.
 */
#include "match/characters/ReceiveShadows.h"

#include "engine/Renderer.h"

namespace Zelt::Models {

ReceiveShadows::ReceiveShadows(engine::Renderer* rd) : rd(rd) {}

bool ReceiveShadows::GetActive() const { return rd && rd->receiveShadows; }

void ReceiveShadows::SetActive(bool value, float chgTime) {
    if (!rd || rd->receiveShadows == value) return;
    if (chgTime <= 0.0f) {
        rd->receiveShadows = value;
        return;
    }
    lerp.Active(rd->receiveShadows, value, chgTime);
}

void ReceiveShadows::Update(float deltaTime) {
    if (!rd || !lerp.isActive()) return;
    rd->receiveShadows = lerp.Update(deltaTime);
}

}  // namespace Zelt::Models
