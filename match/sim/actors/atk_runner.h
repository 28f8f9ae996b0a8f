/*
 * Numbers a runner's own animation parameters without gaps from 0 to 7 and pairs each with its
 * name; those shared with the batter are in atk_common.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Animation parameters of a runner, by name: t trigger, b bool, n int, f float.
enum class atk_runner {
    tRunnerEvent = 0,
    bLead = 1,
    fAccelBlend = 2,
    fDirectionBlend = 3,
    nRunStep = 4,
    nRunnerValue = 5,
    nRunnerEventValue = 6,
    nEndType = 7,
    // Stays last to equal the count of 8; the name table has nine pairs because it includes this
    // one.
    total = 8,
};

template <>
struct EnumNames<atk_runner> {
    using T = atk_runner;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::tRunnerEvent, "tRunnerEvent"},
        {T::bLead, "bLead"},
        {T::fAccelBlend, "fAccelBlend"},
        {T::fDirectionBlend, "fDirectionBlend"},
        {T::nRunStep, "nRunStep"},
        {T::nRunnerValue, "nRunnerValue"},
        {T::nRunnerEventValue, "nRunnerEventValue"},
        {T::nEndType, "nEndType"},
        {T::total, "total"},
    };
};
