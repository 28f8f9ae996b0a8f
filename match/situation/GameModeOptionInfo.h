#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "foundation/Bit32Flag.h"
#include "match/situation/SetInfo.h"

template <typename E>
struct EnumNames;

// The special rules a content mode can switch on for a match.
enum class ModeOptionType { FullCount = 0, ExtraMode = 1, BatterLimit = 2, TimeLimit = 3, BatterBuff = 4 };

template <>
struct EnumNames<ModeOptionType> {
    using T = ModeOptionType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::FullCount, "FullCount"},
                                                                 {T::ExtraMode, "ExtraMode"},
                                                                 {T::BatterLimit, "BatterLimit"},
                                                                 {T::TimeLimit, "TimeLimit"},
                                                                 {T::BatterBuff, "BatterBuff"}};
};

// Which mode options are on for this match and their values: every at-bat at full count, an
// extra mode, a limit on batters, a time limit and a batter buff.
class GameModeOptionInfo {
  public:
    // Every option off, count rule Normal, batter counts and timers 0; the buff keeps its value.
    void Reset();
    // Switches the option on for flagValue > 0, off otherwise, and takes its values: the batter
    // limit allows flagValue batters of which subValue are used (both 0 when off); the time limit
    // runs subValue of flagValue seconds (whether on or not); the buff is flagValue.
    void Set(ModeOptionType type, int flagValue, int subValue);
    void AddBatterCount() { ++batterCount; }
    // Stores the time left and tells onRefreshTimer.
    void SetCurrTime(int seconds);
    // A random configuration for trying the panels out.
    void TestSetting();

    bool operator[](ModeOptionType type) const { return bitFlag[static_cast<int>(type)]; }
    bool operator[](int type) const { return bitFlag[type]; }
    bool isFullCount() const { return (*this)[ModeOptionType::FullCount]; }
    bool isExtraMode() const { return (*this)[ModeOptionType::ExtraMode]; }
    bool isBatterLimit() const { return (*this)[ModeOptionType::BatterLimit]; }
    bool isTimeLimit() const { return (*this)[ModeOptionType::TimeLimit]; }
    bool isBatterBuff() const { return (*this)[ModeOptionType::BatterBuff]; }

    Bit32Flag bitFlag;
    BallCountRule ruleBallCount = BallCountRule::Normal;
    int batterCount = 0;
    int batterMaxCount = 0;
    int batterBuff = 0;
    int currTimer = 0;  // seconds
    int maxTimer = 0;
    std::function<void()> onRefreshTimer;
};
