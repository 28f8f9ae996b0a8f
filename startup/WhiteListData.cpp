/*
 * Keeps an optional list of ids; while it is absent, isOK accepts nobody.
 */
#include "startup/WhiteListData.h"

#include <algorithm>

#include "startup/ConfigJson.h"

bool WhiteListData::isOK(std::string_view key) const {
    return whiteList && std::find(whiteList->begin(), whiteList->end(), key) != whiteList->end();
}

void WhiteListData::Add(std::string key) {
    if (!whiteList) whiteList.emplace();
    whiteList->push_back(std::move(key));
}

void from_json(const nlohmann::json& json, WhiteListData& data) {
    ConfigJson::RequireObject(json);
    // A missing or null entry leaves the data as it was, while an empty array gives a present but
    // empty list.
    if (auto it = json.find("whiteList"); it != json.end() && !it->is_null())
        data.whiteList = it->get<std::vector<std::string>>();
}
