#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "tables/GameGlobal.h"

class PacketRead;
class PacketWriter;

// The bodies of a running match between the clients and the match server: the players' notices
// (N_, the event with the next id carries the same body back to the other player) and the server's
// events (E_). Each is read and written by the same code on both ends, field by field as it stands
// on the wire; the fields keep their wire width, and what they mean and which values are in range
// is the reader's to judge. Read throws PacketReadError for a body shorter than its fields and
// leaves whatever follows them unread: a reader that takes only whole bodies checks that nothing
// is left.
namespace Net::MatchMessages {

// The most features a list may name: one per player of both teams, twice over.
constexpr int kMaxFeatures = 100;

// A byte count, then per feature its side (non-zero home), player and skill. The entries of a
// count above kMaxFeatures are left unread: such a list is refused whatever follows it. Write
// sends the first kMaxFeatures.
struct FeatureList {
    int count = 0;  // as read
    std::vector<PlayerFeature> features;

    // The count is within kMaxFeatures and every side is 0 or 1.
    bool valid() const;

    static FeatureList Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// A_ACCOUNT_LOGIN of the match server: 0 when the player is logged in to the match.
struct LoginAnswer {
    std::uint8_t result = 0;

    static LoginAnswer Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_USER_STATUS (a MatchPlayerStatus), N_MATCH_SYNC and E_MATCH_STATUS (a MatchStatus).
struct Status {
    std::uint8_t status = 0;

    static Status Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_MATCH_PLAYER_CHANGE: no fields; a frame carries a payload, so it goes as one zero byte.
struct PlayerChangeAsk {
    static PlayerChangeAsk Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_USER_STATUS: both players' MatchPlayerStatus.
struct UserStatus {
    std::uint8_t away = 0, home = 0;

    static UserStatus Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_PITCH_INFO: the pitch the fielding side decided, with its steals.
struct PitchInfo {
    std::int32_t pitchTID = 0;
    std::uint8_t direction = 0, pitchingResult = 0, lureBall = 0;
    float ballReachTime = 0, pitchPosX = 0, pitchPosY = 0;
    std::uint8_t carelessPitch = 0, pitchRelease = 0, velocity = 0;
    std::array<float, 3> stealDelays{};  // first to second, second to third, third to home
    std::array<bool, 3> steals{};
    FeatureList features;

    static PitchInfo Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_SWING: the batter's swing, its ball, zone and result.
struct Swing {
    std::uint8_t swingDirection = 0, battingResult = 0;
    float depth = 0;  // the ball's z as the bat came round
    float hitPosX = 0, hitPosY = 0, hitPosZ = 0, LHValue = 0, LRValue = 0, hitForce = 0;
    std::uint8_t swingType = 0;  // none as 255
    std::uint8_t strikezoneType = 0;
    bool hitSlice = false;
    float sliceAngle = 0, slicePoint = 0;
    std::uint8_t hitResult = 0;
    FeatureList features;

    static Swing Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_HIT: the batted ball's result and the fielding's catch, zeros while none is set up.
struct Hit {
    std::uint8_t hitResult = 0;
    std::uint8_t catchType = 0;  // 0: no catch play
    std::uint8_t fielder = 0, catchKind = 0, speedKind = 0, direction = 0, moveKind = 0;
    bool fly = false, fencePlay = false;
    float posX = 0, posZ = 0, height = 0, time = 0, angle = 0, ballSpeed = 0, fielderSpeed = 0,
          remainTime = 0;
    std::int32_t motionParameter = 0;

    static Hit Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_THROWEND: the result of a pitch not hit, and its wild pitch.
struct ThrowEnd {
    std::uint8_t hitResult = 0;
    bool wildPitch = false;
    float posX = 0, posY = 0, lh = 0, lr = 0, power = 0;

    static ThrowEnd Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_PREPARE_SWING and N_/E_MATCH_PREPARE_PITCH: a direction, or none (4).
struct Prepare {
    std::uint8_t location = 0;

    static Prepare Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_DEFENDER_BASE_REACH and N_/E_MATCH_DEFENDER_BASE_TAG: a runner judged at a base.
struct RunnerJudge {
    std::uint8_t runnerRole = 0;    // position - 10; 10 when the play judged nobody
    std::uint8_t errorFielder = 0;  // the fielder whose throw was in error
    bool out = false;
    // The out was a force out: a third out of that kind takes the play's runs back.
    bool forced = false;

    static RunnerJudge Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_ATTACKER_BASE_REACH: a runner reached his base.
struct RunnerBaseReach {
    std::uint8_t attackerRole = 0, runState = 0, currentBase = 0;

    static RunnerBaseReach Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_ATTACKER_CHANGE_TOBASE: a runner's change of target (the target follows from the
// run state).
struct RunnerChangeToBase {
    std::uint8_t attackerRole = 0, runState = 0;
    float posX = 0, posY = 0, posZ = 0;
    std::uint8_t pathStartBase = 0;
    float eventTime = 0, endTime = 0;

    static RunnerChangeToBase Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_DEFENDER_RUN_TO_BASE.
struct DefenderRunToBase {
    std::uint8_t playerRole = 0, targetBase = 0;
    float startTime = 0, endTime = 0, startPosX = 0, startPosZ = 0, endPosX = 0, endPosZ = 0;
    std::int32_t moveType = 0;

    static DefenderRunToBase Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_DEFENDER_THROW without its trailing feature list, a throw or a rounding throw.
struct DefenderThrow {
    std::uint8_t throwPlayerRole = 0, throwTargetRole = 0, targetBase = 0;
    float targetPosX = 0, targetPosY = 0, targetPosZ = 0;
    float throwStartTime = 0, ballStartTime = 0, ballReachTime = 0, waitTime = 0;
    float throwAngle = 0, throwSpeed = 0;
    bool throwWide = false, throwBound = false, onBaseCatch = false, targetRunCatch = false;
    std::int32_t motionParameter = 0, catchMotionParameter = 0;
    bool isRounding = false;

    static DefenderThrow Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_TAG.
struct DefenderTag {
    std::uint8_t tagPlayer = 0, tagBase = 0, tagType = 0;
    std::uint8_t tagTargetPlayer = 0;  // the runner's position, 0 for none
    float startTime = 0, endTime = 0;
    std::int32_t motionParameter = 0;

    static DefenderTag Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// N_/E_MATCH_FORMATION_BEHAV.
struct FormationBehav {
    std::uint8_t defenseRole = 0, actionType = 0;
    float startTime = 0, endTime = 0, posX = 0, posZ = 0;

    static FormationBehav Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// One side of E_MATCH_BATTER_ADMISSION and E_MATCH_PREPARE2THROW: the batter and the next one of
// the batting side, the pitcher and the catcher of the fielding side.
struct AdmissionSide {
    std::uint8_t changeCount = 0, batterCount = 0;
    std::array<std::int32_t, 2> players{};
    std::array<float, 2> stamina{};
};

// E_MATCH_BATTER_ADMISSION (with the batting order) and E_MATCH_PREPARE2THROW (without it).
struct Admission {
    std::uint8_t battingOrder = 0;
    std::array<AdmissionSide, 2> sides;  // batting, fielding

    static Admission Read(PacketRead& r, bool withOrder);
    void Write(PacketWriter& w, bool withOrder) const;
};

// E_MATCH_BALL_COUNT.
struct BallCount {
    std::uint8_t outs = 0, strikes = 0, balls = 0;

    static BallCount Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_MATCH_RUNNER_INFO: the card ids on first, second and third, 0 for none.
struct RunnerInfo {
    std::array<std::int32_t, 3> runners{};

    static RunnerInfo Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_MATCH_PLAYER_CHANGE: a pitching change of a side (0 away, other home).
struct PlayerChange {
    std::uint8_t side = 0;
    std::int32_t playerOut = 0, playerIn = 0;

    static PlayerChange Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_MATCH_INNING_CHANGE: the runs as the server counts them and the mode options.
struct InningChange {
    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t awayRuns = 0, homeRuns = 0;
    std::uint8_t fullCount = 0, extraMode = 0, batterLimit = 0;
    std::int32_t timeLimit = 0;
    std::uint8_t batterBuff = 0;

    static InningChange Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_MATCH_TIME: the seconds left on the match clock.
struct MatchTime {
    std::int32_t seconds = 0;

    static MatchTime Read(PacketRead& r);
    void Write(PacketWriter& w) const;
};

// E_MATCH_END: the result of one side; Write returns false when the rewards are more than a byte
// can count.
struct MatchEnd {
    std::uint8_t matchResult = 0;
    std::uint8_t goodPlayTeam = 0;
    int awayScore = 0, homeScore = 0;
    int matchRewardGold = 0, goodplayRewardGold = 0, matchPoint = 0;
    int maxGold = 0, furtherGold = 0, expireSeconds = 0;
    std::vector<std::pair<int, int>> rewards;  // item id, count

    static MatchEnd Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_MATCH_INFO: the whole game state a player who joins a match under way is restored from. Read
// throws PacketReadError for a negative inning-score count; Write returns false when a list is
// longer than its count can say.
struct MatchInfo {
    struct Runner {
        std::int32_t playerTID = 0, reserved = 0;
    };
    struct InningScore {
        std::uint8_t inning = 0, inningType = 0;
        std::int16_t runs = 0;
    };
    // Position and index are the pitcher's when the card is a pitcher, else the batter's.
    struct Player {
        std::int32_t playerTID = 0;
        std::uint8_t reserved = 0, position = 0, index = 0, changeCount = 0;
        float stamina = 0;
        std::int32_t reservedTail = 0;
    };

    std::int16_t homePitchCount = 0, awayPitchCount = 0;
    std::uint8_t homeBattingOrder = 0, awayBattingOrder = 0;
    std::uint8_t inningType = 0, inning = 0;
    std::uint8_t outs = 0, strikes = 0, balls = 0;
    std::array<Runner, 3> runners;
    std::vector<InningScore> scores;
    std::vector<Player> awayPlayers, homePlayers;
    FeatureList features;
    std::uint8_t fullCount = 0, extraMode = 0, batterLimit = 0;
    std::int32_t timeLimit = 0;
    std::uint8_t batterBuff = 0, batterLimitValue = 0;
    std::int32_t timeLimitValue = 0;

    static MatchInfo Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::MatchMessages
