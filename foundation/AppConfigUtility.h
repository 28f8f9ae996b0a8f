#pragma once
#include "foundation/AppConfigData.h"

// Reads the local record "app_config" from the built-in resources.
class AppConfigUtility {
  public:
    static constexpr const char* appConfigJsonPath = "app_config";

    // The record. Throws std::runtime_error("[Error] Not Found
    // ./Assets/ResourceLink/Resources/app_config.json") when the resource is missing or does not read as the
    // record.
    static AppConfigData Load();
};
