#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// The integer parameters an animation act sets, by name in name order. Its maker gives at most
// two, and fielders make hundreds of these acts a match, so they are kept inline.
class AnimationActParameters {
  public:
    using Entry = std::pair<std::string, int>;
    static constexpr size_t kMost = 2;

    AnimationActParameters() = default;
    AnimationActParameters(std::initializer_list<Entry> entries);

    // The value of that name, added as 0 when it is not there yet.
    int& operator[](std::string name);
    // Throws std::out_of_range for a name not there.
    int at(std::string_view name) const;
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + count_; }

  private:
    std::array<Entry, kMost> entries_;
    size_t count_ = 0;
};

// Sets integer animation parameters, then fires a trigger, once the clock passes StartTime.
class DActAnimation : public DAct {
  public:
    DActAnimation() : DAct(D_ACT_TYPE::Animation) {}

    // True on the frame the act fires (t strictly after StartTime, once).
    bool Update(float fTime, bool LogTrigger);

    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegate SetParameter;
    float StartTime = 0;
    std::string Trigger;
    AnimationActParameters Parameter;  // set before the trigger
};

}  // namespace Zelt::Mechanism
