#pragma once
#include <string>

namespace engine {

// Facts about the product and the device it runs on. Tests and tools set them.
class SystemInfo {
  public:
    // The product's name; "baseball" unless set.
    static const std::string& productName();
    static void SetProductName(std::string name);

    // An identifier of this device that stays the same across runs. On the desktop it is derived
    // from the machine id by a one-way hash, so the machine id itself never leaves the device;
    // "unknown" when the machine has none.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    // The device's model name; the host's name on the desktop, "desktop" when it has none.
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
};

}  // namespace engine
