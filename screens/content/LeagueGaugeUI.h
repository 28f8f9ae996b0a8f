#pragma once
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class LeagueGaugeItem;
namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

// A gauge of equal cells across a fixed length: the first `act` cells done, the cells up to
// `ing` under way, the rest empty. A gauge of no cells shows none.
class LeagueGaugeUI : public UIBase, public engine::Authored {
  public:
    // The cell width: the length over the cell count, 0 without cells.
    int itemWidth() const { return totalCount > 0 ? totalLength / totalCount : 0; }
    void Remove();
    void Apply(int tot, int act, int ing, int width, int heigth);

    int totalCount = 0, activeCount = 0, ingCount = 0, totalLength = 0, itemHeight = 0;
    engine::Handle<engine::GameObject> goRoot;
    engine::Handle<engine::GridLayoutGroup> grid;
    std::vector<engine::Handle<LeagueGaugeItem>> goItems;

    void Fields(engine::FieldVisitor& v) override;
};
