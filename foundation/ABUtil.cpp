#include "foundation/ABUtil.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Md5.h"

namespace {

// ASCII only, as tolower is in the C locale the program keeps; inline, as every asset lookup makes a key.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '/')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

std::string ABUtil::FileHash(std::string_view bytes) { return engine::Md5::Hex(bytes); }

std::optional<std::string> ABUtil::FileHashOf(const std::filesystem::path& file) {
    return engine::Md5::FileHex(file);
}

std::string ABUtil::GetPatchSize(std::int64_t bytes) {
    if (bytes <= 1000) return fmt::format("{0}bytes", bytes);
    double value = static_cast<double>(bytes);
    int divisions = 0;
    while (value > 1000.0) {
        value /= 1024.0;
        ++divisions;
    }
    static constexpr const char* kUnits[] = {"KB", "MB", "GB"};
    if (divisions > 3) return fmt::format("{0}bytes", bytes);
    // "n2": two decimals with digit grouping; a divided value is at most 1000, so at most one group.
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = hundredths / 100;
    std::string grouped =
        whole >= 1000 ? fmt::format("{0},{1:03}", whole / 1000, whole % 1000) : fmt::format("{0}", whole);
    return fmt::format("{0}.{1:02}{2}", grouped, hundredths % 100, kUnits[divisions - 1]);
}

std::string ABUtil::MakeBundleKey(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string();
    return Lower(path.substr(0, slash));
}

std::string ABUtil::MakeRescKey(std::string_view path) { return Lower(path); }

std::optional<std::string> ABUtil::MakeAssetName(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(slash + 1));
}
