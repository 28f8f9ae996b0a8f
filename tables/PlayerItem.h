#pragma once

// An item id with the count held; a count may go below 0 (nothing bounds it here).
struct PlayerItem {
    int itemID = 0;
    int itemCount = 0;

    PlayerItem(int id, int cnt) : itemID(id), itemCount(cnt) {}

    void UpdateCount(int cnt) { itemCount = cnt; }
    void AddCount(int cnt) { itemCount += cnt; }
    void UseCount(int cnt) { itemCount -= cnt; }
};
