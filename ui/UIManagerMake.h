/*
 * Registers panels from template records by two routes, both ending in UIManager::Add. One finds
 * an existing object by the record's name, the other clones the template. Active tries the slot
 * first, then whichever routes its flags allow.
 */
#pragma once
#include <utility>

#include "engine/GameObject.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

// The registry's bodies that take a template record, apart from UIManager.h so that a source that
// only reads, shows or hides registered panels need not see the record; included by the sources
// that register panels from templates.

template <typename T>
T* UIManager::AddByFind(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static) {
    engine::GameObject* found = FindInTree(uiResc.uiName);
    if (!found) {
        LogFailure("find", uiResc.uiName);
        return nullptr;
    }
    T* panel = Add<T>(index, found, uiParent, _active, _static);
    if (!panel) {
        LogFailure("component load", gameObject()->name());
        return nullptr;
    }
    // Done after Add, when the object is already attached and initialised; a panel's Init
    // therefore cannot count on its canvases having the camera yet.
    SetCanvasCamera(found);
    return panel;
}

template <typename T>
T* UIManager::AddByMake(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static) {
    // The leading 0 is the unused depth; it selects the overload that does the cloning.
    T* panel = AddByMake<T>(0, index, uiResc, uiParent, _active, _static);
    if (panel) SetCanvasCamera(panel->gameObject());
    return panel;
}

template <typename T>
T* UIManager::MakeUI(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static) {
    return AddByMake<T>(index, std::move(uiResc), uiParent, _active, _static);
}

template <typename T>
T* UIManager::AddByMake(int, int index, UIResc uiResc, engine::Transform* uiParent, bool _active,
                        bool _static) {
    engine::GameObject* clone = MakeOBJ(uiResc);
    if (!clone) {
        LogFailure("load", uiResc.uiName);
        return nullptr;
    }
    T* panel = Add<T>(index, clone, uiParent, _active, _static);
    if (!panel) LogFailure("component load", uiResc.uiName);
    return panel;
}

template <typename T>
T* UIManager::Active(int index, UIResc uiResc, engine::Transform* uiParent, bool _find, bool _make) {
    // At<T> also gives null for a panel of another type, so such a slot is treated as empty and
    // may be refilled below.
    if (T* panel = At<T>(index)) {
        panel->SetActive(true);
        return panel;
    }
    if (_find) {
        if (T* panel = AddByFind<T>(index, uiResc, uiParent, true, false)) return panel;
    }
    if (_make) {
        // Checked ahead of AddByMake, which would log a missing template as a failed load.
        if (!uiResc.GetObject()) return nullptr;
        if (T* panel = AddByMake<T>(index, uiResc, uiParent, true, false)) return panel;
    }
    LogFailure("active", gameObject()->name());
    return nullptr;
}
