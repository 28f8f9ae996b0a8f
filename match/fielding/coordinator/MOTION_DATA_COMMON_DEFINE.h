/*
 * Gathers three groups of column codes in one enum and lists their names. Because the groups share
 * numbers, a value alone doesn't tell which group it came from; the column it was read from has
 * to.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Shared codes of the motion tables' columns; the three groups reuse values.
enum class MOTION_DATA_COMMON_DEFINE {
    // All three Nomatter enumerators are 0 and compare equal, so a switch can't have a case for
    // more than one of them.
    InOutFielder_Nomatter = 0,
    InOutFielder_In = 1,
    InOutFielder_Out = 2,
    FrontBackDir_Nomatter = 0,
    FrontBackDir_Front = 1,
    FrontBackDir_Back = 2,
    FrontBackDir_No = 3,
    ForeBackHandDir_Nomatter = 0,
    ForeBackHandDir_Fore = 1,
    ForeBackHandDir_Back = 2,
    ForeBackHandDir_No = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::MOTION_DATA_COMMON_DEFINE> {
    using T = Zelt::Mechanism::MOTION_DATA_COMMON_DEFINE;
    // Eleven names cover four distinct values. A search by value that stops at the first match
    // turns 1 into InOutFielder_In, even if FrontBackDir_Front was meant; searching by name is
    // unambiguous.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::InOutFielder_Nomatter, "InOutFielder_Nomatter"},
        {T::InOutFielder_In, "InOutFielder_In"},
        {T::InOutFielder_Out, "InOutFielder_Out"},
        {T::FrontBackDir_Nomatter, "FrontBackDir_Nomatter"},
        {T::FrontBackDir_Front, "FrontBackDir_Front"},
        {T::FrontBackDir_Back, "FrontBackDir_Back"},
        {T::FrontBackDir_No, "FrontBackDir_No"},
        {T::ForeBackHandDir_Nomatter, "ForeBackHandDir_Nomatter"},
        {T::ForeBackHandDir_Fore, "ForeBackHandDir_Fore"},
        {T::ForeBackHandDir_Back, "ForeBackHandDir_Back"},
        {T::ForeBackHandDir_No, "ForeBackHandDir_No"},
    };
};
