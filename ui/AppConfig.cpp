/*
 * Passes two fixed match rules to Config through its static setters.
 */
#include "ui/AppConfig.h"

#include "net/Config.h"

void AppConfig::Setting() {
    Config::OnWithoutDH(false);
    Config::OnGameMaxInning(12);
}
