#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds a stadium's look from its preset file ("TBL/Machanism/StadiumLook" for the built-in
// park): the preset's grid and time steps, and one object per named target (a light, a
// reflection probe, a post-processing volume with bloom, a renderer with light maps; the scene's
// ambient light has none) with its setter and table, under a "Look" object that carries the
// preset. Each row: "Grid,Q,W,P,T"; "Step,keyTime,changeTime,period"; "Ambient,-,q,w,p,t,r,g,b,a";
// "Light,name,q,w,p,t,intensity,strength,r,g,b,a"; "Bloom,name,q,w,p,t,intensity";
// "Reflection,name,q,w,p,t,intensity"; "LightMap,name,q,w,p,t,blend"; "Rotation,name,q,w,p,t,x,y,z"
// (Euler angles, degrees). A table varies along the
// dimensions its rows use. A malformed row is logged with its line and skipped.
class StadiumLook {
  public:
    static constexpr std::string_view kPreset = "TBL/Machanism/StadiumLook";

    // The look under `parent`, its first step applied at once; null (logged) without the file.
    static engine::GameObject* Build(engine::Transform* parent, std::string_view preset = kPreset);
};
