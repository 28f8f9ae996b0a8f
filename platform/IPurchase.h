#pragma once
#include <functional>
#include <string>

namespace service {

// The platform's store.
class IPurchase {
  public:
    using OnResult = std::function<void(bool isOk, const std::string& list)>;

    virtual ~IPurchase() = default;
    // Binds the store's events.
    virtual void Init() = 0;
    // The store's product list of the region code, as text; the answer comes on a later frame.
    virtual void ProuctList(const std::string& code, OnResult onResult) = 0;
    // Buys one product: the answer, on a later frame, is true with the store's signed receipt, or
    // false with its failure code.
    virtual void Purchase(const std::string& productID, OnResult onResult) = 0;
};

}  // namespace service
