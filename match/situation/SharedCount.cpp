/*
 * Sends each read and write of a count to the current simulation's record, looked up afresh each
 * time, or to the local value without one.
 */
#include "match/situation/SharedCount.h"

#include "match/situation/InfoContainer.h"

namespace Match {

SharedCount::operator int() const {
    const Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::InfoContainer::Current();
    return info ? info->*field_ : own_;
}

SharedCount& SharedCount::operator=(int value) {
    if (Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::InfoContainer::Current())
        info->*field_ = value;
    else
        own_ = value;
    return *this;
}

}  // namespace Match
