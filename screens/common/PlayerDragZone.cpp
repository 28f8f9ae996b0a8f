/*
 * Passes pointer drags and clicks on to the IPlayerDragView component found on root, looked up
 * afresh for each event it forwards. The bDrag flag, set from the begin to the end of a drag,
 * keeps the two gestures apart.
 */
#include "screens/common/PlayerDragZone.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "screens/common/IPlayerDragView.h"

void PlayerDragZone::OnBeginDrag(engine::PointerEventData&) {
    bDrag = true;
    engine::Log::Warning("PlayerDragZone Character OnBeginDrag!!");
}

void PlayerDragZone::OnEndDrag(engine::PointerEventData&) {
    bDrag = false;
    engine::Log::Warning("PlayerDragZone Character OnEndDrag!!");
}

void PlayerDragZone::OnDrag(engine::PointerEventData& eventData) {
    if (!bDrag) return;
    engine::GameObject* go = root.get();
    if (auto* view = go ? go->GetComponent<IPlayerDragView>() : nullptr) return view->OnDragRotate(eventData);
    engine::Log::Error("PlayerLoadUI and Costume3DLoadUI All None Object!!");
}

void PlayerDragZone::OnClickEvent(engine::PointerEventData&) {
    // A click delivered before OnEndDrag still belongs to the drag and must not set off the touch
    // reaction.
    if (bDrag) return;
    engine::Log::Warning("PlayerDragZone Character Clicked!!");
    engine::GameObject* go = root.get();
    if (auto* view = go ? go->GetComponent<IPlayerDragView>() : nullptr) view->ApplyTouch();
}

void PlayerDragZone::Fields(engine::FieldVisitor& v) { v.Ref("root", root); }
