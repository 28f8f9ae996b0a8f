/*
 * Keeps the two clients of a network match in step by exchanging notices through the server.
 * Incoming messages enter at OnRecvMessageAX, which picks a handler; the handler reads and checks
 * the body, writes the values into the game and simulation objects and in many cases moves the
 * game state. Events that this client decides itself are ignored when they come back. Outgoing
 * notices run the other way and are guarded by who controls the side and, for many, by the current
 * state. Reports about one play are kept between messages until they are used or forgotten.
 */
#include "match/flow/MatchProtocol.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/MPlaySetter.h"
#include "match/fielding/PacketHandler.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DHitCatchInfo.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/flow/ActState.h"
#include "match/flow/Change.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameState.h"
#include "match/flow/Instance.h"
#include "match/flow/Steal.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/EventRunnerBaseReach.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/batter_hitstep.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/GameStateType.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/situation/PitchInfo.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"
#include "match/skill/SkillManager.h"
#include "model/PlayerBase.h"
#include "net/GProtocol.h"
#include "net/MatchMessages.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/GameGlobal.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
namespace Msg = Net::MatchMessages;
using AX = PROTOCOL_TYPE_AX;
using GS = GameStateType;

// Runner roles run from 0 to 3 and stand for positions 10 to 13.
constexpr std::uint8_t kMaxRunnerRole = 3;
// "The match was closed": the server ended or interrupted it.
constexpr int kMatchClosedNotice = 912041;
// The runner role of a judgement that judged nobody (ePP_RUNNER_TOTAL).
constexpr std::uint8_t kNobodyJudged = 10;
// The highest fielder number taken from a message. The fielder of a catch must be 1 to 9, while a
// judgement also accepts 0.
constexpr std::uint8_t kMaxFielderRole = 9;
// Team types are 0 or 1; a feature with a higher one makes its whole list unfit.
constexpr std::uint8_t kMaxTeamType = 1;

// Frames an already written body and queues it. A failed queueing is only logged, so callers get
// no sign of it and must not count on the notice having left.
void Send(AX type, const PacketWriter& body) {
    PacketWriter w = NetworkManager::Inst().PacketEx(type, PACKET_ENCRYPT_TYPE::pET_NONE);
    w._Body(body.Bytes());
    if (!w.SendPacketAx(false)) engine::Log::Warning("Send - {0} could not be queued", EnumToString(type));
}

// Serialises a message struct and passes it on. The writer handed over matches both overloads
// equally well, and the plain function is then preferred to the template, so the call ends above
// instead of coming back here.
template <typename Message>
void Send(AX type, const Message& body) {
    PacketWriter w;
    body.Write(w);
    Send(type, w);
}

// A runner's position travels as position - 10.
std::uint8_t RunnerRole(E_PLAYER_POSITION runner) {
    // Adding 246 subtracts 10 once the sum is cut to a byte: position 12 gives 258, which becomes
    // 2. Receivers add the 10 back.
    return static_cast<std::uint8_t>(static_cast<int>(runner) + 246);
}

// The judgement as this client's field made it, with the force play it was, if an out.
Msg::RunnerJudge Judgement(E_PLAYER_POSITION runner, E_PLAYER_POSITION throwErrorPlayer, bool out) {
    // The runner is looked up only for an out, so a safe verdict goes out as not forced. So does
    // an out whose runner is not found.
    const Sim::RunnerAI* judged = out ? Sim::Instance::GetRunner(runner) : nullptr;
    return {RunnerRole(runner), static_cast<std::uint8_t>(throwErrorPlayer), out, judged && judged->isForce};
}

// The skills that fired here, as a feature list; `clear` empties the outgoing list after.
Msg::FeatureList OutgoingFeatures(bool clear) {
    // The optional itself stays set when the list is cleared. OnSend_N_MATCH_PLAYER_FEATURE tells
    // by it whether there is a list to send at all, even an empty one.
    std::optional<std::vector<PlayerFeature>>& outgoing = GameGlobal::Inst().listFeatureSend;
    Msg::FeatureList list;
    if (!outgoing) return list;
    list.features = *outgoing;
    if (clear) outgoing->clear();
    return list;
}

}  // namespace

// Detaches from the callback manager only if this object is still its sender. The manager may be
// gone by now, or another sender may have taken the place since, and clearing it unasked would cut
// that one off.
MatchProtocol::~MatchProtocol() {
    if (!installed) return;
    if (Sim::CallBackManager* callbacks = Sim::Instance::CALLBACK_MANAGER();
        callbacks && callbacks->sender == this)
        callbacks->SetSender(nullptr);
}

// Needs the simulation's callback manager to exist. Called without one it does nothing, and the
// destructor then leaves the manager alone as well.
void MatchProtocol::Install() {
    if (Sim::CallBackManager* callbacks = Sim::Instance::CALLBACK_MANAGER()) {
        callbacks->SetSender(this);
        installed = true;
    }
}

// True in a network game whose batting team is controlled or played by the AI. It can hold
// together with isDefenseControl, so neither may be read as the opposite of the other. Receivers
// use the pair to ignore what was decided here, senders to keep silent about a side they do not
// decide. Without a game manager the answer is false.
bool MatchProtocol::isAttackControl() const {
    Team* team = gameMgr ? gameMgr->attackTeam() : nullptr;
    return gameMgr && gameMgr->isNetworkGame() && team && (team->isControl() || team->isAI());
}

// The counterpart for the fielding side, which throws the pitch, sets up the catch and judges the
// runners of a hit.
bool MatchProtocol::isDefenseControl() const {
    Team* team = gameMgr ? gameMgr->defenseTeam() : nullptr;
    return gameMgr && gameMgr->isNetworkGame() && team && (team->isControl() || team->isAI());
}

// Needs a game manager with a game state; OnRecvMessageAX checks both before a handler runs.
GameStateType MatchProtocol::state() const { return gameMgr->gameState->state; }

void MatchProtocol::SetState(GameStateType next) const { gameMgr->gameState->SetState(next, true); }

// Asks the away team first and gives null when neither team is this client's, so callers must
// check the result.
Team* MatchProtocol::myTeam() const {
    if (gameMgr->awayTeam && gameMgr->awayTeam->isMyTeam()) return gameMgr->awayTeam.get();
    if (gameMgr->homeTeam && gameMgr->homeTeam->isMyTeam()) return gameMgr->homeTeam.get();
    return nullptr;
}

// --- Events ---------------------------------------------------------------------------------

void MatchProtocol::OnRecvMessageAX(std::uint16_t type, PacketRead& reader) {
    // Messages that come before the match has its manager, state and info are dropped, so the
    // handlers use these three without checking again.
    if (!gameMgr || !gameMgr->gameState || !gameMgr->gameInfo) return;
    const AX message = static_cast<AX>(type);
    // A read past the end of the body throws, and this one catch serves all the handlers. Those
    // that read the whole message before touching the game therefore leave it unchanged when the
    // body is short.
    try {
        switch (message) {
            case AX::A_ACCOUNT_LOGIN:
                return Recv_A_ACCOUNT_LOGIN(reader);
            case AX::E_MATCH_STATUS:
                return Recv_E_MATCH_STATUS(reader);
            case AX::E_MATCH_PITCH_INFO:
                return Recv_E_MATCH_PITCH_INFO(reader);
            case AX::E_MATCH_THROWEND:
                return Recv_E_MATCH_THROWEND(reader);
            case AX::E_MATCH_SWING:
                return Recv_E_MATCH_SWING(reader);
            case AX::E_MATCH_HIT:
                return Recv_E_MATCH_HIT(reader);
            // Two types share a handler here and in several cases below. The type, or a flag made
            // from it, is passed along so that the handler can tell them apart.
            case AX::E_MATCH_PREPARE_SWING:
            case AX::E_MATCH_PREPARE_PITCH:
                return Recv_Prepare(type, reader);
            case AX::E_USER_STATUS:
                return Recv_E_USER_STATUS(reader);
            case AX::E_MATCH_BALL_COUNT:
                return Recv_E_MATCH_BALL_COUNT(reader);
            case AX::E_MATCH_INFO:
                return Recv_E_MATCH_INFO(reader);
            case AX::E_MATCH_BATTER_ADMISSION:
                return Recv_Admission(reader, true);
            case AX::E_MATCH_PREPARE2THROW:
                return Recv_Admission(reader, false);
            case AX::E_MATCH_RUNNER_INFO:
                return Recv_E_MATCH_RUNNER_INFO(reader);
            case AX::E_MATCH_PLAYER_CHANGE:
                return Recv_E_MATCH_PLAYER_CHANGE(reader);
            case AX::E_MATCH_INNING_CHANGE:
                return Recv_E_MATCH_INNING_CHANGE(reader);
            case AX::E_MATCH_TIME:
                return Recv_E_MATCH_TIME(reader);
            case AX::E_MATCH_END:
                return Recv_E_MATCH_END(reader);
            case AX::E_MATCH_DATA:
                // Nothing is read from the body. The answer is an immediate heartbeat to the
                // server, followed by this client's Play status.
                NetworkManager::Inst().ForceHeartBeat(SERVER_TYPE::ASERVER);
                return OnSend_N_USER_STATUS(MatchPlayerStatus::Play);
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
                return Recv_E_MATCH_PLAYER_FEATURE(reader);
            case AX::E_MATCH_REMOVE_FEATURE:
                return Recv_E_MATCH_REMOVE_FEATURE(reader);
            case AX::E_MATCH_DESTORY:
                // The end of the game is reported to the interface before GameExit is entered, and
                // only with a data manager to name the modes. The exit itself happens in either
                // case.
                if (DataManager* data = Instance::dataMgr())
                    gameMgr->gameInterface->OnGameEnd(data->gameMode(), data->gameSubMode(),
                                                      PlayModuleType::None);
                if (showNotice) showNotice(kMatchClosedNotice, 2.0f);
                return SetState(GS::GameExit);
            case AX::E_USER_INTERRUPT:
                // Unlike a closed match, an interrupt reports no game end to the interface; it
                // enters its own state and shows the same notice.
                SetState(GS::Interrupt);
                if (showNotice) showNotice(kMatchClosedNotice, 2.0f);
                return;
            default:
                return;
        }
    } catch (const PacketReadError&) {
        engine::Log::Warning("Recv - {0}: the body is short: dropped", EnumToString(message));
    }
}

void MatchProtocol::OnConnectServerA(const NetworkResult& result) {
    // The network layer's result does not pass through OnRecvMessageAX, so the manager and the
    // state are checked here again.
    if (!gameMgr || !gameMgr->gameState) return;
    if (!result.bResult) {
        engine::Log::Error("#Network Arena Connect Failed!!");
        return SetState(GS::GameExit);
    }
    // A connection alone does not let the client in. The answer to this login comes as
    // A_ACCOUNT_LOGIN, and a refusal there ends in GameExit like a failed connection here.
    if (sendLogin) sendLogin();
}

void MatchProtocol::Recv_A_ACCOUNT_LOGIN(PacketRead& reader) {
    // The answer frees the login's request lock, which the watchdog would take for a lost answer.
    if (Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader).isServerOK())
        return engine::Log::Output("#Network Arena Login Success!!");
    engine::Log::Warning("#Network Arena Login Failed!!");
    SetState(GS::GameExit);
}

// Takes over the pitch thrown on the other client. Every field is checked first; then the
// prediction, the pitch, the steals and the skills are stored, and the state change comes last so
// that the pitch starts with all of them in place. One bad field drops the whole notice.
void MatchProtocol::Recv_E_MATCH_PITCH_INFO(PacketRead& reader) {
    engine::Log::Output("E_MATCH_PITCH_INFO in {0}", EnumToString(state()));
    const Msg::PitchInfo m = Msg::PitchInfo::Read(reader);
    const int pitchTID = m.pitchTID;
    const int direction = m.direction, result = m.pitchingResult, lure = m.lureBall;
    const float reachTime = m.ballReachTime, x = m.pitchPosX, y = m.pitchPosY;
    const int careless = m.carelessPitch, release = m.pitchRelease, velocity = m.velocity;
    const std::array<float, 3>& delays = m.stealDelays;
    const std::array<bool, 3>& steals = m.steals;
    if (!FeaturesFit(m.features)) return;
    const std::vector<PlayerFeature>& features = m.features.features;
    // The client that decides for the fielding side threw this pitch itself, and the notice must
    // not overwrite it.
    if (isDefenseControl()) return;
    Player* thrower = gameMgr->defenseTeam() ? gameMgr->defenseTeam()->pitcher() : nullptr;
    // The reach time must be above zero, while a steal delay may be zero. The pitch position has
    // no range of its own and only needs to be finite.
    const bool finite =
        std::isfinite(reachTime) && reachTime > 0 && std::isfinite(x) && std::isfinite(y) &&
        std::all_of(delays.begin(), delays.end(), [](float d) { return std::isfinite(d) && d >= 0; });
    // Max stands for none in each of these codes.
    if (!finite || direction > static_cast<int>(PitchDirectionType::Max) ||
        result > static_cast<int>(PitchRelease::Max) || careless > static_cast<int>(CarelessPitchType::Max) ||
        release > static_cast<int>(PitchRelease::Max))
        return engine::Log::Warning("Recv - E_MATCH_PITCH_INFO: a field out of range: dropped");
    // The pitch must be one that the pitcher on this client has. Its statistics are not in the
    // notice but come from the local pitcher, so an unknown pitch would leave the prediction
    // without them.
    const PlayerPitchStat* stat =
        thrower && thrower->playerAttribute ? thrower->playerAttribute->GetPitch(pitchTID) : nullptr;
    if (!stat)
        return engine::Log::Warning("Recv - E_MATCH_PITCH_INFO: pitch {0} is not the pitcher's: dropped",
                                    pitchTID);
    GameInfo& info = *gameMgr->gameInfo;
    info.SetPitchingResult(static_cast<PitchRelease>(result));
    PitchingPredictionData prediction;
    prediction.direction = static_cast<PitchDirectionType>(direction);
    prediction.pitchTID = pitchTID;
    prediction.velocity = velocity;
    prediction.pitchStat = *stat;
    // Only 1 marks a lure ball; any other value counts as a strike. The sender writes 1 or 0.
    prediction.isStrike = lure != 1;
    info.SetPitchingData(prediction);
    PitchInfo pitch;
    pitch.pitchTID = pitchTID;
    pitch.ballReachTime = reachTime;
    pitch.pitchPos = {x, y};
    // The notice carries one position, which serves the pitch and its indicator alike.
    pitch.indicatorPos = pitch.pitchPos;
    pitch.pitchRelease = static_cast<PitchRelease>(release);
    pitch.carelessPitch = static_cast<CarelessPitchType>(careless);
    // The notice carries no break: it follows from the pitcher's pitch and release, which this
    // client knows, and without it the ball would fly straight here while it breaks on the other.
    pitch.ballMovement = gameMgr->gameAct->pitching.CalcBallMovement(pitchTID, pitch.pitchRelease);
    info.SetPitchInfo(pitch);
    // Entry 0 is the steal from first to second, entry 1 from second to third and entry 2 from
    // third to home, the order in which OnSend_N_MATCH_PITCH_INFO fills them. All three are set on
    // every pitch, so a steal of the pitch before does not linger.
    info.SetStealBase(BaseType::Base_2, steals[0], delays[0]);
    info.SetStealBase(BaseType::Base_3, steals[1], delays[1]);
    info.SetStealBase(BaseType::Base_H, steals[2], delays[2]);
    PlayFeatures(features);
    // A pitch that comes before this client's batter is ready goes through the wait for it first,
    // where the runners and the fielders get ready for it.
    SetState(state() == GS::Ready2Hit ? GS::ThrowWait : GS::ThrowStart);
}

// Brings the batting client's word that the pitch is over, with its result. The isAttackThrowEnd
// flag raised here is what the pitch on this client waits for; a received swing that hits raises
// it too, and so does OnSynchMatchState when the other player has gone.
void MatchProtocol::Recv_E_MATCH_THROWEND(PacketRead& reader) {
    const Msg::ThrowEnd m = Msg::ThrowEnd::Read(reader);
    const int result = m.hitResult;
    WildPitchInfo wild;
    wild.active = m.wildPitch;
    wild.pos.x = m.posX;
    wild.pos.y = m.posY;
    wild.lh = m.lh;
    wild.lr = m.lr;
    wild.power = m.power;
    if (isAttackControl()) return;
    const bool finite = std::isfinite(wild.pos.x) && std::isfinite(wild.pos.y) && std::isfinite(wild.lh) &&
                        std::isfinite(wild.lr) && std::isfinite(wild.power);
    // Foul is the last result accepted; a higher number is refused before it is cast.
    if (!finite || result > static_cast<int>(HitResult::Foul))
        return engine::Log::Warning("Recv - E_MATCH_THROWEND: a field out of range: dropped");
    GameInfo& info = *gameMgr->gameInfo;
    info.SetHitResult(static_cast<HitResult>(result));
    // An inactive wild pitch is replaced by a default one, so that numbers sent along with it are
    // not stored.
    if (!wild.active) wild = WildPitchInfo();
    info.SetWildPitchInfo(wild);
    info.isAttackThrowEnd = true;
    // The other's pitch is over: a wind-up still going on here is cut short, as the other's swing
    // cuts it, or a pitcher who missed his release here would hold both clients in the pitch.
    if (state() == GS::ThrowStart) SetState(GS::Throw);
}

namespace {

// A swing type as one byte: the kinds of a swing and of a bunt, or none (-1 as 255).
std::optional<batter_swing> SwingType(std::uint8_t value) {
    // The sender casts -1 to a byte, which gives 255, so this is tested before the ranges. Values
    // between free and bunt_swing, and those from total up, belong to no swing; they give nullopt,
    // which makes Recv_E_MATCH_SWING drop the notice.
    if (value == 0xFF) return batter_swing::none;
    const bool swing = value <= static_cast<int>(batter_swing::free);
    const bool bunt =
        value >= static_cast<int>(batter_swing::bunt_swing) && value < static_cast<int>(batter_swing::total);
    if (!swing && !bunt) return std::nullopt;
    return static_cast<batter_swing>(value);
}

}  // namespace

// Plays the other client's swing. The checked values go into the batting info, the simulation's
// container and the hit info; then the swing is fitted to the pitch as it flies here, which may be
// ahead of or behind the one that the other batter met.
void MatchProtocol::Recv_E_MATCH_SWING(PacketRead& reader) {
    const Msg::Swing m = Msg::Swing::Read(reader);
    const int direction = m.swingDirection, result = m.battingResult;
    const float depth = m.depth;
    HitInfo hit;
    hit.hitPos.x = m.hitPosX;
    hit.hitPos.y = m.hitPosY;
    hit.hitPos.z = m.hitPosZ;
    hit.LHValue = m.LHValue;
    hit.LRValue = m.LRValue;
    hit.hitForce = m.hitForce;
    const std::optional<batter_swing> swing = SwingType(m.swingType);
    const int area = m.strikezoneType;
    hit.hitSlice = m.hitSlice;
    hit.sliceAngle = m.sliceAngle;
    hit.slicePoint = m.slicePoint;
    const int hitResult = m.hitResult;
    // An unfit feature list costs the whole swing, not just its skills, since nothing has been
    // stored yet.
    if (!FeaturesFit(m.features)) return;
    const std::vector<PlayerFeature>& features = m.features.features;
    if (isAttackControl()) return;
    const bool finite = std::isfinite(depth) && std::isfinite(hit.hitPos.x) && std::isfinite(hit.hitPos.y) &&
                        std::isfinite(hit.hitPos.z) && std::isfinite(hit.LHValue) &&
                        std::isfinite(hit.LRValue) && std::isfinite(hit.hitForce) &&
                        std::isfinite(hit.sliceAngle) && std::isfinite(hit.slicePoint);
    // Max is accepted for the direction and the result, where it stands for none. The area has no
    // such value, so total itself is refused, hence the different comparison. An unknown swing
    // type has come back from SwingType as nullopt.
    if (!finite || !swing || direction > static_cast<int>(PitchDirectionType::Max) ||
        result > static_cast<int>(BattingRelease::Max) || area >= static_cast<int>(strikezoneArea::total) ||
        hitResult > static_cast<int>(HitResult::Foul))
        return engine::Log::Warning("Recv - E_MATCH_SWING: a field out of range: dropped");
    GameInfo& info = *gameMgr->gameInfo;
    info.battingInfo.SetSwingDirection(static_cast<PitchDirectionType>(direction));
    info.battingInfo.SetBattingResult(static_cast<BattingRelease>(result));
    const bool foul = static_cast<HitResult>(hitResult) == HitResult::Foul;
    if (Sim::InfoContainer* sim = Sim::Instance::INFO_CONTAINER()) {
        sim->SetSwingType(*swing);
        sim->SetStrikezoneType(static_cast<strikezoneArea>(area));
        sim->SetHitResult(static_cast<HitResult>(hitResult));
        // The foul mark is raised for a foul but not lowered for another result.
        if (foul) sim->SetFoul(true);
    }
    // Whether bat met ball follows from the swing type and the foul. The hit info is stored either
    // way, with active telling the two cases apart.
    hit.active = GameInfo::IsHit(*swing, foul);
    info.SetHitInfo(hit);
    // A miss decides nothing yet: its result (a third strike among them) comes with the other's
    // end of the pitch, which the pitch here waits for.
    if (hit.active) info.isAttackThrowEnd = true;
    PlayFeatures(features);
    // The pitch here may have reached the catcher, even been thrown on by him, before the swing
    // came: nothing of it is left to meet, and the swing is played at once. Else the batter swings
    // as the ball comes to where he met it; the pitch is entered only when it has not been yet, as
    // entering it again would throw it a second time.
    const BallManager* ball = gameMgr->ballMgr;
    // The pitch is gone when there is no ball manager, when the ball is not a pitched one any
    // more, or when its flight has ended.
    const bool pitchGone = !ball || ball->ballType() != BallType::PitchBall || ball->IsPitchOver();
    if (state() == GS::Throw && pitchGone) return gameMgr->gameInterface->OnSwing(true);
    // The depth is the ball's z when the other client sent its swing; from it the batter here
    // knows where to meet the ball. It is set up before the state changes below, so the pitch
    // entered there already has its batter prepared.
    gameMgr->gameAct->batting.SetupBattingAI(depth);
    if (state() == GS::Throw) return;
    // The pitch here may have asked for its throw already: that request is the one entered now.
    if (gameMgr->GetNextGameState() == GS::Throw) return gameMgr->gameState->OnNextState();
    SetState(GS::Throw);
}

// Brings the fielding client's answer to a batted ball. With a catch type of 0 the other catch
// fields are ignored; otherwise the fielder and his catch are set up from the notice instead of
// being worked out here. Either way the state moves to HitDirectingEnd, except for a foul without
// a catch.
void MatchProtocol::Recv_E_MATCH_HIT(PacketRead& reader) {
    const Msg::Hit m = Msg::Hit::Read(reader);
    const int result = m.hitResult;
    const std::uint8_t catchType = m.catchType;
    // Fielder, catch kind, speed kind, direction and move kind, in the order in which
    // Setup_By_Network gets them below.
    const std::array<std::uint8_t, 5> codes{m.fielder, m.catchKind, m.speedKind, m.direction, m.moveKind};
    const bool fly = m.fly, fence = m.fencePlay;
    const std::array<float, 8> values{m.posX,  m.posZ,      m.height,       m.time,
                                      m.angle, m.ballSpeed, m.fielderSpeed, m.remainTime};
    const int motion = m.motionParameter;
    if (isDefenseControl()) return;
    Sim::DefenseManager* defense = Sim::Instance::DEFENSE_MANAGER();
    const bool finite = std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    // A notice with a catch needs a defence manager and a fielder numbered 1 to 9 who exists in
    // it. One without a catch may carry any fielder byte, since the byte is not used then.
    if (!finite || result > static_cast<int>(HitResult::Foul) ||
        (catchType != 0 && (codes[0] < 1 || codes[0] > kMaxFielderRole ||
                            !(defense && defense->GetDPlayer(static_cast<E_PLAYER_POSITION>(codes[0]))))))
        return engine::Log::Warning("Recv - E_MATCH_HIT: a field out of range: dropped");
    GameInfo& info = *gameMgr->gameInfo;
    // ReopenControl reads this flag. Fielding events that arrive right behind the hit are accepted
    // because of it, though the state is not Control yet.
    info.isReceiveHit = true;
    info.SetHitResult(static_cast<HitResult>(result));
    if (catchType == 0) {
        // A foul that nobody catches opens no play, so only the flag and the result are kept and
        // the state stays as it is.
        if (static_cast<HitResult>(result) == HitResult::Foul) return;
        if (defense) {
            defense->OnHit();
            if (Sim::DFieldFormationManager* formation = defense->FIELD_FORMATION_MANAGER())
                formation->OnEvent(Sim::FIELD_FORMATION_EVENT::Batter_Hit);
        }
        Sim::AIFunc::SetBatterHitStep(batter_hitstep::hit, false);
        return SetState(GS::HitDirectingEnd);
    }
    if (defense) {
        defense->OnHit();
        if (Sim::DHitCatchManager* catches = defense->HIT_CATCH_MANAGER()) {
            // The expected time below is worked out for the catching player, so the set-up that
            // names him has to come first.
            catches->Setup_By_Network(catchType, codes[0], codes[1], codes[2], codes[3], codes[4], fly, fence,
                                      values[0], values[1], values[2], values[3], values[4], values[5],
                                      values[6], values[7], motion);
            if (Sim::DTimeExpectManager* times = defense->TIME_EXPECT_MANAGER())
                times->ExpectTime_Simple(catches->CatchPlayer());
        }
    }
    Sim::AIFunc::SetBatterHitStep(batter_hitstep::swing, false);
    SetState(GS::HitDirectingEnd);
    ActState::OnHitBall();
}

// One body with a single location serves both the pointed pitch and the free swing; the message
// type decides which side it concerns. A location up to and including Max passes.
void MatchProtocol::Recv_Prepare(std::uint16_t type, PacketRead& reader) {
    const int location = Msg::Prepare::Read(reader).location;
    const bool swing = static_cast<AX>(type) == AX::E_MATCH_PREPARE_SWING;
    if (location > static_cast<int>(PitchDirectionType::Max))
        return engine::Log::Warning("Recv - {0}: location {1}: dropped",
                                    swing ? "E_MATCH_PREPARE_SWING" : "E_MATCH_PREPARE_PITCH", location);
    // The batter sees the other's pointed pitch, the fielding side the other's free swing; what
    // this client decides itself has been played here already.
    if (!swing) {
        if (!isDefenseControl()) gameMgr->gameInterface->OnBatterPredictPitch(location);
        return;
    }
    // A client that decides for both sides made this swing itself. Controlling the fielding side
    // is therefore not enough; the batting side must be decided elsewhere.
    if (isDefenseControl() && !isAttackControl()) gameMgr->gameInterface->OnPlaySwing(location);
}

// Follows the server through the stages of the match. The status is stored and the matching state
// entered; a status without a case below is only remembered.
void MatchProtocol::Recv_E_MATCH_STATUS(PacketRead& reader) {
    const std::uint8_t value = Msg::Status::Read(reader).status;
    if (value >= static_cast<std::uint8_t>(MatchStatus::Max))
        return engine::Log::Warning("Recv - E_MATCH_STATUS: unknown status {0}: dropped", value);
    GameInfo& info = *gameMgr->gameInfo;
    const auto status = static_cast<MatchStatus>(value);
    engine::Log::Output("Recv - E_MATCH_STATUS : {0} in {1}", EnumToString(status), EnumToString(state()));
    // While the local status is still Max, no status is taken from the server; another one has to
    // be set before this handler does anything.
    if (info.matchStatus == MatchStatus::Max) return;
    info.matchStatus = status;
    switch (status) {
        case MatchStatus::Intro:
            return SetState(GS::MatchInfo);
        case MatchStatus::PitcherAdmission:
            return SetState(GS::PitcherAdmission);
        case MatchStatus::TurnEnd:
            // Has to come before the count. It sets the runners' score marks to what the fielding
            // client reported, and the count of scoring runners then chooses between Score and
            // TurnEnd.
            TakeReportedRuns();
            return SetState(Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::score) > 0 ? GS::Score
                                                                                         : GS::TurnEnd);
        case MatchStatus::Wait:
            return SetState(GS::Wait);
        case MatchStatus::End:
            return SetState(GS::GameEnd);
        default:
            return;
    }
}

// Applies the presence of both players. Each team is handed to its player or to the AI; then
// decide settles whether this client is the main one and whether it has to report or synchronise.
// The home side is decided first, and in one case the away side is not decided at all.
void MatchProtocol::Recv_E_USER_STATUS(PacketRead& reader) {
    const auto [away, home] = Msg::UserStatus::Read(reader);
    constexpr auto kMax = static_cast<std::uint8_t>(MatchPlayerStatus::Max);
    if (away >= kMax || home >= kMax)
        return engine::Log::Warning("Recv - E_USER_STATUS: unknown status {0}/{1}: dropped", away, home);
    Team* awayTeam = gameMgr->awayTeam.get();
    Team* homeTeam = gameMgr->homeTeam.get();
    if (!awayTeam || !homeTeam) return;
    const auto A = static_cast<MatchPlayerStatus>(away);
    const auto B = static_cast<MatchPlayerStatus>(home);
    engine::Log::Output("Recv - E_USER_STATUS : {0}/{1}", EnumToString(A), EnumToString(B));
    GameInfo& info = *gameMgr->gameInfo;
    awayTeam->matchPlayerState = A;
    homeTeam->matchPlayerState = B;
    // A side that is not in Play takes the main role away first, and decide gives it back where it
    // is due. With both sides in Play, mainClient keeps the value it had.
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
        switch (status) {
            // Say home is in Wait: if the away team is this client's, it becomes the main client;
            // if the home team is its own and no state has been entered yet, it goes to Wait
            // itself.
            case MatchPlayerStatus::Wait:
                if (opponent->isMyTeam()) info.mainClient = true;
                if (own->isMyTeam() && state() == GS::None) SetState(GS::Wait);
                return true;
            case MatchPlayerStatus::Disconnect:
                // The side left over is controlled here, so this client takes the lead and
                // unblocks whatever the match was waiting for from the missing player.
                if (opponent->isControl()) {
                    info.mainClient = true;
                    OnSynchMatchState();
                    return true;
                }
                // False comes back only from here, for a disconnected side whose opponent is still
                // in Init.
                if (other == MatchPlayerStatus::Init) return false;
                // With the opponent not controlled here, the client answers the report of a
                // disconnect with its own Play status.
                OnSend_N_USER_STATUS(MatchPlayerStatus::Play);
                return true;
            default:
                if (status != MatchPlayerStatus::Play && opponent->isMyTeam()) info.mainClient = true;
                return true;
        }
    };
    // Home is disconnected and away still in Init on this path. The client with the home team
    // becomes the main one, and the away side is not decided.
    if (!decide(B, A, homeTeam, awayTeam)) {
        if (A != MatchPlayerStatus::Play && homeTeam->isMyTeam()) info.mainClient = true;
        return;
    }
    decide(A, B, awayTeam, homeTeam);
}

// Unblocks the match for a client left without its opponent, according to the state it waits in.
// States not named here are left as they are.
void MatchProtocol::OnSynchMatchState() {
    switch (state()) {
        case GS::None:
            // The request for the turn's end goes out before this client enters Wait. If it is in
            // Wait already, the same request is sent at once without a new state.
            if (gameMgr->awayTeam->matchPlayerState == MatchPlayerStatus::Disconnect ||
                gameMgr->homeTeam->matchPlayerState == MatchPlayerStatus::Disconnect)
                OnSend_N_MATCH_SYNC(MatchStatus::TurnEnd);
            return SetState(GS::Wait);
        case GS::Wait:
            return OnSend_N_MATCH_SYNC(MatchStatus::TurnEnd);
        case GS::ThrowWait:
            if (gameMgr->attackTeam() && gameMgr->attackTeam()->isControl()) SetState(GS::ThrowWait);
            return;
        case GS::Throw:
            // No end of the pitch will come from a player who has left, so the flag that his
            // notice would raise is raised here; otherwise the pitch would go on waiting for it.
            gameMgr->gameInfo->isAttackThrowEnd = true;
            return;
        default:
            return;
    }
}

void MatchProtocol::Recv_E_MATCH_BALL_COUNT(PacketRead& reader) {
    // Three outs, three strikes and four balls are accepted, because a count may be the full one
    // that closes an at-bat or a half. The numbers replace the local ones and are not added to
    // them.
    const auto [outs, strikes, balls] = Msg::BallCount::Read(reader);
    if (outs > 3 || strikes > 3 || balls > 4)
        return engine::Log::Warning(
            "Recv - E_MATCH_BALL_COUNT: a count of {0} outs, {1} strikes, {2} balls: dropped", outs, strikes,
            balls);
    GameInfo& info = *gameMgr->gameInfo;
    info.outCount = outs;
    info.strikeCount = strikes;
    info.ballCount = balls;
}

// Checks three runner ids against the team now batting. An id of 0 is an empty base and passes;
// without a batting team any other id fails. One unknown runner refuses the whole list, so that
// the bases are not filled in part.
bool MatchProtocol::RunnersKnown(std::string_view event, const std::array<int, 3>& runners) const {
    Team* attack = gameMgr->attackTeam();
    for (int id : runners) {
        if (id == 0 || (attack && attack->FindPlayer(id))) continue;
        engine::Log::Warning("Recv - {0}: runner {1} is not of the batting side: dropped", event, id);
        return false;
    }
    return true;
}

namespace {

using PlayerEntry = Msg::MatchInfo::Player;

// An empty list is valid. The position has to be below Max because ApplyPlayers casts it without
// looking again.
bool PlayersValid(const std::vector<PlayerEntry>& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const PlayerEntry& e) {
        return std::isfinite(e.stamina) && e.stamina >= 0 &&
               e.position < static_cast<int>(PlayerPosition::Max);
    });
}

// Entries for players whom the team does not have are skipped silently. A pitcher's position and
// index are kept apart from a batter's, and a player without base data is treated as a batter.
void ApplyPlayers(Team& team, const std::vector<PlayerEntry>& entries) {
    for (const PlayerEntry& e : entries) {
        Player* player = team.FindPlayer(e.playerTID);
        if (!player) continue;
        if (player->playerBase && player->playerBase->isPitcher()) {
            player->pitcherPos(static_cast<PlayerPosition>(e.position));
            player->pitcherIdx(e.index);
        } else {
            player->batterPos(static_cast<PlayerPosition>(e.position));
            player->batterIdx(e.index);
        }
        player->changeCount = e.changeCount;
        player->ApplyStamina(e.stamina);
    }
}

// Batting orders count from 0, so 0 to 8 are valid.
constexpr int kBattingSlots = 9;
// Also bounds the score list: two halves for each of 99 innings allow 198 entries.
constexpr int kMaxInning = 99;

}  // namespace

// Rebuilds the whole match from one message. Everything is read and checked before the first
// change, because a refusal half way would leave a mixture of old and new state. After that the
// order counts: inning and sides, then the players' places, then the players on the field, then
// the runners, and the running skills last.
void MatchProtocol::Recv_E_MATCH_INFO(PacketRead& reader) {
    const Msg::MatchInfo m = Msg::MatchInfo::Read(reader);
    const int homePitches = m.homePitchCount, awayPitches = m.awayPitchCount;
    const int homeOrder = m.homeBattingOrder, awayOrder = m.awayBattingOrder;
    const int half = m.inningType, inning = m.inning;
    const int outs = m.outs, strikes = m.strikes, balls = m.balls;
    std::array<int, 3> runners{};
    for (std::size_t i = 0; i < runners.size(); ++i) runners[i] = m.runners[i].playerTID;
    const std::vector<Msg::MatchInfo::InningScore>& scores = m.scores;
    const std::vector<PlayerEntry>& awayPlayers = m.awayPlayers;
    const std::vector<PlayerEntry>& homePlayers = m.homePlayers;
    // Despite its name, the flag also covers the number of scores and both player lists.
    const bool featuresFit = scores.size() <= 2 * kMaxInning && PlayersValid(awayPlayers) &&
                             PlayersValid(homePlayers) && FeaturesFit(m.features);
    const std::vector<PlayerFeature>& running = m.features.features;
    // The first five are the options themselves, the last two the numbers that go with the batter
    // and time limits. That is why 2 is paired with 5 and 3 with 6 below.
    const int options[7] = {m.fullCount,  m.extraMode,        m.batterLimit,   m.timeLimit,
                            m.batterBuff, m.batterLimitValue, m.timeLimitValue};
    const bool scoresValid =
        std::all_of(scores.begin(), scores.end(), [](const Msg::MatchInfo::InningScore& s) {
            return s.inning >= 1 && s.inning <= kMaxInning && s.inningType <= 1 && s.runs >= 0;
        });
    if (!featuresFit || !scoresValid || homePitches < 0 || awayPitches < 0 || homeOrder >= kBattingSlots ||
        awayOrder >= kBattingSlots || half > 1 || inning < 1 || inning > kMaxInning || outs > 3 ||
        strikes > 3 || balls > 4)
        return engine::Log::Warning("Recv - E_MATCH_INFO: a field out of range: dropped");
    Team& away = *gameMgr->awayTeam;
    Team& home = *gameMgr->homeTeam;
    // The batting side follows from the half in the message, since the game may still stand in
    // another one. RunnersKnown asks the game for its batting team and could test against the
    // wrong side here.
    const Team* attack = half == 0 ? &away : &home;
    for (int id : runners)
        if (id != 0 && !attack->FindPlayer(id))
            return engine::Log::Warning("Recv - E_MATCH_INFO: runner {0} is not of the batting side: dropped",
                                        id);

    // From here on the match is changed, and nothing is refused any more.
    away.SetBattingOrder(awayOrder);
    home.SetBattingOrder(homeOrder);
    // The state is resent whole on every rejoin: the counts are the pitchers', not added to them.
    if (Player* p = away.pitcher()) p->SetPitchCount(awayPitches);
    if (Player* p = home.pitcher()) p->SetPitchCount(homePitches);
    GameInfo& info = *gameMgr->gameInfo;
    info.SetInning(inning);
    info.SetInningType(static_cast<InningType>(half));
    gameMgr->ChangeInning(static_cast<InningType>(half), false);
    info.outCount = outs;
    info.strikeCount = strikes;
    info.ballCount = balls;
    for (const Msg::MatchInfo::InningScore& s : scores)
        info.gameScore->SetInningScore(s.inning, static_cast<InningType>(s.inningType), s.runs);
    // Positions and batting places are set before the player manager creates the pitcher, the
    // batter and the fielders below, so that they are created from the new line-up.
    ApplyPlayers(away, awayPlayers);
    ApplyPlayers(home, homePlayers);
    GameModeOptionInfo& modes = info.modeOptionInfo;
    // The reset drops the options of the earlier state, so that nothing of them stays beside the
    // five set here.
    modes.Reset();
    modes.Set(ModeOptionType::FullCount, options[0], 0);
    modes.Set(ModeOptionType::ExtraMode, options[1], 0);
    modes.Set(ModeOptionType::BatterLimit, options[2], options[5]);
    modes.Set(ModeOptionType::TimeLimit, options[3], options[6]);
    modes.Set(ModeOptionType::BatterBuff, options[4], 0);
    if (PlayerManager* players = gameMgr->playerMgr.get()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    gameMgr->gameAct->change.SynchRunner(runners[0], runners[1], runners[2]);
    // These belong to the state being replaced. An earlier runner list, or reports from a play
    // that was cut off, must not be applied to the restored match.
    turnEndRunners.reset();
    ForgetPlayReports();
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::Setup, -1);
    // The skills running in the at-bat this client joins, once the players stand in their places.
    if (gameMgr->skillMgr) gameMgr->skillMgr->OnRestoreSkill(running);
}

// Serves both a batter's admission and the return to the throw; only the former carries a batting
// order. The stamina of two players on each side is set before the state moves on, to
// BatterAdmission or straight to Ready2Hit.
void MatchProtocol::Recv_Admission(PacketRead& reader, bool batterAdmission) {
    const Msg::Admission m = Msg::Admission::Read(reader, batterAdmission);
    // The -1 of a message without an order passes the range check, which only looks upward, and is
    // not used afterwards.
    const int order = batterAdmission ? m.battingOrder : -1;
    const std::array<Msg::AdmissionSide, 2>& sides = m.sides;
    const char* name = batterAdmission ? "E_MATCH_BATTER_ADMISSION" : "E_MATCH_PREPARE2THROW";
    auto finite = [](float v) { return std::isfinite(v) && v >= 0; };
    if (order >= kBattingSlots || !std::all_of(sides.begin(), sides.end(), [&](const Msg::AdmissionSide& s) {
            return finite(s.stamina[0]) && finite(s.stamina[1]);
        }))
        return engine::Log::Warning("Recv - {0}: a field out of range: dropped", name);
    // Side 0 of the message is the batting team and side 1 the fielding team.
    Team* teams[2] = {gameMgr->attackTeam(), gameMgr->defenseTeam()};
    if (!teams[0] || !teams[1]) return;
    // All four players are found before anything is changed, so a missing one leaves the batting
    // order and the staminas as they were.
    Player* players[2][2] = {};
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 2; ++p)
            if (!(players[s][p] = teams[s]->FindPlayer(sides[s].players[p])))
                return engine::Log::Error("[Error] Recv_{0} : Not Exist Player", name);
    engine::Log::Output("Recv - {0}", name);
    if (batterAdmission) teams[0]->SetBattingOrder(order);
    GameInfo& info = *gameMgr->gameInfo;
    for (int s = 0; s < 2; ++s) {
        // The game info holds one batter count and one change count, those of this client's team,
        // so the other side's are passed over.
        if (teams[s]->isMyTeam()) {
            info.batterCount = sides[s].batterCount;
            info.changeCount = sides[s].changeCount;
        }
        for (int p = 0; p < 2; ++p) players[s][p]->SetStamina(sides[s].stamina[p]);
    }
    if (batterAdmission) return SetState(GS::BatterAdmission);
    // Comes after the loop above, so that the interface finds the new staminas.
    gameMgr->gameInterface->OnRefreshStamina();
    SetState(GS::Ready2Hit);
}

void MatchProtocol::Recv_E_MATCH_RUNNER_INFO(PacketRead& reader) {
    const std::array<int, 3> runners = Msg::RunnerInfo::Read(reader).runners;
    if (!RunnersKnown("E_MATCH_RUNNER_INFO", runners)) return;
    gameMgr->gameAct->change.SynchRunner(runners[0], runners[1], runners[2]);
    // The list is kept as well as applied. Only one that passed the check is stored, and
    // Recv_E_MATCH_INFO clears it again.
    turnEndRunners = runners;
    engine::Log::Output("Recv - {0} : 1B({1}), 2B({2}), 3B({3})", "E_MATCH_RUNNER_INFO", runners[0],
                        runners[1], runners[2]);
}

void MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE(PacketRead& reader) {
    const Msg::PlayerChange m = Msg::PlayerChange::Read(reader);
    const int side = m.side;
    const int out = m.playerOut;
    const int in = m.playerIn;
    // Side 0 is away and 1 is home. A higher number picks the home team here too, but the test
    // below refuses it before that team is used.
    Team* team = side != 0 ? gameMgr->homeTeam.get() : gameMgr->awayTeam.get();
    if (side > 1 || !team->FindPlayer(out) || !team->FindPlayer(in))
        return engine::Log::Warning("Recv - E_MATCH_PLAYER_CHANGE: side {0} has not both players: dropped",
                                    side);
    engine::Log::Output("Recv - {0} {1} {2} {3}", "E_MATCH_PLAYER_CHANGE", side, out, in);
    // The runners are read before the change, so that ChangePlayer is given the bases as they
    // stand with the outgoing player.
    const std::array<int, 3> onBase = Change::RunnerIDs();
    const std::vector<int> runners(onBase.begin(), onBase.end());
    gameMgr->gameAct->change.ChangePlayer(team, {ChangeData{out, in}}, runners);
    SetState(GS::ChangePlayer);
}

void MatchProtocol::Recv_E_MATCH_INNING_CHANGE(PacketRead& reader) {
    const Msg::InningChange m = Msg::InningChange::Read(reader);
    const int awayRuns = m.awayRuns, homeRuns = m.homeRuns;
    const int fullCount = m.fullCount, extraMode = m.extraMode, batterLimit = m.batterLimit;
    const int timeLimit = m.timeLimit;
    const int batterBuff = m.batterBuff;
    // The score is settled before the state leaves the half in which the runs were made.
    TakeServerRuns("E_MATCH_INNING_CHANGE", awayRuns, homeRuns);
    GameModeOptionInfo& modes = gameMgr->gameInfo->modeOptionInfo;
    modes.Reset();
    modes.Set(ModeOptionType::FullCount, fullCount, 0);
    modes.Set(ModeOptionType::ExtraMode, extraMode, 0);
    // This message has one number for each limit, and it serves as both arguments: a batter limit
    // of 5 becomes Set(BatterLimit, 5, 5). E_MATCH_INFO has a separate field for the second one.
    modes.Set(ModeOptionType::BatterLimit, batterLimit, batterLimit);
    modes.Set(ModeOptionType::TimeLimit, timeLimit, timeLimit);
    modes.Set(ModeOptionType::BatterBuff, batterBuff, 0);
    SetState(GS::ChangeInning);
}

void MatchProtocol::Recv_E_MATCH_TIME(PacketRead& reader) {
    const int seconds = Msg::MatchTime::Read(reader).seconds;
    // Zero is a valid time; only negative ones are refused.
    if (seconds < 0) return engine::Log::Warning("Recv - E_MATCH_TIME: {0} seconds: dropped", seconds);
    gameMgr->gameInfo->modeOptionInfo.SetCurrTime(seconds);
}

void MatchProtocol::Recv_E_MATCH_END(PacketRead& reader) {
    // Read before anything else, so that a short body neither corrects the score nor reports an
    // end.
    const MatchEnd end = MatchEnd::Read(reader);
    // No inning change follows the last half: a run of it that only this client counted comes
    // off here, or the two clients end with different scores.
    if (gameMgr && gameMgr->gameInfo) TakeServerRuns("E_MATCH_END", end.awayScore, end.homeScore);
    // The score is corrected first, so that the listener finds the final one in the game info.
    if (onMatchEnd) onMatchEnd(end);
}

// Brings the local score to the server's by adding the difference, which may be negative. With 3
// away runs here and 2 from the server, AddScore gets -1 for the top half. Away runs belong to the
// top and home runs to the bottom, and equal scores add nothing.
void MatchProtocol::TakeServerRuns(std::string_view event, int awayRuns, int homeRuns) {
    GameInfo& info = *gameMgr->gameInfo;
    const int awayScore = info.gameScore->awayScore();
    const int homeScore = info.gameScore->homeScore();
    // The server's record is the match's: a run this client counted and the server did not comes
    // off again, or the two clients would go on with different scores.
    if (awayRuns < awayScore || homeRuns < homeScore)
        engine::Log::Warning("Recv - {0}: runs {1}/{2} below the score {3}/{4}: the server's taken", event,
                             awayRuns, homeRuns, awayScore, homeScore);
    if (awayRuns != awayScore) info.AddScore(awayRuns - awayScore, InningType::Top);
    if (homeRuns != homeScore) info.AddScore(homeRuns - homeScore, InningType::Bottom);
}

// Says whether an event of the other client may be played now. A play that this client has already
// ended is opened again, since the other is still playing it. Events that do not need Control then
// pass in any state; the others pass in Control or just after a received hit.
bool MatchProtocol::ReopenControl(std::string_view event, bool needsControl) {
    if (state() == GS::ControlEnd) SetState(GS::Control);
    if (!needsControl || state() == GS::Control) return true;
    // The other's fielding follows its catch in the same read, before this match has moved on
    // from the received hit to the play on the field.
    const GS now = state();
    if (gameMgr->gameInfo->isReceiveHit && (now == GS::HitDirectingEnd || now == GS::Hit)) return true;
    engine::Log::Warning("{0} failed - Game Status : {1}", event, EnumToString(state()));
    return false;
}

// Plays a running or fielding event of the other client. The type gives the kind and whether the
// play must be open. A throw is checked in full first, a base reach goes its own way because it is
// also noted for the score, and the others go to the packet handler.
void MatchProtocol::Recv_PlayEvent(std::uint16_t type, PacketRead& reader) {
    using T = Sim::MECHANISM_PACKET_TYPE;
    const AX message = static_cast<AX>(type);
    // What the side decided here comes back from the server: it has been played already.
    if (isDefenseControl()) return;
    T kind = T::None;
    bool needsControl = true;
    switch (message) {
        case AX::E_MATCH_ATTACKER_BASE_REACH:
            kind = T::RUNNER_BASE_REACH;
            // The two runner events are taken in any state, unlike those of the fielders below.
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
            // The formation's behaviour has no state rule while the play is open; once the server
            // has closed it, what the other's field still does of it would carry over into the
            // next pitch (its pitcher walking off the mound as this client's pitch starts).
            if (state() == GS::Score || state() == GS::TurnEnd) return;
            return Sim::PacketHandler::OnReceive(T::DEFENDER_FORMATION_BEHAV, &reader, false);
    }
    std::vector<PlayerFeature> features;
    if (kind == T::DEFENDER_THROW) {
        // The throw and its trailing feature list are checked whole before the throw is played.
        PacketRead probe = reader;
        // Reading from a copy leaves the original reader where it was, so that OnReceive below can
        // read the same throw again.
        if (!Sim::PacketHandler::OnDefenderThrow(probe) || !OnRead_FEATURE(probe, &features)) return;
    }
    if (!ReopenControl(message == AX::E_MATCH_DEFENDER_RUN_TO_BASE ? "E_MATCH_DEFENDER_RUN_TO_BASE"
                       : message == AX::E_MATCH_DEFENDER_THROW     ? "Recv_E_MATCH_DEFENDER_THROW"
                       : message == AX::E_MATCH_TAG                ? "Recv_E_MATCH_TAG"
                                                                   : EnumToString(message),
                       needsControl))
        return;
    if (kind == T::RUNNER_BASE_REACH) return Recv_BaseReach(reader);
    Sim::PacketHandler::OnReceive(kind, &reader, false);
    // The list is empty for every kind but a throw, and playing it then does nothing.
    PlayFeatures(features);
}

// Notes what the fielding client reports of a runner before the play setter is told. The notes
// outlast this call: batterReach keeps the batter's base, and homeReported the runs that
// TakeReportedRuns later hands out.
void MatchProtocol::Recv_BaseReach(PacketRead& reader) {
    const std::optional<Sim::EventRunnerBaseReach> reach = Sim::PacketHandler::OnRunnerBaseReach(reader);
    if (!reach) return;
    if (reach->position == E_PLAYER_POSITION::ePP_BATTER) {
        if (reach->currentBase > Sim::MBaseType::BaseH)
            engine::Log::Warning(
                "Recv - E_MATCH_ATTACKER_BASE_REACH: the batter-runner on base {0}: not kept",
                static_cast<int>(reach->currentBase));
        // A base beyond home has just been logged, and this call leaves it out. The reach itself
        // still goes on to the play setter.
        NoteBatterReach(reach->currentBase);
    }
    // The run state decides here, not the base: a reach reported while the runner is on his way
    // home counts as a run.
    if (reach->runState == Sim::runDirection::RunToH) homeReported[reach->attackerRole] = true;
    Sim::MPlaySetter::OnRunnerBaseReach(*reach);
}

// Clears the three records of a play together, so that a batter's base, a run or a held reach of
// one play is not counted in the next.
void MatchProtocol::ForgetPlayReports() {
    batterReach.reset();
    homeReported = {};
    heldReaches = {};
}

// Replaces the runners' score marks by the fielding client's reports. Each runner found here is
// set either way: one marked as scoring but not reported loses the run, and one reported gets it.
// On the client that decides for the fielding side nothing happens, as its own judgement stands.
void MatchProtocol::TakeReportedRuns() {
    if (!gameMgr->isNetworkGame() || isDefenseControl()) return;
    const GameInfo& info = *gameMgr->gameInfo;
    const HitResult result = info.hitResult();
    // The plays whose runners the fielding side judges; the others score alike on both clients.
    const bool foulUncaught = info.isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut;
    // A foul goes on to the reports only when it was caught, as a fly out or a bunt out. Other
    // fouls, home runs and ground doubles keep the marks made here.
    if (!info.isHit() || foulUncaught || result == HitResult::Homerun || result == HitResult::GroundDouble)
        return;
    // Role 0 stands for position 10, role 1 for position 11, and so on. Positions without a runner
    // are skipped.
    for (std::size_t role = 0; role < homeReported.size(); ++role)
        if (Sim::RunnerAI* runner = Sim::Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role + 10)))
            runner->SetScore(homeReported[role]);
}

// Called when a reach is received and when one is sent, so that both clients know the batter's
// base. A base outside first to home leaves the earlier record standing.
void MatchProtocol::NoteBatterReach(Sim::MBaseType base) {
    if (base >= Sim::MBaseType::Base1 && base <= Sim::MBaseType::BaseH) batterReach = base;
}

// Plays the verdict that the fielding client gave on a runner. The base and the tag message have
// the same body and the same effect here; the type only changes the log texts.
void MatchProtocol::Recv_RunnerJudge(std::uint16_t type, PacketRead& reader) {
    const auto [role, fielder, out, forced] = Msg::RunnerJudge::Read(reader);
    // The value for nobody, 10, lies above the highest role, so it has to be sorted out before the
    // range check, which would log it as out of range.
    if (isDefenseControl() || role == kNobodyJudged) return;
    const bool baseReach = static_cast<AX>(type) == AX::E_MATCH_DEFENDER_BASE_REACH;
    if (role > kMaxRunnerRole || fielder > kMaxFielderRole)
        return engine::Log::Warning("Recv - {0}: runner role {1}, fielder {2}: dropped",
                                    baseReach ? "E_MATCH_DEFENDER_BASE_REACH" : "E_MATCH_DEFENDER_BASE_TAG",
                                    role, fielder);
    if (!ReopenControl(baseReach ? "Recv_E_MATCH_DEFENDER_BASE_REACH" : "Recv_E_MATCH_DEFENDER_BASE_TAG",
                       true))
        return;
    const auto position = static_cast<E_PLAYER_POSITION>(role + 10);
    // Worked out before the verdict is played, because the count must be the one before this out:
    // two outs plus this one make three.
    const bool forcedThirdOut = out && forced && gameMgr->gameInfo->outCount == 2;
    ActState::OnJudgeRunnerOut(position, out);
    // Nobody scores on a play whose third out is a force out, as the judging client saw it.
    if (forcedThirdOut) homeReported = {};
}

// The pointer may be null when a caller only wants the list read and checked. On false the
// caller's vector is untouched.
bool MatchProtocol::OnRead_FEATURE(PacketRead& reader, std::vector<PlayerFeature>* features) {
    Msg::FeatureList list = Msg::FeatureList::Read(reader);
    if (!FeaturesFit(list)) return false;
    if (features) *features = std::move(list.features);
    return true;
}

// All or nothing: too many features, or one with an unknown team type, refuse the whole list, and
// the callers then drop the message it came with.
bool MatchProtocol::FeaturesFit(const Msg::FeatureList& list) {
    if (list.count > Msg::kMaxFeatures) {
        engine::Log::Warning("Recv - a feature list of {0}: dropped", list.count);
        return false;
    }
    for (const PlayerFeature& feature : list.features)
        if (feature.teamType > kMaxTeamType) {
            engine::Log::Warning("Recv - a feature of team type {0}: dropped", feature.teamType);
            return false;
        }
    return true;
}

// Queues every feature first and then starts the effects once for all of them. Without a skill
// manager nothing is queued either, so no feature is left waiting.
void MatchProtocol::PlayFeatures(const std::vector<PlayerFeature>& features) {
    if (features.empty() || !gameMgr->skillMgr) return;
    for (const PlayerFeature& feature : features) GameGlobal::Inst().FeatureRecv(feature);
    gameMgr->skillMgr->OnEffectRecvSkill();
}

void MatchProtocol::Recv_E_MATCH_PLAYER_FEATURE(PacketRead& reader) {
    std::vector<PlayerFeature> features;
    // The list is read first in any case, but the client that decides for the fielding side drops
    // it, as that is the side that sends this notice.
    if (!OnRead_FEATURE(reader, &features) || isDefenseControl()) return;
    PlayFeatures(features);
}

// Does not ask who controls the sides, so a removal applies on either client. Only the count is
// checked, not the team types: 0 is passed on as false and any other value as true.
void MatchProtocol::Recv_E_MATCH_REMOVE_FEATURE(PacketRead& reader) {
    const Msg::FeatureList removed = Msg::FeatureList::Read(reader);
    if (removed.count > Msg::kMaxFeatures)
        return engine::Log::Warning("Recv - E_MATCH_REMOVE_FEATURE: a list of {0}: dropped", removed.count);
    if (!gameMgr->skillMgr) return;
    for (const PlayerFeature& feature : removed.features)
        gameMgr->skillMgr->RemoveSkill(feature.teamType != 0, feature.playerID, feature.featureID);
}

// --- Notices --------------------------------------------------------------------------------

void MatchProtocol::OnSend_N_USER_STATUS(MatchPlayerStatus status) {
    // Sent without a control check, as it speaks for the client and not for the batting or the
    // fielding side.
    Send(AX::N_USER_STATUS, Msg::Status{static_cast<std::uint8_t>(status)});
}

// The local status is set together with the notice and does not wait for an answer from the
// server.
void MatchProtocol::OnSend_N_MATCH_SYNC(MatchStatus status) {
    gameMgr->gameInfo->matchStatus = status;
    Send(AX::N_MATCH_SYNC, Msg::Status{static_cast<std::uint8_t>(status)});
}

void MatchProtocol::OnSend_N_MATCH_PLAYER_FEATURE() {
    // Without a list nothing is sent, while a list that exists but is empty still goes out.
    if (!isDefenseControl() || !GameGlobal::Inst().listFeatureSend) return;
    engine::Log::Output("Send - N_MATCH_PLAYER_FEATURE");
    Send(AX::N_MATCH_PLAYER_FEATURE, OutgoingFeatures(true));
}

void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE() {
    // Asks for a network game but not for control of a side, so either client may send this
    // request.
    if (!gameMgr || !gameMgr->isNetworkGame()) return;
    engine::Log::Output("Send - N_MATCH_PLAYER_CHANGE");
    Send(AX::N_MATCH_PLAYER_CHANGE, Msg::PlayerChangeAsk{});
}

// Describes the pitch thrown on this client, from the pitch itself, the game info and the steals.
// Recv_E_MATCH_PITCH_INFO reads the same fields back on the other client, so a change in the
// meaning of one has to be made in both.
void MatchProtocol::OnSend_N_MATCH_PITCH_INFO(const PitchInfo& pitch) {
    if (!isDefenseControl()) return;
    GameInfo& info = *gameMgr->gameInfo;
    const Steal& steal = gameMgr->gameAct->steal;
    engine::Log::Output("Send - N_MATCH_PITCH_INFO");
    Msg::PitchInfo m;
    m.pitchTID = pitch.pitchTID;
    m.direction = static_cast<std::uint8_t>(info.pitchDirection());
    m.pitchingResult = static_cast<std::uint8_t>(info.pitchingResult());
    m.lureBall = info.pitchLureBall() ? 1 : 0;
    m.ballReachTime = pitch.ballReachTime;
    m.pitchPosX = pitch.pitchPos.x;
    m.pitchPosY = pitch.pitchPos.y;
    m.carelessPitch = static_cast<std::uint8_t>(pitch.carelessPitch);
    m.pitchRelease = static_cast<std::uint8_t>(pitch.pitchRelease);
    // One byte holds 0 to 255. Without the clamp a velocity of 260 would wrap to 4; with it 255 is
    // sent.
    m.velocity = static_cast<std::uint8_t>(std::clamp(info.pitchingInfo().velocity(), 0, 255));
    m.stealDelays = {steal.delayTime1Bto2B, steal.delayTime2Bto3B, steal.delayTime3BtoHB};
    m.steals = {steal.isSteal1Bto2B, steal.isSteal2Bto3B, steal.isSteal3BtoHB};
    // The list is cleared with the sending, so a skill that fired does not travel again with the
    // next pitch, swing or feature notice.
    m.features = OutgoingFeatures(true);
    Send(AX::N_MATCH_PITCH_INFO, m);
}

// Sends the batting client's swing together with what it did to the ball, so that the other client
// can play the same hit from the values.
void MatchProtocol::OnSend_N_MATCH_SWING() {
    if (!isAttackControl()) return;
    const GameInfo& info = *gameMgr->gameInfo;
    const HitInfo hit = info.hitInfo();
    const Sim::InfoContainer* sim = Sim::Instance::INFO_CONTAINER();
    engine::Log::Output("Send - N_MATCH_SWING");
    Msg::Swing m;
    m.swingDirection = static_cast<std::uint8_t>(info.battingInfo.enum_swingDirection);
    m.battingResult = static_cast<std::uint8_t>(info.battingInfo.enum_BattingResult);
    // The receiver fits its batter's swing to this depth. It is read from the ball as it stands at
    // the call, so the notice has to be sent at the moment of the swing.
    m.depth = gameMgr->ballMgr ? gameMgr->ballMgr->GetBallPos().z : 0.0f;
    m.hitPosX = hit.hitPos.x;
    m.hitPosY = hit.hitPos.y;
    m.hitPosZ = hit.hitPos.z;
    m.LHValue = hit.LHValue;
    m.LRValue = hit.LRValue;
    m.hitForce = hit.hitForce;
    // A swing of none travels as 255.
    m.swingType = static_cast<std::uint8_t>(sim ? static_cast<int>(sim->swingType) : -1);
    m.strikezoneType = static_cast<std::uint8_t>(sim ? static_cast<int>(sim->strikezoneType) : 0);
    m.hitSlice = hit.hitSlice;
    m.sliceAngle = hit.sliceAngle;
    m.slicePoint = hit.slicePoint;
    m.hitResult = static_cast<std::uint8_t>(info.hitResult());
    m.features = OutgoingFeatures(true);
    Send(AX::N_MATCH_SWING, m);
}

void MatchProtocol::OnSend_N_MATCH_PREPARE_SWING(std::uint8_t location) {
    // The control test stands first, so that a client without a say on this side returns without a
    // warning in the log. The same order is kept in the other notices that check both.
    if (!isAttackControl() ||
        !SendAllowed({GS::Ready2Hit}, "OnSend_N_MATCH_PREPARE_SWING failed - Game Status : "))
        return;
    Send(AX::N_MATCH_PREPARE_SWING, Msg::Prepare{location});
}

void MatchProtocol::OnSend_N_MATCH_PREPARE_PITCH(std::uint8_t location) {
    if (!isDefenseControl() ||
        !SendAllowed({GS::Ready2Hit}, "OnSend_N_MATCH_PREPARE_PITCH failed - Game Status : "))
        return;
    Send(AX::N_MATCH_PREPARE_PITCH, Msg::Prepare{location});
}

// Tells the batting client how the field takes the hit. Without a finished catch set-up the catch
// type stays 0, which Recv_E_MATCH_HIT plays as a ball without a catch.
void MatchProtocol::OnSend_N_MATCH_HIT() {
    if (!isDefenseControl()) return;
    const GameInfo& info = *gameMgr->gameInfo;
    engine::Log::Output("Send - N_MATCH_HIT");
    Msg::Hit m;
    m.hitResult = static_cast<std::uint8_t>(info.hitResult());
    const Sim::DefenseManager* defense = Sim::Instance::DEFENSE_MANAGER();
    const Sim::DHitCatchManager* catches = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    const Sim::InfoContainer* sim = Sim::Instance::INFO_CONTAINER();
    // Everything of the catch stays zero until its set-up is done.
    if (const Sim::DHitCatchInfo* c =
            catches && catches->SetupDone && catches->Info ? &*catches->Info : nullptr) {
        // The type comes from the simulation's container and not from the catch info. Without a
        // container it is 0, and the receiver then ignores the catch fields filled in below.
        m.catchType = static_cast<std::uint8_t>(sim ? static_cast<int>(sim->hitBallCatchType) : 0);
        m.fielder = static_cast<std::uint8_t>(catches->CatchPlayerRole());
        m.catchKind = static_cast<std::uint8_t>(c->Type);
        m.speedKind = static_cast<std::uint8_t>(c->CatchSpeedType);
        m.direction = static_cast<std::uint8_t>(c->Dir);
        m.moveKind = static_cast<std::uint8_t>(c->MoveType);
        m.fly = c->IsFly;
        m.fencePlay = c->IsFencePlay;
        m.posX = c->Position.x;
        m.posZ = c->Position.z;
        m.height = c->Height;
        m.time = c->Time;
        m.angle = c->CatchAngle;
        m.ballSpeed = c->BallSpeed;
        m.fielderSpeed = c->AverageSpeedOfPlayer;
        m.remainTime = c->RemainTimeWithBestSpeed;
        // A catch may have no motion info yet; 0 is sent in its place.
        m.motionParameter = c->MotionInfo ? c->MotionInfo->ParameterValue : 0;
    }
    Send(AX::N_MATCH_HIT, m);
}

void MatchProtocol::OnSend_N_MATCH_THROWEND() {
    if (!isAttackControl()) return;
    const GameInfo& info = *gameMgr->gameInfo;
    // The wild pitch is sent whole even when it is inactive; the receiver then stores a default
    // one instead.
    const WildPitchInfo& wild = info.wildPitchInfo;
    engine::Log::Output("Send - N_MATCH_THROWEND");
    Send(AX::N_MATCH_THROWEND, Msg::ThrowEnd{static_cast<std::uint8_t>(info.hitResult()), wild.active,
                                             wild.pos.x, wild.pos.y, wild.lh, wild.lr, wild.power});
}

bool MatchProtocol::PlayOver() const {
    // Once this client has ended the play (or the server has), its fielders only play the ball back
    // in: the throw decides nothing, and the other's field, ending the play on its own, needs none.
    return state() == GS::ControlEnd || state() == GS::TurnEnd || state() == GS::Score;
}

// Passes when the current state is one of those listed, else logs the caller's text with the
// state. It changes nothing, so a refused notice is simply not sent.
bool MatchProtocol::SendAllowed(std::initializer_list<GameStateType> states, std::string_view warning) const {
    for (GameStateType allowed : states)
        if (state() == allowed) return true;
    engine::Log::Warning("{0}{1}", warning, EnumToString(state()));
    return false;
}

// Reports that a runner has reached a base. Depending on the state, the report is held until the
// play opens, sent at once, or refused with a warning.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION runner) {
    // Only the batter and the three runners have a role. The check also keeps the role within the
    // places of heldReaches when it is used as an index below.
    if (!isDefenseControl() || runner < E_PLAYER_POSITION::ePP_BATTER ||
        runner > E_PLAYER_POSITION::ePP_RUNNER_3B)
        return;
    const Sim::RunnerAI* ai = Sim::Instance::GetRunner(runner);
    if (!ai) return;
    Sim::EventRunnerBaseReach reach;
    reach.attackerRole = RunnerRole(runner);
    reach.position = runner;
    reach.runState = ai->runState;
    reach.currentBase = ai->currentBase;
    // A stealing runner may reach his base while the pitch is still on here, waiting for the other's
    // end of it: the reach is held until the play opens, so that the server credits the steal, and
    // forgotten with the turn when the pitch leaves no play (a foul, a walk).
    const GS now = state();
    if (now == GS::Throw || now == GS::ThrowEnd || now == GS::ThrowWildPitch || now == GS::Hit) {
        // There is one place for each runner, so a second reach during the same pitch replaces the
        // first and only the latest is sent.
        heldReaches[static_cast<std::size_t>(reach.attackerRole)] = reach;
        return;
    }
    if (!SendAllowed({GS::Control}, "Send failed - Game Status : ")) return;
    SendBaseReach(reach);
}

// Sends a reach, fresh or held. The sender notes the batter's base as well, as Recv_BaseReach does
// on the other client.
void MatchProtocol::SendBaseReach(const Sim::EventRunnerBaseReach& reach) {
    if (reach.position == E_PLAYER_POSITION::ePP_BATTER) NoteBatterReach(reach.currentBase);
    PacketWriter w;
    Sim::PacketHandler::Write(w, reach);
    Send(AX::N_MATCH_ATTACKER_BASE_REACH, w);
}

void MatchProtocol::SendHeldBaseReaches() {
    // The places are emptied before the checks, so reaches that cannot be sent now are dropped and
    // cannot turn up in a later play.
    const auto held = std::exchange(heldReaches, {});
    if (!isDefenseControl() || state() != GS::Control) return;
    for (const auto& reach : held)
        if (reach) SendBaseReach(*reach);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION runner,
                                                       E_PLAYER_POSITION throwErrorPlayer, bool out) {
    // The body is the same as that of the tag notice below. The message type alone tells the two
    // apart.
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ")) return;
    Send(AX::N_MATCH_DEFENDER_BASE_REACH, Judgement(runner, throwErrorPlayer, out));
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION runner,
                                                     E_PLAYER_POSITION throwErrorPlayer, bool out) {
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ")) return;
    Send(AX::N_MATCH_DEFENDER_BASE_TAG, Judgement(runner, throwErrorPlayer, out));
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Sim::OChangeToBaseInfo Info) {
    if (!isDefenseControl()) return;
    // A steal whose delay ends before the pitch is thrown starts on the other client as well, from
    // the pitch notice's steals, and so do the runners' advances on a wild pitch, from the notice of
    // the pitch's end: there is nothing to tell.
    const Sim::RunnerAI* runner = Sim::Instance::GetRunner(Info.runnerRole);
    if (state() == GS::ThrowStart && runner && runner->isSteal) return;
    if (state() == GS::ThrowWildPitch) return;
    // A runner may set off or turn back before the play opens, so Throw and Hit are allowed
    // besides Control. The receiver does not ask for Control for this event either.
    if (!SendAllowed({GS::Control, GS::Throw, GS::Hit}, "Send failed - Game Status : ")) return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    Send(AX::N_MATCH_ATTACKER_CHANGE_TOBASE, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Sim::DRunToBaseInfo& Info) {
    // A run without a fielder has nobody to move on the other client and is not sent.
    if (!isDefenseControl() || !SendAllowed({GS::Control}, "Send failed - Game Status : ") || !Info.Player)
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    Send(AX::N_MATCH_DEFENDER_RUN_TO_BASE, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(const Sim::DThrowInfo& Info,
                                                  const Sim::DThrowCatchInfo& catchInfo) {
    // None of the states that PlayOver names is in the list either. Asking it first only saves the
    // warning, because throws after the end of a play are expected.
    if (!isDefenseControl() || PlayOver() ||
        !SendAllowed({GS::Control, GS::ThrowEnd, GS::ThrowWait}, "Send failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info, catchInfo);
    // The features follow the throw, where the receiver's check looks for them, even if the list
    // is empty. They are not cleared, so they stay for the next notice that takes the list.
    OutgoingFeatures(false).Write(w);
    Send(AX::N_MATCH_DEFENDER_THROW, w);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Sim::DThrowRoundingInfo& Info) {
    // The conditions are those of a plain throw. The notice below shares its message type too, so
    // the two differ only in the body that is written.
    if (!isDefenseControl() || PlayOver() ||
        !SendAllowed({GS::Control, GS::ThrowEnd, GS::ThrowWait}, "Send failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info);
    OutgoingFeatures(false).Write(w);
    Send(AX::N_MATCH_DEFENDER_THROW, w);
}

void MatchProtocol::OnSend_N_MATCH_TAG(const Sim::DTagInfo& Info, Sim::BASE_TAG_TYPE tagType) {
    // A tag needs a fielder. It is allowed in ThrowEnd as well as in Control, unlike the two
    // judgements above, which need Control.
    if (!isDefenseControl() || !Info.Player ||
        !SendAllowed({GS::ThrowEnd, GS::Control}, "OnSend_N_MATCH_TAG failed - Game Status : "))
        return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, Info, tagType);
    Send(AX::N_MATCH_TAG, w);
}

void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(const Sim::DFieldFormationBehaviour& behav) {
    // There is no state check on this side. Recv_PlayEvent drops the behaviour on the other client
    // once its play is in Score or TurnEnd.
    if (!isDefenseControl()) return;
    PacketWriter w;
    Sim::PacketHandler::Write(w, behav);
    Send(AX::N_MATCH_FORMATION_BEHAV, w);
}

}  // namespace Match
