#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/Vector3.h"
#include "match/sim/actors/ActorAttributeType.h"
#include "tables/PlayerPitchStat.h"

namespace Match {
class Player;
}
namespace Zelt::Mechanism {
class ActorAttribute;
}
enum class KindType;
enum class PlayerDetailStat;
enum class PlayerStat;
enum class StaminaType;

// Turns a match player's card into the values the match reads: ratings, composite ratings and
// the player's repertoire with the card's current pitch values.
class PlayerAttribute {
  public:
    // Binds the player and takes a copy of its card's repertoire of the current level (none
    // without a card or level row).
    void Init(Match::Player* owner);
    // The same, also pointing the refresh at the actor's attribute block.
    void Init(Match::Player* owner, Zelt::Mechanism::ActorAttribute* attrib);
    // Sets every repertoire entry's four values from the card (bonus layers included), and the
    // actor attributes of every group. The attributes are passed over when the stat ratios, the
    // attribute block and the constant tables they come from are as a refresh found and left them.
    void RefreshAttributes();
    // The actor attributes of each group from the card's stat ratios; nothing without an attribute
    // block. The pitcher step sets the repertoire only.
    void RefreshAttributes_Batter();
    void RefreshAttributes_Runner();
    void RefreshAttributes_Pitcher();
    void RefreshAttributes_Defender();
    void RefreshDefenseSpeed();
    void RefreshDefenseThrow();

    // The card's detail stat.
    float GetStat(PlayerDetailStat type) const;
    // A composite rating (contact is the mean of fast ball and breaking ball, and so on); the
    // lower stat limit for any other value.
    float GetStat(PlayerStat type) const;
    float GetStaminaValue(StaminaType type) const;

    // The valid entry of that pitch, or null ("Not Exist Pitch : <id>" for one not in the
    // repertoire).
    const PlayerPitchStat* GetPitch(int pitchTID) const;
    // The pitch definition's kind; None for a pitch not in the repertoire.
    KindType GetPitchKindType(int pitchTID) const;
    // One value of the pitch; the lower stat limit for an invalid pitch or type.
    float GetPitchStat(int pitchTID, PitchStatType type) const;
    // The first valid entry's id; 0 without one.
    int GetFirstPitchTID() const;
    // A uniformly drawn entry's id; 0 for an empty repertoire.
    int GetRandomPitchTID() const;
    // A point drawn uniformly in the middle ninth of the strike zone.
    static engine::Vector2 GetRandomPitchPos(bool penalty);

    // Ascending orders of two entries by one value.
    static bool SortByControl(const PlayerPitchStat& a, const PlayerPitchStat& b);
    static bool SortByBallPower(const PlayerPitchStat& a, const PlayerPitchStat& b);
    static bool SortByVelocity(const PlayerPitchStat& a, const PlayerPitchStat& b);
    static bool SortByMovement(const PlayerPitchStat& a, const PlayerPitchStat& b);

    // The current repertoire, in the level row's order.
    std::span<const PlayerPitchStat> PitchStat() const { return pitchValue; }

    Match::Player* player = nullptr;
    Zelt::Mechanism::ActorAttribute* actorAttrib = nullptr;

  private:
    // What the attribute groups are worked out from, as they are given to the block: the ratios of
    // batting eye, speed and steal sense, the two position stats and the block chance (a card's
    // only), then the ratios of stability, decision, throw speed and throw balance.
    struct AttributeInputs {
        std::array<float, 10> values{};
        bool card = false;
    };
    static constexpr size_t kAttributeTableValues = 28 + 46 + 23 + 33;
    // A refresh that left the block as it found it, with what it read.
    struct KeptRefresh {
        bool valid = false;
        AttributeInputs inputs;
        std::array<float, static_cast<int>(Zelt::Mechanism::ActorAttributeType::Max)> values{};
        // The rows of the four constant tables, one after the other.
        std::array<float, kAttributeTableValues> tables{};
    };
    AttributeInputs ReadAttributeInputs() const;
    void ApplyBatter(const AttributeInputs& in);
    void ApplyRunner(const AttributeInputs& in);
    void ApplyDefender(const AttributeInputs& in);
    void ApplyDefenseSpeed(float stability, float decision);
    void ApplyDefenseThrow(float speed, float balance);
    bool KeptRefreshHolds(const AttributeInputs& in) const;
    void KeepRefresh(const AttributeInputs& in, bool unchanged);

    // The detail stat as a ratio between the lowest and the highest stat.
    float Ratio(PlayerDetailStat type) const;
    float Mean(PlayerDetailStat a, PlayerDetailStat b) const { return (GetStat(a) + GetStat(b)) / 2.0f; }
    PlayerPitchStat* Find(int pitchTID);

    std::vector<PlayerPitchStat> pitchValue;
    KeptRefresh kept_;
};
