#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "match/situation/PitchRelease.h"

class StrikeZone3DFx;
namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// The strike zone in the stadium: its four areas light up where the pitch went (a strike), where
// the batter swung, or both where they agree, each with its material and effect.
class StrikeZone3D : public engine::Component, public engine::Authored {
  public:
    StrikeZone3D();
    ~StrikeZone3D() override;

    // Zone hidden, nothing marked.
    void Clear();
    void LocationReset();
    // Shown, nothing marked, its "initZone" animation from the start.
    void InitZone(bool bPitch);
    // A failed release hides every area.
    void SetPitchRelease(PitchRelease release);
    // Marks the pitch's or the swing's area; a pitch that is no strike marks nothing.
    void SetLocation(int loc, bool bPitch, bool bStrike);

    engine::Handle<engine::GameObject> goZone;
    std::shared_ptr<engine::Material> matPitch, matHit, matRight;
    std::vector<engine::Handle<engine::MeshRenderer>> meshLocations;
    std::vector<engine::Handle<StrikeZone3DFx>> fx;
    int pitchLoc = -1, hitLoc = -1;
    PitchRelease pitchRelease = PitchRelease::Max;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { Clear(); }

  private:
    void Mark(size_t area, const std::shared_ptr<engine::Material>& material, int state);
};
