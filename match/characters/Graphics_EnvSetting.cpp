/*
 * Keeps its own preset registered, advances its fades on drawn frames and applies a chosen step.
 * The timed Apply only leaves changeTime behind for the stepped one, while Testing runs playTime
 * round against nextTime.
 */
#include "match/characters/Graphics_EnvSetting.h"

#include "engine/Screen.h"
#include "engine/Time.h"

namespace Zelt::Models {

void Graphics_EnvSetting::Start() { Graphics::Register(&setting); }

void Graphics_EnvSetting::OnDestroy() {
    // Another preset may have registered since; its registration must stay.
    if (Graphics::setting() == &setting) Graphics::Remove();
}

// The look's fades only shape the picture: where no frames are drawn they wait, off the walk.
void Graphics_EnvSetting::Update() {
    if (!engine::Screen::framesDrawn()) return engine::Screen::UpdateOnceDrawn(*this);
    setting.Update(engine::Time::deltaTime());
}

void Graphics_EnvSetting::Apply(int step, bool force) {
    // With 3 steps, step 3 and step 7 both give 0; no remainder is taken.
    stepIndex = step >= setting.stepCount() ? 0 : step;
    setting.Search();
    setting.Apply(stepIndex, changeTime, force);
}

void Graphics_EnvSetting::Apply(int, float nxtTime, float chgTime, bool) {
    changeTime = chgTime;
    nextTime = nxtTime;
    playTime = 0.0f;
}

void Graphics_EnvSetting::Testing(float deltaTime) {
    if (nextTime <= 0.0f) return;
    playTime += deltaTime;
    if (playTime > nextTime) playTime = 0.0f;
}

}  // namespace Zelt::Models
