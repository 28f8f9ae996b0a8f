#pragma once
#include <functional>
#include <string_view>

class UIBase;
class UIManager;

// Panels of other areas of the match HUD that a host panel holds without naming their classes
// (the pitching panel, the minimap, the ball picker, the skill cut-in, the player head tags): the
// area registers a maker for the host's slot and the host loads whatever it makes.
class MatchPanelMakers {
  public:
    using Maker = std::function<UIBase*(UIManager& host, int slot)>;

    // A maker given again for the same host and slot replaces the earlier one.
    static void Register(std::string_view host, int slot, Maker maker);
    // The panel the host's slot maker loads into that slot; null without a maker.
    static UIBase* Make(std::string_view host, int slot, UIManager& hostPanel);
};
