#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "screens/management/LineupChangeInfo.h"
#include "ui/UIBase.h"

class GameObjectPool;
class LineupItemUI;
class LineupPositionCardItemUI;
class LineupSetInfo;
class PlayerBase;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The lineup side: two pitcher rows and nine batter rows, made once and reused for every lineup,
// and the two sections' position summaries that count their players by grade.
class LineupGroupUI : public UIBase, public engine::Authored {
  public:
    // One section's summary: a small card per slot in position order, and the count of each grade.
    struct PositionGroup {
        std::vector<engine::Handle<LineupPositionCardItemUI>> players;  // one per slot
        std::vector<engine::Handle<engine::Text>> label_Grades;         // one per grade from 1 up
        std::vector<engine::Handle<engine::GameObject>> img_color;
        std::vector<std::shared_ptr<PlayerBase>> lstBase;

        void Apply(std::vector<std::shared_ptr<PlayerBase>> players);
        int GetGradeCount(int grade) const;
    };

    void Init() override;
    void Apply(const LineupSetInfo& setInfo);
    // The first listed player of that kind in that slot, or null.
    std::shared_ptr<PlayerBase> GetSlotPlayer(bool bPitcher, int slotNo) const;

    std::vector<std::shared_ptr<PlayerBase>> lstLineups;
    std::vector<engine::Handle<LineupItemUI>> lstItem;
    PositionGroup batterGroup, PitcherGroup;
    std::function<void(std::shared_ptr<PlayerBase>, SelectType)> onClickItem;
    std::function<void(SelectType)> onClickChange;
    std::function<void()> onClickPlayer, onClickPosition;

    engine::Handle<engine::GameObject> go_BatterRoot, go_PitcherRoot;
    engine::Handle<engine::Text> label_Batter, label_Pitcher;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void CreateItem(int count, bool bPitcher);
    engine::Handle<GameObjectPool> goPool;
};
