/*
 * Alternates between resting and sliding a texture's vertical offset, with a single timer that
 * measures both states. Start has to run first, since Update returns while there is no timer.
 */
#include "ui/ScrollUVAnimator.h"

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/MeshRenderer.h"

void ScrollUVAnimator::Start() {
    timer = std::make_unique<CustomTimer>();
    timer->Active(true);
    state_ = SCROLL_STATE::wait;
    render = GetComponent<engine::MeshRenderer>();
    currIndex_ = 0;
}

void ScrollUVAnimator::Update() {
    // Without frames there is nothing to step through (and nothing to divide by).
    if (!timer || verticalCount <= 0) return;
    timer->AddDeltaTime();
    if (state_ == SCROLL_STATE::wait) {
        if (timer->Time() > waitTime) {
            state_ = SCROLL_STATE::play;
            timer->Active(true);
            // The index moves on as a slide begins: with 4 frames it goes from 0 to 1, 2, 3 and
            // back to 0.
            currIndex_ = currIndex_ + 1 >= verticalCount ? 0 : currIndex_ + 1;
        }
    } else if (timer->Time() > scrollTime) {
        state_ = SCROLL_STATE::wait;
        timer->Active(true);
    }
    if (state_ != SCROLL_STATE::play || !render || !render->material()) return;
    float count = static_cast<float>(verticalCount);
    float from = static_cast<float>(currIndex_) / count;
    float to = static_cast<float>(currIndex_ + 1) / count;
    // A scroll time of 0 counts as a finished slide, which avoids dividing by zero.
    float progress = scrollTime > 0.0f ? timer->Time() / scrollTime : 1.0f;
    float v = engine::Mathf::Lerp(from, to, progress);
    // With 4 frames and index 1, v runs from 0.25 towards 0.5, so the offset runs from 0.75
    // towards 0.5. While resting, the offset stays as last written.
    render->material()->SetTextureOffset("_MainTex", {1.0f, 1.0f - v});
}

void ScrollUVAnimator::Fields(engine::FieldVisitor& v) {
    v.Field("verticalCount", verticalCount);
    v.Field("waitTime", waitTime);
    v.Field("scrollTime", scrollTime);
}
