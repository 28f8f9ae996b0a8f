#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The store page of each market.
struct MarketData {
    // The market numbers of the record (Android 1, IOS 2, StandaloneWindows 3, ONE 7, the
    // engine's editor 9).
    struct Market {
        int market = 0;
        std::string uri;
    };

    std::optional<std::vector<Market>> marketList;

    // The page of the first entry of the market; empty when none is listed.
    std::string getUri(int market) const;
};

void from_json(const nlohmann::json& json, MarketData& data);
