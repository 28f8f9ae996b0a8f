#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "screens/management/LineupChangeInfo.h"
#include "ui/UIBase.h"

class LineupChangeFromLineupUI;
class LineupGroupUI;
class LineupPlayerInfoUI;
class LineupSetInfo;
class PlayerBase;

// The lineup side with its information area: the rows, and either the selected player (outside
// change mode) or the change panel of where the change started.
class LineupRosterInfoGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // Nothing without a state.
    void Apply(const LineupSetInfo* setInfo);
    void Adjust(const LineupSetInfo* setInfo) { Apply(setInfo); }

    std::function<void(std::shared_ptr<PlayerBase>, SelectType)> onClickItem;
    std::function<void(SelectType)> onClickChange;
    std::function<void()> onClickPlayer, onClickPosition, onClickCancel;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickDetail;

    engine::Handle<LineupGroupUI> uiLineupGroup;
    engine::Handle<LineupPlayerInfoUI> uiPlayerInfoGroup;
    engine::Handle<LineupChangeFromLineupUI> uiChangeFromLineup, uiChangeFromCardList;

    void Fields(engine::FieldVisitor& v) override;
};
