/*
 * Answers questions about the product and device from process-wide values that tools can replace.
 * The identifier and the model are worked out on first request and kept, so a value set beforehand
 * prevents the lookup.
 */
#include "engine/SystemInfo.h"

#include <unistd.h>

#include <optional>

#include "engine/Files.h"
#include "engine/OpenSsl.h"

namespace engine {

namespace {

std::string productName_ = "baseball";
std::optional<std::string> deviceId_;
std::optional<std::string> deviceModel_;

std::string HexSha256(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!Ssl().EVP_Digest(text.data(), text.size(), digest, &size, Ssl().EVP_sha256(), nullptr))
        return "unknown";
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // Half the digest is used: SHA-256 gives 32 bytes, so 16 of them become 32 hex digits.
    for (unsigned int i = 0; i < size / 2; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::string DesktopDeviceId() {
    std::optional<std::string> machineId = Files::ReadAll("/etc/machine-id");
    if (!machineId || machineId->empty()) return "unknown";
    return HexSha256("baseball-device:" + *machineId);
}

}  // namespace

const std::string& SystemInfo::productName() { return productName_; }

void SystemInfo::SetProductName(std::string name) { productName_ = std::move(name); }

const std::string& SystemInfo::deviceUniqueIdentifier() {
    // "unknown" is kept like any other answer, so the machine id is not read again.
    if (!deviceId_) deviceId_ = DesktopDeviceId();
    return *deviceId_;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { deviceId_ = std::move(id); }

const std::string& SystemInfo::deviceModel() {
    if (!deviceModel_) {
        // Zero-filled and passed one byte short, so a truncated host name still ends in a null.
        char name[256] = {};
        deviceModel_ = gethostname(name, sizeof name - 1) == 0 && name[0] ? std::string(name) : "desktop";
    }
    return *deviceModel_;
}

void SystemInfo::SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }

}  // namespace engine
