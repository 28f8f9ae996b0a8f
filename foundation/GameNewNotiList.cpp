/*
 * Keeps shared notices of one kind and answers whether any is unread. Add, Find, Read and Remove
 * locate their entry through FindEntry, so the kind-wide or by-value rule is decided in one place.
 * The list shares ownership of its notices, so a flag changed through another pointer shows here
 * too.
 */
#include "foundation/GameNewNotiList.h"

#include <algorithm>

bool GameNewNotiList::isActive() const {
    return std::any_of(lstNotis.begin(), lstNotis.end(), [](const Noti& n) { return n->isActive(); });
}

void GameNewNotiList::Update(const INoti& noti) {
    for (const Noti& entry : lstNotis) entry->SetActive(noti.isActive());
}

void GameNewNotiList::Add(Noti noti) {
    if (!noti) return;
    auto found = FindEntry(noti->notiValue());
    // The list holds at most one entry per value through this path, or one in total when
    // kind-wide.
    if (found == lstNotis.end())
        lstNotis.push_back(std::move(noti));
    else if (!noti->isActive())
        lstNotis.erase(found);
}

std::vector<GameNewNotiList::Noti>::const_iterator GameNewNotiList::FindEntry(int notiVal) const {
    // The value is ignored here; on an empty list begin() equals end(), so callers still see "not
    // found".
    if (IsKindWide(notiType)) return lstNotis.begin();
    return std::find_if(lstNotis.begin(), lstNotis.end(),
                        [notiVal](const Noti& n) { return n->notiValue() == notiVal; });
}

INoti* GameNewNotiList::Find(int notiVal) const {
    auto found = FindEntry(notiVal);
    return found == lstNotis.end() ? nullptr : found->get();
}

bool GameNewNotiList::Read(int val) {
    INoti* found = Find(val);
    if (!found) return false;
    found->Read();
    return true;
}

bool GameNewNotiList::ReadAll() {
    if (lstNotis.empty()) return false;
    for (const Noti& entry : lstNotis) entry->Read();
    return true;
}

bool GameNewNotiList::Remove(int notiVal) {
    auto found = FindEntry(notiVal);
    if (found == lstNotis.end()) return false;
    lstNotis.erase(found);
    return true;
}

bool GameNewNotiList::IsEqurls(int notiVal) const {
    // Compares real values even in a kind-wide list, where FindEntry would accept any value.
    return std::any_of(lstNotis.begin(), lstNotis.end(),
                       [notiVal](const Noti& n) { return n->notiValue() == notiVal; });
}

void GameNewNotiList::Refresh(bool force) {
    for (const Noti& entry : lstNotis) entry->Refresh();
    // Runs after the refresh, so entries are dropped by their updated flags.
    if (force) std::erase_if(lstNotis, [](const Noti& n) { return !n->isActive(); });
}
