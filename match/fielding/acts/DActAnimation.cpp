/*
 * Keeps up to two named integers sorted in a fixed array, and plays them into an animator. Once
 * the clock is past StartTime, Update sends the parameters, then the trigger, and marks the act
 * started so later calls return false.
 */
#include "match/fielding/acts/DActAnimation.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace Zelt::Mechanism {

AnimationActParameters::AnimationActParameters(std::initializer_list<Entry> entries) {
    // A name given twice keeps its last value.
    for (const auto& [name, value] : entries) (*this)[name] = value;
}

int& AnimationActParameters::operator[](std::string name) {
    Entry* const last = entries_.data() + count_;
    Entry* at = std::lower_bound(entries_.data(), last, name,
                                 [](const Entry& e, const std::string& n) { return e.first < n; });
    if (at != last && at->first == name) return at->second;
    assert(count_ < kMost && "an animation act sets at most two parameters");
    if (count_ == kMost) return (at == last ? at - 1 : at)->second;
    // Adding "a" to an array holding "b" shifts "b" to slot 1 and writes "a" in slot 0, so a
    // reference taken earlier may then show another entry.
    std::move_backward(at, last, last + 1);
    *at = {std::move(name), 0};
    ++count_;
    return at->second;
}

int AnimationActParameters::at(std::string_view name) const {
    for (const Entry& e : *this)
        if (e.first == name) return e.second;
    throw std::out_of_range("no animation act parameter of that name");
}

bool DActAnimation::Update(float fTime, bool /*LogTrigger*/) {
    if (Start() || fTime <= StartTime) return false;
    if (SetParameter)
        for (const auto& [name, value] : Parameter) SetParameter(name, value);
    if (SetTrigger) SetTrigger(Trigger);
    SetStart(true);
    return true;
}

}  // namespace Zelt::Mechanism
