/*
 * Lights the zone's areas as a pitch and a swing are reported, in either order. pitchLoc and
 * hitLoc remember the two areas, -1 meaning none, and each report is compared with the other to
 * choose the agreeing look. InitZone wipes both along with the release, so SetPitchRelease and
 * SetLocation belong after it. Mark dresses only the area just reported.
 */
#include "ui/StrikeZone3D.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/StrikeZone3DFx.h"
#include "ui/UIUtil.h"

StrikeZone3D::StrikeZone3D()
    : matPitch(std::make_shared<engine::Material>("ZonePitch")),
      matHit(std::make_shared<engine::Material>("ZoneHit")),
      matRight(std::make_shared<engine::Material>("ZoneRight")) {}

StrikeZone3D::~StrikeZone3D() = default;

void StrikeZone3D::Fields(engine::FieldVisitor& v) {
    v.Ref("goZone", goZone);
    v.List(
        "meshLocations", meshLocations,
        [](engine::FieldVisitor& f, engine::Handle<engine::MeshRenderer>& mesh) { f.Ref("object", mesh); });
    v.List("fx", fx,
           [](engine::FieldVisitor& f, engine::Handle<StrikeZone3DFx>& item) { f.Ref("object", item); });
}

void StrikeZone3D::Clear() {
    UIUtil::SetActive(goZone.get(), false);
    LocationReset();
}

void StrikeZone3D::LocationReset() {
    pitchRelease = PitchRelease::Max;
    pitchLoc = hitLoc = -1;
    for (const auto& mesh : meshLocations) UIUtil::SetActive(mesh.get(), false);
}

void StrikeZone3D::InitZone(bool) {
    UIUtil::SetActive(goZone.get(), true);
    LocationReset();
    if (goZone) engine::TweenAnimation::RestartById(goZone.get(), "initZone");
}

void StrikeZone3D::SetPitchRelease(PitchRelease release) {
    pitchRelease = release;
    if (release == PitchRelease::Failed)
        for (const auto& mesh : meshLocations) UIUtil::SetActive(mesh.get(), false);
}

void StrikeZone3D::Mark(size_t area, const std::shared_ptr<engine::Material>& material, int state) {
    engine::MeshRenderer* mesh = area < meshLocations.size() ? meshLocations[area].get() : nullptr;
    if (!mesh) return;
    // Only the first material slot is replaced; any further slots keep theirs.
    if (mesh->sharedMaterials.empty())
        mesh->sharedMaterials.push_back(material);
    else
        mesh->sharedMaterials.front() = material;
    if (area < fx.size())
        if (StrikeZone3DFx* effect = fx[area].get()) effect->Apply(state);
    engine::TweenAnimation::RestartById(mesh->gameObject(), "setLoc");
}

void StrikeZone3D::SetLocation(int loc, bool bPitch, bool bStrike) {
    // A pitch that is no strike leaves before pitchLoc is written, so a swing already shown stays
    // as it is.
    if (bPitch && !bStrike) return;
    if (bPitch)
        pitchLoc = loc;
    else
        hitLoc = loc;
    // Earlier marks stay lit beside the new one: with a pitch in 1 and a swing in 3, both areas
    // show, each with its own material.
    for (size_t i = 0; i < meshLocations.size(); ++i) {
        const int area = static_cast<int>(i);
        UIUtil::SetActive(meshLocations[i].get(), area == loc || area == pitchLoc || area == hitLoc);
    }
    if (loc < 0) return;
    if (bPitch) {
        const bool agree = pitchLoc == hitLoc;
        Mark(static_cast<size_t>(loc), agree ? matRight : matPitch,
             agree ? StrikeZone3DFx::right : StrikeZone3DFx::pitch);
        return;
    }
    // After a failed release the swing's area counts as the pitch's too, so the swing is marked as
    // agreeing wherever it went.
    if (pitchRelease == PitchRelease::Failed && hitLoc >= 0) pitchLoc = hitLoc;
    const bool agree = pitchLoc == hitLoc;
    Mark(static_cast<size_t>(loc), agree ? matRight : matHit,
         agree ? StrikeZone3DFx::right : StrikeZone3DFx::batting);
}
