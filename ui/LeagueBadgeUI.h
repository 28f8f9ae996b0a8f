#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"

struct LeagueData;
namespace engine {
class FieldVisitor;
}
namespace Zelt::UI {
class UITexture;
}

namespace Unit {

// The badge of the league that holds a number of points: its icon and, when asked, its
// background, both textures of "Texture/League".
class LeagueBadgeUI : public UIBase, public engine::Authored {
  public:
    struct BadgeUI {
        enum class BadgeType { Large = 0, Small = 1, None = 2 };
        static constexpr std::array<std::string_view, 3> BadgeTypeNames{"Large", "Small", "None"};

        BadgeType badgeType = BadgeType::Large;
        bool backImage = false;
        engine::Handle<Zelt::UI::UITexture> texture_Back, texture_Icon;

        void Apply(const LeagueData* data) {
            SetBadge(data);
            SetBack(data);
        }
        // The large or small icon; kept when the texture is not found.
        void SetBadge(const LeagueData* data);
        // Hidden without backImage, else the large or small background.
        void SetBack(const LeagueData* data);
        // The icon element exists and has a texture.
        bool isValidTexture() const;
        void Fields(engine::FieldVisitor& v);
    };

    // Points in no league's range change neither texture.
    void Apply(int point);

    BadgeUI uiBadge;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit
