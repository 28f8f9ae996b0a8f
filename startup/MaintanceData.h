#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

// The maintenance notice: when it ends and its text in each language.
struct MaintanceData {
    struct Maintance {
        int language = 0;  // GameSetting::LANGUAGE: KOR 0, ENG 1, JPN 2, CHI 3
        std::string text;
    };

    // The end in UTC as "yyyyMMddHHmmss".
    std::string utc_time;
    std::optional<std::vector<Maintance>> maintanceList;

    // The text of the first entry of the language; empty when none is.
    std::string getText(int language) const;
    // Seconds from nowUtc to the end (negative once it has passed); none when utc_time does not
    // read exactly as the pattern.
    std::optional<double> getRemainSecond(engine::DateTime nowUtc) const;
    void Time(std::string t) { utc_time = std::move(t); }
    void Add(Maintance m);
};

void from_json(const nlohmann::json& json, MaintanceData& data);
