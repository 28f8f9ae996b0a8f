/*
 * Builds the object that does the showing and hiding on first use, then passes it the state from
 * the table and the frame time. Shadow planes are also registered with Graphics_ShadowSetter for
 * as long as they are held here.
 */
#include "match/characters/Graphics_ActiveSetter.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "match/characters/Graphics_ShadowSetter.h"
#include "match/characters/ObjectActive.h"
#include "match/characters/ReceiveShadows.h"
#include "match/characters/ShadowObject.h"

namespace Zelt::Models {

void Graphics_ActiveSetter::BuildActiveObject() {
    // Repeated calls are harmless, so each entry point can build on demand.
    if (actObject_) return;
    switch (actType) {
        case ActiveType::ReceiveShadows:
            actObject_ = std::make_unique<ReceiveShadows>(gameObject()->GetComponent<engine::Renderer>());
            break;
        case ActiveType::Shadow: {
            // The game is running: the plane fades a material of its own.
            auto shadow = std::make_unique<ShadowObject>(gameObject(), false);
            Graphics_ShadowSetter::Register(shadow.get());
            actObject_ = std::move(shadow);
            break;
        }
        default:
            actObject_ = std::make_unique<ObjectActive>(gameObject());
    }
}

void Graphics_ActiveSetter::RemoveActiveObject() {
    // Taken off the register before the reset destroys it. The cast gives null for the other
    // types, and when nothing was built.
    if (auto* shadow = dynamic_cast<ShadowObject*>(actObject_.get())) Graphics_ShadowSetter::Remove(shadow);
    actObject_.reset();
}

void Graphics_ActiveSetter::OnChangeActiveObject(ActiveType type, bool force) {
    if (type == actType && !force) return;
    // Dropped before the type changes; the new object waits until the next Setting or SET.
    RemoveActiveObject();
    actType = type;
}

void Graphics_ActiveSetter::Setting(int key, float lerp, float changeTime) {
    BuildActiveObject();
    if (!table.Bring(key, lerp, setData)) return;
    if (actObject_)
        actObject_->SetActive(setData.active(), changeImmediately ? 0.0f : changeTime);
    else
        gameObject()->SetActive(setData.active());
}

void Graphics_ActiveSetter::Changing(float deltaTime) {
    if (actObject_) actObject_->Update(deltaTime);
}

void Graphics_ActiveSetter::SET(const Graphics::Active& data) {
    BuildActiveObject();
    if (actObject_) actObject_->SetActive(data.active(), 0.0f);
}

void Graphics_ActiveSetter::GET(Graphics::Active& data) const {
    // Reads as inactive while no object has been built.
    data.inactive = !(actObject_ && actObject_->GetActive());
}

}  // namespace Zelt::Models
