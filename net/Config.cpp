#include "net/Config.h"

#include "engine/Log.h"

void Config::OnGameMaxInning(int value) {
    engine::Log::Output("GameMaxInning : {0} > {1}", gameMaxInning, value);
    gameMaxInning = value;
}

void Config::OnWithoutDH(bool value) {
    engine::Log::Output("WithoutDH : {0} > {1}", isWithoutDH, value);
    isWithoutDH = value;
}
