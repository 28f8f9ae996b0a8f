#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"
#include "engine/ui/UiRenderer.h"

namespace engine::window {
class GameWindow;
}

// A scripted person at the game's window, for CI: each step waits, frame after frame, until it
// sees what it needs on the screen, then does what a person does there with real events in the
// window's queue (a press is the mouse's button down and up at the window point over the
// object). A step with a picture's name has the window's frame written to DIR/NN-name.png as it
// is reached. The first step not reached in its time ends the walk, failed.
class WindowWalk {
  public:
    struct Step {
        Step(std::string name, std::function<bool()> ready, std::function<bool(WindowWalk&)> act = {},
             std::string picture = {}, double seconds = 60.0, std::function<bool()> passed = {})
            : name(std::move(name)),
              ready(std::move(ready)),
              act(std::move(act)),
              picture(std::move(picture)),
              seconds(seconds),
              passed(std::move(passed)) {}
        std::string name;
        std::function<bool()> ready;
        // What is done once it is ready; true when the step is over, false to do it again later.
        std::function<bool(WindowWalk&)> act;
        // The picture's file name (without its number), none when empty.
        std::string picture;
        double seconds;
        // Whether the step no longer applies (a moment this person's side never comes to first):
        // asked each frame while it waits, and the walk goes on to the next one.
        std::function<bool()> passed;
    };

    WindowWalk(std::filesystem::path out, std::vector<Step> steps);

    // A person's pace: a step acts at least this long after the last one did, so each screen has
    // come in.
    static constexpr double kPace = 0.5;

    // Before the frame is drawn: whether this frame's picture is wanted.
    bool WantsPicture() const;
    // After a frame of `seconds`: the next step acts if it is ready, `shot` its picture when it
    // wanted one. False once the walk is over (done or failed).
    bool Frame(engine::window::GameWindow& window, const engine::ScreenImage* shot, double seconds);
    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // Inside a step's act: the mouse pressed and released on the object (by name or path) where
    // nothing covers it, nothing while it is covered; a press in one frame, the release in a later
    // one. The mouse pressed, moved and released at screen points.
    void Tap(std::string_view nameOrPath);
    void Press(engine::Vector2 screen);
    void Move(engine::Vector2 screen);
    void Release(engine::Vector2 screen);
    void Fail(std::string why) { failure_ = std::move(why); }

  private:
    void Mouse(unsigned type, engine::Vector2 screen);

    std::filesystem::path out_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double waited_ = 0.0;
    double sinceAct_ = 0.0;
    int pictures_ = 0;
    std::string failure_;
    engine::window::GameWindow* window_ = nullptr;
};
