#pragma once
#include <cstddef>
#include <vector>

#include "engine/Random.h"
#include "engine/Vector3.h"

namespace Zelt::Mechanism {

// The shared semantics of the defence motion rules.
struct MotionRule {
    // The one 0 to 99 draw of a choice.
    static int Draw() { return engine::Random::Range(0, 100); }
    // A flag pair: parameter 1 needs the fact, any other parameter needs its absence.
    static bool Flag(bool fact, int p) { return fact == (p == 1); }
    // Parameter 1 needs the fact, 0 its absence; any other parameter holds always.
    static bool Either(bool fact, int p) { return p == 1 ? fact : (p == 0 ? !fact : true); }
    // Whether every pair of the rule holds; the first failing pair ends the test.
    template <typename Rule, typename Check>
    static bool AllHold(const Rule& rule, Check holds) {
        for (std::size_t i = 0; i < rule.ConditionType.size(); ++i)
            if (!holds(rule.ConditionType[i], rule.ConditionParam[i])) return false;
        return true;
    }
    // The first rule in file order whose pairs all hold, or null.
    template <typename Rule, typename Check>
    static const Rule* FirstMatch(const std::vector<Rule>& rules, Check holds) {
        for (const Rule& rule : rules)
            if (AllHold(rule, holds)) return &rule;
        return nullptr;
    }
    // Ground distance between two points, metres.
    static float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
        a.y = 0;
        b.y = 0;
        return engine::Vector3::Distance(a, b);
    }
};

}  // namespace Zelt::Mechanism
