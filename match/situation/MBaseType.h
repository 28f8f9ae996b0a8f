/*
 * Numbers the bases and two further defensive points, and pairs each number with its name for
 * lookup by type.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body, so asking for the names of a type that has no specialization fails to
// compile.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Bases and defensive points.
enum class MBaseType { None = 0, Base1 = 1, Base2 = 2, Base3 = 3, BaseH = 4, Relay = 5, CutMan = 6, Max = 7 };

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::MBaseType> {
    using T = Zelt::Mechanism::MBaseType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},   {T::Base1, "Base1"}, {T::Base2, "Base2"},   {T::Base3, "Base3"},
        {T::BaseH, "BaseH"}, {T::Relay, "Relay"}, {T::CutMan, "CutMan"}, {T::Max, "Max"}};
};
