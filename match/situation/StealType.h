/*
 * Indexes the three possible steals from 0 and names them.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The index of a steal.
enum class StealType {
    // Each index is one less than the number of the base left: stealing third starts from second
    // and is 1.
    Base1ToBase2 = 0,
    Base2ToBase3 = 1,
    Base3ToBaseH = 2,
    Max = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::StealType> {
    using T = Zelt::Mechanism::StealType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Base1ToBase2, "Base1ToBase2"},
        {T::Base2ToBase3, "Base2ToBase3"},
        {T::Base3ToBaseH, "Base3ToBaseH"},
        {T::Max, "Max"},
    };
};
