/*
 * Builds a tooltip, fills it with a text or a template, and places it beside a root object. The
 * static Init overloads clone one through Make, run Apply and leave it hidden until Active. Apply
 * records the target first, then sets the content, the pivot and the location, because the later
 * steps read the earlier ones. Update closes a shown tooltip again on input.
 */
#include "ui/ToolTipUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

namespace {

// One row of kSides, picked by the numeric value of AlignType, so the rows must keep the order of
// that enum. The first row, DownRight, has pivot (0, 1), the top left corner, and so the box
// extends right and down from its root.
struct Side {
    float pivotX, pivotY, arrowAngle;
};

// Pivot and arrow by side; the background's offset is set in SetLocation.
constexpr std::array<Side, 8> kSides{{{0, 1, -180},
                                      {0.5f, 1, -180},
                                      {1, 1, -180},
                                      {0, 0.5f, -90},
                                      {1, 0.5f, 90},
                                      {0, 0, 0},
                                      {0.5f, 0, 0},
                                      {1, 0, 0}}};

// Guards the cast to an index into kSides; Max itself is rejected.
bool Known(ToolTipUI::AlignType a) {
    return a >= ToolTipUI::AlignType::DownRight && a < ToolTipUI::AlignType::Max;
}

}  // namespace

ToolTipUI* ToolTipUI::Make() {
    UIBase* layer = MainUI::ActiveUI<UIBase>(eUIRootType::Overlay, UI::ToolTipUI, UIResc("Common/ToolTipUI"),
                                             911, true, false);
    if (!layer) return nullptr;
    // Each call makes a new clone under the overlay layer, so every tooltip has its own target and
    // text.
    return UIUtil::GetTemplateClone<ToolTipUI>(layer->gameObject(), UIResc("Common/Item/ToolTipUI"), true);
}

ToolTipUI* ToolTipUI::Init(engine::GameObject* root, UIResc uiObject, AlignType type, bool w, float fit) {
    ToolTipUI* tip = Make();
    if (!tip) return nullptr;
    tip->Apply(root, std::move(uiObject), type, w, fit);
    // Closed only after Apply, so the content and side are ready when Active shows it.
    tip->Close();
    return tip;
}

ToolTipUI* ToolTipUI::Init(engine::GameObject* root, const std::string& stringNo, AlignType type, bool w,
                           float fit) {
    ToolTipUI* tip = Make();
    if (!tip) return nullptr;
    tip->Apply(root, stringNo, type, w, fit);
    tip->Close();
    return tip;
}

ToolTipUI* ToolTipUI::Init(engine::GameObject* root, int stringNo, AlignType type, bool w, float fit) {
    return Init(root, Manage::Utility::GetString(stringNo), type, w, fit);
}

ToolTipUI* ToolTipUI::Init(engine::Component* root, const std::string& stringNo, AlignType type, bool w,
                           float fit) {
    // A null component becomes a null root, which Resize accepts by leaving the position alone.
    return Init(root ? root->gameObject() : nullptr, stringNo, type, w, fit);
}

ToolTipUI* ToolTipUI::Init(engine::Component* root, int stringNo, AlignType type, bool w, float fit) {
    return Init(root ? root->gameObject() : nullptr, stringNo, type, w, fit);
}

void ToolTipUI::Target(engine::GameObject* root, AlignType type, bool w, float fit) {
    tooltipRoot_ = root;
    bWorld = w;
    // The fit replaces the authored x, while y and z keep their authored values.
    x = fit;
    align = type;
}

void ToolTipUI::Apply(engine::GameObject* root, UIResc uiObject, AlignType type, bool w, float fit) {
    Target(root, type, w, fit);
    // The template stands in for the text, so the label is hidden before the clone goes under the
    // background.
    if (label_Desc) label_Desc->gameObject()->SetActive(false);
    if (sprite_BG) UIUtil::GetTemplateClone<UIBase>(sprite_BG->gameObject(), std::move(uiObject), false);
    SetPivot();
    SetLocation();
}

void ToolTipUI::Apply(engine::GameObject* root, const std::string& text, AlignType type, bool w, float fit) {
    Target(root, type, w, fit);
    SetDesc(text);
    // Comes after the text, since SetPivot rebuilds the layout and the size depends on the
    // content.
    SetPivot();
    SetLocation();
}

void ToolTipUI::Apply(engine::GameObject* root, int stringID, AlignType type, bool w, float fit) {
    Apply(root, Manage::Utility::GetString(stringID), type, w, fit);
}

// Changes text and side only; the root, the world flag and x stay as the last Apply left them.
void ToolTipUI::Adjust(const std::string& text, AlignType type) {
    align = type;
    SetDesc(text);
    SetPivot();
    SetLocation();
}

void ToolTipUI::SetDesc(const std::string& text) { UIUtil::SetText(label_Desc.get(), text); }

void ToolTipUI::SetDesc(int stringNo) { UIUtil::SetText(label_Desc.get(), stringNo); }

float ToolTipUI::GetPivot_AxiyX() const {
    // An unknown side falls back to the centre.
    return Known(align) ? kSides[static_cast<size_t>(align)].pivotX : 0.5f;
}

float ToolTipUI::GetPivot_AxiyY() const {
    return Known(align) ? kSides[static_cast<size_t>(align)].pivotY : 0.5f;
}

void ToolTipUI::SetPivot() {
    if (!pivotRoot) return;
    pivotRoot->SetPivot({GetPivot_AxiyX(), GetPivot_AxiyY()});
    // The position is refreshed along with the pivot, so without a pivotRoot neither happens.
    Resize();
}

engine::RectTransform* ToolTipUI::background() const {
    return sprite_BG ? sprite_BG->rectTransform() : nullptr;
}

// Turns the arrow and shifts the background relative to its parent. With x = 10 and y = 20,
// DownRight gives (-10, -20), DownLeft (10, -20) and UpCenter (0, 20).
void ToolTipUI::SetLocation() {
    if (!Known(align)) return;
    if (sprite_Arrow)
        sprite_Arrow->transform()->SetLocalEulerAngles({0, 0, kSides[static_cast<size_t>(align)].arrowAngle});
    engine::RectTransform* bg = background();
    if (!bg) return;
    engine::Vector3 offset;
    switch (align) {
        case AlignType::DownRight:
            offset = {-x, -y, z};
            break;
        case AlignType::DownCenter:
            offset = {0, -y, z};
            break;
        case AlignType::DownLeft:
            offset = {x, -y, z};
            break;
        case AlignType::CenterRight:
            // The sideways placements use y as the horizontal distance, so x has no effect on
            // them: with y = 20, CenterRight moves by 20 and CenterLeft by -20.
            offset = {y, 0, z};
            break;
        case AlignType::CenterLeft:
            offset = {-y, 0, z};
            break;
        case AlignType::UpRight:
            offset = {-x, y, z};
            break;
        case AlignType::UpCenter:
            offset = {0, y, z};
            break;
        case AlignType::UpLeft:
            offset = {x, y, z};
            break;
        case AlignType::Max:
            return;
    }
    bg->SetLocalPosition(offset);
}

void ToolTipUI::Resize() {
    if (engine::RectTransform* bg = background()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bg);
    if (pivotRoot) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(pivotRoot.get());
    // Without a root the layout is still rebuilt, but the tooltip stays where it is.
    if (!tooltipRoot_) return;
    engine::Vector3 at = tooltipRoot_->transform()->position();
    // With bWorld the root's position is used as it is; otherwise it is converted to a screen
    // point and its depth is replaced by 0.
    if (bWorld) {
        transform()->SetPosition(at);
        return;
    }
    engine::Vector3 screen = MainUI::WorldToScreenPoint(at);
    transform()->SetPosition({screen.x, screen.y, 0});
}

void ToolTipUI::Active() {
    SetActive(true);
    // Placed again on every showing, because the root may have moved while the tooltip was hidden.
    SetPivot();
    SetLocation();
}

void ToolTipUI::Close() { SetActive(false); }

// Removes the clone for good, unlike Close, which only hides it; pointers from Init must not be
// used afterwards.
void ToolTipUI::Destory() { engine::GameObject::Destroy(gameObject()); }

// A tooltip shown from a press disappears with the next touch anywhere.
void ToolTipUI::Update() {
    // SetPivot also runs Resize, so with isRefresh the tooltip follows a moving root.
    if (isRefresh) SetPivot();
    // Escape closes it as well as a touch.
    if (engine::Input::touchCount() > 0 || engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

// The root and the world flag are not visited; they come from Target at run time.
void ToolTipUI::Fields(engine::FieldVisitor& v) {
    v.Enum("align", align, AlignTypeNames);
    v.Ref("pivotRoot", pivotRoot);
    v.Ref("label_Desc", label_Desc);
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("sprite_Arrow", sprite_Arrow);
    v.Field("isRefresh", isRefresh);
    v.Field("x", x);
    v.Field("y", y);
    v.Field("z", z);
}
