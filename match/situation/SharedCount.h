#pragma once

namespace Zelt::Mechanism {
class InfoContainer;
}

namespace Match {

// One count of the play (outs, strikes or balls) as a view of the simulation's situation record,
// so that the match and the simulation read one value and can never disagree. It keeps a value of
// its own only while no simulation exists.
class SharedCount {
  public:
    using Field = int Zelt::Mechanism::InfoContainer::*;

    explicit SharedCount(Field field) : field_(field) {}
    // A copy views the same record.
    SharedCount(const SharedCount&) = default;
    SharedCount& operator=(const SharedCount& other) { return *this = static_cast<int>(other); }

    operator int() const;
    SharedCount& operator=(int value);

  private:
    Field field_;
    int own_ = 0;
};

}  // namespace Match
