/*
 * Colours a character's figure by walking the tree under it and writing one material property on
 * the pieces named for it. The side picks the uniform colour and the costume number picks the
 * trim; a missing character or figure ends the work quietly.
 */
#include "match/characters/CharacterDye.h"

#include <iterator>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "foundation/GameObjectUtil.h"

namespace {

constexpr engine::Color kHomeUniform{0.96f, 0.96f, 0.93f};
constexpr engine::Color kAwayUniform{0.42f, 0.50f, 0.72f};
constexpr engine::Color kCostumeTrim[] = {
    {1.0f, 1.0f, 1.0f}, {3.2f, 0.9f, 0.9f}, {0.9f, 2.6f, 1.1f}, {2.8f, 2.4f, 0.8f}, {0.8f, 1.6f, 3.4f}};

// Goes depth first through the descendants; the node passed in is never coloured itself. The
// recursion runs for unmatched children too, so a piece is reached at any depth.
void Tint(engine::Transform* node, engine::Color uniform, engine::Color trim) {
    for (engine::Transform* child : node->children()) {
        const std::string_view name = child->gameObject()->name();
        engine::MeshRenderer* renderer = name == "Uniform" || name == "Trim"
                                             ? child->gameObject()->GetComponent<engine::MeshRenderer>()
                                             : nullptr;
        if (renderer && renderer->material())
            renderer->material()->SetColor("_MainCol", name == "Uniform" ? uniform : trim);
        Tint(child, uniform, trim);
    }
}

}  // namespace

void CharacterDye::Apply(engine::GameObject* character, bool homeSide, int costumeNo) {
    ApplyToFigure(Figure(character), homeSide, costumeNo);
}

engine::GameObject* CharacterDye::Figure(engine::GameObject* character) {
    return character ? GameObjectUtil::FindChildByName(character, "Figure") : nullptr;
}

void CharacterDye::ApplyToFigure(engine::GameObject* figure, bool homeSide, int costumeNo) {
    if (!figure) return;
    // The double remainder keeps the index within 0 to 4 even for negative numbers: 7 gives 2, and
    // -1 gives -1, then 4.
    const int costumes = static_cast<int>(std::size(kCostumeTrim));
    // Every limb is a piece of its own, with its own materials.
    Tint(figure->transform(), homeSide ? kHomeUniform : kAwayUniform,
         kCostumeTrim[((costumeNo % costumes) + costumes) % costumes]);
}
