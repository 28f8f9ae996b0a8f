/*
 * Shows the object whose index in goFx equals the state and hides the rest, so goFx must follow
 * the order of State; an index past the list hides them all.
 */
#include "ui/StrikeZone3DFx.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "ui/UIUtil.h"

void StrikeZone3DFx::Fields(engine::FieldVisitor& v) {
    v.List("goFx", goFx,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& go) { f.Ref("object", go); });
}

void StrikeZone3DFx::Apply(int state) {
    for (size_t i = 0; i < goFx.size(); ++i) UIUtil::SetActive(goFx[i].get(), static_cast<int>(i) == state);
}
