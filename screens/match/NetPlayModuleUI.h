#pragma once
#include "match/situation/PlayModuleType.h"
#include "screens/match/SinglePlayModuleUI.h"

// The module UI of a match against another player: the same panels as a match played alone (the
// batting, pitching and fielding controls, the minimap, the feedback and the action-play panels);
// what they decide goes to the match server through the match protocol.
class NetPlayModuleUI : public SinglePlayModuleUI {
  public:
    using SinglePlayModuleUI::SinglePlayModuleUI;

    PlayModuleType GetModuleType() const override { return PlayModuleType::NetPlay; }
};
