#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

class DataManager;

enum class GameMode { None = -1, Practice = 0, Versus = 1, Event = 2, Tutorial = 3, Max = 4, Editor = 5 };
enum class GameSubMode { None = 0 };

template <>
struct EnumNames<GameMode> {
    static constexpr std::pair<GameMode, std::string_view> entries[] = {
        {GameMode::None, "None"},    {GameMode::Practice, "Practice"}, {GameMode::Versus, "Versus"},
        {GameMode::Event, "Event"},  {GameMode::Tutorial, "Tutorial"}, {GameMode::Max, "Max"},
        {GameMode::Editor, "Editor"}};
};

template <>
struct EnumNames<GameSubMode> {
    static constexpr std::pair<GameSubMode, std::string_view> entries[] = {{GameSubMode::None, "None"}};
};

// Which game mode the next or current match belongs to, and that mode's match data.
class GameData {
  public:
    static GameMode matchMode() { return matchMode_; }
    static void SetMatchMode(GameMode mode) { matchMode_ = mode; }
    static GameSubMode matchSubMode() { return matchSubMode_; }
    static void SetMatchSubMode(GameSubMode mode) { matchSubMode_ = mode; }
    // The match data of the mode's manager, or null. Shared, so that it outlives a manager that
    // renews its own while a match still reads it.
    static const std::shared_ptr<DataManager>& matchDataMgr() { return matchDataMgr_; }
    static void SetMatchDataMgr(std::shared_ptr<DataManager> mgr) { matchDataMgr_ = std::move(mgr); }

    // Logs "[GAME MODE] Match.GameMode change! ({0} > {1}-{2})", stores both modes and takes the
    // match data of the mode's manager (none for Editor and the others); logs
    // "[GAME MODE] Match.DataManager({0}) is null pointer." when there is none.
    static void OnMatchMode(GameMode gMode, GameSubMode sMode);
    // Where OnMatchMode finds a mode's match data: each mode's manager names itself when it is
    // initialized. Modes outside Practice to Tutorial have none.
    using ModeData = const std::shared_ptr<DataManager>& (*)();
    static void SetModeData(GameMode mode, ModeData source);

  private:
    static inline thread_local GameMode matchMode_ = GameMode::Practice;
    static inline thread_local GameSubMode matchSubMode_ = GameSubMode::None;
    static inline thread_local std::shared_ptr<DataManager> matchDataMgr_;
    static inline thread_local std::array<ModeData, static_cast<std::size_t>(GameMode::Max)> modeData_{};
};
