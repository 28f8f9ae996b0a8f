#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A text box. A click focuses it; while focused, text from the keyboard (TypeText: the platform's
// on-screen keyboard, or a test) is appended up to the character limit (in characters; 0 = no
// limit) and the Return key submits: onSubmit and onEndEdit with the text, and the focus ends.
// Losing the focus otherwise ends the edit with onEndEdit alone. The text component shows the
// text; the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    const std::string& text() const { return text_; }
    // Sets the text, cut to the character limit; onValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool readOnly = false;
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) {
        placeholder_ = g;
        Refresh();
    }
    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void TypeText(std::string_view typed);
    // Removes the last character (the keyboard's delete key).
    void DeleteBackward();
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Fields(FieldVisitor& v) override;

  protected:
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;

  private:
    void Set(std::string text, bool sendCallback);
    std::string Limit(std::string text) const;
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;
    bool focused_ = false;
};

}  // namespace engine
