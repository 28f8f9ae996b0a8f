// Data tables from a content pack: the input's first line names the table file ("TBL/KQ/Emblem"),
// the rest is its text, which the tables reading that file then load, and empty again.
#include <map>

#include "app/TableRegister.h"
#include "engine/LogCapture.h"
#include "foundation/AssetLoader.h"
#include "fuzz/Harness.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"

namespace {

// Which tables read which file: each table loads once with no files at all, and the files it then
// says it cannot open are its own ("KQ/Emblem" is the asset "TBL/KQ/Emblem").
std::multimap<std::string, ITable*, std::less<>> Readers() {
    constexpr std::string_view kMissing = "Table open falied! >> file : ";
    std::multimap<std::string, ITable*, std::less<>> readers;
    for (ITable* table : TableManager::Inst().lstTable()) {
        engine::LogCapture log;
        table->Initialize();
        table->Destroy();
        for (const engine::LogLine& line : log.lines()) {
            size_t at = line.text.find(kMissing);
            if (at == std::string::npos) continue;
            std::string file = line.text.substr(at + kMissing.size());
            readers.emplace(file, table);
            if (size_t slash = file.find('/'); slash != std::string::npos)
                readers.emplace(TableReader::FolderOf(file.substr(0, slash)) + file.substr(slash), table);
        }
    }
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto readers = [] {
        fuzz::Setup();
        TableRegister::OnCommonTBLs();
        TableRegister::OnAccountTBLs();
        TableRegister::OnTeamTBLs();
        TableRegister::OnItemTBLs();
        TableRegister::OnLeageuTBLs();
        TableRegister::OnEventQuestTBLs();
        TableRegister::OnTutorialTBLs();
        TableRegister::OnMatchTBLs();
        return Readers();
    }();
    std::string_view bytes = fuzz::Bytes(data, size);
    size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) return -1;
    auto [first, last] = readers.equal_range(bytes.substr(0, newline));
    if (first == last) return -1;
    engine::Resources::AddText(first->first, std::string(bytes.substr(newline + 1)));
    for (auto it = first; it != last; ++it) it->second->Initialize();
    for (auto it = first; it != last; ++it) it->second->Destroy();
    engine::Resources::ClearOverrides();
    AssetLoader::UnLoadResc();
    return 0;
}
