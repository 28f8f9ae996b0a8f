/*
 * Joins the paths afresh on each call, so a change of svrName shows in the next remotePath.
 */
#include "startup/ABConfig.h"

#include <fmt/format.h>

#include "engine/Application.h"

std::filesystem::path ABConfig::localSavePath() { return engine::Application::persistentDataPath(); }

std::filesystem::path ABConfig::localPath() { return localSavePath() / localSaveFolder; }

std::string ABConfig::remotePath(std::string_view versionShort, std::string_view market) {
    return fmt::format("{0}/{1}/{2}", svrName, versionShort, market);
}
