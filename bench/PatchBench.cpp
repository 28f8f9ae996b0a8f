#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/AssetBundle.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "foundation/ABUtil.h"
#include "foundation/AssetLoader.h"
#include "foundation/AsyncAsset.h"
#include "startup/ABPatch.h"
#include "startup/PatchJson.h"

namespace {

namespace fs = std::filesystem;

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 200 bundle files of 1 MB with a manifest that lists them with their hashes, made once.
struct BundleFolderFixture {
    BundleFolderFixture() {
        folder = fs::temp_directory_path() / ("baseball-patch-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::string bytes(1 << 20, '\0');
        for (int i = 0; i < 200; ++i) {
            for (size_t b = 0; b < bytes.size(); b += 64) bytes[b] = static_cast<char>(i * 31 + b / 64);
            const std::string name = "bundle_" + std::to_string(i);
            std::ofstream(folder / name, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            manifest.Add(
                {"bundles", name, ABUtil::FileHash(bytes), "", static_cast<std::int64_t>(bytes.size())});
        }
    }
    ~BundleFolderFixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    PatchJson manifest;
};

// The analysis of a start with 200 bundles of 1 MB on disk, all current: every file is hashed
// block by block. "peak_rss_growth_kb" is how much the process's peak resident size grew.
void BM_PatchAnalisys200x1MB(benchmark::State& state) {
    static BundleFolderFixture fixture;
    const long before = PeakRssKb();
    for (auto _ : state) {
        ABPatch patch = ABPatch::Analisys(fixture.manifest, fixture.manifest, fixture.folder);
        if (patch.isNeedPatch()) state.SkipWithError("a current bundle was listed for download");
        benchmark::DoNotOptimize(patch);
    }
    state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakRssKb() - before);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * (1 << 20));
}
BENCHMARK(BM_PatchAnalisys200x1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

bool Patching() { return true; }

// A table asset from the cache, from its folder's bundle (40 rows), and from the built-in content's
// file (the shipped BasicsTeam table, read from disk).
struct LoaderFixture {
    LoaderFixture() {
        std::string text;
        for (int i = 0; i < 40; ++i) text += std::to_string(i) + ",row " + std::to_string(i) + ",1.5,True\n";
        std::string error;
        bundle = engine::AssetBundle::LoadFromMemory(
            "tbl_benchpack", engine::AssetBundle::Build({{"Table.txt", text}}).value(), error);
        AssetLoader::isPatchMode = &Patching;
        AssetLoader::LoadBundls("tbl_benchpack", bundle);
        std::vector<engine::AssetBundle::Entry> files;
        for (int i = 0; i < 50; ++i) files.push_back({"Item" + std::to_string(i) + ".txt", "1,item,2.5"});
        AssetLoader::LoadBundls("tbl_batch",
                                engine::AssetBundle::LoadFromMemory(
                                    "tbl_batch", engine::AssetBundle::Build(files).value(), error));
    }
    std::shared_ptr<engine::AssetBundle> bundle;
};

LoaderFixture& Loader() {
    static LoaderFixture fixture;
    return fixture;
}

void BM_AssetLoaderCached(benchmark::State& state) {
    Loader();
    AssetLoader::LoadAsset("TBL/BenchPack", "Table");
    for (auto _ : state) benchmark::DoNotOptimize(AssetLoader::LoadAsset("TBL/BenchPack", "Table"));
}
BENCHMARK(BM_AssetLoaderCached);

void BM_AssetLoaderFromBundle(benchmark::State& state) {
    Loader();
    for (auto _ : state) {
        AssetLoader::UnLoadResc();
        benchmark::DoNotOptimize(AssetLoader::LoadAsset("TBL/BenchPack", "Table"));
    }
}
BENCHMARK(BM_AssetLoaderFromBundle);

void BM_AssetLoaderBuiltIn(benchmark::State& state) {
    Loader();
    for (auto _ : state) {
        AssetLoader::UnLoadResc();
        benchmark::DoNotOptimize(AssetLoader::LoadAsset("TBL/KQ", "BasicsTeam"));
    }
}
BENCHMARK(BM_AssetLoaderBuiltIn);

class BatchHost : public engine::Component {};

// A batch of 50 asynchronous requests of text assets, started and stepped until done; range(0) 1
// when they are all cached (each answers a frame later), 0 when each is read from its bundle.
void BM_AsyncBatch50(benchmark::State& state) {
    Loader();
    engine::GameObject* owner = engine::GameObject::Create("BatchHost");
    AsyncAsset batch(owner->AddComponent<BatchHost>());
    const bool cached = state.range(0) == 1;
    for (auto _ : state) {
        if (!cached) AssetLoader::UnLoadResc();
        batch.Reset();
        for (int i = 0; i < 50; ++i)
            batch.RequestAsset<TextAsset>(i, "TBL/Batch", "Item" + std::to_string(i), nullptr);
        batch.StartAsyncLoad();
        while (!batch.IsDone()) engine::Engine::Step(1.0 / 60.0);
    }
    engine::GameObject::DestroyImmediate(owner);
}
BENCHMARK(BM_AsyncBatch50)->Arg(0)->Arg(1);

}  // namespace
