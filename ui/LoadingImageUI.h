#pragma once

// The loading picture shown while the match scene loads.
class LoadingImageUI {
  public:
    // Opens the picture (once) with its progress at 0.
    static void Open();
    static bool isOpen() { return open_; }
    static float progress() { return progress_; }

  private:
    static inline bool open_ = false;
    static inline float progress_ = 0.0f;
};
