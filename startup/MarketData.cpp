/*
 * Reads the store pages from JSON and looks one up by market number. A missing or null list is
 * accepted and leaves the field untouched.
 */
#include "startup/MarketData.h"

#include "startup/ConfigJson.h"

std::string MarketData::getUri(int market) const {
    if (!marketList) return {};
    for (const Market& m : *marketList)
        if (m.market == market) return m.uri;
    return {};
}

void from_json(const nlohmann::json& json, MarketData& data) {
    ConfigJson::RequireObject(json);
    auto it = json.find("marketList");
    if (it == json.end() || it->is_null()) return;
    // Entries already held are dropped before reading; get_ref throws when the value is not an
    // array.
    data.marketList.emplace();
    for (const nlohmann::json& entry : it->get_ref<const nlohmann::json::array_t&>()) {
        ConfigJson::RequireObject(entry);
        MarketData::Market m;
        ConfigJson::Read(entry, "market", m.market);
        ConfigJson::Read(entry, "uri", m.uri);
        data.marketList->push_back(std::move(m));
    }
}
