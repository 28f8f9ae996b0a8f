/*
 * Counts hits by direction and pitches by zone, and turns the counts into ratios on request. The
 * counters sit behind shared pointers: Clone makes separate ones, CopyTo makes two patterns use
 * the same ones. Zone access by side goes through GetHotColdData, which appends a missing entry,
 * so even the ratio queries can grow the list.
 */
#include "model/UserPlayPattern.h"

#include <algorithm>

namespace {

constexpr int kZones = static_cast<int>(PitchCourse::Max);

// The zero test on total prevents a division by zero. 5 of 20 gives 0.25.
float Ratio(int count, int total) {
    return count == 0 || total == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(total);
}

}  // namespace

float UserPlayPattern::DirectionHitBall::Share(int index) const {
    const int sum = direction[0] + direction[1] + direction[2];
    return Ratio(direction[index], sum);
}

float UserPlayPattern::LocationHotCold::operator[](int zone) const {
    if (zone < 0 || zone >= kZones) return 0.0f;
    return Ratio(count[zone], total[zone]);
}

UserPlayPattern::UserPlayPattern()
    : directionHitBall_(std::make_shared<std::array<DirectionHitBall, 2>>()),
      locationHotCold(std::make_shared<std::vector<LocationHotCold>>()) {}

// The constructor has already given copy its own arrays, so assigning through the pointers copies
// the contents and leaves nothing shared.
UserPlayPattern UserPlayPattern::Clone() const {
    UserPlayPattern copy;
    *copy.directionHitBall_ = *directionHitBall_;
    *copy.locationHotCold = *locationHotCold;
    return copy;
}

void UserPlayPattern::CopyTo(UserPlayPattern& target) const {
    target.directionHitBall_ = directionHitBall_;
    target.locationHotCold = locationHotCold;
}

// Clears the pointed-to data and keeps the pointers, so a pattern linked by CopyTo is emptied as
// well.
void UserPlayPattern::Reset() {
    for (DirectionHitBall& d : *directionHitBall_) d.Reset();
    locationHotCold->clear();
}

// The reference points into a vector: a later call that appends an entry, or a Reset, can leave it
// dangling.
UserPlayPattern::LocationHotCold& UserPlayPattern::GetHotColdData(bool isPitcher, bool isLeft) {
    auto found = std::find_if(
        locationHotCold->rbegin(), locationHotCold->rend(),
        [&](const LocationHotCold& e) { return e.isPitcher == isPitcher && e.isLeft == isLeft; });
    if (found != locationHotCold->rend()) return *found;
    LocationHotCold entry;
    entry.isPitcher = isPitcher;
    entry.isLeft = isLeft;
    return locationHotCold->emplace_back(entry);
}

void UserPlayPattern::SetHotColdCount(bool isPitcher, bool isLeft, const std::vector<int>& totals,
                                      const std::vector<int>& counts) {
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    // The shortest of the two inputs and the zone count sets the limit; zones beyond it keep their
    // earlier values.
    const std::size_t n = std::min({counts.size(), totals.size(), std::size_t{kZones}});
    for (std::size_t i = 0; i < n; ++i) {
        entry.total[i] = totals[i];
        entry.count[i] = counts[i];
    }
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, const std::vector<int>& counts) {
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    const std::size_t n = std::min(counts.size(), std::size_t{kZones});
    for (std::size_t i = 0; i < n; ++i) entry.count[i] += counts[i];
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, PitchCourse course, int amount,
                                      bool isOut) {
    const int zone = static_cast<int>(course);
    // Checked before the lookup, so PitchCourse::Max neither writes past the arrays nor adds an
    // entry.
    if (zone < 0 || zone >= kZones) return;
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    entry.total[zone] += amount;
    if (!isOut) entry.count[zone] += amount;
}

bool UserPlayPattern::GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratios) {
    const LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    ratios.assign(kZones, 0.0f);
    for (int zone = 0; zone < kZones; ++zone) ratios[zone] = entry[zone];
    return true;
}

bool UserPlayPattern::GetHotColdRatio(bool isPitcher, std::vector<float>& ratios) {
    // These two calls create both entries first. Otherwise fetching the right side could
    // reallocate the vector and leave the left reference dangling.
    GetHotColdData(isPitcher, true);
    GetHotColdData(isPitcher, false);
    const LocationHotCold& left = GetHotColdData(isPitcher, true);
    const LocationHotCold& right = GetHotColdData(isPitcher, false);
    ratios.assign(kZones, 0.0f);
    // Pools the counts before dividing, so the busier side weighs more: 1 of 2 and 1 of 8 give 2
    // of 10, 0.2, not the mean of 0.5 and 0.125.
    for (int zone = 0; zone < kZones; ++zone)
        ratios[zone] = Ratio(left.count[zone] + right.count[zone], left.total[zone] + right.total[zone]);
    return true;
}
