/*
 * Maps points to a league row and puts the textures that row names on an icon and a background
 * element. Apply fetches the row once through LeagueTBL and hands it to both setters, which do
 * nothing for a null row, so the badge then keeps its previous look. The choice of files rests on
 * badgeType and backImage, which Fields exposes.
 */
#include "ui/LeagueBadgeUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Texture.h"
#include "foundation/AssetLoader.h"
#include "tables/LeagueTBL.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"

namespace Unit {

namespace {

void SetLeagueTexture(Zelt::UI::UITexture* target, const std::string& file) {
    if (!target) return;
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/League", file))
        target->SetTexture(std::move(texture));
}

}  // namespace

void LeagueBadgeUI::BadgeUI::SetBadge(const LeagueData* data) {
    if (!data) return;
    // Large alone picks the large file; Small and None both end at the small one.
    SetLeagueTexture(texture_Icon.get(),
                     badgeType == BadgeType::Large ? data->leagueIconLargeFile : data->leagueIconSmallFile);
}

void LeagueBadgeUI::BadgeUI::SetBack(const LeagueData* data) {
    if (!data) return;
    // Without a background no file is loaded; with one, the element's active state is left as it
    // was.
    if (!backImage) {
        UIUtil::SetActive(texture_Back.get(), false);
        return;
    }
    SetLeagueTexture(texture_Back.get(),
                     badgeType == BadgeType::Large ? data->leagueBGLargeFile : data->leagueBGSmallFile);
}

bool LeagueBadgeUI::BadgeUI::isValidTexture() const {
    return texture_Icon && texture_Icon->texture() != nullptr;
}

void LeagueBadgeUI::BadgeUI::Fields(engine::FieldVisitor& v) {
    v.Enum("badgeType", badgeType, BadgeTypeNames);
    v.Field("backImage", backImage);
    v.Ref("texture_Back", texture_Back);
    v.Ref("texture_Icon", texture_Icon);
}

void LeagueBadgeUI::Apply(int point) { uiBadge.Apply(LeagueTBL::GetData(point)); }

void LeagueBadgeUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiBadge", [this](engine::FieldVisitor& f) { uiBadge.Fields(f); });
}

}  // namespace Unit
