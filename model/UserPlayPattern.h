#pragma once
#include <array>
#include <memory>
#include <vector>

// The strike-zone courses a pitch can take, as the hot and cold zones count them.
enum class PitchCourse { LeftUp = 0, Up, RightUp, Left, Center, Right, LeftDown, Down, RightDown, Max };

// How a user plays: where balls were hit (left, centre, right) and, per zone, how many events
// there were and how many did not end in an out, apart for pitching and batting and for each
// side. A match carries one; nothing fills it yet.
class UserPlayPattern {
  public:
    struct DirectionHitBall {
        std::array<int, 3> direction{};  // left, centre, right

        // The direction's share of the three counts; 0 while it has none.
        float Left() const { return Share(0); }
        float Center() const { return Share(1); }
        float Right() const { return Share(2); }
        void Reset() { direction.fill(0); }

      private:
        float Share(int index) const;
    };

    struct LocationHotCold {
        bool isPitcher = false;
        bool isLeft = false;
        std::array<int, 9> total{};  // every event in the zone
        std::array<int, 9> count{};  // the ones that were not an out

        // count / total of the zone; 0 when either is 0 or the zone is none.
        float operator[](int zone) const;
        LocationHotCold Clone() const { return *this; }
    };

    UserPlayPattern();

    // A deep copy.
    UserPlayPattern Clone() const;
    // The target shares this pattern's counters from now on: a count added through either shows
    // in both.
    void CopyTo(UserPlayPattern& target) const;
    void Reset();

    const std::vector<LocationHotCold>& GetHotColdData() const { return *locationHotCold; }
    // The entry with these flags (the last when several match), appended empty when missing.
    LocationHotCold& GetHotColdData(bool isPitcher, bool isLeft);
    // totals[i] and counts[i] for every i below both 9 and the length of counts; totals must be
    // at least as long as counts.
    void SetHotColdCount(bool isPitcher, bool isLeft, const std::vector<int>& totals,
                         const std::vector<int>& counts);
    void AddHotColdCount(bool isPitcher, bool isLeft, const std::vector<int>& counts);
    // Adds to the course's total and, when it was not an out, to its count; no course, no change.
    void AddHotColdCount(bool isPitcher, bool isLeft, PitchCourse course, int amount, bool isOut);
    // Nine ratios of the side's zones (the array made when empty); always true.
    bool GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratios);
    // The same for both sides together.
    bool GetHotColdRatio(bool isPitcher, std::vector<float>& ratios);

    std::array<DirectionHitBall, 2>& directionHitBall() { return *directionHitBall_; }

  private:
    std::shared_ptr<std::array<DirectionHitBall, 2>> directionHitBall_;
    std::shared_ptr<std::vector<LocationHotCold>> locationHotCold;
};
