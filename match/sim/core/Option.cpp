/*
 * Fills the flag map from a text resource and answers lookups from it. Initialize empties the map
 * and may call LoadData, which checks the folder, opens the text, parses it line by line and
 * closes it.
 */
#include "match/sim/core/Option.h"

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "foundation/ParseEnum.h"

namespace Zelt::Mechanism {

void Option::Initialize(bool netPlay) {
    // Cleared before the early return, so flags from an earlier match cannot survive into net
    // play.
    dic_CatchFlag.clear();
    if (netPlay || !engine::Application::isDevelopmentBuild()) return;
    LoadData();
}

void Option::LoadData() {
    if (!FindFolder()) return;
    if (!OpenFile(kResource)) return;
    std::string line;
    while (ReadLine(line)) {
        // A line that names no flag is skipped and reading goes on.
        if (auto flag = ParseEnum<Flag>(line)) AddFlag(*flag, true);
    }
    CloseFile();
}

bool Option::FindFolder() const {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_directory(engine::Resources::contentRoot() / kFolder, ec);
}

bool Option::OpenFile(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return false;
    sr = std::make_unique<std::istringstream>(std::move(*text));
    return true;
}

bool Option::ReadLine(std::string& outText) {
    if (!sr || !std::getline(*sr, outText)) return false;
    // getline cuts at the newline only, so text with CRLF endings leaves a '\r' that would spoil
    // the name match and hide the empty line that ends the list.
    if (!outText.empty() && outText.back() == '\r') outText.pop_back();
    return !outText.empty();
}

bool Option::CloseFile() {
    sr.reset();
    return true;
}

void Option::AddFlag(Flag flag, bool value) { dic_CatchFlag[flag] = value; }

bool Option::GetFlag(Flag flag) const {
    auto it = dic_CatchFlag.find(flag);
    return it != dic_CatchFlag.end() && it->second;
}

}  // namespace Zelt::Mechanism
