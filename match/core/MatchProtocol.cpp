/*
 * Links a network match to the server in both directions. Received messages are range-checked and
 * then change the game state, the teams or the simulation; local decisions go out as notices
 * through the sender hook that Install sets on the simulation's callback manager. The client that
 * controls the defending team is the one that decides plays: it sends them and ignores the same
 * events when they come back, while the other client plays what it receives. Most play events and
 * notices are also tied to certain game states.
 */
#include "match/core/MatchProtocol.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/characters/Team.h"
#include "match/core/ActState.h"
#include "match/core/DataManager.h"
#include "match/core/GameInfo.h"
#include "match/core/GameInterface.h"
#include "match/core/GameManager.h"
#include "match/core/GameState.h"
#include "match/core/GameStateType.h"
#include "match/core/Instance.h"
#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/PacketHandler.h"
#include "match/sim/offence/AIFunc.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
using AX = PROTOCOL_TYPE_AX;
using GS = GameStateType;

// These limits are inclusive: runner roles run from 0 to 3, which become positions 10 to 13 once
// the offset of 10 is added back.
constexpr std::uint8_t kMaxRunnerRole = 3;
constexpr std::uint8_t kMaxFielderRole = 9;
constexpr std::uint8_t kMaxTeamType = 1;

void Send(AX type, const PacketWriter& body) {
    PacketWriter w = NetworkManager::Inst().PacketEx(type, PACKET_ENCRYPT_TYPE::pET_NONE);
    w._Body(body.Bytes());
    // A packet that cannot be queued is only logged. It is not sent again, and the caller is not
    // told.
    if (!w.SendPacketAx(false)) engine::Log::Warning("Send - {0} could not be queued", EnumToString(type));
}

// A runner's position travels as position - 10.
std::uint8_t RunnerRole(E_PLAYER_POSITION runner) {
    // Adding 246 and cutting to a byte equals subtracting 10, because 246 is 256 - 10: position 12
    // gives 258, which is stored as 2. Recv_RunnerJudge adds the 10 back.
    return static_cast<std::uint8_t>(static_cast<int>(runner) + 246);
}

}  // namespace

MatchProtocol::~MatchProtocol() {
    if (!installed) return;
    // The hook is cleared only while it still points here, so destroying an old protocol does not
    // unhook one installed after it.
    if (Sim::CallBackManager* callbacks = Sim::Instance::CALLBACK_MANAGER();
        callbacks && callbacks->sender == this)
        callbacks->SetSender(nullptr);
}

// Without a callback manager nothing is hooked and installed stays false, so this must run once
// the simulation has one.
void MatchProtocol::Install() {
    if (Sim::CallBackManager* callbacks = Sim::Instance::CALLBACK_MANAGER()) {
        callbacks->SetSender(this);
        installed = true;
    }
}

bool MatchProtocol::isAttackControl() const {
    Team* team = gameMgr ? gameMgr->attackTeam() : nullptr;
    return gameMgr && gameMgr->isNetworkGame() && team && (team->isControl() || team->isAI());
}

// True in a network game when this client's player or AI runs the fielding side. It also guards
// the notices against a null gameMgr, so it has to be tested before anything that reads state().
bool MatchProtocol::isDefenseControl() const {
    Team* team = gameMgr ? gameMgr->defenseTeam() : nullptr;
    return gameMgr && gameMgr->isNetworkGame() && team && (team->isControl() || team->isAI());
}

GameStateType MatchProtocol::state() const { return gameMgr->gameState->state; }

// Passes true as the force argument, unlike Instance::MatchInfo, which sets the state without
// force.
void MatchProtocol::SetState(GameStateType next) const { gameMgr->gameState->SetState(next, true); }

Team* MatchProtocol::myTeam() const {
    if (gameMgr->awayTeam && gameMgr->awayTeam->isMyTeam()) return gameMgr->awayTeam.get();
    if (gameMgr->homeTeam && gameMgr->homeTeam->isMyTeam()) return gameMgr->homeTeam.get();
    return nullptr;
}

// --- Events ---------------------------------------------------------------------------------

void MatchProtocol::OnRecvMessageAX(std::uint16_t type, PacketRead& reader) {
    // Messages that arrive before the manager has its state and info are dropped without a log
    // entry.
    if (!gameMgr || !gameMgr->gameState || !gameMgr->gameInfo) return;
    const AX message = static_cast<AX>(type);
    try {
        switch (message) {
            case AX::E_MATCH_STATUS:
                return Recv_E_MATCH_STATUS(reader);
            case AX::E_USER_STATUS:
                return Recv_E_USER_STATUS(reader);
            case AX::E_MATCH_BALL_COUNT:
                return Recv_E_MATCH_BALL_COUNT(reader);
            case AX::E_MATCH_ATTACKER_BASE_REACH:
            case AX::E_MATCH_ATTACKER_CHANGE_TOBASE:
            case AX::E_MATCH_DEFENDER_RUN_TO_BASE:
            case AX::E_MATCH_DEFENDER_THROW:
            case AX::E_MATCH_TAG:
            case AX::E_MATCH_FORMATION_BEHAV:
                return Recv_PlayEvent(type, reader);
            case AX::E_MATCH_DEFENDER_BASE_REACH:
            case AX::E_MATCH_DEFENDER_BASE_TAG:
                return Recv_RunnerJudge(type, reader);
            case AX::E_MATCH_PLAYER_FEATURE:
                OnRead_FEATURE(reader);
                return;
            case AX::E_MATCH_DESTORY:
                if (DataManager* data = Instance::dataMgr())
                    gameMgr->gameInterface->OnGameEnd(data->gameMode(), data->gameSubMode(),
                                                      PlayModuleType::None);
                return SetState(GS::GameExit);
            case AX::E_USER_INTERRUPT:
                return SetState(GS::Interrupt);
            default:
                return;
        }
    } catch (const PacketReadError&) {
        // The status, user and count handlers read all their bytes before they change anything, so
        // a short body there leaves the match untouched.
        engine::Log::Warning("Recv - {0}: the body is short: dropped", EnumToString(message));
    }
}

void MatchProtocol::Recv_E_MATCH_STATUS(PacketRead& reader) {
    const std::uint8_t value = reader.ReadByte();
    if (value >= static_cast<std::uint8_t>(MatchStatus::Max))
        return engine::Log::Warning("Recv - E_MATCH_STATUS: unknown status {0}: dropped", value);
    GameInfo& info = *gameMgr->gameInfo;
    // Once the stored status is Max, later statuses from the server are ignored, however valid
    // they are.
    if (info.matchStatus == MatchStatus::Max) return;
    const auto status = static_cast<MatchStatus>(value);
    info.matchStatus = status;
    switch (status) {
        case MatchStatus::Intro:
            return SetState(GS::MatchInfo);
        case MatchStatus::PitcherAdmission:
            return SetState(GS::PitcherAdmission);
        case MatchStatus::TurnEnd:
            // A turn in which runners scored goes to the Score state first; only a turn without
            // runs goes straight to TurnEnd.
            return SetState(Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::score) > 0 ? GS::Score
                                                                                         : GS::TurnEnd);
        case MatchStatus::Wait:
            return SetState(GS::Wait);
        case MatchStatus::End:
            return SetState(GS::GameEnd);
        // Other known statuses are stored in the info but leave the game state alone.
        default:
            return;
    }
}

void MatchProtocol::Recv_E_USER_STATUS(PacketRead& reader) {
    const std::uint8_t away = reader.ReadByte();
    const std::uint8_t home = reader.ReadByte();
    constexpr auto kMax = static_cast<std::uint8_t>(MatchPlayerStatus::Max);
    if (away >= kMax || home >= kMax)
        return engine::Log::Warning("Recv - E_USER_STATUS: unknown status {0}/{1}: dropped", away, home);
    Team* awayTeam = gameMgr->awayTeam.get();
    Team* homeTeam = gameMgr->homeTeam.get();
    if (!awayTeam || !homeTeam) return;
    const auto A = static_cast<MatchPlayerStatus>(away);
    const auto B = static_cast<MatchPlayerStatus>(home);
    GameInfo& info = *gameMgr->gameInfo;
    // Both teams get their new status before either side is judged below, because
    // OnSynchMatchState reads the status of both.
    awayTeam->matchPlayerState = A;
    homeTeam->matchPlayerState = B;
    // Any status but Play hands the team to the AI and withdraws the main client role. The
    // decisions below may grant the role again, so this loop has to finish first.
    for (auto [team, status] : {std::pair{homeTeam, B}, std::pair{awayTeam, A}}) {
        if (status == MatchPlayerStatus::Play) {
            team->controlType = ControlType::Player;
        } else {
            info.mainClient = false;
            team->controlType = ControlType::AI;
        }
    }
    // The player whose opponent is away becomes the main client and plays the opponent's team.
    auto decide = [&](MatchPlayerStatus status, MatchPlayerStatus other, Team* own, Team* opponent) {
        // Judges one team by its own status and its opponent's. A false result stops the judging
        // of the other team and occurs in one case: this team is disconnected, the opponent is not
        // under control here and is still at Init.
        switch (status) {
            case MatchPlayerStatus::Wait:
                if (opponent->isMyTeam()) info.mainClient = true;
                if (own->isMyTeam() && state() == GS::None) SetState(GS::Wait);
                return true;
            case MatchPlayerStatus::Disconnect:
                // Example: home is Disconnect, away is Play and controlled here. The loop has put
                // home under the AI and cleared mainClient; this branch sets it again and moves
                // the match on, and the later pass for away changes nothing.
                if (opponent->isControl()) {
                    info.mainClient = true;
                    OnSynchMatchState();
                    return true;
                }
                if (other == MatchPlayerStatus::Init) return false;
                OnSend_N_USER_STATUS(MatchPlayerStatus::Play);
                return true;
            default:
                if (status != MatchPlayerStatus::Play && opponent->isMyTeam()) info.mainClient = true;
                return true;
        }
    };
    // Home is judged first. If that stops with false, away is at Init, so the client that owns the
    // home team becomes the main one and away is not judged.
    if (!decide(B, A, homeTeam, awayTeam)) {
        if (A != MatchPlayerStatus::Play && homeTeam->isMyTeam()) info.mainClient = true;
        return;
    }
    decide(A, B, awayTeam, homeTeam);
}

// Gets the match moving again after an opponent drops out, depending on where it stands. States
// not listed need no push and are left to run on.
void MatchProtocol::OnSynchMatchState() {
    switch (state()) {
        case GS::None:
            if (gameMgr->awayTeam->matchPlayerState == MatchPlayerStatus::Disconnect ||
                gameMgr->homeTeam->matchPlayerState == MatchPlayerStatus::Disconnect)
                OnSend_N_MATCH_SYNC(MatchStatus::TurnEnd);
            return SetState(GS::Wait);
        case GS::Wait:
            return OnSend_N_MATCH_SYNC(MatchStatus::TurnEnd);
        case GS::ThrowWait:
            // Sets the state the match is already in, which is why SetState's force flag matters
            // here. It is done only when this client controls the batting side.
            if (gameMgr->attackTeam() && gameMgr->attackTeam()->isControl()) SetState(GS::ThrowWait);
            return;
        case GS::Throw:
            // A throw in progress is not cut short; the flag is merely raised and the state stays
            // as it is.
            gameMgr->gameInfo->isAttackThrowEnd = true;
            return;
        default:
            return;
    }
}

void MatchProtocol::Recv_E_MATCH_BALL_COUNT(PacketRead& reader) {
    const std::uint8_t outs = reader.ReadByte();
    const std::uint8_t strikes = reader.ReadByte();
    const std::uint8_t balls = reader.ReadByte();
    // The limits include the closing counts: 3 outs, 3 strikes and 4 balls are accepted, while 2
    // outs with 4 strikes is dropped whole, leaving the earlier count in place.
    if (outs > 3 || strikes > 3 || balls > 4)
        return engine::Log::Warning(
            "Recv - E_MATCH_BALL_COUNT: a count of {0} outs, {1} strikes, {2} balls: dropped", outs, strikes,
            balls);
    GameInfo& info = *gameMgr->gameInfo;
    info.outCount = outs;
    info.strikeCount = strikes;
    info.ballCount = balls;
}

// ControlEnd is turned back into Control even for events that do not need it. An event that needs
// control then passes from ControlEnd or Control but is refused in, say, ThrowWait; one that does
// not need it passes in every state.
bool MatchProtocol::ReopenControl(std::string_view event, bool needsControl) {
    if (state() == GS::ControlEnd) SetState(GS::Control);
    if (!needsControl || state() == GS::Control) return true;
    engine::Log::Warning("{0} failed - Game Status : {1}", event, EnumToString(state()));
    return false;
}

void MatchProtocol::Recv_PlayEvent(std::uint16_t type, PacketRead& reader) {
    using T = Sim::MECHANISM_PACKET_TYPE;
    const AX message = static_cast<AX>(type);
    // What the side decided here comes back from the server: it has been played already.
    if (isDefenseControl()) return;
    T kind = T::None;
    bool needsControl = true;
    switch (message) {
        // Runner events are accepted in any state, so needsControl is cleared for them; the
        // fielders' events below keep it set.
        case AX::E_MATCH_ATTACKER_BASE_REACH:
            kind = T::RUNNER_BASE_REACH;
            needsControl = false;
            break;
        case AX::E_MATCH_ATTACKER_CHANGE_TOBASE:
            kind = T::RUNNER_CHANGE_TO_BASE;
            needsControl = false;
            break;
        case AX::E_MATCH_DEFENDER_RUN_TO_BASE:
            kind = T::DEFENDER_RUN_TO_BASE;
            break;
        case AX::E_MATCH_DEFENDER_THROW:
            kind = T::DEFENDER_THROW;
            break;
        case AX::E_MATCH_TAG:
            kind = T::DEFENDER_TAG;
            break;
        default:
            // The formation's behaviour has no state rule.
            return Sim::PacketHandler::OnReceive(T::DEFENDER_FORMATION_BEHAV, &reader, false);
    }
    if (kind == T::DEFENDER_THROW) {
        // The throw and its trailing feature list are checked whole before the throw is played.
        PacketRead probe = reader;
        // The first call moves the copied reader past the throw, so the second starts at the
        // feature list. The original reader stays at the beginning for OnReceive below, and a bad
        // or short packet is rejected before ReopenControl can change the state.
        if (!Sim::PacketHandler::OnDefenderThrow(probe) || !OnRead_FEATURE(probe)) return;
    }
    if (!ReopenControl(message == AX::E_MATCH_DEFENDER_RUN_TO_BASE ? "E_MATCH_DEFENDER_RUN_TO_BASE"
                       : message == AX::E_MATCH_DEFENDER_THROW     ? "Recv_E_MATCH_DEFENDER_THROW"
                       : message == AX::E_MATCH_TAG                ? "Recv_E_MATCH_TAG"
                                                                   : EnumToString(message),
                       needsControl))
        return;
    Sim::PacketHandler::OnReceive(kind, &reader, false);
}

void MatchProtocol::Recv_RunnerJudge(std::uint16_t type, PacketRead& reader) {
    // All three values are read before the defence test, so a short body is reported even for an
    // event this client would ignore.
    const std::uint8_t role = reader.ReadByte();
    const std::uint8_t fielder = reader.ReadByte();
    const bool out = reader.ReadBoolean();
    if (isDefenseControl()) return;
    // The message type only picks the log text; both kinds end in the same judgement, and the
    // fielder is checked for range but not passed on.
    const bool baseReach = static_cast<AX>(type) == AX::E_MATCH_DEFENDER_BASE_REACH;
    if (role > kMaxRunnerRole || fielder > kMaxFielderRole)
        return engine::Log::Warning("Recv - {0}: runner role {1}, fielder {2}: dropped",
                                    baseReach ? "E_MATCH_DEFENDER_BASE_REACH" : "E_MATCH_DEFENDER_BASE_TAG",
                                    role, fielder);
    if (!ReopenControl(baseReach ? "Recv_E_MATCH_DEFENDER_BASE_REACH" : "Recv_E_MATCH_DEFENDER_BASE_TAG",
                       true))
        return;
    // Undoes the offset applied by RunnerRole: role 2 becomes position 12.
    ActState::OnJudgeRunnerOut(static_cast<E_PLAYER_POSITION>(role + 10), out);
}

// Expects a count byte, then for each feature a team type byte and two 32-bit integers, so a list
// of two takes 1 + 2 * 9 = 19 bytes. An empty list is valid. The values are checked but not kept.
bool MatchProtocol::OnRead_FEATURE(PacketRead& reader) {
    const int count = reader.ReadByte();
    if (count > kMaxFeatures) {
        engine::Log::Warning("Recv - a feature list of {0}: dropped", count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint8_t teamType = reader.ReadByte();
        // The two integers are read only to move the reader on to the next feature.
        reader.ReadInt32();
        reader.ReadInt32();
        if (teamType > kMaxTeamType) {
            engine::Log::Warning("Recv - a feature of team type {0}: dropped", teamType);
            return false;
        }
    }
    return true;
}

// --- Notices --------------------------------------------------------------------------------

void MatchProtocol::OnSend_N_USER_STATUS(MatchPlayerStatus status) {
    PacketWriter w;
    w.Serialize(static_cast<std::uint8_t>(status));
    Send(AX::N_USER_STATUS, w);
}

void MatchProtocol::OnSend_N_MATCH_SYNC(MatchStatus status) {
    // The local status changes at once, without waiting for the server's answer and even if the
    // packet cannot be queued.
    gameMgr->gameInfo->matchStatus = status;
    PacketWriter w;
    w.Serialize(static_cast<std::uint8_t>(status));
    Send(AX::N_MATCH_SYNC, w);
}

bool MatchProtocol::SendAllowed(std::initializer_list<GameStateType> states, std::string_view warning) const {
    for (GameStateType allowed : states)
        if (state() == allowed) return true;
    // The state name is appended directly, so the warning text has to bring its own separator at
    // the end.
    engine::Log::Warning("{0}{1}", warning, EnumToString(state()));
    return false;
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION runner,
                                                       E_PLAYER_POSITION throwErrorPlayer, bool out) {
    // The defence test comes first, so a client that does not decide plays returns silently
    // instead of logging a state warning for each event.
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ")) return;
    PacketWriter w;
    w.Serialize(RunnerRole(runner));
    // The fielder's position travels unchanged, without the runner's offset; the receiver accepts
    // values up to 9.
    w.Serialize(static_cast<std::uint8_t>(throwErrorPlayer));
    w.Serialize(out);
    Send(AX::N_MATCH_DEFENDER_BASE_REACH, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION runner,
                                                     E_PLAYER_POSITION throwErrorPlayer, bool out) {
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ")) return;
    PacketWriter w;
    w.Serialize(RunnerRole(runner));
    w.Serialize(static_cast<std::uint8_t>(throwErrorPlayer));
    w.Serialize(out);
    Send(AX::N_MATCH_DEFENDER_BASE_TAG, w);
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Sim::OChangeToBaseInfo Info) {
    // A runner's change of base is also sent by the defending client, not the batting one, and it
    // may go out during the throw as well as under control.
    if (!isDefenseControl() || !SendAllowed({GS::Control, GS::Throw}, "Send failed - Game Status : ")) return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    Send(AX::N_MATCH_ATTACKER_CHANGE_TOBASE, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Sim::DRunToBaseInfo& Info) {
    // The player is tested last, so a wrong state is logged even when there is no player, while a
    // missing player alone is skipped silently.
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ") || !Info.Player)
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    Send(AX::N_MATCH_DEFENDER_RUN_TO_BASE, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(const Sim::DThrowInfo& Info,
                                                  const Sim::DThrowCatchInfo& catchInfo) {
    if (!isDefenseControl() ||
        !SendAllowed({GS::Control, GS::ThrowEnd, GS::ThrowWait}, "Send failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info, catchInfo);
    // This zero is the feature count that OnRead_FEATURE expects after the throw; without it the
    // receiver would find the body short and drop the throw.
    w.Serialize(std::uint8_t{0});  // no features: a headless match has no skills
    Send(AX::N_MATCH_DEFENDER_THROW, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Sim::DThrowRoundingInfo& Info) {
    if (!isDefenseControl() ||
        !SendAllowed({GS::Control, GS::ThrowEnd, GS::ThrowWait}, "Send failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    // Sent under the same type as an ordinary throw, so it must end with the same feature count to
    // pass the receiver's check.
    w.Serialize(std::uint8_t{0});
    Send(AX::N_MATCH_DEFENDER_THROW, w);
}

void MatchProtocol::OnSend_N_MATCH_TAG(const Sim::DTagInfo& Info, Sim::BASE_TAG_TYPE tagType) {
    // Here the player is tested before the state, so a tag without one returns without a warning.
    if (!isDefenseControl() || !Info.Player ||
        !SendAllowed({GS::ThrowEnd, GS::Control}, "OnSend_N_MATCH_TAG failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info, tagType);
    Send(AX::N_MATCH_TAG, w);
}

void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(const Sim::DFieldFormationBehaviour& behav) {
    // No state is required, which matches the receiving side, where formation behaviour skips
    // ReopenControl.
    if (!isDefenseControl()) return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, behav);
    Send(AX::N_MATCH_FORMATION_BEHAV, w);
}

}  // namespace Match
