#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard. The window host hands in its own; without a window the text is kept in
// this process alone, where a test reads it back.
class Clipboard {
  public:
    static void SetText(const std::string& text);
    static std::string text();

    // The host's clipboard; both empty puts the in-process one back.
    struct Host {
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };
    static void SetHost(Host host);
};

}  // namespace engine
