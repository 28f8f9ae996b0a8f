/*
 * Passes store requests to the plug-in and returns each answer to the caller through a one-shot
 * slot. Init joins the listener to these slots and has to come after QVSDK::InitSDK, which empties
 * the listener; without it no answer reaches the caller.
 */
#include "platform/PurchaseKit.h"

#include <utility>

#include "platform/QVListener.h"
#include "platform/QVSDK.h"

namespace service {

using Zelt::Platform::QVListener;
using Zelt::Platform::QVSDK;

void PurchaseKit::Init() {
    QVListener::onFinishedProductList = &PurchaseKit::OnFinishedProductList;
    QVListener::onFinishedPurchase = [](const std::string& receipt) { OnPurchased(true, receipt); };
    QVListener::onFailedPurchase = [](const std::string& code) { OnPurchased(false, code); };
}

void PurchaseKit::ProuctList(const std::string& code, OnResult onResult) {
    onProductList = std::move(onResult);
    QVSDK::ProductList(code);
}

void PurchaseKit::OnFinishedProductList(const std::string& list) {
    // Taken out first, so an answer that asks again is not cleared by its own call.
    if (OnResult answer = std::exchange(onProductList, nullptr)) answer(true, list);
}

void PurchaseKit::Purchase(const std::string& productID, OnResult onResult) {
    onPurchase = std::move(onResult);
    QVSDK::Purchase(productID);
}

// Success and failure share one slot; text is the receipt when isOk, else the failure code.
void PurchaseKit::OnPurchased(bool isOk, const std::string& text) {
    if (OnResult answer = std::exchange(onPurchase, nullptr)) answer(isOk, text);
}

}  // namespace service
