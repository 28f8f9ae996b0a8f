#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "tables/EmblemType.h"
#include "ui/UIBase.h"

class EmblemBase;
struct EmblemData;
namespace engine {
class FieldVisitor;
}
namespace Zelt::UI {
class UILabel;
class UITexture;
}  // namespace Zelt::UI

namespace Unit {

enum class EmblemSize { Small = 0, Large = 1, Wide = 2 };

// One layer of an emblem: the texture of its part at one size.
struct EmblemUI {
    static constexpr std::array<std::string_view, 4> EmblemTypeNames{"None", "Back", "Center", "Deco"};
    static constexpr std::array<std::string_view, 3> EmblemSizeNames{"Small", "Large", "Wide"};

    EmblemType emblemType = EmblemType::None;
    EmblemSize emblemSize = EmblemSize::Small;
    engine::Handle<Zelt::UI::UITexture> texture_emblem;
    engine::Handle<Zelt::UI::UILabel> label;

    // The part's file of this size, from the emblem textures, at the element's own size.
    void SetEmblem(const EmblemData* data);
    void Apply(const EmblemData* data, bool) { SetEmblem(data); }
    void SetActive(bool active);
    EmblemType type() const { return emblemType; }
    void Fields(engine::FieldVisitor& v);
};

// An account's emblem, one texture per layer. The template lists the layers as
// "uiEmblems": [{"emblemType": ..., "emblemSize": ..., "texture_emblem": path}, ...].
class EmblemBaseUI : public UIBase, public engine::Authored {
  public:
    // Each layer shows its part, or is hidden when the emblem has none.
    void Apply(const EmblemBase* emblem);
    void SetActiveAll(bool bActive);

    std::vector<EmblemUI> uiEmblems;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit
