#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/templates/Authored.h"

namespace engine {

// A post-processing volume and the effects its profile holds. Nothing is drawn on this host; an
// effect's settings read back as set, and a profile without an effect has none to find. A template
// names the effects its profile holds: "depthOfField" and "bloom" (true or false), "bloomIntensity".
class PostProcessVolume : public Component, public Authored {
  public:
    struct DepthOfField {
        bool active = false;
        float focusDistance = 10.0f;  // metres
        float aperture = 5.6f;        // f-stop
        float focalLength = 50.0f;    // millimetres
    };
    struct Bloom {
        bool active = false;
        float intensity = 0.0f;
    };
    struct Profile {
        std::optional<DepthOfField> depthOfField;
        std::optional<Bloom> bloom;
    };

    Profile profile;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
