#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "match/sim/core/CustomTimer.h"

namespace engine {
class MeshRenderer;
}

// Steps a mesh's texture through verticalCount frames stacked vertically: it rests waitTime
// seconds, then slides one frame height over scrollTime, frame after frame, the slide from the
// last frame coming back to frame 0. The first slide runs from frame 1 to frame 2.
class ScrollUVAnimator : public engine::Component, public engine::Authored {
  public:
    enum class SCROLL_STATE { wait = 0, play = 1 };

    int verticalCount = 1;
    float waitTime = 0.0f;
    float scrollTime = 1.0f;

    SCROLL_STATE state() const { return state_; }
    int currIndex() const { return currIndex_; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    std::unique_ptr<CustomTimer> timer;
    SCROLL_STATE state_ = SCROLL_STATE::wait;
    engine::Handle<engine::MeshRenderer> render;
    int currIndex_ = 0;
};
