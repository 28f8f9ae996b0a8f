/*
 * Defines the kinds of tag notice and the table that gives their names as text.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The kind of a tag notice.
enum class BASE_TAG_TYPE {
    None = 0,
    Base_Tag_Cast = 1,
    Base_Tag_Action = 2,
    Base_Tag_Cancel = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::BASE_TAG_TYPE> {
    using T = Zelt::Mechanism::BASE_TAG_TYPE;
    // Pairs carry the value itself, so a lookup need not rely on their order here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Base_Tag_Cast, "Base_Tag_Cast"},
        {T::Base_Tag_Action, "Base_Tag_Action"},
        {T::Base_Tag_Cancel, "Base_Tag_Cancel"},
    };
};
