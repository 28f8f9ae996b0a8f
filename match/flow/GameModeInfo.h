#pragma once
#include <any>
#include <span>
#include <string>

#include "match/flow/GameData.h"

// The base of a content mode's description of a match, with a value for each side.
class GameModeInfo {
  public:
    virtual ~GameModeInfo() = default;

    virtual void Apply(std::span<const std::any>) {}
    virtual GameMode GetGameMode() const { return GameMode::Editor; }
    virtual std::string GetModeString() const { return {}; }
    virtual std::string GetValueString(bool) const { return {}; }

    std::string modeString() const { return GetModeString(); }
    std::string awayString() const { return GetValueString(true); }
    std::string homeString() const { return GetValueString(false); }

    int awayValue = 0;
    int homeValue = 0;
};
