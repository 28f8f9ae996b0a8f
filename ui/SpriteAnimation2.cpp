/*
 * Plays a list of atlas sprites on an image: Play shows the current frame, picks the next and
 * calls itself again after a wait. The size of framerate is the wait in seconds between frames,
 * and its sign gives the direction.
 */
#include "ui/SpriteAnimation2.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "ui/AtlasImage.h"

namespace Unit {

int SpriteAnimation2::RepeatIndex(int val, int max) {
    if (max <= 0) return 0;
    while (val < 0) val += max;
    return val % max;
}

void SpriteAnimation2::UpdateSprite() {
    if (!target || !atlas || !atlas->spriteAtlas()) return;
    if (frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) return;
    target->SetSprite(atlas->spriteAtlas()->GetSprite(frames[static_cast<size_t>(frameIndex)]));
}

void SpriteAnimation2::Play() {
    if (!target) return;
    UpdateSprite();
    int count = static_cast<int>(frames.size());
    if (count == 0) {
        isPlaying = false;
        return;
    }
    int next = framerate > 0.0f ? frameIndex + 1 : frameIndex - 1;
    // Without looping, a step off either end stops here and leaves frameIndex on the frame just
    // shown.
    if (!isLoop && (next < 0 || next >= count)) {
        isPlaying = false;
        return;
    }
    // The index wraps both ways: with 4 frames, 4 becomes 0 and -1 becomes 3.
    frameIndex = RepeatIndex(next, count);
    isPlaying = true;
    // self is a parameter and not a capture because a coroutine keeps copies of its parameters,
    // while captures would be gone with the temporary lambda.
    frameRoutine = StartCoroutine([](SpriteAnimation2* self) -> engine::Routine {
        co_await engine::WaitForSeconds{std::fabs(self->framerate)};
        self->Play();
    }(this));
}

void SpriteAnimation2::Stop() {
    if (!target) return;
    StopCoroutine(frameRoutine);
    isPlaying = false;
}

void SpriteAnimation2::Reset() {
    isPlaying = false;
    frameIndex = startFrame;
}

void SpriteAnimation2::OnDisable() {
    // Stop cancels the pending wait, then Reset puts frameIndex back to startFrame without drawing
    // it.
    Stop();
    Reset();
}

void SpriteAnimation2::Fields(engine::FieldVisitor& v) {
    v.Ref("atlas", atlas);
    v.Ref("target", target);
    v.Field("frames", frames);
    v.Field("framerate", framerate);
    v.Field("startFrame", startFrame);
    v.Field("isPlayOnAwake", isPlayOnAwake);
    v.Field("isLoop", isLoop);
}

}  // namespace Unit
