/*
 * Loads the park's colliders and checks that a match can be played on them. Load tags objects with
 * an Attribute from their properties; Fault then reads those tags and the layers, so it must run
 * on a root that Load has returned.
 */
#include "match/ball/StadiumCollision.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/ColliderScene.h"
#include "engine/physics/LayerMask.h"
#include "foundation/NumberText.h"
#include "foundation/ParseEnum.h"
#include "match/ball/Attribute.h"

engine::GameObject* StadiumCollision::Load(std::string_view assetName) {
    return engine::ColliderScene::Load(
        assetName,
        [assetName](engine::GameObject& object, const engine::ColliderScene::Properties& properties) {
            auto kind = properties.find("attribute");
            // An object without the property is left untagged, but Fault still checks its layer.
            if (kind == properties.end()) return;
            std::optional<MeshAttribute> attribute = ParseEnum<MeshAttribute>(kind->second);
            if (!attribute) {
                engine::Log::Error("[Stadium] {0}: object {1} has the unknown attribute \"{2}\"", assetName,
                                   object.name(), kind->second);
                return;
            }
            // Added only once the name has parsed, so an unknown attribute leaves no half-filled
            // component behind.
            auto* component = object.AddComponent<Attribute>();
            component->m_MeshAttrib = *attribute;
            auto target = properties.find("targetID");
            // Text that is not a number gives targetID 0; a missing property leaves the
            // component's default.
            if (target != properties.end())
                component->targetID = NumberText::ParseInt(target->second).value_or(0);
        });
}

std::string StadiumCollision::Fault(const engine::GameObject& root, std::string_view assetName) {
    bool ground = false, fence = false;
    const engine::Transform* parent = root.transform();
    // Looks at the root's direct children only; a collider nested deeper counts neither as ground
    // nor as fence.
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* object = parent->GetChild(i)->gameObject();
        // A collider off the park's layers is one no ball ever meets: the park would play without it.
        const std::string_view layer = engine::LayerMask::LayerToName(object->layer());
        if (layer != "Floor" && layer != "VisCollision" && layer != "InvCollision")
            return fmt::format(
                "{0}: object \"{1}\" is on the layer \"{2}\", which no ball meets (is its \"layer\" "
                "missing?)",
                assetName, object->name(), layer);
        const Attribute* attribute = object->GetComponent<Attribute>();
        // Skipped only after the layer check, which covers untagged objects too.
        if (!attribute) continue;
        ground = ground || attribute->m_MeshAttrib == MeshAttribute::NN_Normal;
        fence = fence || attribute->m_MeshAttrib == MeshAttribute::FS_Fence;
    }
    if (ground && fence) return {};
    // Names one lack at a time: with both missing, ground is false and the line reports the
    // ground, and the fence shows up only once a ground exists.
    return fmt::format("{0}: the park has no {1} collider that loaded (an object with the attribute {2})",
                       assetName, ground ? "fence" : "ground", ground ? "FS_Fence" : "NN_Normal");
}
