/*
 * Checks the shipped animator controllers against the code that drives them. One test runs the
 * general controller check over each controller found in the content, one compares the parameters
 * of the defence and offence controllers with the names and kinds the simulation uses, and one
 * attaches each of the two to an animator and compares the created behaviours with the authored
 * ones. Each test resets the engine first, and the behaviour types must be registered after that
 * and before a controller is checked or instantiated.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerCheck.h"
#include "match/sim/actors/E_PARAMETER_DEFENDER.h"
#include "match/sim/actors/PlayerStateBehaviourTypes.h"
#include "match/sim/actors/PlayerStateMachineBase.h"
#include "match/sim/actors/atk_batter.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/actors/atk_runner.h"
#include "match/sim/actors/runner_blend.h"

namespace {

using Kind = engine::AnimatorControllerParameterType;
constexpr const char* kDefence = "Player/Animator/InGame/Defence/Animator_DEF";
constexpr const char* kOffence = "Player/Animator/InGame/Offense/Animator_OFF";

// Every controller the game ships names only declared parameters and existing states and clips,
// and only registered behaviour types.
TEST(ShippedControllers, EveryControllerPassesTheCheck) {
    engine::Engine::Reset();
    Zelt::Mechanism::PlayerStateBehaviourTypes::Register();
    for (const std::string& name :
         engine::AnimatorControllerCheck::FindControllers(engine::Resources::contentRoot().string())) {
        // The check returns its findings as a list of texts; an empty list is a pass, and all
        // findings of one controller are printed together.
        std::vector<std::string> problems = engine::AnimatorControllerCheck::Check(name);
        EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
    }
}

// The kind a parameter name's first letter gives (t, b, n, f), or the one listed.
template <typename E>
std::map<std::string, Kind> Vocabulary(const std::map<std::string_view, Kind>& unlettered = {}) {
    // Built from the enum's name table, so a parameter added to the enum is expected of the
    // controller without a change here.
    std::map<std::string, Kind> names;
    for (const auto& entry : EnumNames<E>::entries) {
        const std::string_view name = entry.second;
        // The closing count entry of an enum is not a parameter.
        if (name == "total" || name == "TOTAL") continue;
        // The listed kinds are tried before the first letter. "PitcherWait" begins with none of t,
        // b or n, so without its entry it would fall through to the default and be expected as a
        // Float.
        if (auto it = unlettered.find(name); it != unlettered.end()) {
            names[std::string(name)] = it->second;
            continue;
        }
        switch (name[0]) {
            case 't':
                names[std::string(name)] = Kind::Trigger;
                break;
            case 'b':
                names[std::string(name)] = Kind::Bool;
                break;
            case 'n':
                names[std::string(name)] = Kind::Int;
                break;
            // Takes the names with f and also any other letter, so a new name without a kind
            // letter has to be added to the caller's list unless it is a Float.
            default:
                names[std::string(name)] = Kind::Float;
                break;
        }
    }
    return names;
}

void ExpectParameters(const engine::AnimatorController& c, const std::map<std::string, Kind>& names) {
    for (const auto& [name, kind] : names) {
        // Parameters are found by the hash of their name, the way the animator addresses them, so
        // a difference in case alone already counts as missing.
        const int index = c.FindParameter(engine::Animator::StringToHash(name));
        // The index is used on the next line, so a missing parameter must end this function. The
        // caller still goes on to its next group of names.
        ASSERT_NE(index, engine::AnimatorController::kNone) << c.name() << " lacks " << name;
        EXPECT_EQ(c.parameters()[index].type, kind) << c.name() << ": " << name;
    }
}

TEST(ShippedControllers, TheRoleControllersOfferEveryParameterTheSimulationWrites) {
    engine::Engine::Reset();
    auto defence = engine::AnimatorController::Load(kDefence);
    auto offence = engine::AnimatorController::Load(kOffence);
    // Both pointers are dereferenced below, so the test stops here if either controller failed to
    // load.
    ASSERT_TRUE(defence && offence);
    using D = E_PARAMETER_DEFENDER;
    ExpectParameters(*defence, Vocabulary<D>({{"PitcherWait", Kind::Trigger},
                                              {"CatcherCatchType", Kind::Int},
                                              {"CatcherCatchDetailType", Kind::Int},
                                              {"SituationType", Kind::Int},
                                              {"SituationDetailType", Kind::Int}}));
    // Batter, runner and shared parameters all live in the one offence controller, so four enums
    // are checked against it in turn.
    ExpectParameters(*offence, Vocabulary<atk_common>());
    ExpectParameters(*offence, Vocabulary<atk_batter>());
    ExpectParameters(*offence, Vocabulary<atk_runner>());
    ExpectParameters(*offence, Vocabulary<runner_blend>());
    // These names carry no kind letter and come from no enum here, so each is listed by hand under
    // its kind. The map is filled group by group; a name entered in two groups would keep the kind
    // of the later one.
    std::map<std::string, Kind> fielder = {{"LeftHand", Kind::Bool},
                                           {"Infielder", Kind::Bool},
                                           {"Idle", Kind::Trigger},
                                           {"PRewind", Kind::Bool},
                                           {"RunWatchFront", Kind::Bool}};
    for (const char* name :
         {"CatchEndType", "DefenseReadyType", "HitCatchType", "RunType", "TagType", "ThrowCatchType",
          "ThrowType", "RunStopType", "CallPlayType", "GoDugOutType", "BaseStepType", "TagEndAct"})
        fielder[name] = Kind::Int;
    for (const char* name : {"HitCatchToEndMotion", "TagNeed", "ThrowCatchToEndMotion", "IsCatchStop"})
        fielder[name] = Kind::Bool;
    for (const char* name :
         {"CatcherCatchEndMotionSpeed", "LineDriveMotionSpeed", "PitchMotionSpeed", "CatcherCatchReadyX",
          "CatcherCatchReadyY", "CatcherCatchX", "CatcherCatchY", "CatcherFramingX", "CatcherFramingY",
          "TurnAngle", "InputDirection", "InputMagnitude"})
        fielder[name] = Kind::Float;
    for (const char* name : {"BaseStep",
                             "CallPlay",
                             "CatchEnd",
                             "CatcherCatchReadyTrigger",
                             "CatcherCatchTrigger",
                             "DefenseReady",
                             "GoDugOut",
                             "HitCatch",
                             "RoundingReady",
                             "Run",
                             "RunStop",
                             "TagAction",
                             "TagReady",
                             "Throw",
                             "ThrowCatch",
                             "WaitForThrow",
                             "Turn",
                             "WalkSeq",
                             "StandUp",
                             "StartWalk",
                             "StopWalk",
                             "CatchWait"})
        fielder[name] = Kind::Trigger;
    ExpectParameters(*defence, fielder);
    ExpectParameters(*offence, {{"LeadType", Kind::Int}, {"tLead", Kind::Trigger}});
}

// Each behaviour sits on the machine of its path (or below it) and every state it tests exists:
// the controllers' shape is what the behaviours were written against.
TEST(ShippedControllers, EveryBehaviourFindsItsMachineAndTheStatesItTests) {
    engine::Engine::Reset();
    // The animator creates its behaviours from the type names in the controller, so the types have
    // to be known before SetRuntimeAnimatorController runs.
    Zelt::Mechanism::PlayerStateBehaviourTypes::Register();
    for (const char* name : {kDefence, kOffence}) {
        auto controller = engine::AnimatorController::Load(name);
        ASSERT_TRUE(controller);
        auto* animator = engine::GameObject::Create("player")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        const auto& authored = controller->behaviours();
        // Equal counts let the loop pair the created behaviour at index i with the authored record
        // at index i; with one missing, later pairs would be off or out of range.
        ASSERT_EQ(animator->behaviours().size(), authored.size());
        for (size_t i = 0; i < authored.size(); ++i) {
            auto* behaviour =
                dynamic_cast<Zelt::Mechanism::PlayerStateMachineBase*>(animator->behaviours()[i].get());
            // The cast gives null for a behaviour of any other base, and the lines below need the
            // path and the name table that this base holds.
            ASSERT_NE(behaviour, nullptr) << authored[i].type;
            const std::string& path = behaviour->hashPath();
            // rfind with position 0 matches only at the start, so this is a prefix test: a
            // behaviour whose path is "A.B" may be authored at "A.B" or further down at "A.B.C",
            // but not at "A".
            EXPECT_EQ(authored[i].where.rfind(path, 0), 0u)
                << authored[i].type << " at " << authored[i].where;
            // The table maps a state's hash to its name; the look-up uses the hash, and the name
            // serves only the failure message.
            for (const auto& [hash, state] : behaviour->nameTable())
                EXPECT_NE(controller->FindState(hash), engine::AnimatorController::kNone)
                    << authored[i].type << ": " << path << "." << state;
        }
    }
}

}  // namespace
