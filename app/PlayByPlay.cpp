/*
 * Writes a running account of a match into lines, as text. Observe follows the game state: a new
 * batter, each pitch and the end of each turn add lines. Between those moments the delegate set by
 * Attach adds the call to the pitch's line, or collects the fielders and outs of the play.
 * DescribePlay then joins the new entries of the play log with what was collected since the Throw,
 * and closes the half-inning when it is over. Attach must come first, because the other calls use
 * gameMgr unchecked.
 */
#include "app/PlayByPlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/flow/BoxScoreTally.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/GameUtil.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "match/situation/TurnResult.h"
#include "tables/AppString.h"
#include "tables/PlayerDefinePitchTBL.h"

namespace {

using P = E_PLAYER_POSITION;
using ST = Match::GameSituationType;
using Zelt::Mechanism::DEFENSE_HIT_CATCH_TYPE;

const char* PositionName(P role) {
    static constexpr const char* names[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const int n = static_cast<int>(role);
    return n >= 1 && n <= 9 ? names[n] : "";
}

const Zelt::Mechanism::DHitCatchManager* HitCatch() {
    const Zelt::Mechanism::DefenseManager* defense = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    return defense ? defense->HIT_CATCH_MANAGER() : nullptr;
}

// " to CF" for the fielder who first played the ball, nothing when nobody did.
std::string Toward(P role) {
    const char* name = PositionName(role);
    return *name ? fmt::format(" to {}", name) : std::string();
}

// In degrees. The comparison is strict, so a ball at exactly 20 is not a line drive by its angle
// alone.
constexpr float kLineDriveAngle = 20.0f;

std::string RunsText(int runs) { return runs == 1 ? "1 run scores" : fmt::format("{} runs score", runs); }

// "1 hit", "2 hits".
std::string Counted(int n, const char* one) { return fmt::format("{} {}{}", n, one, n == 1 ? "" : "s"); }

// The catcher should have held a pitch over the plate; one in the dirt is the pitcher's.
bool IsPassedBall(const Match::GameInfo& info) { return GameUtil::IsStrike(info.wildPitchInfo.pos); }

// Null means that the result puts no words on the pitch's line, as with Out, which is told by the
// play's own line.
const char* CallOf(TurnResult result, const Match::GameInfo& info) {
    switch (result) {
        case TurnResult::Strike:
            return info.isSwing ? "Swinging strike" : "Called strike";
        case TurnResult::Ball:
            return "Ball";
        case TurnResult::Foul:
            return "Foul";
        case TurnResult::StrikeOut:
            return info.isSwing ? "Strike three swinging" : "Strike three called";
        case TurnResult::BaseOnBalls:
            return "Ball four";
        case TurnResult::IntentionalWalk:
            return "Intentional ball four";
        case TurnResult::HitByPitch:
            return "Hit by pitch";
        case TurnResult::PassedBall:
            return IsPassedBall(info) ? "Passed ball" : "Wild pitch";
        case TurnResult::Steal:
            return "Runner goes";
        default:
            return nullptr;
    }
}

// "Slider, 84 mph": the pitch's name and its speed in the unit the player set.
std::string PitchText(const Match::GameInfo& info) {
    // A pitch without a definition or without a name still gets a text, built from its id.
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(info.pitchTID());
    std::string name = pitch ? AppString::GetString(pitch->stringTID) : std::string();
    if (name.empty()) name = fmt::format("pitch {}", info.pitchTID());
    const int kmh = GameUtil::CalcPitchSpeedForUI(info.ballReachTime());
    // Without a usable speed only the name is given.
    if (kmh <= 0) return name;
    if (GameSetting::isMph())
        return fmt::format("{}, {} mph", name, GameUtil::ConvertMileToKM(static_cast<float>(kmh)));
    return fmt::format("{}, {} km/h", name, kmh);
}

const char* BaseName(Zelt::Mechanism::MBaseType base) {
    switch (base) {
        case Zelt::Mechanism::MBaseType::Base1:
            return "1B";
        case Zelt::Mechanism::MBaseType::Base2:
            return "2B";
        case Zelt::Mechanism::MBaseType::Base3:
            return "3B";
        // Takes in whatever is not first, second or third, so a caller must pass a real base: an
        // unset value would read "home" too.
        default:
            return "home";
    }
}

// The fielders who made an out in scoring numbers: "6-4" for a throw, "6U" for one alone.
std::string Assist(P from, P holder) {
    const int a = static_cast<int>(from), b = static_cast<int>(holder);
    // A holder outside 1 to 9 gives an empty text. An unknown thrower, or one who is also the
    // holder, makes the out unassisted: from 0 to holder 3 reads "3U".
    if (b < 1 || b > 9) return std::string();
    if (a < 1 || a > 9 || a == b) return fmt::format("{}U", b);
    return fmt::format("{}-{}", a, b);
}

constexpr P kRunnerRoles[] = {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B};

// The base a runner's role stands on, ahead of it by `ahead` bases.
const char* BaseOf(P role, int ahead = 0) {
    // The distance of a role from the batter's role is taken as its base number, so the runner
    // roles must follow the batter's in base order and match the numbering of MBaseType. A runner
    // on second with ahead 1 gives "3B", and one on third gives "home".
    const int base = static_cast<int>(role) - static_cast<int>(P::ePP_BATTER) + ahead;
    return BaseName(static_cast<Zelt::Mechanism::MBaseType>(base));
}

}  // namespace

void PlayByPlay::Attach(GameManager& gm) {
    gameMgr = &gm;
    lastState = GameStateType::None;
    gm.gameInterface->uiDelegaters.AttachDelegate(
        "OnTurnResult", this, [this](const Match::UIDelegaters::Args& args) { OnTurnResult(args); });
}

void PlayByPlay::Observe() {
    const GameStateType state = gameMgr->GetGameState();
    // Each state is handled once, on the first frame that shows it.
    if (state == lastState) return;
    lastState = state;
    const Match::GameInfo& info = *gameMgr->gameInfo;
    if (state == GameStateType::BatterAdmission) {
        const Match::Player* batter = gameMgr->attackTeam()->curBatter();
        lines.push_back(fmt::format("{} {}, {} out, {}: {} bats",
                                    info.inningType() == InningType::Top ? "Top" : "Bottom", info.inning(),
                                    info.outCount, OnBase(), batter ? batter->name() : "?"));
    } else if (state == GameStateType::Throw) {
        // Cleared at the Throw and not at the TurnEnd, so both lists cover exactly one pitch and
        // the play that follows it.
        fielders.clear();
        outs.clear();
        // Read before the push, so it is the index of the line added next. An index stays right
        // when lines grows, which a pointer to the string might not.
        pitchLine = static_cast<int>(lines.size());
        // The count is the one before this pitch, balls first, as in "  1-2 Slider, 84 mph".
        lines.push_back(fmt::format("  {}-{} {}", info.ballCount, info.strikeCount, PitchText(info)));
    } else if (state == GameStateType::Control && info.isHit() && !info.isFoul()) {
        // Only a fair ball gets these words here; a foul gets its own through OnTurnResult.
        Call("In play");
    } else if (state == GameStateType::TurnEnd) {
        DescribePlay();
    }
}

void PlayByPlay::OnTurnResult(const Match::UIDelegaters::Args& args) {
    if (args.empty()) return;
    const TurnResult result = std::any_cast<TurnResult>(args[0]);
    const Match::GameInfo& info = *gameMgr->gameInfo;
    // A runner may be put out on a pitch that got away as on a ball in play.
    if (result == TurnResult::Out && (info.isHit() || info.isWildPitch())) {
        // The catcher chases a pitch that got away.
        if (fielders.empty() && !info.isHit()) fielders.push_back(P::ePP_C);
        // Runs for the first out of a play only. Later outs find the list filled and go on from
        // the last fielder in it.
        if (fielders.empty())
            if (const auto* hitCatch = HitCatch()) fielders.push_back(hitCatch->CatchPlayerRole());
        if (const auto* defense = Zelt::Mechanism::Instance::DEFENSE_MANAGER()) {
            // The outs must be noted before the holder joins the list, since NoteOuts takes the
            // last entry as the thrower. On a double play started by the shortstop the list holds
            // 6 when 4 has the ball, giving "6-4"; 4 is then added, and the out at first gives
            // "4-3". In the opposite order each out would read as unassisted.
            NoteOuts(defense->BallHavePlayer());
            fielders.push_back(defense->BallHavePlayer());
        }
        return;
    }
    if (const char* call = CallOf(result, info)) Call(call);
}

void PlayByPlay::Call(const std::string& words) {
    // Words that arrive before any pitch line exists are dropped.
    if (pitchLine < 0 || pitchLine >= static_cast<int>(lines.size())) return;
    std::string& line = lines[static_cast<size_t>(pitchLine)];
    // The first call on a line follows a colon and later ones a comma: "  1-2 Slider, 84 mph:
    // Runner goes, Swinging strike". This relies on the pitch's own text holding no colon followed
    // by a space.
    line += line.find(": ") == std::string::npos ? ": " : ", ";
    line += words;
}

void PlayByPlay::DescribePlay() {
    const Match::GameSituation& log = *gameMgr->gameSituation;
    const Match::Player* batter = gameMgr->attackTeam()->curBatter();
    const int batterTID = batter ? batter->playerTID() : 0;
    std::string play;
    // A steal is told after what the batter did on the same pitch: "Strikeout, T. Ferreira caught
    // stealing 3B".
    std::string steals;
    std::vector<int> named;  // runners whose entry already tells what became of them
    bool caughtInTheAir = false;
    bool walk = false;
    // The counter is a member and is not reset here, so each log entry is told once, and one
    // logged after a turn's end is picked up at the next.
    for (; situationsSeen < log.count(); ++situationsSeen) {
        const Match::GameSituationInfo& entry = *log.Item(situationsSeen);
        // Steals go to the runner's side whoever made them. An OOB entry of the batter counts as
        // his own only once something else has been told. Both sides word it alike, but the
        // runner's side also puts him in named.
        const bool batterEntry = entry.playerTID == batterTID && entry.situation != ST::SB &&
                                 entry.situation != ST::CS && !(entry.situation == ST::OOB && play.empty());
        const std::string phrase = batterEntry ? BatterPhrase(entry) : RunnerPhrase(entry);
        // Noted even when the phrase turns out empty, so a runner with an entry of his own is not
        // told again by RunnerMoves.
        if (!batterEntry) named.push_back(entry.playerTID);
        if (batterEntry && (entry.situation == ST::AO || entry.situation == ST::SF)) caughtInTheAir = true;
        if (batterEntry && entry.situation == ST::BB) walk = true;
        if (phrase.empty()) continue;
        std::string& to = entry.situation == ST::SB || entry.situation == ST::CS ? steals : play;
        to += to.empty() ? phrase : ", " + phrase;
    }
    if (!steals.empty()) play += play.empty() ? steals : ", " + steals;
    // The runners whose outs the batter's entry names, as on a double play or a fielder's choice.
    for (const Out& out : outs) {
        // The batter's own entry already tells his out, and a named runner has been told above.
        if (out.playerTID == batterTID || std::find(named.begin(), named.end(), out.playerTID) != named.end())
            continue;
        named.push_back(out.playerTID);
        // The fielders are left out because the batter's phrase carries the whole chain: "Double
        // play 6-4-3, A out at 2B".
        play += (play.empty() ? "" : ", ") + OutPhrase(out.playerTID, false);
    }
    const Match::GameInfo& info = *gameMgr->gameInfo;
    // Both sides' totals are compared with those stored at the last turn's end: 3 and 2 now
    // against 2 and 2 then makes 1 run.
    const int runs = info.awayScore() + info.homeScore() - awayRuns - homeRuns;
    // The third out ends the half: a runner still going gets nowhere, and only a run that counted
    // is told.
    const bool halfOver = info.outCount >= 3;
    // Set only when ball four itself got away, so RunnerMoves can tell the bases taken on it from
    // the one the walk gave.
    const char* gotAway = !walk || !info.isWildPitch() ? nullptr
                          : IsPassedBall(info)         ? "passed ball"
                                                       : "wild pitch";
    // If the third out came and runs still counted, RunnerMoves is called but tells the scorers
    // only.
    const std::string moves =
        halfOver && runs == 0 ? std::string() : RunnerMoves(named, caughtInTheAir, halfOver, gotAway);
    if (!moves.empty()) play += play.empty() ? moves : ", " + moves;
    if (runs > 0) {
        play += fmt::format("{}{} ({} {}, {} {})", play.empty() ? "" : ", ", RunsText(runs),
                            gameMgr->awayTeam->teamInfo->teamName, info.awayScore(),
                            gameMgr->homeTeam->teamInfo->teamName, info.homeScore());
    }
    // Stored after every turn, whether or not a run scored, so that the next difference covers one
    // turn.
    awayRuns = info.awayScore();
    homeRuns = info.homeScore();
    if (!play.empty()) lines.push_back("  " + play);
    // The closing line and the hit totals below are for the end of a half only.
    if (!Match::BoxScoreTally::EndsHalf(info)) return;
    lines.push_back(HalfClosing());
    // Moved on only after HalfClosing has subtracted the old totals; done earlier, every half
    // would close with 0 hits.
    awayHits = info.gameScore->awayRecord.hits;
    homeHits = info.gameScore->homeRecord.hits;
}

std::string PlayByPlay::HalfClosing() const {
    const Match::GameInfo& info = *gameMgr->gameInfo;
    const GameScoreboard& board = *info.gameScore;
    const bool top = info.inningType() == InningType::Top;
    // The record counts hits for the whole game, so the total at the last half's end is taken off:
    // 6 now against 4 then gives "2 hits".
    const int hits = top ? board.awayRecord.hits - awayHits : board.homeRecord.hits - homeHits;
    return fmt::format("End of {} {}: {}, {}, {} left on base", top ? "top" : "bottom", info.inning(),
                       Counted(board.GetInningScore(info.inning(), info.inningType()), "run"),
                       Counted(hits, "hit"), Match::BoxScoreTally::RunnersLeft());
}

// Looks through the batter and the three runners for those who are out and records each with the
// base he was going to and the fielders who got him. It is called for each out of a play, with the
// fielder now holding the ball.
void PlayByPlay::NoteOuts(P holder) {
    // With nobody in the list the thrower is unknown, and Assist then words the out as unassisted.
    const P from = fielders.empty() ? P::ePP_NONE : fielders.back();
    for (P role : {P::ePP_BATTER, P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
        const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
        const Match::Player* player = !gameMgr->playerMgr     ? nullptr
                                      : role == P::ePP_BATTER ? gameMgr->playerMgr->batter()
                                                              : gameMgr->playerMgr->GetRunner(role);
        if (!runner || !player || !runner->isOut) continue;
        const int tid = player->playerTID();
        // A runner put out earlier in the play may still read as out. His first record is kept,
        // since it names the right fielders: on a 6-4-3 the second call leaves "6-4" for the
        // runner and adds "4-3" for the batter.
        if (std::any_of(outs.begin(), outs.end(), [tid](const Out& out) { return out.playerTID == tid; }))
            continue;
        outs.push_back({tid, BaseName(runner->targetBase), Assist(from, holder)});
    }
}

std::string PlayByPlay::OutPhrase(int playerTID, bool by) const {
    const auto out = std::find_if(outs.begin(), outs.end(),
                                  [playerTID](const Out& o) { return o.playerTID == playerTID; });
    // Reached when the log reports an out that NoteOuts did not record.
    if (out == outs.end()) return NameOf(playerTID) + " out on the bases";
    std::string phrase = fmt::format("{} out at {}", NameOf(playerTID), out->base);
    // With the fielders wanted, the result reads like "A out at 2B (6-4)".
    if (by && !out->by.empty()) phrase += fmt::format(" ({})", out->by);
    return phrase;
}

std::string PlayByPlay::OnBase() const {
    std::string on;
    for (P role : kRunnerRoles) {
        const Match::Player* player = gameMgr->playerMgr ? gameMgr->playerMgr->GetRunner(role) : nullptr;
        // Both the player manager and the simulation must have the runner; either one alone leaves
        // the base out of the text.
        if (!player || !Zelt::Mechanism::Instance::GetRunner(role)) continue;
        on += fmt::format("{}{} on {}", on.empty() ? "" : ", ", player->name(), BaseOf(role));
    }
    return on.empty() ? "bases empty" : on;
}

// Finds the role the player still holds and names the next base: from second he steals "3B". It
// therefore depends on the player manager still having him at the base he left; if he is not
// found, the text stays general.
std::string PlayByPlay::StealBase(int playerTID) const {
    for (P role : kRunnerRoles) {
        const Match::Player* player = gameMgr->playerMgr ? gameMgr->playerMgr->GetRunner(role) : nullptr;
        if (player && player->playerTID() == playerTID) return BaseOf(role, 1);
    }
    return "a base";
}

// Tells what became of the runners nobody has mentioned yet. Those in named are skipped, tagUp
// words the move as one made after a catch, scoresOnly drops all but the scorers, and gotAway, if
// not null, names the pitch that let them take more than the walk gave.
std::string PlayByPlay::RunnerMoves(const std::vector<int>& named, bool tagUp, bool scoresOnly,
                                    const char* gotAway) const {
    using Zelt::Mechanism::MBaseType;
    const auto onBase = [this](P role) {
        return Zelt::Mechanism::Instance::GetRunner(role) && gameMgr->playerMgr &&
               gameMgr->playerMgr->GetRunner(role);
    };
    // Ball four forces on the runner on first and each one ahead of him with every base behind him
    // taken, one base each.
    int forced = 0;
    while (forced < 3 && onBase(kRunnerRoles[forced])) ++forced;
    // By now forced counts the unbroken run of occupied bases from first: runners on first and
    // third give 1, loaded bases give 3, and first base empty gives 0.
    std::string moves;
    // From third down to first, so the lead runner is told first.
    for (int slot = 2; slot >= 0; --slot) {
        const P role = kRunnerRoles[slot];
        const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
        const Match::Player* player = gameMgr->playerMgr ? gameMgr->playerMgr->GetRunner(role) : nullptr;
        // Outs are told from the log entries or the recorded outs, not here.
        if (!runner || !player || runner->isOut) continue;
        if (std::find(named.begin(), named.end(), player->playerTID()) != named.end()) continue;
        std::string move;
        // After a catch in the air a runner may only go on from his own base, once it is retouched.
        const char* tagged = tagUp ? " tags up and" : "";
        // Scoring is tested first. A runner who kept his base gets no text, and neither does one
        // headed home who has not scored.
        if (runner->isScore)
            move = fmt::format("{}{} scores", player->name(), tagged);
        else if (!scoresOnly && runner->targetBase > runner->startBase() &&
                 runner->targetBase < MBaseType::BaseH)
            move = fmt::format("{}{} {} {}", player->name(), tagged, tagUp ? "advances to" : "to",
                               BaseName(runner->targetBase));
        // A base past the one ball four gave him was taken on the pitch that got away.
        const int reached =
            runner->isScore ? static_cast<int>(MBaseType::BaseH) : static_cast<int>(runner->targetBase);
        // On a walk with only first base taken, the runner is forced, so second is his by right
        // and gets no addition. If he reaches third, one base beyond that, he is told as going "to
        // 3B on the wild pitch". An unforced runner gets the addition for any advance.
        if (gotAway && !move.empty() &&
            reached > static_cast<int>(runner->startBase()) + (slot < forced ? 1 : 0))
            move += fmt::format(" on the {}", gotAway);
        if (!move.empty()) moves += moves.empty() ? move : ", " + move;
    }
    return moves;
}

// Turns the play's fielders into scoring numbers. Only a number that follows itself is dropped, so
// 6, 4, 3 gives "6-4-3" and 3, 6, 3 stays "3-6-3", while 6, 6 becomes "6U". Roles outside 1 to 9
// are passed over, and no fielders give an empty string.
std::string PlayByPlay::Chain() const {
    std::vector<int> numbers;
    for (P role : fielders) {
        const int n = static_cast<int>(role);
        if (n < 1 || n > 9 || (!numbers.empty() && numbers.back() == n)) continue;
        numbers.push_back(n);
    }
    if (numbers.empty()) return std::string();
    if (numbers.size() == 1) return fmt::format("{}U", numbers.front());
    std::string chain;
    for (int n : numbers) chain += chain.empty() ? std::to_string(n) : "-" + std::to_string(n);
    return chain;
}

// Words the batter's entry from the log code together with the state of the play. Hits, errors and
// flies name the fielder chosen to catch the ball, while ground plays and bunts take the whole
// chain.
std::string PlayByPlay::BatterPhrase(const Match::GameSituationInfo& entry) const {
    const Match::GameInfo& info = *gameMgr->gameInfo;
    const auto* hitCatch = HitCatch();
    const P fielded = hitCatch ? hitCatch->CatchPlayerRole() : P::ePP_NONE;
    const std::string chain = Chain();
    // Without a chain the words stand alone, with no trailing space.
    const auto with = [&](const char* words) {
        return chain.empty() ? words : fmt::format("{} {}", words, chain);
    };
    switch (entry.situation) {
        case ST::HIT:
            return "Single" + Toward(fielded);
        case ST::HIT_2B:
            // No fielder is named for a ground-rule double.
            return info.hitResult() == HitResult::GroundDouble ? "Ground-rule double"
                                                               : "Double" + Toward(fielded);
        case ST::HIT_3B:
            return "Triple" + Toward(fielded);
        case ST::HR:
            // The log has one code for both kinds; the hit result tells them apart.
            return info.hitResult() == HitResult::Homerun ? "Home run" : "Inside-the-park home run";
        case ST::BB:
            return "Walk";
        case ST::HBP:
            return "Hit by pitch";
        case ST::SO:
            return info.hitResult() == HitResult::BuntOut ? "Strikeout (foul bunt)" : "Strikeout";
        case ST::SF:
            return "Sacrifice fly" + Toward(fielded);
        case ST::SAC:
            return with("Sacrifice bunt");
        case ST::E:
            return "Reached on error" + Toward(fielded);
        case ST::GO: {
            const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(P::ePP_BATTER);
            // The log code is the same for both. A batter who is not out reached base while the
            // defence played on someone else, so it is told as a choice; without a simulated
            // batter it stays a ground out.
            return with(runner && !runner->isOut ? "Fielder's choice" : "Ground out");
        }
        case ST::AO: {
            const DEFENSE_HIT_CATCH_TYPE type =
                hitCatch ? hitCatch->CatchType() : DEFENSE_HIT_CATCH_TYPE::None;
            // A scorer's line drive leaves the bat below 20 degrees; a fly caught by an
            // infielder is a pop-up.
            const bool lineDrive = type == DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive ||
                                   type == DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive ||
                                   info.hitInfo().LHValue < kLineDriveAngle;
            const int fielder = static_cast<int>(fielded);
            // The line drive test comes first, whoever made the catch. If the catch type is not a
            // line drive, a launch of 35 caught by fielder 4 is "Pop out to 2B" and by fielder 8
            // "Fly out to CF", while a launch of 15 caught by 8 is "Line out to CF".
            const char* kind = lineDrive ? "Line out" : fielder >= 1 && fielder <= 6 ? "Pop out" : "Fly out";
            return kind + Toward(fielded);
        }
        case ST::GDP:
            return with("Double play");
        case ST::TP:
            return with("Triple play");
        case ST::OOB:
            return OutPhrase(entry.playerTID, true);
        default:
            // An empty phrase makes DescribePlay pass over the entry.
            return std::string();
    }
}

// Words steals and outs on the bases only. Other entries of a runner stay silent here, though
// DescribePlay still marks him as told.
std::string PlayByPlay::RunnerPhrase(const Match::GameSituationInfo& entry) const {
    switch (entry.situation) {
        case ST::SB:
            return fmt::format("{} steals {}", NameOf(entry.playerTID), StealBase(entry.playerTID));
        case ST::CS:
            return fmt::format("{} caught stealing {}", NameOf(entry.playerTID), StealBase(entry.playerTID));
        case ST::OOB:
            return OutPhrase(entry.playerTID, true);
        default:
            return std::string();
    }
}

// Searches the away team, then the home team, so it works for batters and fielders alike. Both
// teams must exist; an id that neither knows gives "?".
std::string PlayByPlay::NameOf(int playerTID) const {
    for (const Match::Team* team : {gameMgr->awayTeam.get(), gameMgr->homeTeam.get()})
        if (const Match::Player* player = team->FindPlayer(playerTID)) return player->name();
    return "?";
}
