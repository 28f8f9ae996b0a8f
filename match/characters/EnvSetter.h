#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "match/characters/Graphics.h"

namespace Zelt::Models {

// A scene component that writes one preset table's record for an applied key to its target, at
// once or as a fade over a change time advanced by Changing.
class Graphics::EnvSetter : public engine::Component {
  public:
    virtual void Setting(int key) = 0;
    virtual void Setting(int key, float lerp, float changeTime) = 0;
    virtual void Changing(float deltaTime) = 0;
    // True only while Changing would do nothing until the next setting call starts a fade: the
    // setting's frame loop passes a resting setter by until then.
    virtual bool Resting() const { return false; }
    // Setting calls that may have started a fade, on any setter of this thread.
    static std::uint64_t wakes() { return wakes_; }

  protected:
    static void Wake() { ++wakes_; }

  private:
    static inline thread_local std::uint64_t wakes_ = 0;
};

}  // namespace Zelt::Models
