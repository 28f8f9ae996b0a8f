/*
 * Looks up authored objects by place behind one bounds check, so an index outside the list or an
 * empty entry gives null, which the queries turn into false or an empty string and the toggle into
 * no action.
 */
#include "screens/common/lobby.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

engine::GameObject* lobby::GetObject(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(goObjects.size())) return nullptr;
    return goObjects[idx].get();
}

bool lobby::GetObjectActive(int idx) const {
    const engine::GameObject* go = GetObject(idx);
    return go && go->activeSelf();
}

std::string lobby::GetObjectName(int idx) const {
    const engine::GameObject* go = GetObject(idx);
    return go ? go->name() : std::string();
}

void lobby::ActiveObject(int idx) {
    if (engine::GameObject* go = GetObject(idx)) go->SetActive(!go->activeSelf());
}

void lobby::Fields(engine::FieldVisitor& v) {
    v.List("goObjects", goObjects, [](engine::FieldVisitor& entry, engine::Handle<engine::GameObject>& go) {
        entry.Ref("object", go);
    });
}
