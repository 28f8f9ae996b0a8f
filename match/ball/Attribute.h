/*
 * Tags a stadium collider with a surface kind and a target id, and pairs each kind with its text.
 * BallBounceItem looks at the tag when a flight meets a collider: the kind tells a mound or home
 * run checker from other surfaces.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/Component.h"

// Left undefined, so using it for an enum without a specialization fails to compile.
template <typename E>
struct EnumNames;

// The surface kind of a stadium collider.
enum class MeshAttribute {
    NN_Normal = 0,
    IR_WireMesh = 1,
    HD_Cement = 2,
    FS_Fence = 3,
    WB_Web = 4,
    MD_Mound = 5,
    HR_HomerunChecker = 6,
    HD_Stand = 7,
    OT_Stadium = 8,
    TG_Target = 9,
    // BallBounceItem::Initialize also stores this to mean no surface met yet.
    Max = 10,
};

template <>
struct EnumNames<MeshAttribute> {
    using T = MeshAttribute;
    // Nothing ties this list to the enum: a new kind needs its pair added here.
    static constexpr std::pair<T, std::string_view> entries[] = {{T::NN_Normal, "NN_Normal"},
                                                                 {T::IR_WireMesh, "IR_WireMesh"},
                                                                 {T::HD_Cement, "HD_Cement"},
                                                                 {T::FS_Fence, "FS_Fence"},
                                                                 {T::WB_Web, "WB_Web"},
                                                                 {T::MD_Mound, "MD_Mound"},
                                                                 {T::HR_HomerunChecker, "HR_HomerunChecker"},
                                                                 {T::HD_Stand, "HD_Stand"},
                                                                 {T::OT_Stadium, "OT_Stadium"},
                                                                 {T::TG_Target, "TG_Target"},
                                                                 {T::Max, "Max"}};
};

// What a ball meets on a stadium collider: its surface kind and target id.
class Attribute : public engine::Component {
  public:
    MeshAttribute m_MeshAttrib = MeshAttribute::NN_Normal;
    // Copied into the segment on contact; 0 is also its reset value there.
    int targetID = 0;
};
