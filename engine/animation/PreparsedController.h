#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// A controller read ahead of time by the build: the text it was parsed from, then its graph in a
// plain binary layout of this build's own, so that start-up rebuilds it without reading JSON. Its
// clips and behaviour fields keep their authored records, read again as the text gives them. A form
// is taken only for exactly the text it was made from, with its layout version and checksum
// holding; anything else is declined and the text is parsed as before.
class PreparsedController {
  public:
    // The form of the controller the text gives; empty when the text has problems: such a
    // controller is always parsed from its text, where its problems are logged.
    static std::string Write(std::string_view text);
    // The form of a controller that was read from this text without problems.
    static std::string Write(const AnimatorController& controller, std::string_view text);
    // The controller of a form made from exactly this text; null when the form is of another text,
    // another layout, or damaged. Problems of clips loaded by asset name are appended.
    static std::shared_ptr<const AnimatorController> Read(std::string name, std::string_view text,
                                                          std::string_view form,
                                                          std::vector<std::string>& problems);
    // Where the build keeps the form of a controller asset.
    static std::filesystem::path PathOf(std::string_view assetName);

  private:
    template <typename IO, typename Graph>
    static void Transfer(IO& io, Graph& graph);
};

}  // namespace engine
