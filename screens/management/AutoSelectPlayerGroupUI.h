#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AutoSelectItemUI;
class LineupSetInfo;
class PlayerBase;
namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// The wizard's pick page: nine batter picks, then two pitcher picks, each from the three best
// owned players not yet picked by the stats of the auto-lineup table's row (page, step). Each
// pick writes its slot and position on the card; after the eleventh the fielding positions are
// assigned and the lineup goes to the server.
class AutoSelectPlayerGroupUI : public UIBase, public engine::Authored {
  public:
    enum class Page { Batter = 1, Pitcher = 2, Max = 3 };
    static constexpr int lastStep = 9;
    static constexpr int kPicks = 11;
    static constexpr int descBatter = 901154;

    // Starts over at step 1 of the batter page with no picks.
    void Apply(LineupSetInfo* setInfo);
    void Refresh();
    // The candidates of the current step, best first, at most three.
    std::vector<std::shared_ptr<PlayerBase>> GetSelectPlayer() const;
    void OnSelectCard(const std::shared_ptr<PlayerBase>& pb);
    void OnNext() {
        if (onNext) onNext();
    }

    LineupSetInfo* info = nullptr;
    std::vector<std::shared_ptr<PlayerBase>> lstSelect;
    int step = 1;
    Page page = Page::Batter;
    std::function<void()> onNext;
    std::function<void()> onCheckPosition;

    engine::Handle<engine::Text> label_Title, label_Text;
    engine::Handle<engine::TweenAnimation> tween_Text;
    std::vector<engine::Handle<AutoSelectItemUI>> items;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
