#pragma once
#include "platform/IPurchase.h"

namespace service {

// The store through the plug-in. The callback of the request in progress waits in a process-wide
// slot, replaced by the next request.
class PurchaseKit : public IPurchase {
  public:
    void Init() override;
    void ProuctList(const std::string& code, OnResult onResult) override;
    void Purchase(const std::string& productID, OnResult onResult) override;

  private:
    static void OnFinishedProductList(const std::string& list);
    static void OnPurchased(bool isOk, const std::string& text);

    static inline OnResult onProductList;
    static inline OnResult onPurchase;
};

}  // namespace service
