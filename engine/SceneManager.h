#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Engine scenes by name. A scene is a builder that creates its objects; loading one destroys every
// object not kept across loads. A load asked for during a frame takes effect at its end.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string name);
    static const std::string& activeSceneName();
    static bool loadPending();

private:
    friend class Engine;
    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace engine
