/*
 * On each IK callback the current weight goes to the animator, joined by a look-at position while
 * IK is active.
 */
#include "match/characters/headIK.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

void headIK::Start() { ani = gameObject()->GetComponent<engine::Animator>(); }

void headIK::OnAnimatorIK(int) {
    if (!ani) return;
    if (!ikActive) {
        ani->SetLookAtWeight(fweight);
        return;
    }
    // Without a target nothing is sent, not even the weight.
    if (!target) return;
    ani->SetLookAtWeight(fweight);
    ani->SetLookAtPosition(target->position());
}
