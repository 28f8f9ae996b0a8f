#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

template <typename E>
struct EnumNames;

// The kind of play a run path set serves.
enum class runPathType { Infield = 0, Infield2OutField = 1, OutField = 2, total = 3 };

template <>
struct EnumNames<runPathType> {
    static constexpr std::pair<runPathType, std::string_view> entries[] = {
        {runPathType::Infield, "Infield"},
        {runPathType::Infield2OutField, "Infield2OutField"},
        {runPathType::OutField, "OutField"}};
};

// One section of a runner's path between two bases, with the bounds of its curve (the bulge
// before the base) and of its straight part. Angles in degrees, distances in metres.
struct RunPathData {
    // A section whose straight-part bounds are both 0 runs without a straight part.
    bool HasLinearPart() const { return linearDistMin != 0 || linearDistMax != 0; }

    runPathType type = runPathType::Infield;
    int stdBase = 0;           // the base the path set belongs to
    int sectionStartBase = 0;  // the base this section starts at
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float curveAngleMin = 0;
    float curveDistMin = 0;
    float linearAngleMin = 0;
    float linearDistMin = 0;
    float curveAngleMax = 0;
    float curveDistMax = 0;
    float linearAngleMax = 0;
    float linearDistMax = 0;

    // Filled by the runner's path builder on its own copy; not in the file.
    engine::Vector3 bazierCurvePos;
    engine::Vector3 startCurvePos;
    float totalDist = 0;
    float linearMoveTime = 0;
    float reachTime = 0;
    std::vector<float> curveSectionList;
};
