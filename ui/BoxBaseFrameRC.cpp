#include "ui/BoxBaseFrameRC.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

void BoxBaseFrameRC::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void BoxBaseFrameRC::Apply() { gameObject()->SetActive(true); }

void BoxBaseFrameRC::OnClose() {
    // A close handler may close the box and so change the list.
    auto handlers = onClose;
    for (auto& handler : handlers) handler();
}

void BoxBaseFrameRC::Fields(engine::FieldVisitor& v) { v.Ref("label_Title", label_Title); }
