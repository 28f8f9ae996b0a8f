/*
 * Records which mode options are on and what each is worth. An option's bit is set first, and the
 * values that go with it then follow from that bit or straight from the arguments. The header's
 * queries read the bits, so a value written directly to a field does not switch its option on.
 */
#include "match/situation/GameModeOptionInfo.h"

#include "engine/Random.h"

void GameModeOptionInfo::Reset() {
    // The timer listener stays registered, and it is not called here although both timers drop to
    // 0.
    bitFlag.Clear();
    ruleBallCount = BallCountRule::Normal;
    batterCount = batterMaxCount = currTimer = maxTimer = 0;
}

void GameModeOptionInfo::Set(ModeOptionType type, int flagValue, int subValue) {
    const int bit = static_cast<int>(type);
    if (flagValue > 0)
        bitFlag.Active(bit);
    else
        bitFlag.Remove(bit);
    // Read back after the update, so a flagValue of 0 or less takes the off branch below.
    const bool on = bitFlag[bit];
    switch (type) {
        case ModeOptionType::FullCount:
            ruleBallCount = on ? BallCountRule::FullCount : BallCountRule::Normal;
            break;
        case ModeOptionType::BatterLimit:
            batterMaxCount = on ? flagValue : 0;
            // With flagValue 5 and subValue 2 the count starts at 3 against a maximum of 5.
            batterCount = on ? flagValue - subValue : 0;
            break;
        case ModeOptionType::TimeLimit:
            // Written straight to the field, so onRefreshTimer does not run; SetCurrTime is the
            // call that notifies.
            currTimer = subValue;
            maxTimer = flagValue;
            break;
        case ModeOptionType::BatterBuff:
            batterBuff = flagValue;
            break;
        case ModeOptionType::ExtraMode:
            break;
    }
}

void GameModeOptionInfo::SetCurrTime(int seconds) {
    currTimer = seconds;
    // The listener takes no argument, so the new time must be stored before it runs.
    if (onRefreshTimer) onRefreshTimer();
}

void GameModeOptionInfo::TestSetting() {
    Reset();
    Set(ModeOptionType::FullCount, engine::Random::Range(0, 2), 0);
    Set(ModeOptionType::ExtraMode, engine::Random::Range(0, 2), 0);
    const int limit = engine::Random::Range(0, 9);
    Set(ModeOptionType::BatterLimit, limit, engine::Random::Range(0, 9));
    const int maximum = engine::Random::Range(40, 100);
    Set(ModeOptionType::TimeLimit, maximum, engine::Random::Range(0, 20));
    Set(ModeOptionType::BatterBuff, engine::Random::Range(0, 2), 0);
}
