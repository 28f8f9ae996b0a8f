/*
 * Fills one ranking row from a RankerData. Apply keeps a copy of the data and then shows either
 * the heading group or the player group, so one row object can change kind from call to call. The
 * player path hands the rank to SetRank, which picks the sprites and the colour of the rank text.
 * A click reads the kept copy, so it reports the player last applied.
 */
#include "screens/content/LeagueRankItemUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/CountryTBL.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/EmblemBaseUI.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"

void LeagueRankItemUI::Awake() {
    RegisterMethod("OnClickInfo", [this] { OnClickInfo(); });
}

void LeagueRankItemUI::Apply(const RankerData& data) {
    rankData = data;
    const bool heading = data.uiType == RankerData::UIType::League;
    UIUtil::SetActive(leagueGroupUI.get(), heading);
    UIUtil::SetActive(rankGroupUI.get(), !heading);
    if (heading) {
        // Without league data the heading group is already showing, but its name and emblem are
        // left untouched.
        if (!data.leagueData) return;
        UIUtil::SetText(label_LeagueName.get(), data.leagueData->nameString);
        // The id is padded to three digits, so league 7 loads L_GRADE_P_TITLE_007. When no texture
        // loads, the emblem keeps the one it has.
        if (Zelt::UI::UITexture* emblem = texture_LeagueEmblem.get())
            if (auto texture = AssetLoader::LoadAsset<engine::Texture>(
                    "Texture/League", fmt::format("L_GRADE_P_TITLE_{0:03}", data.leagueData->leagueID)))
                emblem->SetTexture(std::move(texture));
        return;
    }
    if (Unit::EmblemBaseUI* emblem = unit_EmblemBase.get()) emblem->Apply(&data.emblem);
    SetRank(data.leagueRank);
    // A player row must carry accountInfo, which is read here without a check. The account is
    // copied because data is const and stays as it was given.
    User::Account account = data.accountInfo->account;
    UIUtil::SetText(label_Lv.get(), Manage::Utility::GetNumberString(account.GetLevel()));
    if (const CountryData* country = CountryTBL::GetData(account.nation))
        AtlasImage::SetSprite(img_Nation.get(),
                              Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Nation), country->icon,
                              false);
    UIUtil::SetText(label_Name.get(), account.name);
    UIUtil::SetText(label_Point.get(), std::to_string(data.leaguePoint));
    UIUtil::SetText(label_Rank.get(), std::to_string(data.leagueRank));
    // Set on every call, to true or false, since the same row object may have shown the own
    // account before.
    UIUtil::SetActive(goMine.get(), data.userKey == UserInfo::Inst().accountID());
}

void LeagueRankItemUI::SetRank(int rank) {
    // Ranks 1 to 3 take numbered sprites from the League atlas; any other value, 0 and below
    // included, takes the plain ones from NewCommon. One flag picks both atlas and names, so the
    // two must be changed together. Rank 2 gives L_2_BG_003 for the back, while rank 4 gives
    // UI_C_BG_001.
    const bool top = rank >= 1 && rank <= 3;
    const auto atlas = Manage::Utility::GetSpriteAtlas(top ? Manage::SpriteAtlasType::League
                                                           : Manage::SpriteAtlasType::NewCommon);
    AtlasImage::SetSprite(img_Back.get(), atlas, top ? fmt::format("L_{0}_BG_003", rank) : "UI_C_BG_001",
                          false);
    AtlasImage::SetSprite(img_Rank.get(), atlas, top ? fmt::format("L_{0}_BG_001", rank) : "UI_C_TITLE_001",
                          false);
    AtlasImage::SetSprite(img_Emblem.get(), atlas, top ? fmt::format("L_{0}_BG_002", rank) : "UI_C_BG_002",
                          false);
    const int color = rank == 1 ? 201 : rank == 2 ? 1 : rank == 3 ? 202 : 2;
    if (engine::Text* label = label_Rank.get()) label->SetColor(ContentsColorTBL::GetColor(color));
}

void LeagueRankItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("leagueGroupUI", leagueGroupUI);
    v.Ref("rankGroupUI", rankGroupUI);
    v.Ref("goMine", goMine);
    v.Ref("label_LeagueName", label_LeagueName);
    v.Ref("label_Rank", label_Rank);
    v.Ref("label_Lv", label_Lv);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Point", label_Point);
    v.Ref("img_Back", img_Back);
    v.Ref("img_Rank", img_Rank);
    v.Ref("img_Emblem", img_Emblem);
    v.Ref("img_Nation", img_Nation);
    v.Ref("unit_EmblemBase", unit_EmblemBase);
    v.Ref("texture_LeagueEmblem", texture_LeagueEmblem);
}
