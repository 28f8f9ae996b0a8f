#include "tables/GameGlobal.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "foundation/Singleton.h"
#include "tables/DefaultCommonTBL.h"

GameGlobal& GameGlobal::Inst() {
    return Singleton<GameGlobal>::Inst([] { return new GameGlobal(); });
}

void GameGlobal::Initialize() {
    swingHitTiming_ = 0.055f;
    listFeatureSend.emplace();
    listFeatureRecv.emplace();
}

void GameGlobal::FeatureRecv(const PlayerFeature& feature) {
    if (listFeatureRecv) listFeatureRecv->push_back(feature);
}

void GameGlobal::FeatureCast(bool isHomeTeam, int playerTID, int skillTID) {
    if (listFeatureSend)
        listFeatureSend->push_back({static_cast<std::uint8_t>(isHomeTeam ? 1 : 0), playerTID, skillTID});
}

float GameGlobal::minStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min); }

float GameGlobal::maxStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max); }

int GameGlobal::LimitStat(int stat) const {
    int low = static_cast<int>(minStatusLimit());
    int high = static_cast<int>(maxStatusLimit());
    return std::min(std::max(stat, low), high);
}

float GameGlobal::LimitStat(float stat) const {
    return std::min(std::max(stat, minStatusLimit()), maxStatusLimit());
}

std::string GameGlobal::GetDeviceID() {
    std::string id = fmt::format("{0}_{1}", engine::SystemInfo::productName(),
                                 engine::SystemInfo::deviceUniqueIdentifier());
    if (id.size() > 64) id.resize(64);
    return id;
}

void GameGlobal::LogFile(std::string_view logString) {
    auto path = engine::Application::persistentDataPath() / "GameLog.txt";
    std::string line = fmt::format("{0}, {1}\n", engine::DeviceClock::Now().ToString(), logString);
    if (!engine::Files::Append(path, line))
        engine::Log::Warning("[GameLog] could not append to {0}; the line is dropped", path.string());
}
