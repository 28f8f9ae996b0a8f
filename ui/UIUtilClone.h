#pragma once
#include "engine/GameObject.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

// The typed GetTemplateClone's bodies, apart from UIUtil.h so that the toolbox's many users need
// not see the whole object model; included by the sources that clone typed templates.
template <typename T>
T* UIUtil::GetTemplateClone(engine::GameObject* root, engine::GameObject* templ, bool force) {
    if (!force && root) {
        if (T* existing = root->GetComponentInChildren<T>(true)) return existing;
    }
    engine::GameObject* clone = templ ? CloneUnder(root, templ) : nullptr;
    T* found = clone && root ? clone->GetComponentInChildren<T>(true) : nullptr;
    if (!found) {
        CloneFailed(templ);
        return nullptr;
    }
    InitIfPanel(found);
    return found;
}

template <typename T>
T* UIUtil::GetTemplateClone(engine::GameObject* root, UIResc resc, bool force) {
    return GetTemplateClone<T>(root, resc.GetObject(), force);
}
