/*
 * Keeps its own copy of the run-path rows, grouped by path type and standard base, and turns each
 * row into a section with curve points, chord lengths and times. Building is put off: moving a
 * start, shortening bounds or calling Refresh only marks sections as owing a build, and the
 * getters settle what they hand out. The held list is settled at each refresh. owed and builtFrom
 * share one index, the section's place in the order ForEachList visits the lists.
 */
#include "match/sim/offence/RunnerAIRunPath.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

constexpr float kPi = 3.1415927f;

// The curve mover evaluates the same formula; if the two differed, the chords measured here would
// no longer fit the curve the runner follows.
engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

// Moves a bound towards zero by the distance; it may pass zero.
float TowardsZero(float value, float distance) { return value > 0 ? value - distance : value + distance; }

}  // namespace

// Only the first call copies the table rows. A later one just replaces the blends and the speed;
// sections keep the values of the last refresh until Refresh, or a change to a start or bound,
// picks up the new ones.
void RunnerAIRunPath::Initialize(float curve, float line, float speed) {
    curveBlend = curve;
    linearBlend = line;
    runSpeed = speed;
    if (pathHash) return;
    pathHash.emplace();
    for (const auto& [type, bases] : RunPathTBL::GetHashData())
        for (const auto& [stdBase, rows] : bases) {
            SectionList& list = (*pathHash)[type][stdBase];
            list.insert(list.end(), rows.begin(), rows.end());
        }
    // The rows as they stand: each set is built from these blends and speed when first read.
    builtFrom.clear();
    RefreshWith(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
}

// Settle reads these back by index, so the order must match there. Comparing bits makes the test
// exact, and even a NaN equals itself.
RunnerAIRunPath::SharedInputs RunnerAIRunPath::SharedOf(float sectionCount) const {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return {bits(curveBlend), bits(linearBlend), bits(runSpeed), bits(sectionCount)};
}

// Has to list everything BuildWith reads; an input missing here would let Rebuild keep an outdated
// section. Blends and speed come from the members, so Settle puts the refresh values there first.
RunnerAIRunPath::BuildInputs RunnerAIRunPath::InputsOf(const RunPathData& s, float sectionCount) const {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    auto word = [](int i) { return static_cast<std::uint32_t>(i); };
    return {word(static_cast<int>(s.type)),
            word(s.stdBase),
            word(s.sectionStartBase),
            bits(s.startPos.x),
            bits(s.startPos.y),
            bits(s.startPos.z),
            bits(s.endPos.x),
            bits(s.endPos.y),
            bits(s.endPos.z),
            bits(s.curveAngleMin),
            bits(s.curveDistMin),
            bits(s.linearAngleMin),
            bits(s.linearDistMin),
            bits(s.curveAngleMax),
            bits(s.curveDistMax),
            bits(s.linearAngleMax),
            bits(s.linearDistMax),
            bits(curveBlend),
            bits(linearBlend),
            bits(runSpeed),
            bits(sectionCount)};
}

// Builds the asked list alone and leaves the others owing. Null before Initialize or for an
// unknown pair. After a later change, a kept pointer shows old built points until the list is
// asked for again or held.
const RunnerAIRunPath::SectionList* RunnerAIRunPath::GetPathList(runPathType type, int stdBase) {
    if (!pathHash) return nullptr;
    SectionList* found = nullptr;
    ForEachList([&](runPathType listType, int base, SectionList& list, std::size_t first) {
        if (listType != type || base != stdBase) return false;
        Settle(list, first);
        found = &list;
        return true;
    });
    return found;
}

const RunPathData* RunnerAIRunPath::GetPath(runPathType type, int stdBase, int sectionStartBase) {
    const SectionList* list = GetPathList(type, stdBase);
    if (!list) return nullptr;
    for (const RunPathData& section : *list)
        if (section.sectionStartBase == sectionStartBase) return &section;
    return nullptr;
}

// The caller may read any list, so all are built first. Edits made through the pointer mark
// nothing as owing; they need a Refresh to reach the built values.
RunnerAIRunPath::PathHash* RunnerAIRunPath::paths() {
    SettleAll();
    return pathHash ? &*pathHash : nullptr;
}

void RunnerAIRunPath::Hold(const SectionList* list) {
    held = list;
    SettleHeld();
}

RunPathData* RunnerAIRunPath::FindSection(SectionList& list, int sectionStartBase) {
    for (RunPathData& section : list)
        if (section.sectionStartBase == sectionStartBase) return &section;
    return nullptr;
}

void RunnerAIRunPath::SetStartPos(engine::Vector3 point, int stdBase, int startBase) {
    if (!pathHash) return;
    bool changed = false;
    for (auto& [type, bases] : *pathHash) {
        auto list = bases.find(stdBase);
        if (list == bases.end()) continue;
        if (RunPathData* section = FindSection(list->second, startBase)) {
            section->startPos = point;
            changed = true;
        }
    }
    if (changed) RefreshBase(stdBase);
}

// The bounds are changed in place, so a second call shortens them again. With distance 3 a bound
// of 10 becomes 7 and one of -10 becomes -7, while 2 becomes -1 and so changes side.
void RunnerAIRunPath::ApplyAccelDist(engine::Vector3 point, float distance, int stdBase, int startBase,
                                     bool isCurve) {
    if (!pathHash) return;
    bool changed = false;
    for (auto& [type, bases] : *pathHash) {
        auto list = bases.find(stdBase);
        if (list == bases.end()) continue;
        RunPathData* section = FindSection(list->second, startBase);
        if (!section) continue;
        if (isCurve) {
            section->curveDistMax = TowardsZero(section->curveDistMax, distance);
            section->curveDistMin = TowardsZero(section->curveDistMin, distance);
            section->linearDistMax = section->linearDistMin = 0;
        } else {
            section->linearDistMax = TowardsZero(section->linearDistMax, distance);
            section->linearDistMin = TowardsZero(section->linearDistMin, distance);
        }
        section->startPos = point;
        changed = true;
    }
    if (changed) RefreshBase(stdBase);
}

// Equal inputs give an equal section, so marking too many costs only a comparison. The chord list
// is moved out to reuse its memory; BuildWith does not read it from the source.
void RunnerAIRunPath::Rebuild(RunPathData& section, std::optional<BuildInputs>& built, float sectionCount) {
    const BuildInputs inputs = InputsOf(section, sectionCount);
    if (built == inputs) return;
    section = BuildWith(section, sectionCount, std::move(section.curveSectionList));
    built = inputs;
}

void RunnerAIRunPath::Refresh() {
    RefreshWith(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
}

void RunnerAIRunPath::RefreshWith(float sectionCount) {
    if (!pathHash) return;
    const std::size_t sections =
        ForEachList([](runPathType, int, SectionList&, std::size_t) { return false; });
    builtFrom.resize(sections);
    owed.assign(sections, true);
    refreshedWith = SharedOf(sectionCount);
    SettleHeld();
}

// With the shared inputs of the last refresh, a change to the sets of stdBase makes only them owe a
// build. Otherwise (a blend, the speed or the chord count changed since, or sections were added or
// removed) every section does.
void RunnerAIRunPath::RefreshBase(int stdBase) {
    const float count = RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount);
    if (!pathHash || refreshedWith != SharedOf(count)) {
        RefreshWith(count);
        return;
    }
    const std::size_t sections =
        ForEachList([&](runPathType, int base, SectionList& list, std::size_t first) {
            // The size test keeps the fill inside owed when lists have grown since the last
            // refresh; the count check below then marks every section instead.
            if (base == stdBase && first + list.size() <= owed.size())
                std::fill(owed.begin() + static_cast<std::ptrdiff_t>(first),
                          owed.begin() + static_cast<std::ptrdiff_t>(first + list.size()), true);
            return false;
        });
    if (sections != builtFrom.size()) {
        RefreshWith(count);
        return;
    }
    SettleHeld();
}

// The builds owed are made with the blends, speed and chord count of the last refresh, as they
// would have been made then.
void RunnerAIRunPath::Settle(SectionList& list, std::size_t first) {
    const std::size_t end = std::min(first + list.size(), owed.size());
    bool owes = false;
    for (std::size_t i = first; i < end; ++i) owes = owes || owed[i];
    if (!owes || !refreshedWith) return;
    const SharedInputs& with = *refreshedWith;
    // InputsOf and BuildWith read the members, so the refresh values stand in for the loop and the
    // current ones are restored after it. If the speed was 7 at the refresh and is 8 now, owed
    // sections are still built for 7.
    const float keptCurve = curveBlend, keptLinear = linearBlend, keptSpeed = runSpeed;
    curveBlend = std::bit_cast<float>(with[0]);
    linearBlend = std::bit_cast<float>(with[1]);
    runSpeed = std::bit_cast<float>(with[2]);
    const float count = std::bit_cast<float>(with[3]);
    for (std::size_t i = first; i < end; ++i) {
        if (!owed[i]) continue;
        Rebuild(list[i - first], builtFrom[i], count);
        owed[i] = false;
    }
    curveBlend = keptCurve;
    linearBlend = keptLinear;
    runSpeed = keptSpeed;
}

void RunnerAIRunPath::SettleAll() {
    if (!pathHash) return;
    ForEachList([this](runPathType, int, SectionList& list, std::size_t first) {
        Settle(list, first);
        return false;
    });
}

void RunnerAIRunPath::SettleHeld() {
    if (!held || !pathHash) return;
    ForEachList([this](runPathType, int, SectionList& list, std::size_t first) {
        if (&list != held) return false;
        Settle(list, first);
        return true;
    });
}

// Builds a copy and leaves the stored sets and their records alone. A forceScale of -1 keeps the
// current blends; another value, say 0.5, replaces both for this build. The speed is the current
// one, not that of the last refresh.
RunPathData RunnerAIRunPath::Build_Path(const RunPathData& source, float forceScale,
                                        std::vector<float> storage) {
    const float keptCurve = curveBlend, keptLinear = linearBlend;
    if (forceScale != -1) curveBlend = linearBlend = forceScale;
    RunPathData section =
        BuildWith(source, RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount),
                  std::move(storage));
    curveBlend = keptCurve;
    linearBlend = keptLinear;
    return section;
}

RunPathData RunnerAIRunPath::BuildWith(const RunPathData& source, float count, std::vector<float> storage) {
    // Starts from a blank section because totalDist grows by addition; a full copy of source would
    // bring its old sum along.
    RunPathData section;
    section.type = source.type;
    section.stdBase = source.stdBase;
    section.sectionStartBase = source.sectionStartBase;
    section.startPos = source.startPos;
    section.endPos = source.endPos;
    section.curveAngleMin = source.curveAngleMin;
    section.curveDistMin = source.curveDistMin;
    section.linearAngleMin = source.linearAngleMin;
    section.linearDistMin = source.linearDistMin;
    section.curveAngleMax = source.curveAngleMax;
    section.curveDistMax = source.curveDistMax;
    section.linearAngleMax = source.linearAngleMax;
    section.linearDistMax = source.linearDistMax;

    section.bazierCurvePos = GetScalingPosition(section, true);
    section.startCurvePos = section.startPos;
    if (section.HasLinearPart()) {
        section.startCurvePos = GetScalingPosition(section, false);
        section.totalDist = engine::Vector3::Distance(section.startPos, section.startCurvePos);
        // totalDist holds just the straight stretch at this moment, so this time has to be taken
        // before the chords are added.
        section.linearMoveTime = TimeAtSpeed(section.totalDist, runSpeed);
    }
    storage.clear();
    section.curveSectionList = std::move(storage);
    section.curveSectionList.reserve(static_cast<std::size_t>(std::max(0.0f, count)));
    engine::Vector3 previous = section.startCurvePos;
    // With count 4 the points lie at 0.25, 0.5, 0.75 and 1, the last being endPos. With a count of
    // 0 the loop is skipped, so nothing is divided by it and no chord is stored.
    for (int k = 1; static_cast<float>(k) <= count; ++k) {
        const engine::Vector3 point = Bezier(section.startCurvePos, section.bazierCurvePos, section.endPos,
                                             static_cast<float>(k) / count);
        const float chord = engine::Vector3::Distance(previous, point);
        section.curveSectionList.push_back(chord);
        section.totalDist += chord;
        previous = point;
    }
    // The sum now covers straight and chords at one speed, so reachTime minus linearMoveTime is
    // the time the curve mover has for the curve.
    section.reachTime = TimeAtSpeed(section.totalDist, runSpeed);
    return section;
}

engine::Vector3 RunnerAIRunPath::GetScalingPosition(const RunPathData& section, bool isCurve) const {
    const float blend = isCurve ? curveBlend : linearBlend;
    const float angle = isCurve ? GetScale(section.curveAngleMin, section.curveAngleMax, blend)
                                : GetScale(section.linearAngleMin, section.linearAngleMax, blend);
    const float dist = isCurve ? GetScale(section.curveDistMin, section.curveDistMax, blend)
                               : GetScale(section.linearDistMin, section.linearDistMax, blend);
    return CalcBetweenTwoPointPosition(section.startPos, section.endPos, angle, dist);
}

// The angle is subtracted from the heading: from the origin with end at (0, 0, 10), angle 30 and
// dist 10 give about (-5, 0, 8.66). The height comes out as 0 whatever the start's, and end sets
// only the direction.
engine::Vector3 RunnerAIRunPath::CalcBetweenTwoPointPosition(engine::Vector3 start, engine::Vector3 end,
                                                             float angle, float dist) {
    const float r = (GetAngle(start, end) - angle) * kPi / 180.0f;
    return {start.x + std::sin(r) * dist, 0, start.z + std::cos(r) * dist};
}

// Heading in degrees on the ground plane, 0 along +z and 90 along +x, between -180 and 180. Equal
// points give 0.
float RunnerAIRunPath::GetAngle(engine::Vector3 source, engine::Vector3 destination) {
    return std::atan2(destination.x - source.x, destination.z - source.z) * 180.0f / kPi;
}

}  // namespace Zelt::Mechanism
