#pragma once
#include <memory>
#include <vector>

#include "foundation/INoti.h"

// The notices of one kind, in the order they were added. In a kind-wide list (kind below Max)
// every entry answers every value; in a value-carrying list entries are told apart by value.
class GameNewNotiList {
  public:
    using Noti = std::shared_ptr<INoti>;

    explicit GameNewNotiList(GameNotiType type) : notiType(type) {}

    // True when at least one entry is unread; false for an empty list.
    bool isActive() const;
    bool IsAlret() const { return isActive(); }
    int count() const { return static_cast<int>(lstNotis.size()); }

    void Clear() { lstNotis.clear(); }
    // Every entry takes the notice's unread flag; the notice itself is not stored.
    void Update(const INoti& noti);
    // Appends a notice whose value is not found; a notice reported read removes the entry found;
    // an unread notice already present changes nothing.
    void Add(Noti noti);
    // The first entry matching the value (any entry in a kind-wide list), or null.
    INoti* Find(int notiVal) const;
    // True when `type` is a kind-wide kind.
    static bool Find(GameNotiType type) { return IsKindWide(type); }
    // Reads the entry Find(val) gives; false when there is none.
    bool Read(int val);
    // Reads every entry; false for an empty list.
    bool ReadAll();
    // Removes the entry Find(notiVal) gives; false when there is none.
    bool Remove(int notiVal);
    // True when any entry's value equals notiVal, whatever the kind.
    bool IsEqurls(int notiVal) const;
    bool IsEqurls(const INoti* noti) const { return noti && IsEqurls(noti->notiValue()); }
    // Refreshes every entry; with `force`, then drops every read entry.
    void Refresh(bool force);

    const GameNotiType notiType;
    std::vector<Noti> lstNotis;

  private:
    std::vector<Noti>::const_iterator FindEntry(int notiVal) const;
};
