/*
 * Times three ways of reading the same generated rows: a full load into a keyed table, a split
 * into cells, and a split helped by the preparsed form. All take their text from MakeTable and
 * count rows as items, so their rates can be compared. The full load goes through a registered
 * text resource, which it removes afterwards; the other two hand the asset straight to a
 * TableReader.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/DictionaryTable.h"
#include "tables/KeyedTableLoading.h"
#include "tables/PreparsedTable.h"

namespace {

struct BenchRow {
    int id = 0;
    std::string name;
    float speed = 0.0f;
    int grade = 0;
    bool active = false;
};

// Rows are keyed by their id field, which MakeTable keeps unique by using the row number.
class BenchTBL : public DictionaryTable<BenchTBL, BenchRow, &BenchRow::id> {
  public:
    // "KQ" and "Bench" also appear in the resource path "TBL/KQ/Bench" that the load benchmark
    // registers; keep them in step.
    static constexpr TableInfo info{"BenchTBL", "KQ", "Bench"};
    // Cells are taken by position, in the order MakeTable writes them. The sixth, the memo text,
    // is not read.
    static BenchRow ParseRow(TableRow& row) {
        return {row.Int(0), row.Text(1), row.Float(2), row.Int(3), row.Bool(4)};
    }
};

// Row 3, for example, is "3,Player3,0.750000,3,True,memo text for the authors" and a CRLF. Odd
// rows are True, and the grade runs from 0 to 6.
std::string MakeTable(int rows) {
    std::string text;
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i) + ",Player" + std::to_string(i) + "," + std::to_string(i * 0.25f) + "," +
                std::to_string(i % 7) + (i % 2 ? ",True" : ",False") + ",memo text for the authors\r\n";
    return text;
}

// Parsing a loaded table of state.range(0) rows into a keyed table.
void BM_TableLoadDictionary(benchmark::State& state) {
    engine::Resources::AddText("TBL/KQ/Bench", MakeTable(static_cast<int>(state.range(0))));
    AssetLoader::UnLoadResc();
    for (auto _ : state) {
        // Destroy sits inside the loop so that each pass loads again; the time therefore includes
        // dropping the table of the pass before.
        BenchTBL::Inst().Destroy();
        benchmark::DoNotOptimize(BenchTBL::Inst().Initialize());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    BenchTBL::Inst().Destroy();
    engine::Resources::RemoveText("TBL/KQ/Bench");
    AssetLoader::UnLoadResc();
}
BENCHMARK(BM_TableLoadDictionary)->Arg(5000);

// Splitting the same rows into cells only.
void BM_TableReadCells(benchmark::State& state) {
    auto asset =
        std::make_shared<const TextAsset>(TextAsset{"Bench", MakeTable(static_cast<int>(state.range(0)))});
    // Kept outside the loop so that its storage can be reused from pass to pass. The reader is
    // made anew because each pass reads to the end.
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        TableReader reader;
        reader.Open(asset);
        while (reader.ReadLine(cells)) benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableReadCells)->Arg(5000);

// The same rows from the form the build writes of them, taken (and checked) afresh each time.
void BM_TableReadCellsFromForm(benchmark::State& state) {
    auto asset =
        std::make_shared<const TextAsset>(TextAsset{"Bench", MakeTable(static_cast<int>(state.range(0)))});
    // Written once, outside the timing; only reading the form and walking its cells are measured.
    const std::string form = PreparsedTable::Write(asset->text);
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        std::string why;
        std::optional<PreparsedTable> read = PreparsedTable::Read(asset->text, form, why);
        TableReader reader;
        // The reader takes ownership of the form, so each pass also pays for moving it to the
        // heap.
        reader.Open(asset, std::make_unique<const PreparsedTable>(std::move(*read)));
        while (reader.ReadLine(cells)) benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableReadCellsFromForm)->Arg(5000);

}  // namespace
