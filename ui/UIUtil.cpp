#include "ui/UIUtil.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "ui/AtlasImage.h"

void UIUtil::SetActive(engine::GameObject* go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}

void UIUtil::SetActive(engine::Component* component, bool value) {
    if (component) SetActive(component->gameObject(), value);
}

bool UIUtil::SetImage(AtlasImage* aImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                      std::string_view spriteName, bool isNativeSize) {
    if (!aImage) return false;
    aImage->SetSprite(std::move(atlas), spriteName, isNativeSize);
    return true;
}
