// The shipped content with one file damaged, then the start of a match on it. The input's first
// byte picks the file (a table, the park, the layer list, a role controller, the ball), the second
// the damage (truncation, flipped bytes, swapped, deleted or repeated lines, a number made huge,
// negative or not a number, deep nesting), the rest where. The tables reading the file load it
// again; when they hold, a match is built and played for its first seconds; then the shipped file
// is back.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "app/TableRegister.h"
#include "engine/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "fuzz/Harness.h"
#include "match/flow/HeadlessMatch.h"

namespace {

// A short start: a few pitches.
constexpr int kFrames = 150;

// The input after the two choice bytes, read as numbers; zero once used up.
class Choices {
  public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t Next(size_t range) {
        if (range == 0) return 0;
        size_t value = 0;
        for (int i = 0; i < 3 && at_ < size_; ++i) value = value << 8 | data_[at_++];
        return value % range;
    }
    bool done() const { return at_ >= size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Where the numbers of the text are: [start, end) of each run of digits and points.
std::vector<std::pair<size_t, size_t>> Numbers(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
            ++end;
        spans.emplace_back(i, end);
        i = end;
    }
    return spans;
}

std::string Damage(std::string text, uint8_t kind, Choices& in) {
    std::vector<std::string> lines = SplitLines(text);
    const std::vector<std::pair<size_t, size_t>> numbers = Numbers(text);
    switch (kind % 9) {
        case 0:
            return text.substr(0, in.Next(text.size() + 1));
        case 1:
            for (int i = 0; i < 8 && !in.done() && !text.empty(); ++i)
                text[in.Next(text.size())] ^= static_cast<char>(1 << in.Next(8));
            return text;
        case 2:
            if (lines.size() > 1) std::swap(lines[in.Next(lines.size())], lines[in.Next(lines.size())]);
            return JoinLines(lines);
        case 3:
        case 4:
        case 5: {
            if (numbers.empty()) return text;
            static const char* huge[] = {"1e30", "3e38", "2147483648", "99999999999999999999", "1e20"};
            static const char* broken[] = {"nan", "inf", "-inf", "NaN", "1e400"};
            auto [start, end] = numbers[in.Next(numbers.size())];
            if (kind % 9 == 4) return text.insert(start, "-");
            return text.replace(start, end - start, (kind % 9 == 3 ? huge : broken)[in.Next(5)]);
        }
        case 6:
            if (!lines.empty()) lines.erase(lines.begin() + static_cast<long>(in.Next(lines.size())));
            return JoinLines(lines);
        case 7:
            if (!lines.empty()) {
                const size_t at = in.Next(lines.size());
                lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
            }
            return JoinLines(lines);
        default: {
            const size_t depth = 1000 + in.Next(50000);
            return text.insert(in.Next(text.size() + 1), std::string(depth, '[') + std::string(depth, ']'));
        }
    }
}

struct Content {
    std::multimap<std::string, ITable*, std::less<>> readers;
    std::vector<std::string> files;
    std::map<std::string, std::string> shipped;
};

const Content& Shipped() {
    static const Content content = [] {
        Content c;
        fuzz::Setup();
        TableRegister::OnCommonTBLs();
        TableRegister::OnAccountTBLs();
        TableRegister::OnTeamTBLs();
        TableRegister::OnItemTBLs();
        TableRegister::OnLeageuTBLs();
        TableRegister::OnEventQuestTBLs();
        TableRegister::OnTutorialTBLs();
        TableRegister::OnMatchTBLs();
        c.readers = fuzz::TableReaders();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        TableManager::Inst().Initialize();
        for (const auto& [file, table] : c.readers)
            if (file.starts_with("TBL/") && (c.files.empty() || c.files.back() != file))
                c.files.push_back(file);
        for (const char* file :
             {"Stadium/Regulation", "Layers", "Player/Animator/InGame/Offense/Animator_OFF",
              "Player/Animator/InGame/Defence/Animator_DEF", "Match/BaseBall"})
            c.files.push_back(file);
        for (auto it = c.files.begin(); it != c.files.end();) {
            if (std::optional<std::string> text = engine::Resources::LoadText(*it)) {
                c.shipped[*it] = *text;
                ++it;
            } else {
                it = c.files.erase(it);
            }
        }
        return c;
    }();
    return content;
}

// Loads the file's tables again from what the resources now hold; false when one fails.
bool Reload(const Content& content, const std::string& file) {
    AssetLoader::UnLoadResc();
    bool loaded = true;
    auto [first, last] = content.readers.equal_range(file);
    for (auto it = first; it != last; ++it) {
        it->second->Destroy();
        loaded = it->second->Initialize() && loaded;
    }
    return loaded;
}

void PlayTheStart(uint32_t seed) {
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2) return;
    Match::HeadlessMatch match;
    if (!match.Start({seed, clubs[0], clubs[1]})) return;
    for (int frame = 0; frame < kFrames && match.Step(); ++frame) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Content& content = Shipped();
    if (size < 2 || content.files.empty()) return -1;
    const std::string& file = content.files[data[0] % content.files.size()];
    Choices in(data + 2, size - 2);
    engine::Resources::AddText(file, Damage(content.shipped.at(file), data[1], in));
    if (Reload(content, file)) PlayTheStart(data[0]);
    engine::Resources::ClearOverrides();
    Reload(content, file);
    engine::Template::ClearCache();
    engine::LayerMask::Reload();
    engine::Engine::Reset();
    return 0;
}
