/*
 * Reads account ids from the plug-in's user record and makes random ids from OpenSSL's generator.
 * Each getter fetches the record again and keeps no copy, so a login or logout shows at the next
 * call.
 */
#include "platform/AuthKit.h"

#include "engine/OpenSsl.h"
#include "engine/SystemInfo.h"
#include "platform/QVSDK.h"

namespace service {

std::optional<QVUser> AuthKit::user() { return Zelt::Platform::QVSDK::getUser(); }

std::string AuthKit::UID() {
    std::optional<QVUser> u = user();
    return u ? u->platformUID : std::string();
}

std::string AuthKit::DeviceID() { return engine::SystemInfo::deviceUniqueIdentifier(); }

std::string AuthKit::GooglePlayID() {
    std::optional<QVUser> u = user();
    return u ? u->googlePlayID : std::string();
}

std::string AuthKit::AppleID() {
    std::optional<QVUser> u = user();
    return u ? u->appleID : std::string();
}

std::string AuthKit::FacebookID() {
    std::optional<QVUser> u = user();
    return u ? u->facebookID : std::string();
}

int AuthKit::BuildRandomDID() {
    unsigned int value = 0;
    engine::Ssl().RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value);
    // The remainder runs from 0 to 899998: a value of 899998 gives 999998, and 899999 wraps to
    // 100000.
    return 100000 + static_cast<int>(value % 899999u);
}

std::string AuthKit::BuildRandomUID() {
    unsigned char bytes[16] = {};
    engine::Ssl().RAND_bytes(bytes, sizeof bytes);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first, so the byte 0x3F becomes "3F" and sixteen bytes fill 32 digits.
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

}  // namespace service
