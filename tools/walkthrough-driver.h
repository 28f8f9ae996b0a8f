#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Vector3.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
class GameObject;
}

// Drives the game client of this thread as a player does, one step at a time: a step presses
// buttons found in the UI tree by name, then runs the world (with the network between frames)
// until its screen shows, and draws that screen to a numbered PNG. The index page lists every
// picture with its step's name; the first step whose screen does not show ends the walk.
class WalkDriver {
  public:
    // A listing driver runs no step: it only keeps their names (StepNames), and writes nothing.
    explicit WalkDriver(std::filesystem::path out, bool listing = false);
    ~WalkDriver();
    WalkDriver(const WalkDriver&) = delete;
    WalkDriver& operator=(const WalkDriver&) = delete;

    // The check of a step's screen, and what the step is waiting for when it fails.
    struct Screen {
        std::string what;
        std::function<bool()> shown;
        // The screen is a notice: its picture is not held back until notices have gone by.
        bool notice = false;
    };

    // Runs `act`, then the world until `screen` shows or `seconds` of wall time have passed, and
    // draws the screen. False (and `failure()` set, naming the step) when it did not show or
    // `act` failed; later steps then do nothing.
    bool Step(std::string_view name, const std::function<void()>& act, const Screen& screen,
              double seconds = 20.0);
    // A step that only waits for its screen.
    bool Step(std::string_view name, const Screen& screen, double seconds = 20.0) {
        return Step(
            name, [] {}, screen, seconds);
    }

    // Screens that show only for a moment while the next steps run (a match's banners and
    // controls), each with its step's name: its picture is drawn the first frame it shows and
    // takes its place here in the walk. One that has not come by `EndWatch` (it need not come in
    // every match) is listed as not come, and the walk goes on.
    void Watch(std::vector<std::pair<std::string, Screen>> moments);
    void EndWatch();

    // Inside a step's `act`: press and release the centre of an active object (by name or path);
    // a missing object fails the step.
    void Tap(std::string_view nameOrPath);
    // Inside `act`: the same on the row (of those the path finds) whose `label` child reads `text`.
    void TapRow(std::string_view path, std::string_view label, std::string_view text);
    // Inside `act`: the same on the `index`-th object the path from a panel finds (a list's rows).
    void TapNth(std::string_view path, int index);
    // Inside `act`: taps the object (while it shows) every half second until `done`, failing the
    // step after `taps` taps.
    void TapUntil(std::string_view nameOrPath, const std::function<bool()>& done, int taps = 20);
    // Where a finger can press an active object (by name or path): its centre, or the first point
    // of a grid over it that nothing else covers; nothing when it is absent or covered all over.
    static std::optional<engine::Vector2> PressPoint(std::string_view nameOrPath);
    // Inside `act`: a touch in the middle of the screen, for a scene that takes any touch and has
    // nothing of the UI to press.
    static void TapScreen();
    // Inside `act`: runs the world until `done`, failing the step after `seconds`.
    void Until(std::string_view what, const std::function<bool()>& done, double seconds = 20.0);
    // Runs the world for a while of game time.
    static void Run(double seconds);
    // An active object by name, by path from a root, or by path from a panel found by name.
    static engine::GameObject* Find(std::string_view nameOrPath);
    static std::vector<engine::GameObject*> FindAll(std::string_view path);
    static bool Shown(std::string_view nameOrPath);
    // The text of an active object's label; empty without one.
    static std::string TextOf(std::string_view nameOrPath);
    // Fails the current step with a reason.
    void Fail(std::string why);

    // Something done to the walk at one step (the server killed), what it must end in, and the way
    // back: at that step the driver runs `cause`, then the step's act (a failure of the act is
    // expected), and the walk's last two screens are `broken` and, after `recover`, `recovered`.
    struct Interruption {
        std::string step;  // the step's name
        std::function<void()> cause;
        Screen broken;
        std::function<void()> recover;
        Screen recovered;
    };
    void InterruptAt(Interruption interruption) { interruption_ = std::move(interruption); }
    // The interruption has been met and recovered from: later steps do nothing.
    bool interrupted() const { return interrupted_; }

    bool listing() const { return listing_; }
    // The names of the steps walked (or listed), in order.
    std::vector<std::string> StepNames() const;

    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Writes index.html: every picture in order with its step's name, the failure at the end.
    bool WriteIndex(std::string_view title) const;
    // Shows on the index, after the picture of `afterStep` (at the end without one), the picture
    // that another walk writing into `folder` (under this walk's folder) drew at its step `step`,
    // under `caption`. False (and nothing shown) when that walk has no such picture.
    bool ShowAlso(const std::filesystem::path& folder, std::string_view step, std::string caption,
                  std::string_view afterStep);

  private:
    struct Shot {
        std::string step;
        std::string file;
        bool reached;
        // A watched moment's, until it comes; one that never came has no picture.
        bool pending = false;
    };
    // Another walk's picture, shown after the first `after` pictures of this one.
    struct Borrowed {
        std::size_t after;
        std::string caption;
        std::string file;
    };
    struct Moment {
        std::size_t shot;
        Screen screen;
    };

    static void Frame();
    // A frame while something passes over the screen on the device's clock.
    static void ClockedFrame();
    // Draws each watched moment that shows now.
    void CatchMoments();
    static void Press(engine::Vector2 at);
    std::string Where() const;
    bool Interrupt(std::string_view name, const std::function<void()>& act);
    void Shoot(std::string_view name, bool reached);
    std::string Draw(std::string_view name, std::size_t number) const;
    // The active object tree at a failure, a path a line, to DIR/tree.txt: the names a step can press.
    void WriteTree() const;

    // Encodes the pictures on a thread of its own while the walk goes on, a few frames behind at
    // most; Finish waits until every one is written.
    class PictureWriter {
      public:
        ~PictureWriter() { Finish(); }
        void Add(engine::ScreenImage image, std::filesystem::path file);
        void Finish();

      private:
        void Run();

        std::mutex mutex_;
        std::condition_variable changed_;
        std::deque<std::pair<engine::ScreenImage, std::filesystem::path>> queue_;
        bool finishing_ = false;
        std::thread thread_;
    };

    std::filesystem::path out_;
    mutable PictureWriter pictures_;
    std::vector<Shot> shots_;
    std::vector<Borrowed> borrowed_;
    std::string step_;
    std::string failure_;
    Interruption interruption_;
    bool interrupted_ = false;
    bool listing_ = false;
    std::vector<Moment> moments_;
    // The driver whose moments the frames watch for.
    static WalkDriver* watching_;
};
