#include "match/ball/StadiumCollision.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/ColliderScene.h"
#include "foundation/NumberText.h"
#include "match/ball/Attribute.h"

engine::GameObject* StadiumCollision::Load(std::string_view assetName) {
    return engine::ColliderScene::Load(
        assetName,
        [assetName](engine::GameObject& object, const engine::ColliderScene::Properties& properties) {
            auto kind = properties.find("attribute");
            if (kind == properties.end()) return;
            std::optional<MeshAttribute> attribute = ParseEnum<MeshAttribute>(kind->second);
            if (!attribute) {
                engine::Log::Error("[Stadium] {0}: object {1} has the unknown attribute \"{2}\"", assetName,
                                   object.name(), kind->second);
                return;
            }
            auto* component = object.AddComponent<Attribute>();
            component->m_MeshAttrib = *attribute;
            auto target = properties.find("targetID");
            if (target != properties.end())
                component->targetID = NumberText::ParseInt(target->second).value_or(0);
        });
}
