#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "foundation/GameNewNotiList.h"

class GameNotiIconUI;

// The app-wide store of lobby notices, one list per kind, and the badges that show them. A badge
// is lit while its kind's list holds an unread notice; badges are re-evaluated only by their own
// Refresh and by CheckNotiMark, never by reading a notice.
class GameNotiManager {
  public:
    // This thread's one instance (see Singleton).
    static GameNotiManager& Inst();

    // Leaves the manager fresh: no notices, no badges. True.
    bool Initialize();
    // Drops every notice and badge (app shutdown).
    void Destory();

    // Number of kinds that have a list.
    int notiCount() const { return static_cast<int>(dicNotis.size()); }

    // The first notice of a kind creates its list. Later notices of a kind-wide kind set every
    // entry's flag; those of a value-carrying kind join the list by value (GameNewNotiList::Add).
    void Add(std::shared_ptr<INoti> noti);
    // The kind's list, or null.
    GameNewNotiList* FindNotiList(GameNotiType type);
    // The kind's notice for the value, or null.
    INoti* FindNoti(GameNotiType type, int val);
    // Reads every notice of the kind; always false.
    bool Read(GameNotiType type);
    // Reads the kind's notice for the value; false when there is none.
    bool Read(GameNotiType type, int val);
    // Refreshes every notice, dropping none.
    void Refresh();

    // Registers a badge (null is ignored; no duplicate check). Badges are held by handle: one
    // whose object is gone is skipped.
    void AddNotiMarkUI(GameNotiIconUI* notiIcon);
    // Shows each registered badge's mark exactly when its kind's list has an unread notice.
    void CheckNotiMark();
    // The badge's mark should be lit.
    bool IsAlret(GameNotiType type);

    // A new notice of the kind (PlayerNew: a player notification) into the store; kind numbers
    // that are no notice kind add nothing.
    static void AddData(GameNotiType type, int val, bool bAlret);
    static void AddData(std::shared_ptr<INoti> noti) { Inst().Add(std::move(noti)); }
    static INoti* FindData(GameNotiType notiType, int val) { return Inst().FindNoti(notiType, val); }
    static GameNewNotiList* FindData(GameNotiType notiType) { return Inst().FindNotiList(notiType); }
    static bool ReadData(GameNotiType notiType, int val) { return Inst().Read(notiType, val); }
    // Reads nothing; false.
    static bool ReadData(GameNotiType /*notiType*/) { return false; }

  private:
    GameNotiManager() = default;

    std::map<GameNotiType, GameNewNotiList> dicNotis;
    std::vector<engine::Handle<GameNotiIconUI>> lstMark;
};
