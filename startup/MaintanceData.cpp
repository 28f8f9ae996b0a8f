/*
 * Reads the maintenance notice from JSON and answers its text and the time left. The end time
 * stays as text and is checked only when the remaining seconds are asked for, so a malformed one
 * yields no value there.
 */
#include "startup/MaintanceData.h"

#include <cctype>
#include <chrono>

#include "engine/TimeSpan.h"
#include "startup/ConfigJson.h"

std::string MaintanceData::getText(int language) const {
    if (!maintanceList) return {};
    for (const Maintance& m : *maintanceList)
        if (m.language == language) return m.text;
    return {};
}

std::optional<double> MaintanceData::getRemainSecond(engine::DateTime nowUtc) const {
    // Fourteen digits are required first, so that stoi below cannot throw or accept a sign or a
    // space.
    if (utc_time.size() != 14) return std::nullopt;
    for (char c : utc_time)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto part = [&](std::size_t at, std::size_t length) { return std::stoi(utc_time.substr(at, length)); };
    using namespace std::chrono;
    // "20240131093000" splits into 2024, 01, 31 and 09:30:00.
    const year_month_day date{year(part(0, 4)), month(static_cast<unsigned>(part(4, 2))),
                              day(static_cast<unsigned>(part(6, 2)))};
    const int hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
    // ok() refuses dates the calendar lacks, such as 30 February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // Days since 1970 become seconds in 64 bits: "19700102000130" gives 86400 + 0 + 90 = 86490.
    const int64_t seconds =
        sys_days(date).time_since_epoch().count() * 86400LL + hour * 3600 + minute * 60 + second;
    const engine::DateTime end{engine::DateTime::UnixEpochTicks + seconds * engine::TimeSpan::TicksPerSecond};
    return static_cast<double>((end - nowUtc).ticks) / engine::TimeSpan::TicksPerSecond;
}

void MaintanceData::Add(Maintance m) {
    if (!maintanceList) maintanceList.emplace();
    maintanceList->push_back(std::move(m));
}

void from_json(const nlohmann::json& json, MaintanceData& data) {
    ConfigJson::RequireObject(json);
    ConfigJson::Read(json, "utc_time", data.utc_time);
    // A missing or null list leaves the field as it was, while an empty array sets an empty list.
    // Any other type makes get_ref throw.
    auto it = json.find("maintanceList");
    if (it == json.end() || it->is_null()) return;
    data.maintanceList.emplace();
    for (const nlohmann::json& entry : it->get_ref<const nlohmann::json::array_t&>()) {
        ConfigJson::RequireObject(entry);
        MaintanceData::Maintance m;
        ConfigJson::Read(entry, "language", m.language);
        ConfigJson::Read(entry, "text", m.text);
        data.maintanceList->push_back(std::move(m));
    }
}
