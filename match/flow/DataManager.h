#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/characters/TeamManager.h"
#include "match/flow/GameData.h"
#include "match/flow/GameResult.h"
#include "match/situation/SetInfo.h"

template <typename E>
struct EnumNames;

enum class PlayModuleType;

namespace Match {
class GameLoader;
class MatchProtocol;
}  // namespace Match

// How a match is played out.
enum class PlayType { Play = 0, View = 1, Highlight = 2, Quick = 3 };

template <>
struct EnumNames<PlayType> {
    static constexpr std::pair<PlayType, std::string_view> entries[] = {{PlayType::Play, "Play"},
                                                                        {PlayType::View, "View"},
                                                                        {PlayType::Highlight, "Highlight"},
                                                                        {PlayType::Quick, "Quick"}};
};

// Everything a match of one content mode is built from; one per mode, owned by its manager.
class DataManager {
  public:
    // One earlier game between the two clubs.
    struct RecentRecordData {
        int awayScore = 0;
        int homeScore = 0;
        int state = 0;  // that game's result as the server states it
    };

    // The mode's default module type; the set-up record keeps its construction values until
    // Initialize.
    DataManager(GameMode mode, GameSubMode subMode);

    // The play module of a mode: practice and tutorial their own, versus and event net play,
    // the editor single play; any other mode logs "not exist gamemode : {0}" and gives Max.
    PlayModuleType GetDefaultModuleType() const;

    // Resets the set-up record, empties both sides and clears the last result; true.
    bool Initialize();
    void Destroy() {
        teamMgr.Destroy();
        gameResult.Clear();
    }

    // Keeps the module type.
    void ApplyGameMode(GameMode mode, GameSubMode subMode);
    void SetPlayTypeBegin(PlayType type) { playTypeBegin = type; }
    void SetPlayType(PlayType type) { playType = type; }
    void SetModuleType(PlayModuleType type) { moduleType = type; }
    void SetPlayStyle(PlayStyle style) { setInfo.playStyle = style; }
    // Clamped to 0..9.
    void SetPassInning(int inning);
    // Nothing when the side has no team.
    void SetStartPitcher(FieldType side, int idx);
    void SetRecentRecords(bool isAway, const RecentRecordData& record);
    // The stadium row's resource name; empty without a row.
    std::string GetStadiumRes() const;

    GameMode gameMode() const { return gameMode_; }
    GameSubMode gameSubMode() const { return gameSubMode_; }
    PlayStyle playStyle() const { return setInfo.playStyle; }
    bool isWithDH() const { return setInfo.isWithDH; }
    bool isTieBreaking() const { return setInfo.isTieBreaking; }
    bool isQuickPlay() const { return playType == PlayType::Quick; }
    std::shared_ptr<Match::TeamInfo> userTeamInfo() const { return teamMgr.GetUserTeam(); }

    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
    PlayModuleType moduleType{};  // the mode's own from construction
    Match::SetInfo setInfo;       // the match's set-up
    Match::TeamManager teamMgr;
    std::vector<RecentRecordData> awayTeamRecentRecords;  // newest first
    std::vector<RecentRecordData> homeTeamRecentRecords;
    bool isAllStar = false;
    GameResult gameResult;  // what the last match of this set-up left behind
    // The record a match goes on from; null for a match from the first pitch. It stays until the
    // next ApplyGameLoader.
    std::shared_ptr<Match::GameLoader> gameLoader;

    // Keeps the record and its play types; false and nothing changed without one.
    bool ApplyGameLoader(std::shared_ptr<Match::GameLoader> loader);

    // Set by the mode that makes a net-play match (it holds the account, the match's id and the
    // result record): given the match's protocol as the match is built, it sets the protocol's
    // login after a reconnect and its receiver of the result.
    std::function<void(Match::MatchProtocol&)> onNetMatch;

  private:
    GameMode gameMode_;
    GameSubMode gameSubMode_;
};
