/*
 * Changes the match-rule switches, logging the old and the new value before each is overwritten,
 * and answers queries about the common configuration with false or 0 while there is none.
 */
#include "net/Config.h"

#include "engine/Log.h"
#include "startup/CommonData.h"

void Config::OnGameMaxInning(int value) {
    engine::Log::Output("[CONFIG] GameMaxInning : {0} > {1}", gameMaxInning, value);
    gameMaxInning = value;
}

void Config::OnWithoutDH(bool value) {
    engine::Log::Output("[CONFIG] WithoutDH : {0} > {1}", isWithoutDH, value);
    isWithoutDH = value;
}

bool Config::isPatchMode() { return commonConfig && commonConfig->patchMode; }

bool Config::isMaintance() { return commonConfig && commonConfig->maintance; }

int Config::serviceType() { return commonConfig ? commonConfig->service : 0; }
