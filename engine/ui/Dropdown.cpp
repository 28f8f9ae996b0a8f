/*
 * Keeps a chosen index into a list of options, mirrors it in the caption and builds a temporary
 * popup to change it. Show clones the template, fills the clone with one toggle per option and
 * puts a click-catching blocker beneath it. A toggle leads to OnSelectItem, which sets the value
 * and then hides the popup; the blocker leads straight to Hide. The handles to the popup and the
 * blocker are the open state, and Hide clears both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The list sorts at this order and the blocker one below it, so the blocker covers canvases of
// lower order but not the list.
constexpr int kListSortingOrder = 30000;

// The path of an object below a root, as child names, or "" when it is not below it.
std::string RelativePath(const GameObject* root, const GameObject* object) {
    std::string path;
    for (const GameObject* o = object; o; o = o->parentObject()) {
        if (o == root) return path;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return "";
}

// Finds in a cloned tree the component that matches one in the source tree, by following the same
// child names. An object Item under Content under the root is looked up as "Content/Item". The
// root has an empty path, so it is handled before the lookup; an object outside the tree gives
// null.
template <typename T>
T* Counterpart(const GameObject* originalRoot, const T* original, GameObject* copyRoot) {
    if (!original) return nullptr;
    if (original->gameObject() == originalRoot) return copyRoot->GetComponent<T>();
    std::string path = RelativePath(originalRoot, original->gameObject());
    if (path.empty()) return nullptr;
    Transform* found = copyRoot->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Assigned directly, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // With three options a request for 5 becomes 2 and one for -1 becomes 0; without options the
    // value is 0.
    int clamped = options_.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_ && v == clamped) {
        // Setting the value already held refreshes the caption but notifies nobody.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

// Needs no refresh, as the item text is read only when a list is built; a list already open keeps
// its items.
void Dropdown::SetItemText(Text* t) { itemText_ = t; }

void Dropdown::RefreshShownValue() {
    // The index can lie past the end, for instance after SetOptions with a shorter list, which
    // leaves value_ alone. The caption is then emptied.
    const OptionData* option = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                   ? &options_[static_cast<size_t>(value_)]
                                   : nullptr;
    if (Text* caption = captionText_.get()) caption->SetText(option ? option->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->SetSprite(option ? option->image : nullptr);
        // An option without a sprite disables the image, so no blank graphic is left showing.
        image->SetEnabled(option && option->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

GameObject* Dropdown::CreateDropdownList(GameObject* templateObject) {
    // The clone becomes a sibling of the template, so its anchors work against the same parent
    // rectangle.
    return cloneObject(templateObject, templateObject->transform()->parent());
}

void Dropdown::DestroyDropdownList(GameObject* list) { GameObject::Destroy(list); }

void Dropdown::Show() {
    // An open list makes a further call do nothing, so there is at most one popup for each
    // dropdown.
    if (!IsActive() || !IsInteractable() || list_) return;
    RectTransform* templateRect = template_.get();
    if (!templateRect) {
        Log::Error("[Dropdown] \"{}\": no template to show the options with", name());
        return;
    }
    GameObject* list = CreateDropdownList(templateRect->gameObject());
    // An override may decline by returning null; nothing has been stored yet, so the dropdown
    // stays closed.
    if (!list) return;
    list->SetName("Dropdown List");
    Canvas* canvas = list->GetComponent<Canvas>();
    // A canvas already on the template is reused, and its sorting is overridden on the clone
    // alone.
    if (!canvas) canvas = list->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kListSortingOrder);
    if (!list->GetComponent<GraphicRaycaster>()) list->AddComponent<GraphicRaycaster>();
    list->SetActive(true);
    BuildItems(list);
    list_ = list;
    blocker_ = CreateBlocker();
}

void Dropdown::BuildItems(GameObject* list) {
    GameObject* templateObject = template_->gameObject();
    Toggle* templateItem = templateObject->GetComponentInChildren<Toggle>(true);
    // The toggle is found in the template first because itemText_ and itemImage_ point into the
    // template; their paths are taken relative to that toggle and then followed in each copy.
    Toggle* item = templateItem ? Counterpart(templateObject, templateItem, list) : nullptr;
    if (!item) {
        Log::Error("[Dropdown] \"{}\": the template has no item toggle", name());
        return;
    }
    GameObject* itemObject = item->gameObject();
    auto* itemRect = dynamic_cast<RectTransform*>(itemObject->transform());
    Transform* content = itemObject->transform()->parent();
    float itemHeight = itemRect ? itemRect->rect().height : 0.0f;
    Vector2 start = itemRect ? itemRect->anchoredPosition() : Vector2{};
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* copy = cloneObject(itemObject, content);
        copy->SetName(fmt::format("Item {}: {}", i, options_[i].text));
        copy->SetActive(true);
        if (auto* rt = dynamic_cast<RectTransform*>(copy->transform())) {
            // Each item is placed one height below the last: with a start of y = -10 and a height
            // of 20, item 2 sits at -50.
            rt->SetAnchoredPosition(start - Vector2(0.0f, itemHeight * static_cast<float>(i)));
        }
        if (Text* text = Counterpart(templateItem->gameObject(), itemText_.get(), copy))
            text->SetText(options_[i].text);
        if (Image* image = Counterpart(templateItem->gameObject(), itemImage_.get(), copy))
            image->SetSprite(options_[i].image);
        Toggle* toggle = copy->GetComponent<Toggle>();
        // The state is set silently and the listeners copied from the template are dropped, both
        // runtime and authored ones, so that building the list selects nothing and a click runs
        // only the listener added below.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        toggle->onValueChanged().RemoveAllListeners();
        toggle->onValueChanged().persistentCalls().clear();
        int index = static_cast<int>(i);
        // The handle lets the listener do nothing if the dropdown is gone by the time the item is
        // clicked.
        Handle<Dropdown> self(this);
        // The toggle's new state is ignored, so switching the current option off also counts as
        // choosing it and closes the list.
        toggle->onValueChanged().AddListener([self, index](bool) {
            if (self) self->OnSelectItem(index);
        });
    }
    if (auto* contentRect = dynamic_cast<RectTransform*>(content)) {
        Vector2 size = contentRect->sizeDelta();
        // Four items of height 20 give a height delta of 80; the width is kept.
        contentRect->SetSizeDelta({size.x, itemHeight * static_cast<float>(options_.size())});
    }
    // Hidden only after the loop, since it is the source of every copy; it stays in the list as an
    // inactive object.
    itemObject->SetActive(false);
}

GameObject* Dropdown::CreateBlocker() {
    Canvas* root = Canvas::Of(gameObject());
    if (!root) return nullptr;
    // Parenting to the root canvas makes the stretched blocker cover all of it, even when the
    // dropdown lies in a nested canvas.
    root = root->rootCanvas();
    GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root->transform());
    static_cast<RectTransform*>(blocker->transform())->Stretch();
    Canvas* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kListSortingOrder - 1);
    blocker->AddComponent<GraphicRaycaster>();
    // The button needs a graphic to be hit; a clear colour keeps it unseen.
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    Handle<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick().AddListener([self] {
        if (self) self->Hide();
    });
    return blocker;
}

void Dropdown::OnSelectItem(int index) {
    // The value is set first, so its listeners run while the list is still open.
    SetValue(index);
    Hide();
}

// Can be called with nothing open: both handles are then null and only the selection step remains.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) DestroyDropdownList(list);
    if (GameObject* blocker = blocker_.get()) GameObject::Destroy(blocker);
    list_.Reset();
    blocker_.Reset();
    if (IsActive()) Select();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would go on catching
    // clicks if the control were disabled without closing.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Ref("template", template_);
    v.Ref("captionText", captionText_);
    v.Ref("captionImage", captionImage_);
    v.Ref("itemText", itemText_);
    v.Ref("itemImage", itemImage_);
    v.Field("value", value_);
    v.List("options", options_, [](FieldVisitor& item, OptionData& o) {
        item.Field("text", o.text);
        item.Field("image", o.image);
    });
    v.Field("onValueChanged", onValueChanged_);
}

}  // namespace engine
