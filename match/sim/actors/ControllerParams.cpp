/*
 * Writes animator parameters by index instead of by name, remembering for each table entry where
 * the played graph keeps it. A write passes Writable, which lets Controlled drop the remembered
 * indexes when the graph has changed, then IndexOf, which searches only on an entry's first use.
 * The indexes belong to one graph at a time, so using one instance for animators with different
 * graphs starts the search again at each switch.
 */
#include "match/sim/actors/ControllerParams.h"

#include <algorithm>
#include <cassert>

#include "engine/animation/Animator.h"

namespace Zelt::Mechanism {
namespace {

using Kind = engine::AnimatorControllerParameterType;

constexpr int kNone = engine::AnimatorController::kNone;
// Means not searched yet, while kNone means searched and not found. Were they equal, a parameter
// the graph lacks would be searched for again on each write.
constexpr int kUnknown = -2;
static_assert(kUnknown != kNone);

}  // namespace

// Table and indexes run in parallel: param picks the same slot in both and must be below the
// table's size.
ControllerParams::ControllerParams(std::span<const Entry> table)
    : table(table), indexes(table.size(), kUnknown) {}

// A graph lives while an animator plays it, so another controller shows as another graph.
void ControllerParams::Follow(const engine::AnimatorController* played) {
    graph = played;
    std::fill(indexes.begin(), indexes.end(), kUnknown);
    // Gathered from the graph and not from the table, so ClearTriggers also reaches triggers that
    // the table does not list.
    triggers.clear();
    const auto& parameters = played->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].type == Kind::Trigger) triggers.push_back(static_cast<int>(i));
}

inline engine::Animator* ControllerParams::Controlled(engine::Animator* a) {
    if (!a || !a->hasController()) return nullptr;
    // Checked in two steps: a new controller that plays the same graph keeps the indexes, and only
    // a new graph discards them.
    if (const auto& played = a->runtimeAnimatorController(); played != controller) {
        controller = played;
        if (const engine::AnimatorController* g = &played->graph(); g != graph) Follow(g);
    }
    return a;
}

inline engine::Animator* ControllerParams::Writable(engine::Animator* a) {
    // Follows the controller before testing for activity, so even a write that is then dropped
    // brings the indexes up to date.
    a = Controlled(a);
    return a && a->isActiveAndEnabled() ? a : nullptr;
}

// Found as the animator finds a name: by the name, else by its hash, and only of the kind.
int ControllerParams::Find(std::size_t param) {
    const Entry& p = table[param];
    int index = graph->FindParameterNamed(p.name);
    if (index == kNone) index = graph->FindParameter(engine::Animator::StringToHash(p.name));
    // A parameter of the wrong kind is remembered as kNone: if the table says Int and the graph
    // has a Float of that name at index 4, the result is kNone, not 4, until the graph changes.
    return indexes[param] =
               index != kNone && graph->parameters()[static_cast<std::size_t>(index)].type == p.kind ? index
                                                                                                     : kNone;
}

// Needs a successful Controlled call first, since Find reads through graph.
inline int ControllerParams::IndexOf(std::size_t param) {
    const int kept = indexes[param];
    return kept != kUnknown ? kept : Find(param);
}

// A parameter the graph lacks, or has of another kind, goes by name, which logs it as before.
void ControllerParams::SetInt(engine::Animator* animator, std::size_t param, int value) {
    // Find compares the graph with the table's kind, not with the setter called, so this assert is
    // what ties the two together.
    assert(table[param].kind == Kind::Int && "SetInt takes an Int parameter");
    engine::Animator* a = Writable(animator);
    if (!a) return;
    if (const int index = IndexOf(param); index != kNone) {
        a->SetIntegerAt(index, value);
    } else {
        a->SetInteger(table[param].name, value);
    }
}

void ControllerParams::SetFloat(engine::Animator* animator, std::size_t param, float value) {
    assert(table[param].kind == Kind::Float && "SetFloat takes a Float parameter");
    engine::Animator* a = Writable(animator);
    if (!a) return;
    if (const int index = IndexOf(param); index != kNone) {
        a->SetFloatAt(index, value);
    } else {
        a->SetFloat(table[param].name, value);
    }
}

void ControllerParams::SetBool(engine::Animator* animator, std::size_t param, bool value) {
    assert(table[param].kind == Kind::Bool && "SetBool takes a Bool parameter");
    engine::Animator* a = Writable(animator);
    if (!a) return;
    if (const int index = IndexOf(param); index != kNone) {
        a->SetBoolAt(index, value);
    } else {
        a->SetBool(table[param].name, value);
    }
}

void ControllerParams::SetTrigger(engine::Animator* animator, std::size_t param) {
    assert(table[param].kind == Kind::Trigger && "SetTrigger takes a Trigger parameter");
    engine::Animator* a = Writable(animator);
    if (!a) return;
    if (const int index = IndexOf(param); index != kNone) {
        // By index a trigger is handled as a bool: true sets it here and false clears it in
        // ResetTrigger.
        a->SetBoolAt(index, true);
    } else {
        a->SetTrigger(table[param].name);
    }
}

void ControllerParams::ResetTrigger(engine::Animator* animator, std::size_t param) {
    assert(table[param].kind == Kind::Trigger && "ResetTrigger takes a Trigger parameter");
    engine::Animator* a = Writable(animator);
    if (!a) return;
    if (const int index = IndexOf(param); index != kNone) {
        a->SetBoolAt(index, false);
    } else {
        a->ResetTrigger(table[param].name);
    }
}

// The triggers in declaration order, as Animator::ResetAllTriggers clears them.
void ControllerParams::ClearTriggers(engine::Animator* animator) {
    // Uses Controlled and not Writable, so an inactive animator is cleared too, with the trigger
    // list already matched to its graph.
    if (engine::Animator* a = Controlled(animator)) a->ClearBoolsAt(triggers);
}

}  // namespace Zelt::Mechanism
