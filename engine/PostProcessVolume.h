#pragma once
#include <optional>

#include "engine/Authored.h"
#include "engine/Component.h"

namespace engine {

// The effects a post-processing profile can hold. They stand outside the volume's class so that
// they are complete (default initializers and all) where the profile holds them.
struct PostProcessDepthOfField {
    bool active = false;
    float focusDistance = 10.0f;  // metres
    float aperture = 5.6f;        // f-stop
    float focalLength = 50.0f;    // millimetres
};
struct PostProcessBloom {
    bool active = false;
    float intensity = 0.0f;
};
struct PostProcessProfile {
    std::optional<PostProcessDepthOfField> depthOfField;
    std::optional<PostProcessBloom> bloom;
};

// A post-processing volume and the effects its profile holds. Nothing is drawn on this host; an
// effect's settings read back as set, and a profile without an effect has none to find. A template
// names the effects its profile holds: "depthOfField" and "bloom" (true or false), "bloomIntensity".
class PostProcessVolume : public Component, public Authored {
  public:
    using DepthOfField = PostProcessDepthOfField;
    using Bloom = PostProcessBloom;
    using Profile = PostProcessProfile;

    Profile profile;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
