#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/IEventAction.h"
#include "model/PackageItemUnit.h"

// One item box as the server reported it: the box item, how many items it gives in all, the
// items taken so far (in order) and the box to open after it. Played through the presentation
// queue: its Action opens the opening screen, which the UI sets in onAction.
class ItemPackageBoxInfo : public IEventAction {
  public:
    // Opens the opening screen for the record; set by the layer that draws it.
    static inline std::function<void(ItemPackageBoxInfo&)> onAction;

    int key = 0;
    int itemID = 0;
    int itemCount = 0;
    int openCount = 0;
    int bundleCount = 0;
    std::uint8_t isOpen = 0;
    std::vector<PackageItemUnit> lstItemUnits;
    int nextKey = 0;

    int takeCount() const { return static_cast<int>(lstItemUnits.size()); }
    int remainCount() const { return bundleCount <= 0 ? 0 : bundleCount - takeCount(); }
    bool isOpenComplete() const { return bundleCount > 0 && remainCount() <= 0 && isOpen != 0; }
    bool isNextPackage() const { return nextKey > 0; }
    // The taken item at openCount, or null past the last taken one.
    PackageItemUnit* GetItemUnit();
    void AddItemUnit(PackageItemUnit unit) { lstItemUnits.push_back(std::move(unit)); }
    void ClearItemUnit() { lstItemUnits.clear(); }
    void Reset();

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return 0; }
    EventActionType type() const override { return EventActionType::PackageBox; }
    float nextSeconds() const override { return 0.0f; }
    void Action() override;
    void Finish() override;
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
};
