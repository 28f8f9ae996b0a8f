/*
 * Keeps notices in a map from kind to list, and badges in a separate vector of handles. AddData
 * builds a notice object and passes it to Add, which creates, extends or updates the kind's list.
 * Lookups go through FindNotiList, so asking about a kind creates no list for it. Adding or
 * reading a notice touches no badge: CheckNotiMark has to run afterwards for the marks to follow.
 */
#include "ui/GameNotiManager.h"

#include "foundation/GameNotification.h"
#include "foundation/Singleton.h"
#include "model/PlayerNotification.h"
#include "ui/GameNotiIconUI.h"

namespace {

// The kinds a plain notice carries: the kind-wide ones, Max itself and emblems.
bool IsNoticeKind(GameNotiType type) {
    // Relies on the enum's order: a kind inserted between Quest_New and Max is accepted without a
    // change here.
    return (type >= GameNotiType::Quest_New && type <= GameNotiType::Max) || type == GameNotiType::EmblemIcon;
}

template <typename Noti>
std::shared_ptr<INoti> MakeNoti(GameNotiType type, int val, bool bAlret) {
    auto noti = std::make_shared<Noti>();
    noti->SetType(type);
    noti->SetValue(val);
    noti->SetActive(bAlret);
    return noti;
}

}  // namespace

GameNotiManager& GameNotiManager::Inst() {
    return Singleton<GameNotiManager>::Inst([] { return new GameNotiManager(); });
}

bool GameNotiManager::Initialize() {
    dicNotis.clear();
    lstMark.clear();
    return true;
}

void GameNotiManager::Destory() {
    dicNotis.clear();
    lstMark.clear();
}

void GameNotiManager::Add(std::shared_ptr<INoti> noti) {
    if (!noti) return;
    GameNotiType type = noti->notiType();
    // created sends a kind's first notice to the list's Add even when the kind is kind-wide;
    // Update is only for a list that was already there.
    auto [it, created] = dicNotis.try_emplace(type, type);
    if (created || !IsKindWide(type))
        it->second.Add(std::move(noti));
    else
        it->second.Update(*noti);
}

GameNewNotiList* GameNotiManager::FindNotiList(GameNotiType type) {
    auto it = dicNotis.find(type);
    return it == dicNotis.end() ? nullptr : &it->second;
}

INoti* GameNotiManager::FindNoti(GameNotiType type, int val) {
    GameNewNotiList* list = FindNotiList(type);
    return list ? list->Find(val) : nullptr;
}

bool GameNotiManager::Read(GameNotiType type) {
    if (GameNewNotiList* list = FindNotiList(type)) list->ReadAll();
    return false;
}

bool GameNotiManager::Read(GameNotiType type, int val) {
    GameNewNotiList* list = FindNotiList(type);
    return list && list->Read(val);
}

void GameNotiManager::Refresh() {
    for (auto& [type, list] : dicNotis) list.Refresh(false);
}

void GameNotiManager::AddNotiMarkUI(GameNotiIconUI* notiIcon) {
    if (notiIcon) lstMark.emplace_back(notiIcon);
}

void GameNotiManager::CheckNotiMark() {
    // A badge's Refresh must not register badges, since growing lstMark would invalidate this
    // loop's iterators.
    for (const auto& mark : lstMark)
        if (GameNotiIconUI* badge = mark.get()) badge->Refresh();
}

bool GameNotiManager::IsAlret(GameNotiType type) {
    GameNewNotiList* list = FindNotiList(type);
    return list && list->IsAlret();
}

void GameNotiManager::AddData(GameNotiType type, int val, bool bAlret) {
    // Tested first, so that PlayerNew gets its own notice class whatever IsNoticeKind answers for
    // it.
    if (type == GameNotiType::PlayerNew)
        AddData(MakeNoti<PlayerNotification>(type, val, bAlret));
    else if (IsNoticeKind(type))
        AddData(MakeNoti<GameNotification>(type, val, bAlret));
}
