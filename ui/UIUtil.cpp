/*
 * Gathers the small changes that screens make to UI elements: text, pictures, colours, listeners
 * and cloned templates. Overloads that take an id or an object name resolve it first and then call
 * the overload that takes the element, where the null check sits. Text set here passes through
 * Convert, which expands stored line breaks and colour tags. Most setters hand their element back
 * so that calls can be chained.
 */
#include "ui/UIUtil.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/ColorRegister.h"
#include "ui/UIBase.h"
#include "ui/UIColor.h"

namespace {

// Replaces from left to right and resumes after the inserted text, so a replacement that contains
// the searched text is not matched again. An empty search text would match everywhere and never
// finish, hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The stored line break, then the colour tags.
std::string Convert(std::string_view desc) {
    std::string text(desc);
    if (text.empty()) return text;
    // The search text is two characters, a backslash and an n, as stored in the string data; a
    // real line break is left alone.
    ReplaceAll(text, "\\n", "\n");
    // Only a closing tag triggers the walk over the colour register, so a text with just an
    // opening tag keeps it unconverted.
    if (text.find("/colorid") != std::string::npos) text = UIUtil::ColorStringReplace(std::move(text));
    return text;
}

// Searches depth first, the object itself before its children. An object with the right name but
// without a T does not end the search; its children and later siblings are still tried.
template <typename T>
T* FirstNamed(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name() == name) {
        if (T* found = root->GetComponent<T>()) return found;
    }
    for (engine::Transform* child : root->transform()->children()) {
        if (T* found = FirstNamed<T>(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// Spaces between every pair of characters of a UTF-8 text.
std::string Spread(std::string_view name, int spaces) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        size_t len = 1;
        auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte tells how many bytes the character has: 0xC3 starts two, 0xE3 three, 0xF0
        // four. Cutting anywhere else would put spaces inside a character.
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        if (!out.empty()) out.append(static_cast<size_t>(spaces), ' ');
        // substr stops at the end of the text, so a character cut short there is copied as far as
        // it goes.
        out.append(name.substr(i, len));
        i += len;
    }
    return out;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped: the bytes C3 A9 count
        // as one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

void UIUtil::SetActive(engine::GameObject* go, bool value) {
    // Compares with the object's own flag, not with whether its parents are active, and skips the
    // call when nothing would change.
    if (go && go->activeSelf() != value) go->SetActive(value);
}

void UIUtil::SetActive(engine::Component* component, bool value) {
    if (component) SetActive(component->gameObject(), value);
}

void UIUtil::SetActive(engine::Transform* transform, bool value) {
    if (transform) SetActive(transform->gameObject(), value);
}

void UIUtil::SetActive(UIBase* ui, bool value) {
    // A panel is switched through its own SetActive instead of the object's. The pointer's static
    // type picks the overload, so a panel held as a plain Component goes through its object.
    if (ui) ui->SetActive(value);
}

void UIUtil::SetButtonEnabled(engine::GameObject* go, bool value) {
    if (go) SetButtonEnabled(go->GetComponent<engine::Button>(), value);
}

void UIUtil::SetButtonEnabled(engine::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void UIUtil::SetToggleEnabled(engine::Toggle* toggle, bool value) {
    if (toggle) toggle->SetInteractable(value);
}

engine::Text* UIUtil::SetText(engine::Text* text, std::string_view desc) {
    if (text) text->SetText(Convert(desc));
    return text;
}

engine::Text* UIUtil::SetText(engine::Text* text, int stringID) {
    return SetText(text, Manage::Utility::GetString(stringID));
}

engine::InputField* UIUtil::SetText(engine::InputField* input, std::string_view desc) {
    if (input) input->SetText(Convert(desc));
    return input;
}

engine::Text* UIUtil::SetText(engine::GameObject* root, std::string_view gameObjectName,
                              std::string_view desc) {
    // When no text of that name is found, null passes through SetText and is returned, so the
    // caller can tell.
    return SetText(FirstNamed<engine::Text>(root, gameObjectName), desc);
}

engine::Text* UIUtil::SetText(engine::GameObject* root, std::string_view gameObjectName, int stringID) {
    return SetText(FirstNamed<engine::Text>(root, gameObjectName), stringID);
}

// Rewrites colorid tags as color tags with the registered colour in hex. An entry with ID 7 and
// the colour 255, 128, 0 turns <colorid=#7> into <color=#FF8000>; alpha is not written. An id that
// is not in the register keeps its opening tag, while its closing tag is already replaced.
std::string UIUtil::ColorStringReplace(std::string source) {
    ReplaceAll(source, "</colorid>", "</color>");
    for (int i = 0; i < ColorRegister::colorSize(); ++i) {
        const ColorRegister::ColorData* entry = ColorRegister::GetColorByIndex(i);
        if (!entry) continue;
        UIColor c(entry->color);
        ReplaceAll(source, fmt::format("<colorid=#{0}>", entry->ID),
                   fmt::format("<color=#{0:02X}{1:02X}{2:02X}>", c.r, c.g, c.b));
    }
    return source;
}

std::string UIUtil::RemoveNewLine(std::string_view text) {
    std::string out(text);
    // The pair goes first; otherwise one Windows line break would become two spaces.
    ReplaceAll(out, "\r\n", " ");
    ReplaceAll(out, "\n", " ");
    ReplaceAll(out, "\r", " ");
    return out;
}

// Widens short names so that they take up similar room: two characters get five spaces between
// them (7 in all), three get three per gap (9), four get one per gap (7). Characters are counted,
// not bytes, and other lengths come back unchanged.
std::string UIUtil::ConvertName(std::string_view name) {
    switch (CharacterCount(name)) {
        case 2:
            return Spread(name, 5);
        case 3:
            return Spread(name, 3);
        case 4:
            return Spread(name, 1);
        default:
            return std::string(name);
    }
}

engine::Text* UIUtil::SetTextFontStyle(engine::Text* text, engine::FontStyle style) {
    if (text) text->SetFontStyle(style);
    return text;
}

engine::Text* UIUtil::SetTextFontSize(engine::Text* text, int size) {
    if (text) text->SetFontSize(size);
    return text;
}

engine::Button* UIUtil::SetButtonName(engine::Button* button, std::string_view name) {
    // The label is looked up below the button's object; without one, SetText receives null and
    // does nothing.
    if (button) SetText(button->gameObject()->GetComponentInChildren<engine::Text>(true), name);
    return button;
}

engine::Button* UIUtil::SetButtonName(engine::Button* button, int stringID) {
    return SetButtonName(button, Manage::Utility::GetString(stringID));
}

engine::Toggle* UIUtil::SetToggleName(engine::Toggle* toggle, std::string_view name) {
    if (toggle) SetText(toggle->gameObject()->GetComponentInChildren<engine::Text>(true), name);
    return toggle;
}

engine::Toggle* UIUtil::SetToggleName(engine::Toggle* toggle, int stringID) {
    return SetToggleName(toggle, Manage::Utility::GetString(stringID));
}

engine::Image* UIUtil::SetImage(engine::Image* image, std::string_view contents, std::string_view path,
                                std::string_view name, bool isNativeSize) {
    auto texture =
        AssetLoader::LoadAsset<engine::Texture>(fmt::format("Texture/{0}/{1}", contents, path), name);
    return SetImage(image, engine::Sprite::FromTexture(texture), isNativeSize);
}

engine::Image* UIUtil::SetImage(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite,
                                bool isNativeSize) {
    // A missing sprite keeps the current picture and still returns the image, so the result does
    // not tell whether the picture changed.
    if (!image || !sprite) return image;
    image->SetSprite(std::move(sprite));
    // Comes after the sprite is set, since the native size is that of the current sprite.
    if (isNativeSize) image->SetNativeSize();
    return image;
}

bool UIUtil::SetImage(AtlasImage* aImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                      std::string_view spriteName, bool isNativeSize) {
    return AtlasImage::SetSprite(aImage, std::move(atlas), spriteName, isNativeSize);
}

bool UIUtil::SetImage(engine::Image* image, std::shared_ptr<const engine::SpriteAtlas> atlas,
                      std::string_view spriteName, bool isNativeSize) {
    // Both failures return false, but only an image without an AtlasImage is logged.
    if (!image) return false;
    AtlasImage* aImage = GetAtlasComponent(image);
    if (!aImage) {
        engine::Log::Error("AtlasImage not found : Image({0})", image->gameObject()->name());
        return false;
    }
    return SetImage(aImage, std::move(atlas), spriteName, isNativeSize);
}

engine::RawImage* UIUtil::SetRawImage(engine::RawImage* rawImage,
                                      const std::shared_ptr<const engine::Sprite>& sprite) {
    // Only the sprite's texture is passed on, not its area within it, so a sprite packed in an
    // atlas would show the whole atlas.
    if (rawImage && sprite) rawImage->SetTexture(sprite->texture);
    return rawImage;
}

engine::RawImage* UIUtil::SetTexture(engine::RawImage* rawImage,
                                     std::shared_ptr<const engine::Texture> texture, bool bNativeSize) {
    // Unlike SetRawImage, a missing texture returns null even when the raw image exists.
    if (!rawImage || !texture) return nullptr;
    rawImage->SetTexture(std::move(texture));
    if (bNativeSize) rawImage->SetNativeSize();
    return rawImage;
}

AtlasImage* UIUtil::GetAtlasComponent(engine::Image* image) {
    return image ? image->GetComponent<AtlasImage>() : nullptr;
}

std::shared_ptr<const engine::SpriteAtlas> UIUtil::GetAtlas(engine::Image* image) {
    AtlasImage* aImage = GetAtlasComponent(image);
    return aImage ? aImage->atlas() : nullptr;
}

void UIUtil::SetImageWithAtlas(engine::Image* image, std::string_view spriteName) {
    // Without an AtlasImage the call is dropped with no log, unlike the SetImage overload that
    // takes an atlas.
    if (AtlasImage* aImage = GetAtlasComponent(image)) aImage->SetSprite(spriteName, false);
}

void UIUtil::SetImageWithAtlas(engine::Image* image, std::shared_ptr<const engine::SpriteAtlas> atlas,
                               std::string_view spriteName) {
    if (AtlasImage* aImage = GetAtlasComponent(image))
        AtlasImage::SetSprite(aImage, std::move(atlas), spriteName, false);
}

engine::Graphic* UIUtil::SetColor(engine::GameObject* go, std::string_view name, int colorID) {
    return SetColor(FirstNamed<engine::Graphic>(go, name), colorID);
}

engine::Graphic* UIUtil::SetColor(engine::Graphic* ui, int colorID) {
    // The id is resolved now, so a later change in the register does not reach the graphic.
    return SetColor(ui, ColorRegister::GetColor(colorID));
}

engine::Graphic* UIUtil::SetColor(engine::GameObject* go, std::string_view name, engine::Color color) {
    return SetColor(FirstNamed<engine::Graphic>(go, name), color);
}

engine::Graphic* UIUtil::SetColor(engine::Graphic* ui, engine::Color color) {
    if (ui) ui->SetColor(color);
    return ui;
}

engine::Slider* UIUtil::SetSlider(engine::Slider* slider, float rate) {
    if (slider) slider->SetValue(rate);
    return slider;
}

engine::Button* UIUtil::SetButtonAction(engine::Button* button, std::function<void()> action) {
    if (!button) return nullptr;
    // Earlier listeners go first, so setting an action again replaces it and one click does not
    // run both. This also drops listeners added elsewhere through onClick.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
    return button;
}

engine::EventTrigger* UIUtil::SetEventAction(engine::EventTrigger* trigger,
                                             engine::EventTrigger::EventTriggerType type,
                                             std::function<void(engine::BaseEventData&)> action) {
    if (!trigger) return nullptr;
    // Nothing is removed beforehand, unlike SetButtonAction: calling this twice for one type
    // leaves both actions in place.
    trigger->AddEntry(type).callback.AddListener(std::move(action));
    return trigger;
}

// A null template and a failed clone are both logged and give null. A null root is allowed: the
// clone is then returned without a parent.
engine::GameObject* UIUtil::GetTemplateClone(engine::GameObject* root, engine::GameObject* templ) {
    engine::GameObject* clone = templ ? CloneUnder(root, templ) : nullptr;
    if (!clone) CloneFailed(templ);
    return clone;
}

void UIUtil::DestroyChildren(engine::Transform* t) {
    if (!t) return;
    while (t->childCount() > 0) {
        engine::Transform* child = t->GetChild(0);
        // The loop runs until childCount is zero, so each child is detached before it is
        // destroyed. Without this, a Destroy that takes effect later would leave the count
        // unchanged and the loop would not end.
        child->SetParent(nullptr, false);
        engine::GameObject::Destroy(child->gameObject());
    }
}

engine::GameObject* UIUtil::CloneUnder(engine::GameObject* root, engine::GameObject* templ) {
    engine::GameObject* clone = engine::Template::Clone(templ);
    if (clone && root) {
        // The parent is set first, so the position, scale and rotation below are relative to root
        // and override what the template carried. Without a root the clone keeps its own values.
        clone->transform()->SetParent(root->transform(), false);
        clone->transform()->SetLocalPosition({0, 0, 0});
        clone->transform()->SetLocalScale({1, 1, 1});
        clone->transform()->SetLocalRotation(engine::Quaternion());
    }
    return clone;
}

void UIUtil::CloneFailed(engine::GameObject* templ) {
    engine::Log::Error("GetCardItem Error : {0}, {1}", "", templ ? templ->name() : std::string());
}

void UIUtil::InitIfPanel(engine::Component* component) {
    // The cast gives null for a null component and for one that is not a panel, so both are
    // skipped.
    if (auto* panel = dynamic_cast<UIBase*>(component)) panel->Init();
}
