/*
 * Builds a box's frame from a template chosen by size and links its close button to this box's
 * onCloseEvent. Load has to succeed before the title setters have any effect, because they write
 * to the label of the frame it stores.
 */
#include "ui/BoxBaseFrameUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "ui/BoxBaseFrameRC.h"
#include "ui/UIUtil.h"

std::string BoxBaseFrameUI::GetFramePath() const {
    return size == Size::Small ? "UI/Common/BoxBaseSmall" : "UI/Common/BoxBaseFrameRC";
}

void BoxBaseFrameUI::Load() {
    std::string path = GetFramePath();
    if (!engine::Resources::Exists(path)) return;
    engine::GameObject* frame = engine::Template::Instantiate(path);
    if (!frame) return;
    auto* rc = frame->GetComponent<BoxBaseFrameRC>();
    // Without this component there is no title or close list to connect, so the new object is
    // destroyed, not left behind.
    if (!rc) {
        engine::GameObject::Destroy(frame);
        return;
    }
    baseFrameRC_ = rc;
    rc->Init();
    rc->Apply();
    engine::Transform* t = frame->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition({});
    t->SetLocalScale({1, 1, 1});
    t->SetAsFirstSibling();
    // The handle is tested when the button is pressed, so a frame whose box is gone raises no
    // event.
    rc->onClose.push_back([self = engine::Handle<BoxBaseFrameUI>(this)] {
        if (self) self->onCloseEvent.Invoke();
    });
    UIUtil::SetText(rc->label_Title.get(), titleNum);
}

void BoxBaseFrameUI::SetTitleString(const std::string& title) {
    if (baseFrameRC_) UIUtil::SetText(baseFrameRC_->label_Title.get(), title);
}

void BoxBaseFrameUI::SetTitleString(int title) {
    if (baseFrameRC_) UIUtil::SetText(baseFrameRC_->label_Title.get(), title);
}

void BoxBaseFrameUI::Fields(engine::FieldVisitor& v) {
    v.Field("onCloseEvent", onCloseEvent);
    v.Field("titleNum", titleNum);
    v.Enum("size", size, SizeNames);
}
