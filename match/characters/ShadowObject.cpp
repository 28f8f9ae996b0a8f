/*
 * Fades a shadow object's material between settings and switches the object on or off with it.
 * Callers fill tblData first; SetShadow and SetActive then apply it at once or start a lerp, which
 * Refresh advances and writes to the material.
 */
#include "match/characters/ShadowObject.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

namespace Zelt::Models {

namespace {

Graphics::ShadowData White() {
    Graphics::ShadowData white;
    white.color = {255, 255, 255, 255};
    return white;
}

}  // namespace

Graphics::ShadowData& ShadowObject::tblData() {
    // One instance per thread: settings written on one thread are not seen by objects handled on
    // another.
    thread_local Graphics::ShadowData shared;
    return shared;
}

ShadowObject::ShadowObject(engine::GameObject* object, bool sharedMtrl) : go(object) {
    if (!object) return;
    active = object->activeSelf();
    auto* renderer = object->GetComponent<engine::Renderer>();
    if (!renderer || renderer->sharedMaterials.empty() || !renderer->sharedMaterials.front()) return;
    if (sharedMtrl) {
        mtrl = renderer->sharedMaterials.front();
        return;
    }
    // A private copy replaces the renderer's first material, so fades here do not change other
    // users of the original.
    mtrl = std::make_shared<engine::Material>(*renderer->sharedMaterials.front());
    renderer->sharedMaterials.front() = mtrl;
}

void ShadowObject::SetShadow(float chgTime) {
    if (!isValid() || !go->activeSelf()) return;
    if (chgTime <= 0.0f) {
        Graphics::ShadowData::Set(mtrl.get(), tblData());
        return;
    }
    // The target is copied, so later edits of tblData do not disturb a running fade.
    setData.CopyBy(tblData());
    Graphics::ShadowData::Get(mtrl.get(), getData);
    lerp.Active(getData, setData, chgTime);
}

void ShadowObject::SetActive(bool value, float chgTime) {
    active = value;
    if (!isValid() || (!value && !go->activeSelf())) return;
    if (chgTime <= 0.0f) {
        if (value) Graphics::ShadowData::Set(mtrl.get(), tblData());
        go->SetActive(value);
        return;
    }
    if (value) {
        if (go->activeSelf())
            Graphics::ShadowData::Get(mtrl.get(), getData);
        else
            getData = White();
        setData.CopyBy(tblData());
        go->SetActive(true);
    } else {
        Graphics::ShadowData::Get(mtrl.get(), getData);
        setData = White();
    }
    lerp.Active(getData, setData, chgTime);
}

void ShadowObject::Refresh(float deltaTime) {
    if (!isValid() || !go->activeSelf()) return;
    if (lerp.isActive()) {
        lerp.Update(deltaTime, tmpData);
        Graphics::ShadowData::Set(mtrl.get(), tmpData);
    } else if (!active) {
        go->SetActive(false);
    }
}

}  // namespace Zelt::Models
