#pragma once
#include <cstdint>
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
// holding; anything else is declined and the text is parsed as before. The build heads the form
// with the text file's path, size and modification time, so that while those hold the text need
// not be read to be compared.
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
    // The controller of an asset from the form the build wrote for it; null when there is none, the
    // asset is laid over by a content pack, or the form is not of the asset's text.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetName,
                                                          std::vector<std::string>& problems);
    // Where the build keeps the form of a controller asset.
    static std::filesystem::path PathOf(std::string_view assetName);

  private:
    // A form whose text is known to be the asset's: only its text's size is checked.
    static std::shared_ptr<const AnimatorController> ReadChecked(std::string name, uint64_t textSize,
                                                                 std::string_view form,
                                                                 std::vector<std::string>& problems);
    template <typename IO, typename Graph>
    static void Transfer(IO& io, Graph& graph);
};

}  // namespace engine
