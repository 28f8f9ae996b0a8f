#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/ui/EventTriggerType.h"

class AtlasImage;
class UIBase;
struct UIResc;

namespace engine {
struct BaseEventData;
class Button;
class Component;
class EventTrigger;
class GameObject;
class Graphic;
class Image;
class InputField;
class RawImage;
class Slider;
class SpriteAtlas;
class Text;
class Texture;
class Toggle;
class Transform;
struct Sprite;
enum class FontStyle;
}  // namespace engine

// The panels' toolbox over the UI toolkit. Every helper tolerates a missing target and then does
// nothing (returning null or false); targets are returned so calls chain. Texts follow the game's
// two conventions: the stored backslash-n is a line break, and "<colorid=#N>" tags take the skin
// register's colour N.
class UIUtil {
  public:
    // The object's own active flag, changed only when it differs (no needless enable callbacks).
    static void SetActive(engine::GameObject* go, bool value);
    static void SetActive(engine::Component* component, bool value);
    static void SetActive(engine::Transform* transform, bool value);
    // The panel's own SetActive.
    static void SetActive(UIBase* ui, bool value);

    static void SetButtonEnabled(engine::GameObject* go, bool value);
    static void SetButtonEnabled(engine::Button* button, bool value);
    static void SetToggleEnabled(engine::Toggle* toggle, bool value);

    static engine::Text* SetText(engine::Text* text, std::string_view desc);
    static engine::Text* SetText(engine::Text* text, int stringID);
    // The string's format filled with args; defined in ui/UIUtilFormat.h.
    template <typename... Args>
    static engine::Text* SetTextFormat(engine::Text* text, int stringTID, const Args&... args);
    static engine::InputField* SetText(engine::InputField* input, std::string_view desc);
    // The first text named gameObjectName in root's tree, root first, depth-first.
    static engine::Text* SetText(engine::GameObject* root, std::string_view gameObjectName,
                                 std::string_view desc);
    static engine::Text* SetText(engine::GameObject* root, std::string_view gameObjectName, int stringID);

    // "</colorid>" becomes "</color>" and each registered colour's "<colorid=#ID>" its
    // "<color=#RRGGBB>"; tags of unregistered ids stay as they are.
    static std::string ColorStringReplace(std::string source);
    // Every line break becomes a space.
    static std::string RemoveNewLine(std::string_view text);
    // Spreads names of two to four characters with spaces; others come back unchanged.
    static std::string ConvertName(std::string_view name);
    static engine::Text* SetTextFontStyle(engine::Text* text, engine::FontStyle style);
    static engine::Text* SetTextFontSize(engine::Text* text, int size);

    // The first text in the control's tree.
    static engine::Button* SetButtonName(engine::Button* button, std::string_view name);
    static engine::Button* SetButtonName(engine::Button* button, int stringID);
    static engine::Toggle* SetToggleName(engine::Toggle* toggle, std::string_view name);
    static engine::Toggle* SetToggleName(engine::Toggle* toggle, int stringID);

    // The sprite name of the folder "Texture/{contents}/{path}" through the asset loader.
    static engine::Image* SetImage(engine::Image* image, std::string_view contents, std::string_view path,
                                   std::string_view name, bool isNativeSize);
    // A missing sprite leaves the image as it was.
    static engine::Image* SetImage(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite,
                                   bool isNativeSize);
    static bool SetImage(AtlasImage* aImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                         std::string_view spriteName, bool isNativeSize);
    // False without an image, and (logged) without an atlas image beside it.
    static bool SetImage(engine::Image* image, std::shared_ptr<const engine::SpriteAtlas> atlas,
                         std::string_view spriteName, bool isNativeSize);
    static engine::RawImage* SetRawImage(engine::RawImage* rawImage,
                                         const std::shared_ptr<const engine::Sprite>& sprite);
    static engine::RawImage* SetTexture(engine::RawImage* rawImage,
                                        std::shared_ptr<const engine::Texture> texture, bool bNativeSize);

    static AtlasImage* GetAtlasComponent(engine::Image* image);
    static std::shared_ptr<const engine::SpriteAtlas> GetAtlas(engine::Image* image);
    static void SetImageWithAtlas(engine::Image* image, std::string_view spriteName);
    static void SetImageWithAtlas(engine::Image* image, std::shared_ptr<const engine::SpriteAtlas> atlas,
                                  std::string_view spriteName);

    // The registered colour of the id (white when unregistered), on the first graphic named name
    // in go's tree or on the graphic itself.
    static engine::Graphic* SetColor(engine::GameObject* go, std::string_view name, int colorID);
    static engine::Graphic* SetColor(engine::Graphic* ui, int colorID);
    static engine::Graphic* SetColor(engine::GameObject* go, std::string_view name, engine::Color color);
    static engine::Graphic* SetColor(engine::Graphic* ui, engine::Color color);

    static engine::Slider* SetSlider(engine::Slider* slider, float rate);

    // Drops every listener added at run time and adds the action.
    static engine::Button* SetButtonAction(engine::Button* button, std::function<void()> action);
    // Appends an entry for the event type holding only the action; earlier entries stay.
    static engine::EventTrigger* SetEventAction(engine::EventTrigger* trigger, engine::EventTriggerType type,
                                                std::function<void(engine::BaseEventData&)> action);

    // A clone of the template under root at local zero, scale one, no rotation (logged when none).
    static engine::GameObject* GetTemplateClone(engine::GameObject* root, engine::GameObject* templ);
    // Without force, the first T already in root's tree is reused; else a clone's first T (a new
    // panel is initialised). Null (logged) without one. Defined in ui/UIUtilClone.h.
    template <typename T>
    static T* GetTemplateClone(engine::GameObject* root, engine::GameObject* templ, bool force);
    template <typename T>
    static T* GetTemplateClone(engine::GameObject* root, UIResc resc, bool force);

    // Detaches and destroys every child (at the end of the frame).
    static void DestroyChildren(engine::Transform* t);
    static bool IsOverUI() { return false; }

  private:
    static engine::GameObject* CloneUnder(engine::GameObject* root, engine::GameObject* templ);
    static void CloneFailed(engine::GameObject* templ);
    static void InitIfPanel(engine::Component* component);
};
