#pragma once
#include <cstdint>
#include <functional>

#include "engine/Authored.h"
#include "model/RankerData.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace Unit {
class EmblemBaseUI;
}
namespace Zelt::UI {
class UITexture;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One row of the ranking: a league's heading, or a player with rank, level, nation, name, points
// and emblem; the top three ranks have their own decoration and the own account's row is marked.
class LeagueRankItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const RankerData& data);
    void SetRank(int rank);
    void OnClickInfo() {
        if (onClickInfo) onClickInfo(rankData.userKey, static_cast<std::uint8_t>(rankData.division));
    }

    std::function<void(int userKey, std::uint8_t division)> onClickInfo;
    RankerData rankData;

    engine::Handle<engine::GameObject> leagueGroupUI, rankGroupUI, goMine;
    engine::Handle<engine::Text> label_LeagueName, label_Rank, label_Lv, label_Name, label_Point;
    engine::Handle<AtlasImage> img_Back, img_Rank, img_Emblem, img_Nation;
    engine::Handle<Unit::EmblemBaseUI> unit_EmblemBase;
    engine::Handle<Zelt::UI::UITexture> texture_LeagueEmblem;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
