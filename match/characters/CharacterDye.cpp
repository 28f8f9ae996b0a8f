#include "match/characters/CharacterDye.h"

#include <iterator>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "foundation/GameObjectUtil.h"

namespace {

constexpr engine::Color kHomeUniform{0.96f, 0.96f, 0.93f};
constexpr engine::Color kAwayUniform{0.42f, 0.50f, 0.72f};
constexpr engine::Color kCostumeTrim[] = {
    {1.0f, 1.0f, 1.0f}, {3.2f, 0.9f, 0.9f}, {0.9f, 2.6f, 1.1f}, {2.8f, 2.4f, 0.8f}, {0.8f, 1.6f, 3.4f}};

}  // namespace

void CharacterDye::Apply(engine::GameObject* character, bool homeSide, int costumeNo) {
    if (!character) return;
    auto tint = [character](std::string_view name, engine::Color colour) {
        engine::GameObject* part = GameObjectUtil::FindChildByName(character, name);
        engine::MeshRenderer* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer && renderer->material()) renderer->material()->SetColor("_MainCol", colour);
    };
    tint("Uniform", homeSide ? kHomeUniform : kAwayUniform);
    const int costumes = static_cast<int>(std::size(kCostumeTrim));
    tint("Trim", kCostumeTrim[((costumeNo % costumes) + costumes) % costumes]);
}
