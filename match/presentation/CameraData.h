#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/RandomStream.h"
#include "engine/Vector3.h"
#include "match/presentation/CameraActionType.h"

template <typename E>
struct EnumNames;

// Where depth of field takes its focus from.
enum class FocusType { Distance = 0, Position = 1, Object = 2 };

template <>
struct EnumNames<FocusType> {
    using T = FocusType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Distance, "Distance"}, {T::Position, "Position"}, {T::Object, "Object"}};
};

// One shot of the match camera: a pose, a lens, flags, an optional clip, the kind that moves it,
// the look-at follow and, when the depth-of-field file names it, its depth of field.
struct CameraData {
    struct DOF {
        FocusType focusType = FocusType::Distance;
        engine::Vector3 focusPosition;
        float focusDistance = 0.0f;
        float aperture = 0.0f;
        float focalLength = 0.0f;
    };

    int no = 0;
    std::string name;  // shown by the frame-rate overlay
    CameraActionType action = CameraActionType::None;
    std::string type;  // the camera type the row belongs to
    engine::Vector3 position;
    engine::Vector3 rotation;  // local Euler angles, degrees
    float fov = 60.0f;
    float near = 0.3f;
    float far = 1000.0f;
    bool activeName = false;
    bool activeCatcherArm = false;
    std::string animationClip;  // empty: none
    engine::Vector3 offset;
    float damping = 3.0f;
    float shadowDistance = 0.0f;  // 0 when the row has no cell for it
    std::optional<DOF> dof;

    bool isValid() const { return type.size() > 5; }
    const std::string& getType() const { return type; }
};

// The rows of one camera type in table order.
struct CameraDataEx {
    std::vector<CameraData> dataList;  // copies: a reload of the table leaves a running shot whole
    // Each row's rotation as the turn it sets, made once: a row is shot again pitch after pitch.
    std::vector<engine::Quaternion> turns;

    void Add(const CameraData& row) {
        dataList.push_back(row);
        turns.push_back(engine::Quaternion::Euler(row.rotation));
    }
    // The turn of one of dataList's rows.
    engine::Quaternion turnOf(const CameraData& row) const {
        return turns[static_cast<std::size_t>(&row - dataList.data())];
    }
    bool isValid() const { return !dataList.empty(); }
    std::string getType() const { return dataList.empty() ? std::string() : dataList.front().type; }
    // One row picked uniformly at random; null without rows.
    const CameraData* getData(engine::RandomStream& random) const {
        if (dataList.empty()) return nullptr;
        return &dataList[static_cast<size_t>(random.Range(0, static_cast<int>(dataList.size())))];
    }
};
