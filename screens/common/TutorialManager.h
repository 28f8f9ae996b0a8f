#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "match/flow/DataManager.h"
#include "screens/common/TutorialContentsType.h"

class TutorialSetInfo;

// The tutorial's progress as the server keeps it.
enum class TutorialStateType : std::uint8_t { Wait = 0, Doing = 1, Complete = 2 };

// Tutorial state and its match data: the state the lobby keeps, the script of the contents the
// account stands at, and the set-up of the tutorial match.
class TutorialManager {
  public:
    // This thread's one instance (see Singleton).
    static TutorialManager& Inst();

    // The contents of the tutorial match, which a new account plays first.
    static constexpr int kInGameContents = 1;

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    // Drops the script; the match is played out from the first inning in the first park.
    void Reset();

    TutorialStateType tutorialState() const { return static_cast<TutorialStateType>(btTutorialState); }
    void tutorialState(TutorialStateType state) { btTutorialState = static_cast<std::uint8_t>(state); }

    // The script of the contents at that step: the current one moved there when it is of that
    // contents, else a new one for contents 1 to 6 (any other id leaves none); the step is played.
    void SetTutorial(int contents, int stepNo);
    void SetTutorial(TutorialContentsType contents, int stepNo) {
        SetTutorial(static_cast<int>(contents), stepNo);
    }
    // The script has steps left and may be shown.
    bool isTutorial() const;
    // The current script's contents, 0 without one.
    int contentsID() const;
    TutorialContentsType contentsType() const { return static_cast<TutorialContentsType>(contentsID()); }
    // Whether that contents is the current script's (None without a script).
    bool IsTutorial(int contents) const { return contentsID() == contents; }
    bool IsTutorial(TutorialContentsType contents) const { return contentsType() == contents; }
    // The current step's number, 0 without one.
    int tutorialStepNo() const;

    // Saves the progress on the lobby server (R_TUTORIAL_UPDATE). Progress that is not confirmed
    // (the request was locked, failed or refused) is kept and sent again: after the outstanding
    // answer when a newer save waited for it, else at the next contents boundary.
    void SaveProgress(int tutorialID, int stepNo);
    // The answer of a save: the state is taken whatever the result; a refusal is logged.
    void OnSaveAnswer(bool ok, TutorialStateType state);
    // A contents has ended or another taken its place: unconfirmed progress is sent again.
    void OnContentsEnd();
    // The lobby menu's tutorial entry: the shop tutorial is saved and started, its guide shown.
    static void StartFromMenu();
    // The progress not yet confirmed by the server, if any.
    const std::optional<std::pair<int, int>>& unsavedProgress() const { return unsaved_; }
    const std::shared_ptr<TutorialSetInfo>& setInfo() const { return setInfo_; }

    // The two ready-made clubs of the tutorial match (level 13, the player on the home side) in
    // the first park in use.
    void SetInGameTeamData();

    // The match data of the tutorial; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchMgr() const { return matchMgr_; }

    std::uint8_t btTutorialState = 0;

    // The contents' scripts and their guide live with the screens they walk through, above this
    // manager: the content screens name them here at start-up.
    struct Scripts {
        // The script of contents 1 to 6 at that step; null for another id.
        std::function<std::shared_ptr<TutorialSetInfo>(int contents, int step)> make;
        // Hooks the tutorial match's module to the current script; run by Initialize.
        std::function<void()> bindMatch;
        // Opens the guide over the screen; StartFromMenu shows it.
        std::function<void(bool)> openGuide;
    };
    static inline Scripts scripts;

  private:
    TutorialManager() = default;

    std::shared_ptr<TutorialSetInfo> GetContentsSetInfo(int contents, int step);
    void SendProgress();

    std::shared_ptr<TutorialSetInfo> setInfo_;
    std::shared_ptr<DataManager> matchMgr_;
    std::optional<std::pair<int, int>> unsaved_;  // (contents, step) the server has not confirmed
    std::optional<std::pair<int, int>> sent_;     // the save whose answer is awaited
};
