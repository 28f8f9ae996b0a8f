#pragma once
#include <string>

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// What the wizard's guide says on a page: typed out by the page's text tween (made again for each
// new text), or set at once on a page without one.
class GuideText {
  public:
    static void Type(engine::TweenAnimation* typing, engine::Text* label, std::string text);
};
