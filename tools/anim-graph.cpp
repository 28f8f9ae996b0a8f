// Prints an animator controller as a Graphviz graph: machines as boxes, states with their clip,
// length, tag and behaviours, transitions labelled with their conditions, exit time and duration.
//   anim-graph [--content-dir DIR] CONTROLLER | dot -Tsvg > controller.svg
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace {

using engine::AnimatorController;
using Kind = AnimatorController::TargetKind;

// Labels carry their own "\n" line breaks, so only quotes are escaped.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The prefixes keep a machine's entry and exit nodes apart from each other and from its states,
// whose node id is the bare fullPath. Edges must name their ends through these same helpers, since
// Graphviz silently makes a new node for an id it has not met.
std::string EntryNode(const AnimatorController::Machine& m) { return Quoted("entry:" + m.fullPath); }
std::string ExitNode(const AnimatorController::Machine& m) { return Quoted("exit:" + m.fullPath); }

// The parameter is an index into the controller's list, not a name. If and IfNot ignore the
// threshold; a Greater condition on Speed with threshold 0.5 reads "Speed > 0.5".
std::string Condition(const AnimatorController& c, const AnimatorController::Condition& condition) {
    using Mode = engine::AnimatorConditionMode;
    const std::string& name = c.parameters()[condition.parameter].name;
    switch (condition.mode) {
        case Mode::If:
            return name;
        case Mode::IfNot:
            return "!" + name;
        case Mode::Greater:
            return fmt::format("{} > {}", name, condition.threshold);
        case Mode::Less:
            return fmt::format("{} < {}", name, condition.threshold);
        case Mode::Equals:
            return fmt::format("{} == {}", name, condition.threshold);
        case Mode::NotEqual:
            return fmt::format("{} != {}", name, condition.threshold);
    }
    return name;
}

// One line each for the conditions, the exit time and the duration, in that order. An exit time of
// 0.9 with a fixed duration of 0.25 gives "exit 0.9" above "0.25 s"; a transition with none of
// these gets an empty label.
std::string Label(const AnimatorController& c, const AnimatorController::Transition& t) {
    std::vector<std::string> parts;
    for (const auto& condition : t.conditions) parts.push_back(Condition(c, condition));
    if (t.hasExitTime) parts.push_back(fmt::format("exit {}", t.exitTime));
    if (t.duration > 0.0f)
        parts.push_back(t.fixedDuration ? fmt::format("{} s", t.duration) : fmt::format("{} x", t.duration));
    return fmt::format("{}", fmt::join(parts, "\\n"));
}

// The target indexes states or machines depending on its kind. An Exit target names no index of
// its own, so the caller passes the machine that owns the transition.
std::string TargetNode(const AnimatorController& c, const AnimatorController::Transition& t, int machine) {
    switch (t.targetKind) {
        case Kind::State:
            return Quoted(c.states()[t.target].fullPath);
        case Kind::Machine:
            return EntryNode(c.machines()[t.target]);
        case Kind::Exit:
            return ExitNode(c.machines()[machine]);
    }
    return "";
}

// The from id must already be quoted, as EntryNode, ExitNode and Quoted return it; only the label
// is quoted here.
void Edge(const AnimatorController& c, const std::string& from, const AnimatorController::Transition& t,
          int machine) {
    std::printf("  %s -> %s [label=%s];\n", from.c_str(), TargetNode(c, t, machine).c_str(),
                Quoted(Label(c, t)).c_str());
}

std::string StateLabel(const AnimatorController& c, const AnimatorController::State& s) {
    std::string label = s.name;
    // No slot at all shows the state's own duration, while a slot whose clip is null keeps the
    // slot's name and is flagged as missing.
    if (s.clipSlot != AnimatorController::kNone) {
        const auto& slot = c.clipSlots()[s.clipSlot];
        label += slot.clip ? fmt::format("\\n{} ({} s)", slot.name, slot.clip->length())
                           : "\\n" + slot.name + " (missing)";
    } else {
        label += fmt::format("\\n{} s", s.duration);
    }
    if (!s.tag.empty()) label += "\\ntag " + s.tag;
    // Relies on the state's list beginning with the behaviours of its machine, which the machine's
    // box already shows. With 2 on the machine and 3 on the state, only index 2 is printed.
    for (size_t i = c.machines()[s.machine].behaviours.size(); i < s.behaviours.size(); ++i) {
        label += "\\n[" + c.behaviours()[s.behaviours[i]].type + "]";
    }
    return label;
}

// Prints the machine's box with its own states, then calls itself for the child machines before
// the closing brace, so that boxes nest as the machines do. The depth only sets the indentation.
void Machine(const AnimatorController& c, int index, int depth) {
    const AnimatorController::Machine& m = c.machines()[index];
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string label = m.name;
    const size_t inherited =
        m.parent == AnimatorController::kNone ? 0 : c.machines()[m.parent].behaviours.size();
    for (size_t i = inherited; i < m.behaviours.size(); ++i)
        label += "\\n[" + c.behaviours()[m.behaviours[i]].type + "]";
    // The dot layout draws a box only round a subgraph whose name starts with "cluster".
    std::printf("%ssubgraph %s {\n%s  label=%s;\n", indent.c_str(), Quoted("cluster_" + m.fullPath).c_str(),
                indent.c_str(), Quoted(label).c_str());
    std::printf("%s  %s [label=\"entry\", shape=circle, width=0.3];\n", indent.c_str(), EntryNode(m).c_str());
    std::printf("%s  %s [label=\"exit\", shape=doublecircle, width=0.3];\n", indent.c_str(),
                ExitNode(m).c_str());
    for (const AnimatorController::State& s : c.states()) {
        if (s.machine == index) {
            std::printf("%s  %s [label=%s];\n", indent.c_str(), Quoted(s.fullPath).c_str(),
                        Quoted(StateLabel(c, s)).c_str());
        }
    }
    for (int child = 0; child < static_cast<int>(c.machines().size()); ++child) {
        if (c.machines()[child].parent == index) Machine(c, child, depth + 1);
    }
    std::printf("%s}\n", indent.c_str());
}

// Edges are printed at the top level, after the boxes: an edge written inside a subgraph would
// make both its ends members of that box.
void Transitions(const AnimatorController& c) {
    for (int i = 0; i < static_cast<int>(c.machines().size()); ++i) {
        const AnimatorController::Machine& m = c.machines()[i];
        if (m.defaultTarget != AnimatorController::kNone) {
            // A stand-alone transition lets TargetNode resolve the default target like any other;
            // the edge is dashed and has no label.
            AnimatorController::Transition toDefault;
            toDefault.targetKind = m.defaultKind;
            toDefault.target = m.defaultTarget;
            std::printf("  %s -> %s [style=dashed];\n", EntryNode(m).c_str(),
                        TargetNode(c, toDefault, i).c_str());
        }
        for (const auto& t : m.entry) Edge(c, EntryNode(m), t, i);
        // These leave from the exit node of the machine t.from, but belong to machine i, so an
        // Exit target leads to the exit of i.
        for (const auto& t : m.exits) Edge(c, ExitNode(c.machines()[t.from]), t, i);
    }
    for (const AnimatorController::State& s : c.states()) {
        for (const auto& t : s.transitions) Edge(c, Quoted(s.fullPath), t, s.machine);
    }
    for (const AnimatorController::Layer& layer : c.layers()) {
        const std::string any = Quoted("any:" + layer.name);
        // The diamond is declared only for a layer that has such transitions, so others leave no
        // stray node.
        if (layer.anyState.empty()) continue;
        std::printf("  %s [label=%s, shape=diamond];\n", any.c_str(),
                    Quoted(layer.name + "\\nany state").c_str());
        for (const auto& t : layer.anyState) Edge(c, any, t, layer.machine);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string_view name;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content-dir" && i + 1 < args.size()) {
            engine::Resources::SetContentRoot(std::string(args[++i]));
        } else {
            name = args[i];
        }
    }
    if (name.empty()) {
        std::fprintf(stderr, "usage: anim-graph [--content-dir DIR] CONTROLLER (an asset name)\n");
        return 2;
    }
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Load(name);
    if (!controller) {
        std::fprintf(stderr, "anim-graph: controller \"%.*s\" did not load\n", static_cast<int>(name.size()),
                     name.data());
        return 1;
    }
    // Node defaults apply to nodes declared after them, so they come before the boxes. Standard
    // output carries only the graph, as it is piped to dot; messages go to standard error.
    std::printf("digraph %s {\n  rankdir=LR;\n  node [shape=box, style=rounded];\n",
                Quoted(controller->name()).c_str());
    for (const AnimatorController::Layer& layer : controller->layers())
        Machine(*controller, layer.machine, 1);
    Transitions(*controller);
    std::printf("}\n");
    return 0;
}
