#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Vector3.h"
#include "tables/RunPathData.h"

namespace Zelt::Mechanism {

// One runner's own copy of the run-path table: each section a straight stretch and a quadratic
// Bézier into the next base, shaped by the runner's blends and timed by his speed. The table's
// rows are never changed; the runner's sections are changed in place and rebuilt by Refresh.
// A runner is given a lead at every pitch and a speed at every leg, and reads the set of his own
// base alone, on few of them: so every build that Initialize, Refresh and the changes owe is put
// off until its set is read, and is then made with the inputs it would have been made with at
// once. Every reader sees the sections as they would be had each build been made at once.
class RunnerAIRunPath {
  public:
    using SectionList = std::vector<RunPathData>;
    using PathHash = std::map<runPathType, std::map<int, SectionList>>;

    // Sets the blends and speed; the first call also builds every section of the table.
    void Initialize(float curve, float line, float speed);
    // The sections of a path set, or null.
    const SectionList* GetPathList(runPathType type, int stdBase);
    // The first section of the set that starts at sectionStartBase, or null.
    const RunPathData* GetPath(runPathType type, int stdBase, int sectionStartBase);
    // Every set, by type and base, built; null before Initialize. Edits in place reach the
    // sections' builds at the next Refresh.
    PathHash* paths();
    // A set read later through a pointer kept from GetPathList or GetPath (a mover's), without
    // asking again: it is built at every change. Null for none.
    void Hold(const SectionList* list);
    // The set's section from startBase starts at point (the runner's lead) in every path type.
    // It and ApplyAccelDist leave every section as Refresh would, as long as sections are changed
    // only by them or are followed by Refresh.
    void SetStartPos(engine::Vector3 point, int stdBase, int startBase);
    // Shortens the set's section from startBase by an accelerated start that ends at point: the
    // curve (with isCurve, which also drops the straight stretch) or the straight stretch moves
    // distance towards zero.
    void ApplyAccelDist(engine::Vector3 point, float distance, int stdBase, int startBase, bool isCurve);
    // Rebuilds every section from its own current values. A section whose values, blends, speed and
    // the table's chord count are bit for bit those it was last built from is kept as it is: the
    // build would give the same section.
    void Refresh();

    // A new section from source; a forceScale other than -1 stands in for both blends.
    // `storage` becomes the section's chord list (its capacity kept), so a rebuild need not allocate.
    RunPathData Build_Path(const RunPathData& source, float forceScale, std::vector<float> storage = {});
    engine::Vector3 GetScalingPosition(const RunPathData& section, bool isCurve) const;
    // The point dist metres from start, turned angle degrees off the line to end (positive to
    // the left seen from start), on the ground.
    static engine::Vector3 CalcBetweenTwoPointPosition(engine::Vector3 start, engine::Vector3 end,
                                                       float angle, float dist);
    // Heading from source to destination in degrees: 0 along +z, 90 along +x.
    static float GetAngle(engine::Vector3 source, engine::Vector3 destination);
    static float GetScale(float start, float end, float scale) { return (end - start) * scale + start; }
    // Seconds to run dist at speed; 0 for no speed or no distance, so such a leg ends at once.
    static float TimeAtSpeed(float dist, float speed) { return speed > 0 && dist > 0 ? dist / speed : 0.0f; }

    float runSpeed = 0;     // m/s
    float curveBlend = 0;   // where the control point lies between the table's bounds
    float linearBlend = 0;  // where the straight stretch ends between the table's bounds

  private:
    // Everything a section's build reads, as bits (so -0 and 0 differ, and a NaN equals itself).
    using BuildInputs = std::array<std::uint32_t, 21>;
    // What every section's build reads: the blends, the speed and the chord count.
    using SharedInputs = std::array<std::uint32_t, 4>;
    BuildInputs InputsOf(const RunPathData& section, float sectionCount) const;
    SharedInputs SharedOf(float sectionCount) const;
    RunPathData* FindSection(SectionList& list, int sectionStartBase);
    RunPathData BuildWith(const RunPathData& source, float sectionCount, std::vector<float> storage);
    // Builds the section again unless it was last built from the inputs it has now.
    void Rebuild(RunPathData& section, std::optional<BuildInputs>& built, float sectionCount);
    void RefreshWith(float sectionCount);
    // Refresh for a change to the sets of stdBase alone.
    void RefreshBase(int stdBase);
    // Makes the builds the set owes, its first section being the first'th of the hash.
    void Settle(SectionList& list, std::size_t first);
    void SettleAll();
    void SettleHeld();
    // Walks the sets in the hash's order, each with the index of its first section there, until fn
    // returns true; the index it stopped at, or the count of all sections.
    template <typename Fn>
    std::size_t ForEachList(Fn&& fn) {
        std::size_t first = 0;
        for (auto& [type, bases] : *pathHash)
            for (auto& [base, list] : bases) {
                if (fn(type, base, list, first)) return first;
                first += list.size();
            }
        return first;
    }
    std::optional<PathHash> pathHash;
    // Per section in the hash's order: what it was last built from (none before its first build).
    std::vector<std::optional<BuildInputs>> builtFrom;
    // Per section in the hash's order: whether it owes a build with refreshedWith. Only a refresh
    // changes those inputs, and it makes every section owe one with its own, so they are the inputs
    // of every build owed.
    std::vector<bool> owed;
    // The shared inputs of the last refresh, by Refresh or Initialize: with them, a section outside
    // the sets changed since is as a build from them gives.
    std::optional<SharedInputs> refreshedWith;
    const SectionList* held = nullptr;
};

}  // namespace Zelt::Mechanism
