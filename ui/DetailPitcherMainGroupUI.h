#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
class PlayerDetailStatusItemUI;
namespace engine {
class GameObject;
}

// A pitcher's pitches in the detail stats, fastballs and breaking balls apart: below the top
// level the next level's pitches are listed, the ones the card has with their next values as a
// second layer (when it can level up by tokens) and the ones the next level adds marked new.
class DetailPitcherMainGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // Nothing more than emptying the rows for no card; w is the tooltips' world flag.
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);
    // The first listed row of the card's own pitches showing that pitch, or null.
    PlayerDetailStatusItemUI* FindItem(int pitchID) const;

    engine::Handle<engine::GameObject> fastRoot, breakRoot;
    engine::Handle<GameObjectPool> goPool_Fast, goPool_Break;
    std::map<int, PlayerPitchStat> DicData;
    std::vector<engine::Handle<PlayerDetailStatusItemUI>> lstItem;
    std::shared_ptr<PlayerBase> playerBase;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void ClearPool();
    void GetLevelupData(bool w);
};
