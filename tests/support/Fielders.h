#pragma once
#include <array>
#include <functional>

#include "engine/Vector3.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "tables/PlayerTypes.h"

enum class E_PLAYER_POSITION;

namespace testsupport {

// The catch tests' standard alignment, by role from the pitcher to the right fielder.
inline constexpr std::array<engine::Vector3, 9> kFielderAlignment = {{{0, 0, 18.4f},
                                                                      {0, 0, -1},
                                                                      {17, 0, 26},
                                                                      {9, 0, 38},
                                                                      {-17, 0, 26},
                                                                      {-10, 0, 37},
                                                                      {-30, 0, 76},
                                                                      {0, 0, 90},
                                                                      {30, 0, 76}}};

// Makes the nine fielders without models, pitcher first, each with his role as his id; equip (given
// the fielder and his role) readies each one before the next is made.
inline void CreateFielders(const std::function<void(Zelt::Mechanism::DPlayer&, int)>& equip = {}) {
    using namespace Zelt::Mechanism;
    for (int role = 1; role <= 9; ++role) {
        Actor* actor = Instance::CreateActor(true, role, nullptr, static_cast<E_PLAYER_POSITION>(role), false,
                                             PlayerPitcherHand::R_Over, nullptr, 0, role, role);
        Instance::SetupAI(actor);
        if (equip) equip(*Instance::GetDPlayer(role - 1), role);
    }
}

}  // namespace testsupport
