#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// A purchase receipt of the platform's store: one order of one product, signed by the store with
// its key, as JSON text {"orderID", "productID", "signature"}. The store makes it; the game server
// checks it with the same key before it gives what was bought.
struct StoreReceipt {
    std::string orderID;
    std::string productID;

    // The signed text; empty when it cannot be signed (no key).
    std::string Sign(std::string_view key) const;
    // The receipt of a text whose signature holds under the key; none for an unsigned, forged or
    // malformed text, or without a key.
    static std::optional<StoreReceipt> Verify(std::string_view key, std::string_view text);
};

}  // namespace sdk
