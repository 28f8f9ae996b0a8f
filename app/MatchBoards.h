#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "match/situation/GameStateType.h"

class GameBoardUI;
class GameManager;
class GameStateUI;
class MatchGameEndUI;
class MatchGameScoreBoardUI;
namespace engine {
class GameObject;
}

// The match's boards, banners, wait panel and end screens on a canvas of their own, following a
// headless match state by state as the action-play panel makes them follow a played one; with a
// folder, a picture of the scoreboard after every half-inning and of each end screen the match
// shows. The boards only read the match: it plays the same with them as without.
class MatchBoards {
  public:
    // The match record's two sides are the clubs, the away one the device's user.
    explicit MatchBoards(std::filesystem::path pictures = {});
    ~MatchBoards();
    MatchBoards(const MatchBoards&) = delete;
    MatchBoards& operator=(const MatchBoards&) = delete;

    // Loads the panels for the running match; false (logged) when one of them cannot be made.
    bool Open(GameManager& gm, const std::string& awayName, const std::string& homeName);
    // After every frame: the panels enter a new state, or update in the current one.
    void Observe();
    // The pictures written so far, in order.
    const std::vector<std::filesystem::path>& pictures() const { return pictures_; }
    // False once a picture could not be written.
    bool ok() const { return ok_; }

    MatchGameScoreBoardUI* scoreBoard() const;
    MatchGameEndUI* endUI() const;

  private:
    void Enter(GameStateType state);
    void Picture(const std::string& name);
    void HalfInningPicture();
    void EndPictures();

    std::filesystem::path folder_;
    GameManager* gm_ = nullptr;
    engine::Handle<engine::GameObject> canvas_;
    std::unique_ptr<GameStateUI> stateUIs_;
    engine::Handle<MatchGameScoreBoardUI> scoreBoard_;
    engine::Handle<GameBoardUI> board_;
    engine::Handle<MatchGameEndUI> end_;
    GameStateType state_ = GameStateType::Max;
    std::vector<std::filesystem::path> pictures_;
    bool ok_ = true;
};
