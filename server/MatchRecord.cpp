/*
 * Keeps the state of one match on the server: score, outs, count, runners, batting orders and
 * pitchers. During a pitch the On methods only collect what is reported; EndPitch then turns it
 * into outs, runs and moves, clears the collected reports and says what comes next. The remaining
 * methods build message bodies from that state. Reports are indexed by role: 0 is the batter, 1 to
 * 3 the runner who stood on that base when the pitch began.
 */
#include "server/MatchRecord.h"

#include <algorithm>
#include <limits>

#include "match/situation/InningType.h"
#include "net/Config.h"
#include "net/MatchMessages.h"
#include "net/MessageBody.h"
#include "tables/PlayerTypes.h"

namespace {

using Zelt::Mechanism::runDirection;
namespace Msg = Net::MatchMessages;

// Capped at each player's own maximum by the client.
constexpr float kFreshStamina = std::numeric_limits<float>::max();
// Bases are counted from 0, the batter's box, through 1 to 3 up to home.
constexpr int kHome = 4;

// These results go to PlayOut. The others are settled by the count, or leave only runners to move.
bool InPlay(HitResult r) {
    switch (r) {
        case HitResult::FlyOut:
        case HitResult::BuntOut:
        case HitResult::SacrificeFly:
        case HitResult::SacrificeBunt:
        case HitResult::GroundBall:
        case HitResult::GroundDouble:
        case HitResult::Homerun:
            return true;
        default:
            return false;
    }
}

}  // namespace

MatchRecord::MatchRecord(const Net::LeagueMessages::MatchData& data, int innings) {
    board.Reset(1, innings > 0 ? innings : Config::gameMaxInning);
    // Side 0 is the away team and side 1 the home team, here and wherever lineups is indexed.
    const Net::LeagueMessages::MatchTeam* teams[2] = {&data.away, &data.home};
    for (int side = 0; side < 2; ++side) {
        Lineup& lineup = lineups[static_cast<std::size_t>(side)];
        lineup.players = teams[side]->listPlayer;
        for (const Net::LeagueMessages::MatchPlayer& p : lineup.players) {
            const auto position = static_cast<PlayerPosition>(p.position);
            if (position == PlayerPosition::ePP_P && lineup.pitcher == 0) lineup.pitcher = p.playerID;
            // Only the fielding positions from ePP_C to ePP_RF get a turn at bat; pitchers and the
            // bench batter are passed over.
            if (position < PlayerPosition::ePP_C || position > PlayerPosition::ePP_RF) continue;
            if (position == PlayerPosition::ePP_C) lineup.catcher = p.playerID;
            if (p.index >= 0 && p.index < kBattingSlots)
                lineup.batters[static_cast<std::size_t>(p.index)] = p.playerID;
        }
        // The starter counts as used, so ChangePitcher cannot bring him back later.
        if (lineup.pitcher != 0) lineup.pitched.push_back(lineup.pitcher);
    }
}

// Counts for the side in the field, so it must be called before the inning changes.
void MatchRecord::OnPitch() { ++defense().pitches; }

// Only remembered here. If several results arrive for one pitch, the last before EndPitch counts.
void MatchRecord::OnResult(HitResult r) { result = r; }

void MatchRecord::OnFeatures(const std::vector<PlayerFeature>& fired) {
    for (const PlayerFeature& f : fired) {
        // Once the list is full nothing more can be added, so the rest need not be compared.
        if (features.size() >= static_cast<std::size_t>(Msg::kMaxFeatures)) return;
        const bool known = std::any_of(features.begin(), features.end(), [&](const PlayerFeature& k) {
            return k.teamType == f.teamType && k.playerID == f.playerID && k.featureID == f.featureID;
        });
        if (!known) features.push_back(f);
    }
}

void MatchRecord::OnRunnerOut(int role, bool forced) {
    // A second report for the same role is ignored, so a runner is out once and outsJudged cannot
    // pass 4.
    if (role < 0 || role >= 4 || judgedOut[static_cast<std::size_t>(role)]) return;
    judgedOut[static_cast<std::size_t>(role)] = true;
    // Kept in order of judgement rather than by role, because ThirdOutForced asks about the play's
    // first, second or third out.
    forcedOuts[static_cast<std::size_t>(outsJudged++)] = forced;
}

void MatchRecord::OnBaseReach(int role, runDirection state) {
    if (role < 0 || role >= 4) return;
    // The run state as the clients send it: on the way to (or back to) the base reached, or
    // standing on it.
    int reachedBase = 0;
    // Each group of run states is brought to a base number: a run state is that number already,
    // Return1B less RunToH gives 1, and OnBase1B less OnBatterBox gives 1 too. Any other state
    // leaves 0, which changes nothing.
    if (state >= runDirection::RunTo1B && state <= runDirection::RunToH)
        reachedBase = static_cast<int>(state);
    else if (state >= runDirection::Return1B && state <= runDirection::Return3B)
        reachedBase = static_cast<int>(state) - static_cast<int>(runDirection::RunToH);
    else if (state >= runDirection::OnBase1B && state <= runDirection::OnBaseH)
        reachedBase = static_cast<int>(state) - static_cast<int>(runDirection::OnBatterBox);
    int& base = reached[static_cast<std::size_t>(role)];
    base = std::max(base, reachedBase);
}

int MatchRecord::Walk() {
    // Each runner moves up only when the runners behind him are forced.
    int runs = 0;
    // The runner farthest ahead moves first, so nobody is overwritten. With men on first and
    // third, the first goes to second, the third stays and no run scores; with the bases full, one
    // run scores.
    if (runners_[0] != 0) {
        if (runners_[1] != 0) {
            if (runners_[2] != 0) ++runs;
            runners_[2] = runners_[1];
        }
        runners_[1] = runners_[0];
    }
    runners_[0] = batter();
    return runs;
}

int MatchRecord::PlayOut() {
    // Both arrays go by role: the batter starts at base 0 and the runners at 1 to 3. An id of 0
    // means the base was empty.
    std::array<int, 4> ids{batter(), runners_[0], runners_[1], runners_[2]};
    std::array<int, 4> base{0, 1, 2, 3};
    // A caught fly and a bunt out put the batter out where no runner judgement is sent.
    const bool caught =
        result == HitResult::FlyOut || result == HitResult::BuntOut || result == HitResult::SacrificeFly;
    // Must come before the batter is marked out and before outs_ grows, since ThirdOutForced
    // counts from the outs before this play. The batter's catch is passed on only if no out was
    // judged for him, or it would count twice.
    const bool noRuns = ThirdOutForced(caught && !judgedOut[0]);
    if (caught) judgedOut[0] = true;
    int outsMade = 0, runs = 0;
    for (std::size_t role = 0; role < 4; ++role) {
        if (ids[role] == 0) continue;
        if (judgedOut[role]) {
            ++outsMade;
            // Marks the runner as gone, so he is passed over when the bases are filled again.
            base[role] = -1;
            continue;
        }
        // Without a report a runner stays on the base he started from.
        if (reached[role] > 0) base[role] = reached[role];
        if (result == HitResult::Homerun) base[role] = kHome;
        if (result == HitResult::GroundDouble) base[role] = std::min(kHome, std::max(base[role] + 2, 2));
        // A batter-runner not put out is on base at least.
        if (role == 0 && base[role] == 0) base[role] = 1;
    }
    // Two outs made with two already counted still give 3.
    outs_ = std::min(3, outs_ + outsMade);
    // Emptied and filled anew from ids, which still holds who stood where before the play.
    runners_ = {};
    for (std::size_t role = 0; role < 4; ++role) {
        if (ids[role] == 0 || base[role] < 1) continue;
        if (base[role] >= kHome) {
            // The runner leaves the bases either way, but his run counts only if the third out was
            // not a force.
            if (!noRuns) ++runs;
        } else {
            runners_[static_cast<std::size_t>(base[role] - 1)] = ids[role];
        }
    }
    return runs;
}

bool MatchRecord::ThirdOutForced(bool batterCaught) const {
    // No run scores on a play whose third out is a force out, the batter-runner's before he
    // reaches first among them; made otherwise, it leaves the runs reported home before. The catch
    // of a caught ball is the play's first out, and a forced one.
    int third = 2 - outs_;
    // third is the place of the third out within this play: 2 with nobody out, 0 with two out. An
    // unjudged catch takes place 0, so the judged outs move up by one: with one out and a caught
    // fly, third falls from 1 to 0 and the first judged out decides.
    if (batterCaught) {
        if (third == 0) return true;
        --third;
    }
    // With fewer outs judged than needed there was no third out, and the runs stand.
    return third >= 0 && third < outsJudged && forcedOuts[static_cast<std::size_t>(third)];
}

// Call once per pitch, after all its reports. The count, or PlayOut for a ball in play, is settled
// first, then the score, the next batter and the reset, and the answer is chosen last from the
// finished state.
MatchRecord::Next MatchRecord::EndPitch() {
    bool atBatOver = false;
    int runs = 0;
    switch (result) {
        case HitResult::Strike:
            // A strike that makes three ends the at-bat here; StrikeOut below ends it whatever the
            // count.
            if (++strikes >= 3) {
                ++outs_;
                ++defense().stats.strikeOuts;
                atBatOver = true;
            }
            break;
        case HitResult::StrikeOut:
            ++outs_;
            ++defense().stats.strikeOuts;
            atBatOver = true;
            break;
        case HitResult::Ball:
            // The fourth ball is a walk, while Balls and HitByPitch give the base at once.
            if (++balls >= 4) {
                runs = Walk();
                atBatOver = true;
            }
            break;
        case HitResult::Balls:
        case HitResult::HitByPitch:
            runs = Walk();
            atBatOver = true;
            break;
        case HitResult::Foul:
            // A foul never makes the third strike.
            if (strikes < 2) ++strikes;
            break;
        default:
            break;
    }
    if (InPlay(result)) {
        runs = PlayOut();
        atBatOver = true;
        Stats& batting = attack().stats;
        if (result == HitResult::Homerun) ++batting.homeRuns;
        // Needs judgedOut as PlayOut left it, so it stands before the reset. A ball on the ground
        // counts as a hit only if the batter was not put out.
        if (!judgedOut[0] && (result == HitResult::GroundBall || result == HitResult::GroundDouble ||
                              result == HitResult::Homerun))
            ++batting.hits;
    } else if (!atBatOver) {
        // A steal or a wild pitch moves the runners without ending the at-bat.
        const std::array<int, 3> before = runners_;
        for (std::size_t role = 1; role < 4; ++role) {
            if (before[role - 1] == 0) continue;
            // An out on the bases leaves the at-bat open, so the batter keeps his count unless the
            // inning ends.
            if (judgedOut[role]) {
                runners_[role - 1] = 0;
                outs_ = std::min(3, outs_ + 1);
            } else if (reached[role] > static_cast<int>(role)) {
                ++attack().stats.steals;
                runners_[role - 1] = 0;
                if (reached[role] >= kHome)
                    ++runs;
                else
                    runners_[static_cast<std::size_t>(reached[role] - 1)] = before[role - 1];
            }
        }
    }
    outs_ = std::min(outs_, 3);
    // Added before IsGameEnd is asked, so that the check sees this pitch's runs.
    if (runs > 0) board.AddScore(runs, board.inningType);
    if (atBatOver) {
        strikes = balls = 0;
        features.clear();
        Lineup& batting = attack();
        // Moves on only after Walk and PlayOut have used batter(), and starts again at the first
        // slot after the last.
        batting.order = (batting.order + 1) % kBattingSlots;
    }
    // Everything reported for this pitch is dropped, so nothing leaks into the next one.
    result = HitResult::None;
    judgedOut = {};
    forcedOuts = {};
    outsJudged = 0;
    reached = {};
    // The game's end is tested before the third out, which would otherwise open another inning
    // after the last.
    if (board.IsGameEnd(outs_)) return Next::End;
    if (outs_ >= 3) return Next::ChangeInning;
    return atBatOver ? Next::Batter : Next::Pitch;
}

// The batting orders are left alone, so each side goes on where it stopped. A batter whose at-bat
// was cut short by an out on the bases bats again first, with a fresh count.
void MatchRecord::ChangeInning() {
    board.ChangeInning();
    outs_ = strikes = balls = 0;
    runners_ = {};
    features.clear();
}

std::vector<std::uint8_t> MatchRecord::ChangePitcher() {
    Lineup& fielding = defense();
    // Takes the first ePP_SubP in list order who has not pitched yet.
    auto relief = std::find_if(fielding.players.begin(), fielding.players.end(), [&](const auto& p) {
        return static_cast<PlayerPosition>(p.position) == PlayerPosition::ePP_SubP &&
               std::find(fielding.pitched.begin(), fielding.pitched.end(), p.playerID) ==
                   fielding.pitched.end();
    });
    // An empty body tells the caller that nobody is left and nothing was changed.
    if (relief == fielding.players.end()) return {};
    // Kept because the message names both pitchers and fielding.pitcher is overwritten below.
    const int out = fielding.pitcher;
    // The old pitcher gets the ePP_SubP position, so only the pitched list keeps him from being
    // chosen again. MatchInfo sends these changed positions.
    for (Net::LeagueMessages::MatchPlayer& p : fielding.players)
        if (p.playerID == out) p.position = static_cast<int>(PlayerPosition::ePP_SubP);
    relief->position = static_cast<int>(PlayerPosition::ePP_P);
    fielding.pitcher = relief->playerID;
    fielding.pitched.push_back(fielding.pitcher);
    ++fielding.changes;
    return Net::Body(Msg::PlayerChange{static_cast<std::uint8_t>(fieldingSide()), out, fielding.pitcher});
}

std::vector<std::uint8_t> MatchRecord::WriteAdmission(bool withOrder) const {
    const Lineup& batting = attack();
    const Lineup& fielding = defense();
    Msg::Admission admission;
    admission.battingOrder = static_cast<std::uint8_t>(batting.order);
    // The batter after the current one, with the first slot following the last.
    const int next = batting.batters[static_cast<std::size_t>((batting.order + 1) % kBattingSlots)];
    auto side = [](const Lineup& lineup, int first, int second) {
        // The counts travel as bytes and stop at 255 instead of wrapping to 0.
        return Msg::AdmissionSide{static_cast<std::uint8_t>(std::min(lineup.changes, 255)),
                                  static_cast<std::uint8_t>(std::min(lineup.batterCount, 255)),
                                  {first, second},
                                  {kFreshStamina, kFreshStamina}};
    };
    // The batting side comes first, whichever team it is: the batter and the next one, then the
    // pitcher and the catcher.
    admission.sides = {side(batting, batter(), next), side(fielding, fielding.pitcher, fielding.catcher)};
    // withOrder goes to the message's writer and is the only difference between the two bodies
    // built here.
    return Net::Body([&](PacketWriter& w) { admission.Write(w, withOrder); });
}

std::vector<std::uint8_t> MatchRecord::BatterAdmission() const { return WriteAdmission(true); }

std::vector<std::uint8_t> MatchRecord::Prepare2Throw() const { return WriteAdmission(false); }

std::vector<std::uint8_t> MatchRecord::BallCount() const {
    return Net::Body(Msg::BallCount{static_cast<std::uint8_t>(outs_), static_cast<std::uint8_t>(strikes),
                                    static_cast<std::uint8_t>(balls)});
}

std::vector<std::uint8_t> MatchRecord::RunnerInfo() const { return Net::Body(Msg::RunnerInfo{runners_}); }

std::vector<std::uint8_t> MatchRecord::InningChange() const {
    // The mode options are off on this server.
    Msg::InningChange change;
    // Held at 255, the most a byte can carry.
    change.awayRuns = static_cast<std::uint8_t>(std::min(awayScore(), 255));
    change.homeRuns = static_cast<std::uint8_t>(std::min(homeScore(), 255));
    return Net::Body(change);
}

// Gathers the whole running state in one body. Unlike the admissions it is sorted by home and
// away, not by who is batting.
std::vector<std::uint8_t> MatchRecord::MatchInfo() const {
    Msg::MatchInfo state;
    state.homePitchCount = static_cast<std::int16_t>(lineups[1].pitches);
    state.awayPitchCount = static_cast<std::int16_t>(lineups[0].pitches);
    state.homeBattingOrder = static_cast<std::uint8_t>(lineups[1].order);
    state.awayBattingOrder = static_cast<std::uint8_t>(lineups[0].order);
    state.inningType = static_cast<std::uint8_t>(board.inningType == InningType::Bottom ? 1 : 0);
    state.inning = static_cast<std::uint8_t>(board.inning);
    state.outs = static_cast<std::uint8_t>(outs_);
    state.strikes = static_cast<std::uint8_t>(strikes);
    state.balls = static_cast<std::uint8_t>(balls);
    for (std::size_t i = 0; i < runners_.size(); ++i) state.runners[i].playerTID = runners_[i];
    // Innings count from 1 up to the current one, and a half without runs gets no entry: two runs
    // in the top of the third give just 3, 0, 2.
    for (int n = 1; n <= board.inning; ++n)
        for (InningType half : {InningType::Top, InningType::Bottom})
            if (const int runs = board.GetInningScore(n, half); runs > 0)
                state.scores.push_back({static_cast<std::uint8_t>(n),
                                        static_cast<std::uint8_t>(half == InningType::Bottom ? 1 : 0),
                                        static_cast<std::int16_t>(runs)});
    // The pairs hold pointers, so the copied binding still fills the lists inside state.
    for (auto [lineup, out] :
         {std::pair{&lineups[0], &state.awayPlayers}, std::pair{&lineups[1], &state.homePlayers}})
        for (const Net::LeagueMessages::MatchPlayer& p : lineup->players) {
            Msg::MatchInfo::Player entry;
            entry.playerTID = p.playerID;
            entry.position = static_cast<std::uint8_t>(p.position);
            entry.index = static_cast<std::uint8_t>(p.index);
            entry.stamina = kFreshStamina;
            out->push_back(entry);
        }
    state.features.features = features;
    // A lineup is a club's cards and the features are capped: every count fits.
    return Net::Body(state);
}
