#pragma once
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class TweenAnimation;
}

// The waiting indicator (main-registry slot Waiting, overlay depth 5000, above every panel): three
// bouncing balls shown while a request is outstanding. It does not count: one Active(false) hides
// it however often it was shown. While shown it takes the back key.
class WaitingUI : public UIBase, public engine::Authored {
  public:
    static WaitingUI* main() { return main_.get(); }
    static void SetMain(WaitingUI* indicator) { main_ = indicator; }

    // The text is not shown.
    static void Active(bool value, std::string_view text = {});
    // Hides the indicator when it exists.
    static void Break();

    void SetActive(bool value, bool force);
    using UIBase::SetActive;
    // Balls back in line at scale 1, then the fade-in restarts.
    void Loading();
    void RePosition();
    // The end of the fade-in: ball i starts bouncing i × 0.2 s later.
    void OnLoadingComplete();
    bool Shuts() override { return true; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override { Loading(); }

  private:
    engine::Handle<engine::TweenAnimation> dtFade;
    std::vector<engine::Handle<engine::GameObject>> goBall;
    static inline engine::Handle<WaitingUI> main_;
};
