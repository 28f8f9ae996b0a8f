/*
 * Drives the thread's shadow planes together: Setting brings a key's colour into the data they
 * share and starts each plane on it, and Changing advances them one by one.
 */
#include "match/characters/Graphics_ShadowSetter.h"

#include <algorithm>

#include "match/characters/ShadowObject.h"

namespace Zelt::Models {

std::vector<ShadowObject*>& Graphics_ShadowSetter::objList() {
    thread_local std::vector<ShadowObject*> list = [] {
        std::vector<ShadowObject*> l;
        l.reserve(256);
        return l;
    }();
    return list;
}

void Graphics_ShadowSetter::Register(ShadowObject* obj) {
    if (obj) objList().push_back(obj);
}

// Erases each entry equal to obj, so a plane registered twice is gone after one call.
void Graphics_ShadowSetter::Remove(ShadowObject* obj) { std::erase(objList(), obj); }

void Graphics_ShadowSetter::Setting(int key, float lerp, float changeTime) {
    // Must come before the loop: SetShadow is handed only the time, not the colour.
    table.Bring(key, lerp, ShadowObject::tblData());
    const float time = changeImmediately ? 0.0f : changeTime;
    for (ShadowObject* obj : objList()) obj->SetShadow(time);
}

void Graphics_ShadowSetter::Changing(float deltaTime) {
    for (ShadowObject* obj : objList()) obj->Refresh(deltaTime);
}

}  // namespace Zelt::Models
