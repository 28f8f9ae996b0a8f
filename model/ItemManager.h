#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "model/ItemPackageBoxInfo.h"

// The item boxes the server has reported, and the opening of boxes one at a time. Every screen
// granted a box calls UpdateExecItemOpen(key, onFinish): the box's contents are asked of the
// server (R_ITEMBOX_INFO through sendItemBoxInfo), the answer's record is played as a
// presentation, and onFinish runs once when it closes. A box asked for while another is being
// opened waits its turn: keys and completions are opened first in, first out, never dropped.
class ItemManager {
  public:
    // This thread's one instance (see Singleton).
    static ItemManager& Inst();

    // Sends R_ITEMBOX_INFO for the key; set by the network layer.
    static inline std::function<void(int key)> sendItemBoxInfo;

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // Keeps the record under its key and returns the record held for the key: a record already
    // held takes the new one's contents in place, so the key has one record however often its
    // contents are asked for (a presentation showing it sees the new contents).
    std::shared_ptr<ItemPackageBoxInfo> AddPackageBoxInfo(const std::shared_ptr<ItemPackageBoxInfo>& info);
    std::shared_ptr<ItemPackageBoxInfo> GetPackageBoxInfo(int key) const;
    // The first record, by key, that is not open to the end; null when there is none.
    std::shared_ptr<ItemPackageBoxInfo> GetPackageBoxInfo() const;

    // A box key left pending (at login, or the next box of a chain): false, changing nothing,
    // while another key is pending.
    bool UpdateOpenKey(int key);
    void ClearOpenKey() { openKey = 0; }
    // Requests the pending key's contents; nothing without one.
    void ExecItemOpen();
    // Opens the box now when nothing is being opened, else after the boxes asked for before it.
    // A key of 0 or less has no box: its completion runs in its turn.
    void UpdateExecItemOpen(int key, std::function<void()> onFinish);
    // The end of an opening (its presentation closed, or its contents could not be had): runs
    // the completion once, then opens the next waiting box.
    void OnFinishAction();

    // Whether a box is being opened (asked for, shown, or its chain still running).
    bool isOpening() const { return opening; }
    std::size_t waitingCount() const { return waiting.size(); }

    std::function<void()> onFinishAction;
    std::map<int, std::shared_ptr<ItemPackageBoxInfo>> dicPackageBoxs;
    int openKey = 0;

  private:
    ItemManager() = default;

    struct Waiting {
        int key = 0;
        std::function<void()> onFinish;
    };
    void OpenNext();

    std::deque<Waiting> waiting;
    bool opening = false;
};
