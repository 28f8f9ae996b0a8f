#include "tables/TableReader.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/NumberText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVersionPrefix = "Ver.";

}  // namespace

std::string TableReader::FolderOf(std::string_view category) {
    std::string folder = "TBL/";
    for (std::size_t i = 0; i < category.size();) {
        if (category.substr(i, 3) == "TBL") {
            folder += "Machanism";
            i += 3;
        } else {
            folder += category[i++];
        }
    }
    return folder;
}

bool TableReader::Open(std::string_view category, std::string_view file) {
    if (Open(AssetLoader::LoadAsset(FolderOf(category), file))) return true;
    engine::Log::Error("Table open falied! >> file : {0}/{1}", category, file);
    return false;
}

bool TableReader::Open(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (text) return Open(std::make_shared<const TextAsset>(TextAsset{std::string(path), std::move(*text)}));
    engine::Log::Error("Table open falied! >> file : {0}", path);
    return false;
}

bool TableReader::Open(std::shared_ptr<const TextAsset> asset) {
    Close();
    if (!asset) return false;
    asset_ = std::move(asset);
    assetName_ = asset_->name;
    start_ = asset_->text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    rowErrors_ = 0;
    Rewind();
    return true;
}

void TableReader::Rewind() {
    pos_ = start_;
    lineNumber_ = 0;
    stopped_ = false;
}

bool TableReader::ReadVersion(int& version) {
    version = 0;
    std::string_view line;
    if (ReadLine(line) && line.starts_with(kVersionPrefix)) {
        std::optional<int> parsed = NumberText::ParseInt(line.substr(kVersionPrefix.size()));
        if (!parsed)
            engine::Log::Error("[TBL] {0} row 1 column 0: \"{1}\" is not a version number", assetName_, line);
        version = parsed.value_or(0);
        return true;
    }
    if (asset_) Rewind();
    return false;
}

bool TableReader::ReadLine(std::string_view& line) {
    line = {};
    if (!asset_ || stopped_ || pos_ >= asset_->text.size()) return false;
    const std::string_view text = asset_->text;
    // A line ends at its first CR or LF; two byte searches beat a loop over every character.
    line = text.substr(pos_, text.find('\n', pos_) - pos_);
    line = line.substr(0, line.find('\r'));
    pos_ += line.size();
    if (pos_ < text.size() && text[pos_] == '\r') ++pos_;
    if (pos_ < text.size() && text[pos_] == '\n') ++pos_;
    ++lineNumber_;
    // Nothing after the first empty line belongs to the table.
    stopped_ = line.empty();
    return !stopped_;
}

bool TableReader::ReadLine(std::vector<std::string_view>& cells) {
    cells.clear();
    std::string_view line;
    if (!ReadLine(line)) return false;
    // Cells are short: one walk over the line beats a search call per cell.
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return true;
}

void TableReader::Close() {
    asset_.reset();
    assetName_.clear();
    start_ = pos_ = 0;
    lineNumber_ = 0;
    rowErrors_ = 0;
    stopped_ = false;
}
