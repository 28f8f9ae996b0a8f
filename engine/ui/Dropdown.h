#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Toggle;

// A control showing one of its options (caption text and image); a click opens the list, made
// from the template: a copy of it is shown beside the template, drawn above everything (its own
// sorting canvas), with one copy of the template's first toggle per option, stacked downwards,
// the item text (and image) set and the current option's toggle on. Choosing an item sets the
// value (onValueChanged) and closes the list; a click anywhere else hits the full-screen blocker
// behind the list and closes it. The list's creation and destruction steps are virtual.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    // A copy of an object tree with its components: the templates' clone, which lies above the UI
    // and sets it.
    static inline GameObject* (*cloneObject)(const GameObject* original, Transform* parent) = nullptr;

    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* t) { template_ = t; }
    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i) {
        captionImage_ = i;
        RefreshShownValue();
    }
    Text* itemText() const { return itemText_.get(); }
    void SetItemText(Text* t);
    Image* itemImage() const { return itemImage_.get(); }
    void SetItemImage(Image* i) { itemImage_ = i; }
    Event<int>& onValueChanged() { return onValueChanged_; }

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    void RefreshShownValue();
    // The open list, or null.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& v) override;

  protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    virtual GameObject* CreateDropdownList(GameObject* templateObject);
    virtual void DestroyDropdownList(GameObject* list);

  private:
    void Set(int v, bool sendCallback);
    void BuildItems(GameObject* list);
    GameObject* CreateBlocker();
    void OnSelectItem(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Handle<RectTransform> template_;
    Handle<Text> captionText_;
    Handle<Image> captionImage_;
    Handle<Text> itemText_;
    Handle<Image> itemImage_;
    Event<int> onValueChanged_;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace engine
