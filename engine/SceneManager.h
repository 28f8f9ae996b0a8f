#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A scene load running in the background: not done (progress 0) until the scene is in, then done
// (progress 1).
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

  private:
    friend class SceneManager;
    bool done_ = false;
};

// Engine scenes by name. A scene is a builder that creates its objects; loading one destroys every
// object not kept across loads. A load asked for during a frame takes effect at its end; a
// background load takes at least one whole frame more, so the frame that asks for it and the next
// run on the old scene.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string name);
    // Loads in the background; the operation reports when the scene is in. Loads complete in the
    // order they were asked for.
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string name);
    static const std::string& activeSceneName();
    // An immediate or background load is waiting.
    static bool loadPending();

  private:
    friend class Engine;
    static void ApplyPendingLoad();
    static void Apply(const std::string& name);
};

}  // namespace engine
