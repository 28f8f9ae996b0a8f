#pragma once
#include "foundation/EnumName.h"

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
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"},
        {T::OnBaseCatch, "OnBaseCatch"},
        {T::RunningCatch, "RunningCatch"},
    };
};
