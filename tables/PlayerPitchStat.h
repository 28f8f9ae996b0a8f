#pragma once
#include <array>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

struct PlayerDefinePitch;
enum class KindType;

// The four values of one pitch, by index.
enum class PitchStatType { Control = 0, BallPower = 1, Velocity = 2, Movement = 3, Max = 4 };

template <>
struct EnumNames<PitchStatType> {
    static constexpr std::pair<PitchStatType, std::string_view> entries[] = {
        {PitchStatType::Control, "Control"},   {PitchStatType::BallPower, "BallPower"},
        {PitchStatType::Velocity, "Velocity"}, {PitchStatType::Movement, "Movement"},
        {PitchStatType::Max, "Max"},
    };
};

// One pitch of a repertoire: the pitch definition id and its four values.
struct PlayerPitchStat {
    int pitchTID = 0;
    std::array<int, static_cast<int>(PitchStatType::Max)> stats{};

    PlayerPitchStat() = default;
    explicit PlayerPitchStat(int tid) : pitchTID(tid) {}

    int control() const { return stats[0]; }
    int ballPower() const { return stats[1]; }
    int velocity() const { return stats[2]; }
    int movement() const { return stats[3]; }
    int& operator[](PitchStatType type) { return stats[static_cast<int>(type)]; }
    int operator[](PitchStatType type) const { return stats[static_cast<int>(type)]; }
    bool isValid() const { return pitchTID > 0; }

    // The pitch definition, looked up on each call (a cached row would outlive a table reload);
    // null without one.
    const PlayerDefinePitch* pitchData() const;
    // The definition's kind; KindType::None without a definition.
    KindType kindType() const;

    // 0 for an invalid pitch; else (control + ballPower + velocity) / 3 truncated, or the sum
    // itself when it is 0 or less. Movement takes no part.
    int average() const;
    void Reset() { stats = {}; }
    PlayerPitchStat Clone() const { return *this; }
};
