#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The loading picture shown while a scene loads (main-registry slot LoadingImageUI, camera root,
// static): a progress bar and its percentage.
class LoadingImageUI : public UIBase, public engine::Authored {
  public:
    static LoadingImageUI* main() { return main_.get(); }
    // Opens the picture (once) at 0 %.
    static void Open();
    static bool isOpen() { return main() != nullptr; }
    // Progress 0 to 1, when the picture is open.
    static void Doing(float progress);
    // Forgets the picture and removes it from the main registry.
    static void Close();

    // "{0}%" with the progress × 100 cut to a whole number; the bar takes the progress.
    void ApplyProgress(float progress);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> text_Percent;
    // Each thread's world shows its own.
    static inline thread_local engine::Handle<LoadingImageUI> main_;
};
