// Data tables from a content pack: the input's first line names the table file ("TBL/KQ/Emblem"),
// the rest is its text, which the tables reading that file then load, and empty again.
#include <map>

#include "app/TableRegister.h"
#include "engine/LogCapture.h"
#include "foundation/AssetLoader.h"
#include "fuzz/Harness.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"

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
        return fuzz::TableReaders();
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
