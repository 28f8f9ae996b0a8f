#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"

// The effects of one area of the 3D strike zone: one object per state, only that state's shown.
class StrikeZone3DFx : public engine::Component, public engine::Authored {
  public:
    enum State { batting = 0, pitch = 1, right = 2, max = 3 };

    void Apply(int state);

    std::vector<engine::Handle<engine::GameObject>> goFx;

    void Fields(engine::FieldVisitor& v) override;
};
