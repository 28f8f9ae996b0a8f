#pragma once
#include <memory>

class TutorialSetInfo;

// The tutorial's scripts, one a contents, each walking through the screens it teaches.
class TutorialScripts {
  public:
    // Names the scripts, the match's hooks and the guide to the tutorial manager; once at start-up.
    static void Bind();
    // The script of contents 1 to 6 at that step; null for another id.
    static std::shared_ptr<TutorialSetInfo> Make(int contents, int step);
};
