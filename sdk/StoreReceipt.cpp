/*
 * Turns an order into signed JSON text and back, with signing and checking both computing the HMAC
 * through one helper, so the signed bytes are laid out alike on both sides.
 */
#include "sdk/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/Hmac.h"

namespace sdk {

namespace {

std::string Signature(std::string_view key, const StoreReceipt& receipt) {
    if (key.empty()) return {};
    return engine::Hmac::Sha256Hex(key, receipt.orderID + "\n" + receipt.productID);
}

}  // namespace

std::string StoreReceipt::Sign(std::string_view key) const {
    const std::string signature = Signature(key, *this);
    if (signature.empty()) return {};
    return nlohmann::json{{"orderID", orderID}, {"productID", productID}, {"signature", signature}}.dump();
}

std::optional<StoreReceipt> StoreReceipt::Verify(std::string_view key, std::string_view text) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so ends here as no receipt.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto field = [&](const char* name) {
        auto it = j.find(name);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    StoreReceipt receipt{field("orderID"), field("productID")};
    const std::string expected = Signature(key, receipt);
    // A missing or non-text signature arrives as empty text and fails the comparison.
    if (receipt.orderID.empty() || expected.empty() || !engine::Hmac::Equal(expected, field("signature")))
        return std::nullopt;
    return receipt;
}

}  // namespace sdk
