// make-bundles: packs every folder of a content tree into a content pack (docs/content-packs.md) and
// writes the manifest that lists them, ready for `baseball-server --content OUT`.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Files.h"
#include "foundation/ABUtil.h"
#include "startup/PatchJson.h"

namespace {

namespace fs = std::filesystem;

// The text faces are read from the content the game was built with, never from a pack: packed,
// they would only swell every download.
constexpr std::string_view kFontFolder = "Font";

int Fail(const std::string& why) {
    std::fprintf(stderr, "make-bundles: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view arg = argv[i];
        if (arg == "--content")
            content = argv[i + 1];
        else if (arg == "--out")
            out = argv[i + 1];
        else
            return Fail("unknown option " + std::string(arg));
    }
    if (content.empty() || out.empty())
        return Fail(
            "usage: make-bundles --content DIR --out DIR (writes DIR/patch.json and DIR/bundles/*.g)");
    std::error_code ec;
    if (!fs::is_directory(content, ec)) return Fail(content.string() + " is not a folder");

    // Files by the key of their folder; files at the top have no folder and stay built in.
    std::map<std::string, std::vector<fs::path>> folders;
    std::map<std::string, std::string> keyFolder;
    for (auto it = fs::recursive_directory_iterator(content, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) return Fail("cannot read " + content.string() + ": " + ec.message());
        if (!it->is_regular_file()) continue;
        const std::string relative = fs::relative(it->path(), content).generic_string();
        const std::string key = ABUtil::MakeBundleKey(relative);
        if (key.empty()) continue;
        const std::string folder = relative.substr(0, relative.rfind('/'));
        if (folder == kFontFolder) continue;
        if (auto [at, added] = keyFolder.emplace(key, folder); !added && at->second != folder)
            return Fail("the folders " + at->second + " and " + folder + " share the pack name " + key);
        if (!PatchJson::IsBundleName(key))
            return Fail("the folder " + folder + " gives the refused pack name " + key);
        folders[key].push_back(it->path());
    }

    fs::create_directories(out / "bundles", ec);
    PatchJson manifest;
    for (auto& [key, files] : folders) {
        std::sort(files.begin(), files.end());
        std::vector<engine::AssetBundle::Entry> entries;
        for (const fs::path& file : files) {
            std::optional<std::string> bytes = engine::Files::ReadAll(file);
            if (!bytes) return Fail("cannot read " + file.string());
            entries.push_back({file.filename().string(), std::move(*bytes)});
        }
        std::optional<std::string> pack = engine::AssetBundle::Build(entries);
        if (!pack) return Fail("the folder of " + key + " holds a file name a pack cannot keep");
        const fs::path target = out / "bundles" / (key + ".g");
        // A build output needs no sync to disk per file; the manifest, written last, is atomic.
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file.write(pack->data(), static_cast<std::streamsize>(pack->size()));
        if (!file.flush()) return Fail("cannot write " + target.string());
        manifest.Add({"bundles", key, ABUtil::FileHash(*pack), "", static_cast<std::int64_t>(pack->size())});
    }
    if (!manifest.Save(out / "patch.json")) return Fail("cannot write " + (out / "patch.json").string());
    std::printf("make-bundles: %zu packs in %s\n", manifest.GetList().size(), out.string().c_str());
    return 0;
}
