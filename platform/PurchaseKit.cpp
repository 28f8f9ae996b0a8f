#include "platform/PurchaseKit.h"

#include <utility>

#include "platform/QVListener.h"
#include "platform/QVSDK.h"

namespace service {

using Zelt::Platform::QVListener;
using Zelt::Platform::QVSDK;

void PurchaseKit::Init() { QVListener::onFinishedProductList = &PurchaseKit::OnFinishedProductList; }

void PurchaseKit::ProuctList(const std::string& code, OnResult onResult) {
    onProductList = std::move(onResult);
    QVSDK::ProductList(code);
}

void PurchaseKit::OnFinishedProductList(const std::string& list) {
    // Taken out first, so an answer that asks again is not cleared by its own call.
    if (OnResult answer = std::exchange(onProductList, nullptr)) answer(true, list);
}

}  // namespace service
