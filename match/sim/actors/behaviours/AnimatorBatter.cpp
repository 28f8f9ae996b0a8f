/*
 * Keeps the batter's model at the animation's root position during swings, cancels, bunts and
 * leaving the box. The constructor hashes the names of those states into a sorted list, and
 * CallbacksIn looks a state up there to answer with a full or an empty callback mask.
 * OnStateUpdate does not test the state itself, so it relies on that mask.
 */
#include "match/sim/actors/behaviours/AnimatorBatter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Zelt::Mechanism {

std::vector<std::string> AnimatorBatter::MoveStateNames() {
    static constexpr std::array<std::string_view, 3> rows = {"Top", "Center", "Bottom"};
    static constexpr std::array<std::string_view, 3> columns = {"_Left", "_Center", "_Right"};
    static constexpr std::array<std::string_view, 4> swings = {".hit_normal_swing", ".hit_power_swing",
                                                               ".miss_swing", ".miss_swing_out"};
    std::vector<std::string> names;
    for (int zone = 0; zone < 9; ++zone) {
        // The middle of the zone is plain "Center".
        std::string zoneName =
            std::string(rows[zone / 3]) + (zone == 4 ? "" : std::string(columns[zone % 3]));
        // Zone 5 gives row 1 and column 2, "Center_Right". Nine zones, four swings and two sides
        // make 72 names.
        for (std::string_view swing : swings) {
            names.push_back("NORMAL.SWING.RIGHT.StrikeZone_" + zoneName + std::string(swing));
            names.push_back("NORMAL.SWING.LEFT.StrikeZone_" + zoneName + std::string(swing));
        }
    }
    // These ten bring the list to 82. The spelling goes into the hash as written, so it has to
    // match the controller's state names letter for letter.
    for (const char* name :
         {"NORMAL.CANCEL.cancel_normal", "NORMAL.CANCEL.cancel_normal_L", "NORMAL.CANCEL.cancel_in",
          "NORMAL.CANCEL.cancel_in_L", "BUNT.BUNT_SWING.HIT_SWING.swing", "BUNT.BUNT_SWING.HIT_SWING.swing_L",
          "BUNT.BUNT_SWING.HIT_SWING.foul", "BUNT.BUNT_SWING.HIT_SWING.foul_L",
          "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal",
          "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Normal"})
        names.emplace_back(name);
    return names;
}

AnimatorBatter::AnimatorBatter() : PlayerStateMachineBase("ATTACKER.BATTER") {
    for (const std::string& name : MoveStateNames()) moveStates.push_back(AddHash(name, true));
    // Sorted, for a binary search.
    std::sort(moveStates.begin(), moveStates.end());
}

bool AnimatorBatter::IsMoveState(int hash) const {
    return std::binary_search(moveStates.begin(), moveStates.end(), hash);
}

void AnimatorBatter::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRootPosition(animator);
}

uint8_t AnimatorBatter::CallbacksIn(int stateFullPathHash) const {
    return IsMoveState(stateFullPathHash) ? 0xFF : 0;
}

}  // namespace Zelt::Mechanism
