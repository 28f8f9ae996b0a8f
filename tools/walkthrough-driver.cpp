#include "tools/walkthrough-driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EnumNames.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "ui/AppBreak.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/WaitingUI.h"

namespace {

// Thrown inside a step's act to end the step.
struct StepFailed {
    std::string why;
};

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string PathOf(engine::Transform* at) {
    std::string path = at->gameObject()->name();
    for (engine::Transform* up = at->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

// The object the finger meets first at `at` when it is not `target` or a part of it.
engine::Transform* Cover(engine::GameObject* target, engine::Vector2 at) {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(at);
    engine::Transform* top =
        hits.empty() || !hits.front().gameObject ? nullptr : hits.front().gameObject->transform();
    for (engine::Transform* up = top; up; up = up->parent())
        if (up == target->transform()) return nullptr;
    return top;
}

// Where the finger can press the object: its centre, or else the first point of a grid over it
// that nothing else covers (a full-screen touch area under a panel is pressed beside the panel).
std::optional<engine::Vector2> FreePoint(engine::GameObject* target, const engine::Rect& rect) {
    if (!Cover(target, rect.center())) return rect.center();
    for (float y : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            const engine::Vector2 at{rect.xMin() + rect.width * x, rect.yMin() + rect.height * y};
            const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(at);
            if (!hits.empty() && hits.front().gameObject && !Cover(target, at)) return at;
        }
    return std::nullopt;
}

std::string Slug(std::string_view name) {
    std::string out;
    for (char c : name) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if (word)
            out += c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

}  // namespace

WalkDriver* WalkDriver::watching_ = nullptr;

WalkDriver::WalkDriver(std::filesystem::path out, bool listing) : out_(std::move(out)), listing_(listing) {
    if (!listing_) std::filesystem::create_directories(out_);
}

WalkDriver::~WalkDriver() {
    if (watching_ == this) watching_ = nullptr;
}

std::vector<std::string> WalkDriver::StepNames() const {
    std::vector<std::string> names;
    for (const Shot& shot : shots_) names.push_back(shot.step);
    return names;
}

void WalkDriver::Frame() {
    // The walk runs ahead of the clock, except while a request waits for its answer or a connect
    // for its outcome: the request watchdog counts game time, and a loaded machine's server must
    // get what a device gives it. Such a frame lasts until something comes, a frame's time at most.
    NetworkManager& net = NetworkManager::Inst();
    const bool waiting = !Packet::Locked().empty() || net.Connecting();
    net.WaitForNetwork(waiting ? static_cast<int>(engine::Time::fixedDeltaTime() * 1000) : 0);
    engine::Engine::Step(engine::Time::fixedDeltaTime());
    if (watching_) watching_->CatchMoments();
}

void WalkDriver::ClockedFrame() {
    // The device's clock goes with the frame instead of the walk sleeping a frame's time: what
    // waits on it ends after the same frames, in a fraction of the wall time.
    Frame();
    engine::DeviceClock::Advance(
        {static_cast<int64_t>(engine::Time::fixedDeltaTime() * engine::TimeSpan::TicksPerSecond)});
}

void WalkDriver::Watch(std::vector<std::pair<std::string, Screen>> moments) {
    if (!ok() || interrupted_) return;
    // A kill meant for a moment kills the server as the watch begins.
    for (const auto& moment : moments)
        if (!listing_ && !interruption_.step.empty() && interruption_.step == moment.first) {
            Interrupt(moment.first, [] {});
            return;
        }
    for (auto& [name, screen] : moments) {
        shots_.push_back({name, {}, true, !listing_});
        if (!listing_) moments_.push_back({shots_.size() - 1, std::move(screen)});
    }
    if (!listing_) watching_ = this;
}

void WalkDriver::EndWatch() {
    for (const Moment& moment : moments_)
        std::fprintf(stderr, "walkthrough: not come %s\n", shots_[moment.shot].step.c_str());
    moments_.clear();
    if (watching_ == this) watching_ = nullptr;
}

void WalkDriver::CatchMoments() {
    for (auto moment = moments_.begin(); moment != moments_.end();) {
        if (!moment->screen.shown()) {
            ++moment;
            continue;
        }
        Shot& shot = shots_[moment->shot];
        shot.file = Draw(shot.step, moment->shot + 1);
        shot.pending = false;
        std::fprintf(stderr, "walkthrough: reached %s\n", shot.step.c_str());
        moment = moments_.erase(moment);
    }
}

void WalkDriver::Run(double seconds) {
    const int frames = static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
}

std::vector<engine::GameObject*> WalkDriver::FindAll(std::string_view path) {
    std::vector<engine::GameObject*> all;
    // From a panel's own object: every active object of the path's first name in the UI tree
    // whose path goes on from it (rows of a list share their name), in the tree's order. Only the
    // objects of that name are looked at, not the whole tree: screens are checked every frame.
    const std::size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find("MainUI");
    if (!root) return all;
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    std::vector<std::pair<std::vector<int>, engine::GameObject*>> found;
    for (engine::GameObject* object : engine::GameObject::AllNamed(first)) {
        if (!object->activeInHierarchy()) continue;
        // Where it stands in the tree: the sibling indices from the root down.
        std::vector<int> place;
        engine::Transform* at = object->transform();
        for (; at && at != root->transform(); at = at->parent()) place.push_back(at->GetSiblingIndex());
        if (!at) continue;
        engine::Transform* target = rest.empty() ? object->transform() : object->transform()->Find(rest);
        if (!target || !target->gameObject()->activeInHierarchy()) continue;
        std::reverse(place.begin(), place.end());
        found.emplace_back(std::move(place), target->gameObject());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, object] : found) all.push_back(object);
    return all;
}

engine::GameObject* WalkDriver::Find(std::string_view nameOrPath) {
    if (engine::GameObject* object = engine::GameObject::Find(nameOrPath)) return object;
    const std::vector<engine::GameObject*> all = FindAll(nameOrPath);
    return all.empty() ? nullptr : all.front();
}

bool WalkDriver::Shown(std::string_view nameOrPath) { return Find(nameOrPath) != nullptr; }

std::string WalkDriver::TextOf(std::string_view nameOrPath) {
    engine::GameObject* object = Find(nameOrPath);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text() : std::string();
}

void WalkDriver::Fail(std::string why) { throw StepFailed{std::move(why)}; }

void WalkDriver::Tap(std::string_view nameOrPath) {
    engine::GameObject* object = Find(nameOrPath);
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rect) Fail(fmt::format("no button \"{0}\" on the screen", nameOrPath));
    // What the finger meets first must be the button or a part of it; a toast or the waiting
    // indicator over it goes by within a few seconds of the device's clock.
    std::optional<engine::Vector2> at;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(at = PressPoint(nameOrPath)) && std::chrono::steady_clock::now() < until) ClockedFrame();
    if (!at)
        Fail(fmt::format("\"{0}\" is covered by \"{1}\"", nameOrPath,
                         PathOf(Cover(object, rect->worldRect().center()))));
    Press(*at);
}

std::optional<engine::Vector2> WalkDriver::PressPoint(std::string_view nameOrPath) {
    engine::GameObject* object = Find(nameOrPath);
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    return rect ? FreePoint(object, rect->worldRect()) : std::nullopt;
}

void WalkDriver::Press(engine::Vector2 at) {
    engine::Input::SetPointer(at, true);
    Frame();
    engine::Input::SetPointer(at, false);
    Frame();
}

void WalkDriver::TapScreen() {
    Press(
        {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2});
}

void WalkDriver::TapNth(std::string_view path, int index) {
    const std::vector<engine::GameObject*> all = FindAll(path);
    auto* rect = index < static_cast<int>(all.size())
                     ? dynamic_cast<engine::RectTransform*>(all[static_cast<std::size_t>(index)]->transform())
                     : nullptr;
    if (!rect) Fail(fmt::format("no row {0} of \"{1}\" on the screen ({2} shown)", index, path, all.size()));
    // A row half under a bar is pressed on its visible part.
    Press(FreePoint(rect->gameObject(), rect->worldRect()).value_or(rect->worldRect().center()));
}

void WalkDriver::TapRow(std::string_view path, std::string_view label, std::string_view text) {
    for (engine::GameObject* row : FindAll(path)) {
        engine::Transform* child = row->transform()->Find(label);
        auto* t = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
        auto* rect = dynamic_cast<engine::RectTransform*>(row->transform());
        if (t && rect && t->text() == text) return Press(rect->worldRect().center());
    }
    Fail(fmt::format("no row of \"{0}\" reads \"{1}\"", path, text));
}

void WalkDriver::TapUntil(std::string_view nameOrPath, const std::function<bool()>& done, int taps) {
    for (int tap = 0; tap < taps && !done(); ++tap) {
        // Only what the finger can reach is tapped; a one-button box in the way is read and put
        // away, as a player does.
        const auto free = [](std::string_view path) {
            engine::GameObject* object = Find(path);
            auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
            return rect && FreePoint(object, rect->worldRect());
        };
        if (free("MessageBoxUI/Box/OneBtn/Ok"))
            Tap("MessageBoxUI/Box/OneBtn/Ok");
        else if (free(nameOrPath))
            Tap(nameOrPath);
        Run(0.5);
    }
    if (done()) return;
    engine::GameObject* object = Find(nameOrPath);
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    engine::Transform* cover = rect ? Cover(object, rect->worldRect().center()) : nullptr;
    Fail(fmt::format("{0} taps on \"{1}\" did not get there ({2})", taps, nameOrPath,
                     !rect   ? "it is not on the screen"
                     : cover ? "covered by \"" + PathOf(cover) + "\""
                             : "it was tapped"));
}

void WalkDriver::Until(std::string_view what, const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            Fail(fmt::format("{0} did not happen in {1} s", what, seconds));
        Frame();
    }
}

std::string WalkDriver::Where() const {
    std::string where = "scene " + engine::SceneManager::activeSceneName();
    if (engine::SceneManager::activeSceneName() == "BreakScene")
        where += " (" + EnumToString(AppBreak::bt()) + ")";
    if (MessageBoxUI* box = MessageBoxUI::main(); box && box->isActive())
        if (engine::Transform* text = box->transform()->Find("Box/Message"))
            if (auto* label = text->gameObject()->GetComponent<engine::Text>())
                where += ", a box says \"" + label->text() + "\"";
    if (MessageNotiUI* notice = MessageNotiUI::main(); notice && notice->isActive())
        if (engine::Transform* text = notice->transform()->Find("Message"))
            if (auto* label = text->gameObject()->GetComponent<engine::Text>())
                where += ", a notice says \"" + label->text() + "\"";
    // A request whose answer never came holds every frame to a frame's wall time.
    const std::vector<std::uint16_t> awaited = Packet::Locked();
    if (!awaited.empty())
        where += fmt::format(", requests awaiting their answers: {0}", fmt::join(awaited, " "));
    return where;
}

bool WalkDriver::Interrupt(std::string_view name, const std::function<void()>& act) {
    const std::string broken = fmt::format("{0} (the server killed)", name);
    step_ = broken;
    bool reached = false;
    try {
        interruption_.cause();
        try {
            act();
        } catch (const StepFailed&) {
            // The step's own screen need not come: the interruption's must.
        }
        Until(interruption_.broken.what, interruption_.broken.shown, 90);
        Run(0.5);
        reached = true;
    } catch (const StepFailed& failed) {
        failure_ = fmt::format("step {0} \"{1}\": {2} ({3})", shots_.size() + 1, broken, failed.why, Where());
    }
    Shoot(broken, reached);
    if (!reached) return false;
    reached = false;
    const std::string back = fmt::format("{0} (the server back)", name);
    step_ = back;
    try {
        interruption_.recover();
        Until(interruption_.recovered.what, interruption_.recovered.shown, 90);
        Run(0.5);
        reached = true;
    } catch (const StepFailed& failed) {
        failure_ = fmt::format("step {0} \"{1}\": {2} ({3})", shots_.size() + 1, back, failed.why, Where());
    }
    Shoot(back, reached);
    interrupted_ = reached;
    return false;
}

std::string WalkDriver::Draw(std::string_view name, std::size_t number) const {
    const std::string file = fmt::format("{0:02}-{1}.png", number, Slug(name));
    engine::ScreenImage image =
        engine::render::FrameRenderer::RenderOffscreen(engine::Screen::width(), engine::Screen::height());
    if (image.rgba.empty())
        std::fprintf(stderr, "walkthrough: the picture %s could not be drawn\n", (out_ / file).c_str());
    else
        pictures_.Add(std::move(image), out_ / file);
    return file;
}

void WalkDriver::PictureWriter::Add(engine::ScreenImage image, std::filesystem::path file) {
    constexpr std::size_t kBehind = 4;
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        finishing_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    changed_.wait(lock, [this] { return queue_.size() < kBehind; });
    queue_.emplace_back(std::move(image), std::move(file));
    changed_.notify_all();
}

void WalkDriver::PictureWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || finishing_; });
        if (queue_.empty()) return;
        auto [image, file] = std::move(queue_.front());
        lock.unlock();
        if (!engine::UiRenderer::WritePng(image, file))
            std::fprintf(stderr, "walkthrough: the picture %s could not be written\n", file.c_str());
        lock.lock();
        queue_.pop_front();
        changed_.notify_all();
    }
}

void WalkDriver::PictureWriter::Finish() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        finishing_ = true;
        changed_.notify_all();
    }
    thread_.join();
}

void WalkDriver::Shoot(std::string_view name, bool reached) {
    if (!reached) WriteTree();
    const std::string file = Draw(name, shots_.size() + 1);
    shots_.push_back({std::string(name), file, reached});
    std::fprintf(stderr, "walkthrough: %s %s\n", reached ? "reached" : "FAILED ", std::string(name).c_str());
}

bool WalkDriver::Step(std::string_view name, const std::function<void()>& act, const Screen& screen,
                      double seconds) {
    if (!ok() || interrupted_) return false;
    if (listing_) {
        shots_.push_back({std::string(name), {}, true});
        return true;
    }
    if (!interruption_.step.empty() && interruption_.step == name) return Interrupt(name, act);
    step_ = name;
    bool reached = false;
    try {
        act();
        Until(screen.what, screen.shown, seconds);
        // The screen settles: its first answers in (the waiting indicator holds taps back), its
        // openings played. A scene shows a frame before it sends its first request, and that
        // answer may take longer than the openings on a loaded machine: the answers are waited
        // for again after them.
        const auto answered = [] {
            WaitingUI* waiting = WaitingUI::main();
            return !(waiting && waiting->isActive());
        };
        Until("the answer the screen waits for", answered, seconds);
        Run(0.5);
        Until("the answer the screen waits for", answered, seconds);
        if (!screen.shown()) Fail(screen.what + " went away again");
        // A player reads the screen once what passes over it by itself has gone by: a notice (two
        // seconds of the device's clock) and the quest progress banner (its gauge's fill and
        // hold). A screen that moves on by itself meanwhile (a match's loading into its park) has
        // been reached all the same.
        const auto passing = [] {
            MessageNotiUI* notice = MessageNotiUI::main();
            return (notice && notice->isActive()) || MainUI::IsActiveUI(UI::QuestProgressBoxUI);
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        while (!screen.notice && passing() && screen.shown() && std::chrono::steady_clock::now() < until)
            ClockedFrame();
        reached = true;
    } catch (const StepFailed& failed) {
        failure_ = fmt::format("step {0} \"{1}\": {2} ({3})", shots_.size() + 1, name, failed.why, Where());
    }
    Shoot(name, reached);
    return reached;
}

void WalkDriver::WriteTree() const {
    std::ofstream tree(out_ / "tree.txt");
    std::function<void(engine::Transform*, const std::string&)> write = [&](engine::Transform* at,
                                                                            const std::string& path) {
        if (!at->gameObject()->activeInHierarchy()) return;
        const std::string here =
            path.empty() ? at->gameObject()->name() : path + "/" + at->gameObject()->name();
        tree << here << "\n";
        for (int i = 0; i < at->childCount(); ++i) write(at->GetChild(i), here);
    };
    for (engine::GameObject* root : engine::World::RootObjects()) write(root->transform(), "");
}

bool WalkDriver::ShowAlso(const std::filesystem::path& folder, std::string_view step, std::string caption,
                          std::string_view afterStep) {
    if (listing_) return false;
    // The other walk numbers its pictures its own way: its step is found by the name after the number.
    const std::string ending = "-" + Slug(step) + ".png";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(out_ / folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::size_t digits = name.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos ||
            name.compare(digits, std::string::npos, ending) != 0)
            continue;
        std::size_t after = shots_.size();
        for (std::size_t i = 0; i < shots_.size(); ++i)
            if (shots_[i].step == afterStep) after = i + 1;
        borrowed_.push_back({after, std::move(caption), (folder / name).generic_string()});
        return true;
    }
    return false;
}

bool WalkDriver::WriteIndex(std::string_view title) const {
    // The index stands for pictures on the disk.
    pictures_.Finish();
    std::ofstream html(out_ / "index.html");
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << Escape(title)
         << "</title>\n<style>body{font-family:sans-serif;background:#222;color:#eee}"
            "figure{display:inline-block;margin:8px;vertical-align:top}"
            "img{width:480px;border:1px solid #555}.failed{color:#f66}</style></head>\n<body>\n<h1>"
         << Escape(title) << "</h1>\n";
    const auto borrowed = [&](std::size_t after) {
        for (const Borrowed& b : borrowed_)
            if (b.after == after)
                html << "<figure><a href=\"" << b.file << "\"><img src=\"" << b.file << "\" alt=\""
                     << Escape(b.caption) << "\"></a><figcaption>" << Escape(b.caption)
                     << "</figcaption></figure>\n";
    };
    for (std::size_t i = 0; i < shots_.size(); ++i) {
        borrowed(i);
        const Shot& shot = shots_[i];
        if (shot.pending) {
            html << "<figure><figcaption>" << i + 1 << ". " << Escape(shot.step)
                 << " (did not come in this match)</figcaption></figure>\n";
            continue;
        }
        html << "<figure><a href=\"" << shot.file << "\"><img src=\"" << shot.file << "\" alt=\""
             << Escape(shot.step) << "\"></a><figcaption" << (shot.reached ? "" : " class=\"failed\"") << ">"
             << i + 1 << ". " << Escape(shot.step) << (shot.reached ? "" : " (did not reach its screen)")
             << "</figcaption></figure>\n";
    }
    borrowed(shots_.size());
    if (!ok()) html << "<p class=\"failed\">" << Escape(failure_) << "</p>\n";
    html << "</body></html>\n";
    return static_cast<bool>(html);
}
