/*
 * Defines how a thrown ball is taken, on the base or on the run, with a name table.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Where a throw is caught.
enum class THROW_CATCH_TYPE {
    None = 0,
    OnBaseCatch = 1,
    RunningCatch = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::THROW_CATCH_TYPE> {
    using T = Zelt::Mechanism::THROW_CATCH_TYPE;
    // Names equal the enumerators' spelling, so renaming one means changing its string as well.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::OnBaseCatch, "OnBaseCatch"},
        {T::RunningCatch, "RunningCatch"},
    };
};
