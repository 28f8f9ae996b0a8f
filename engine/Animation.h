#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/templates/Authored.h"

namespace engine {

// The legacy animation component: one object plays a clip by name, with no controller. No pose
// is drawn; the component keeps which clip plays.
class Animation : public Component, public Authored {
  public:
    std::string clip;               // the default clip
    bool playAutomatically = true;  // play `clip` before the first frame

    // Plays the default clip, or the named one; false when there is no clip to play.
    bool Play();
    bool Play(std::string_view name);
    void Stop();

    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const { return !name.empty() && playing_ == name; }

    void Fields(FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    std::string playing_;
};

}  // namespace engine
