#include "net/Config.h"

#include "engine/Log.h"

void Config::OnGameMaxInning(int value) {
    engine::Log::Debug("[CONFIG] GameMaxInning : {0} > {1}", gameMaxInning, value);
    gameMaxInning = value;
}

void Config::OnWithoutDH(bool value) {
    engine::Log::Debug("[CONFIG] WithoutDH : {0} > {1}", isWithoutDH, value);
    isWithoutDH = value;
}
