/*
 * Numbers the layers and pairs each number with its text name, so that code can go from a layer to
 * its name and back. The enum and the entries array are two lists kept in step by hand.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body, which is enough to specialize it below; using entries for an enum that
// has no specialization fails to compile.
template <typename E>
struct EnumNames;

// The game's layers; a member's name is the name of the physics layer it stands for.
enum class GameObjectLayer {
    // The values are written out and run from 0 to 16 without a gap, so inserting a member must
    // not shift the ones after it.
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Layer3 = 3,
    Water = 4,
    Layer5 = 5,
    Layer6 = 6,
    Layer7 = 7,
    // The underscore is there because an identifier cannot start with a digit; the text name keeps
    // it.
    _3D = 8,
    UI = 9,
    Floor = 10,
    Shadow = 11,
    InvCollision = 12,
    VisCollision = 13,
    UI_Main = 14,
    UI_3D = 15,
    Floor_Mound = 16,
};

template <>
struct EnumNames<GameObjectLayer> {
    using T = GameObjectLayer;
    // A member added to the enum without a pair here still compiles but has no text name.
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Default, "Default"},
                                                                 {T::TransparentFX, "TransparentFX"},
                                                                 {T::IgnoreRaycast, "IgnoreRaycast"},
                                                                 {T::Layer3, "Layer3"},
                                                                 {T::Water, "Water"},
                                                                 {T::Layer5, "Layer5"},
                                                                 {T::Layer6, "Layer6"},
                                                                 {T::Layer7, "Layer7"},
                                                                 {T::_3D, "_3D"},
                                                                 {T::UI, "UI"},
                                                                 {T::Floor, "Floor"},
                                                                 {T::Shadow, "Shadow"},
                                                                 {T::InvCollision, "InvCollision"},
                                                                 {T::VisCollision, "VisCollision"},
                                                                 {T::UI_Main, "UI_Main"},
                                                                 {T::UI_3D, "UI_3D"},
                                                                 {T::Floor_Mound, "Floor_Mound"}};
};
