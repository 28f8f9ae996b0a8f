#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// How a loaded scene meets the objects present: Single destroys every object not kept across
// loads, Additive adds its objects beside them.
enum class LoadSceneMode { Single, Additive };

// A scene load running in the background: not done until the scene is in, then done (progress
// 1). A single load shows progress 0 until then. An additive load reads in over a few frames, its
// progress rising to 0.9; with allowSceneActivation cleared it holds there, and the scene comes in
// at the end of the first frame after activation is allowed again.
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0.0f;
};

// Engine scenes by name. A scene is a builder that creates its objects; loading one destroys every
// object not kept across loads. The objects an additive scene's builder creates belong to that
// scene, as does whatever is created while it is the active scene. A load asked for during a frame takes
// effect at its end; a background load takes at least one whole frame more, so the frame that asks for it and
// the next run on the old scene.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string name);
    // Loads in the background; the operation reports when the scene is in. Loads complete in the
    // order they were asked for.
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string name);
    // The same in either mode; the caller may hold the activation back through the operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode);
    static const std::string& activeSceneName();
    // Makes a loaded scene the active one (the name new objects' scene reads); false for a scene
    // that was never loaded since the last single load (the scene added to is always loaded).
    static bool SetActiveScene(std::string_view name);
    // An immediate or background load is waiting.
    static bool loadPending();
    // Takes an added scene out at the end of the next frame: its root objects not kept across loads
    // are destroyed, and when it was the active scene the scene it was added to becomes active
    // again. None for a scene not added since the last single load.
    static std::shared_ptr<const AsyncOperation> UnloadSceneAsync(std::string name);
    // The root objects of a loaded scene, in creation order; empty for a scene not loaded.
    static std::vector<GameObject*> GetRootGameObjects(std::string_view name);

  private:
    friend class Engine;
    static void ApplyPendingLoad();
    static void ApplyPendingUnloads();
    static void Apply(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
