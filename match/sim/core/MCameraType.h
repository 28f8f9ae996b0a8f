/*
 * Numbers the home-run camera cuts and pairs each with its spelling, for templates that look an
 * enum's names up through EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Home-run camera cuts.
enum class MCameraType {
    HomeRun_Base1 = 0,
    HomeRun_Base2 = 1,
    HomeRun_Base3 = 2,
    HomeRun_Score1 = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::MCameraType> {
    using T = Zelt::Mechanism::MCameraType;
    // The spellings are typed by hand, so a cut added above needs its row here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::HomeRun_Base1, "HomeRun_Base1"},
        {T::HomeRun_Base2, "HomeRun_Base2"},
        {T::HomeRun_Base3, "HomeRun_Base3"},
        {T::HomeRun_Score1, "HomeRun_Score1"},
    };
};
