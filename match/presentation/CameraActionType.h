/*
 * Numbers the camera kinds a shot can name and pairs each with its text. CameraDataTBL reads one
 * per row as the shot's action, so a new kind needs both an enum value and an entry in the name
 * list.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body, so an enum that has no specialization fails to compile when its entries
// are used; repeating this declaration in several headers is legal.
template <typename E>
struct EnumNames;

// The camera kind that moves the match camera while a shot lasts.
enum class CameraActionType {
    None = 0,
    TraceTarget = 1,
    PitcherView = 2,
    PitcherThrow = 3,
    BatterView = 4,
    HitImpact = 5,
    TraceHit = 6,
    TraceHomerun = 7,
    BatterLink = 8,
    WildPitch = 9,
    // One past the last kind, not a kind itself; it moves up when a kind is added.
    Max = 10,
};

template <>
struct EnumNames<CameraActionType> {
    using T = CameraActionType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::None, "None"},
                                                                 {T::TraceTarget, "TraceTarget"},
                                                                 {T::PitcherView, "PitcherView"},
                                                                 {T::PitcherThrow, "PitcherThrow"},
                                                                 {T::BatterView, "BatterView"},
                                                                 {T::HitImpact, "HitImpact"},
                                                                 {T::TraceHit, "TraceHit"},
                                                                 {T::TraceHomerun, "TraceHomerun"},
                                                                 {T::BatterLink, "BatterLink"},
                                                                 {T::WildPitch, "WildPitch"},
                                                                 {T::Max, "Max"}};
};
