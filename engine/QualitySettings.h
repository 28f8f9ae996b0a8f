#pragma once

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };

// The drawing quality in force, kept as plain state: one of the project's quality levels and the
// shadow mode. Nothing is drawn, so changing them only changes what is reported.
class QualitySettings {
  public:
    // The project's quality levels are numbered 0 to levelCount - 1.
    static constexpr int levelCount = 6;

    static int GetQualityLevel() { return level_; }
    // A level outside the range is refused with a warning. applyExpensiveChanges is accepted for
    // the callers' sake; every change applies at once.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    static ShadowQuality shadows() { return shadows_; }
    static void SetShadows(ShadowQuality shadows) { shadows_ = shadows; }

  private:
    static inline int level_ = levelCount - 1;
    static inline ShadowQuality shadows_ = ShadowQuality::All;
};

}  // namespace engine
