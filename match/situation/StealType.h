#pragma once
#include "foundation/EnumName.h"

namespace Zelt::Mechanism {

// The index of a steal.
enum class StealType {
    Base1ToBase2 = 0,
    Base2ToBase3 = 1,
    Base3ToBaseH = 2,
    Max = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::StealType> {
    using T = Zelt::Mechanism::StealType;
    static constexpr EnumName<T> entries[] = {
        {T::Base1ToBase2, "Base1ToBase2"},
        {T::Base2ToBase3, "Base2ToBase3"},
        {T::Base3ToBaseH, "Base3ToBaseH"},
        {T::Max, "Max"},
    };
};
