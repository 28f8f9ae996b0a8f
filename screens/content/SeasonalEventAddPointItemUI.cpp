/*
 * Draws the gained-points picture by building a sprite name from the number, and destroys its own
 * game object when the registered method is called.
 */
#include "screens/content/SeasonalEventAddPointItemUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"

void SeasonalEventAddPointItemUI::Awake() {
    RegisterMethod("OnDestorySelf", [this] { OnDestorySelf(); });
}

void SeasonalEventAddPointItemUI::Apply(int addPoint) {
    // The two zeros are fixed text, not padding: 3 gives E_GAUGE_EFF_003 and 10 gives
    // E_GAUGE_EFF_0010.
    AtlasImage::SetSprite(sprite_AddPoint.get(),
                          Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::SeasonalEvent),
                          fmt::format("E_GAUGE_EFF_00{0}", addPoint), false);
}

void SeasonalEventAddPointItemUI::OnDestorySelf() { engine::GameObject::Destroy(gameObject()); }

void SeasonalEventAddPointItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_AddPoint", sprite_AddPoint);
}
