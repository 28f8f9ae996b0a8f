#include "model/ItemManager.h"

#include "foundation/Singleton.h"

ItemManager& ItemManager::Inst() {
    return Singleton<ItemManager>::Inst([] { return new ItemManager(); });
}

void ItemManager::Initialize() {
    dicPackageBoxs.clear();
    waiting.clear();
    onFinishAction = nullptr;
    openKey = 0;
    opening = false;
}

void ItemManager::Destroy() { Initialize(); }

std::shared_ptr<ItemPackageBoxInfo> ItemManager::AddPackageBoxInfo(
    const std::shared_ptr<ItemPackageBoxInfo>& info) {
    if (!info) return nullptr;
    std::shared_ptr<ItemPackageBoxInfo>& held = dicPackageBoxs[info->key];
    if (!held) {
        held = info;
    } else if (held != info) {
        held->itemID = info->itemID;
        held->itemCount = info->itemCount;
        held->bundleCount = info->bundleCount;
        held->openCount = 0;
        held->lstItemUnits = info->lstItemUnits;
    }
    return held;
}

std::shared_ptr<ItemPackageBoxInfo> ItemManager::GetPackageBoxInfo(int key) const {
    auto it = dicPackageBoxs.find(key);
    return it != dicPackageBoxs.end() ? it->second : nullptr;
}

std::shared_ptr<ItemPackageBoxInfo> ItemManager::GetPackageBoxInfo() const {
    for (const auto& [key, info] : dicPackageBoxs)
        if (!info->isOpenComplete()) return info;
    return nullptr;
}

bool ItemManager::UpdateOpenKey(int key) {
    if (openKey > 0) return false;
    openKey = key;
    return true;
}

void ItemManager::ExecItemOpen() {
    if (openKey > 0 && sendItemBoxInfo) sendItemBoxInfo(openKey);
}

void ItemManager::UpdateExecItemOpen(int key, std::function<void()> onFinish) {
    waiting.push_back({key, std::move(onFinish)});
    if (opening) return;
    // A key left pending at login is opened first, with the completion already set for it.
    if (openKey > 0) {
        opening = true;
        return ExecItemOpen();
    }
    OpenNext();
}

void ItemManager::OnFinishAction() {
    std::function<void()> done = std::move(onFinishAction);
    onFinishAction = nullptr;
    opening = false;
    if (done) done();
    if (!opening) OpenNext();
}

// A completion that opens a further box queues it behind the waiting ones; a key of 0 or less
// finishes in place, so the loop goes on until a box is really asked for.
void ItemManager::OpenNext() {
    while (!opening && !waiting.empty()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        if (next.key <= 0) {
            if (next.onFinish) next.onFinish();
            continue;
        }
        opening = true;
        openKey = next.key;
        onFinishAction = std::move(next.onFinish);
        ExecItemOpen();
    }
}
