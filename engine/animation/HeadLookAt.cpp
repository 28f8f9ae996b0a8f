/*
 * Passes the stored weight and target to the Animator on the same object.
 */
#include "engine/animation/HeadLookAt.h"

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/animation/Animator.h"

namespace engine {

void HeadLookAt::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

void HeadLookAt::OnAnimatorIK(int /*layerIndex*/) {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    animator->SetLookAtWeight(weight_);
    animator->SetLookAtPosition(target_);
}

void HeadLookAt::Fields(FieldVisitor& v) {
    v.Field("weight", weight_);
    v.Field("target", target_);
    // Field writes straight into weight_, past the setter, so a value of 1.5 is brought to 1 here.
    if (v.reading()) SetWeight(weight_);
}

}  // namespace engine
