// Data tables from a content pack: the input's first line names the table file ("TBL/KQ/Emblem"),
// the rest is its text; every registered table then loads, and empties again.
#include "fuzz/Harness.h"
#include "startup/AssetLoader.h"
#include "tables/TableManager.h"
#include "tables/TableRegister.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        TableRegister::OnCommonTBLs();
        TableRegister::OnAccountTBLs();
        TableRegister::OnTeamTBLs();
        TableRegister::OnItemTBLs();
        TableRegister::OnLeageuTBLs();
        TableRegister::OnEventQuestTBLs();
        TableRegister::OnTutorialTBLs();
        TableRegister::OnMatchTBLs();
        return true;
    }();
    (void)ready;
    std::string_view bytes = fuzz::Bytes(data, size);
    size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) return 0;
    std::string_view name = bytes.substr(0, newline);
    if (!engine::Resources::IsAssetName(name)) return 0;
    engine::Resources::AddText(std::string(name), std::string(bytes.substr(newline + 1)));
    TableManager::Inst().Initialize();
    for (ITable* table : TableManager::Inst().lstTable()) table->Destroy();
    engine::Resources::ClearOverrides();
    AssetLoader::UnLoadResc();
    return 0;
}
