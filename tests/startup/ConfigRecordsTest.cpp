/*
 * Checks the small JSON records that configure a start: which texts are accepted, what each record
 * answers, and where it is found. JsonLoader::TryLoad turns a text into a record or into nothing,
 * so missing keys and wrong kinds are told apart here. The common record comes first in use,
 * because its fields name the server, whitelist, market and maintenance records. ConfigRecords
 * gives for each of them a built-in path and an address on the content server.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Resources.h"
#include "engine/TimeSpan.h"
#include "foundation/JsonLoader.h"
#include "startup/ABConfig.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"
#include "startup/MaintanceData.h"
#include "startup/MarketData.h"
#include "startup/SvrData.h"
#include "startup/WhiteListData.h"

namespace {

TEST(ConfigRecords, CommonDataReadsEveryKeyAndKeepsDefaultsForMissingOnes) {
    // The unknown key "extra" does not make the record fail.
    std::optional<CommonData> cfg = JsonLoader::TryLoad<CommonData>(
        R"({"svrJsonName": "s", "whitelistJsonName": "w", "marketJsonName": "m", "maintanceJsonName": "n",
            "maintance": true, "service": 2, "platform": "aos", "patchMode": true, "extra": 1})");
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->svrJsonName, "s");
    EXPECT_EQ(cfg->whitelistJsonName, "w");
    EXPECT_EQ(cfg->marketJsonName, "m");
    EXPECT_EQ(cfg->maintanceJsonName, "n");
    EXPECT_TRUE(cfg->maintance);
    EXPECT_EQ(cfg->service, 2);
    EXPECT_EQ(cfg->platform, "aos");
    EXPECT_TRUE(cfg->patchMode);

    std::optional<CommonData> empty = JsonLoader::TryLoad<CommonData>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->svrJsonName, "");
    EXPECT_FALSE(empty->maintance || empty->patchMode);
    EXPECT_EQ(empty->service, 0);
}

TEST(ConfigRecords, TextsThatGiveNoRecordAreRefused) {
    // Besides empty, malformed, null and non-object texts, a known key with a value of the wrong
    // kind refuses the whole record; it does not fall back to the default as a missing key does.
    for (const char* text : {"", "nonsense", "null", "[]", R"({"maintance": "yes"})", R"({"service": "two"})",
                             R"({"svrJsonName": 3})"})
        EXPECT_FALSE(JsonLoader::TryLoad<CommonData>(text)) << text;
    // A port must fit 16 bits: 70000 is above 65535.
    EXPECT_FALSE(JsonLoader::TryLoad<SvrData>(R"({"address": "h", "port": 70000})"));
    // The element kind counts too: numbers stand where market objects belong, and below an object
    // stands where the list belongs.
    EXPECT_FALSE(JsonLoader::TryLoad<MarketData>(R"({"marketList": [1, 2]})"));
    EXPECT_FALSE(JsonLoader::TryLoad<MaintanceData>(R"({"maintanceList": {"language": 1}})"));
}

TEST(ConfigRecords, ServerRecordGivesAddressAndPort) {
    std::optional<SvrData> svr = JsonLoader::TryLoad<SvrData>(R"({"address": "lobby.local", "port": 7001})");
    ASSERT_TRUE(svr);
    EXPECT_EQ(svr->address, "lobby.local");
    EXPECT_EQ(svr->port, 7001);
}

TEST(ConfigRecords, WhiteListMatchesIdsExactly) {
    std::optional<WhiteListData> list =
        JsonLoader::TryLoad<WhiteListData>(R"({"whiteList": ["AB12", "cd34"]})");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isOK("AB12"));
    EXPECT_FALSE(list->isOK("ab12"));
    EXPECT_FALSE(list->isOK("AB1"));
    WhiteListData none;
    EXPECT_FALSE(none.isOK("AB12"));
    none.Add("AB12");
    EXPECT_TRUE(none.isOK("AB12"));
}

TEST(ConfigRecords, MarketGivesTheFirstPageOfTheMarketOrNothing) {
    std::optional<MarketData> market = JsonLoader::TryLoad<MarketData>(
        R"({"marketList": [{"market": 1, "uri": "a1"}, {"market": 1, "uri": "a2"}, {"market": 2, "uri": "i"}]})");
    ASSERT_TRUE(market);
    // Two entries carry market 1; the earlier one in the list wins, so their order matters. An
    // unknown market gives an empty text, not an error.
    EXPECT_EQ(market->getUri(1), "a1");
    EXPECT_EQ(market->getUri(2), "i");
    EXPECT_EQ(market->getUri(9), "");
    EXPECT_EQ(MarketData{}.getUri(1), "");
}

TEST(ConfigRecords, MaintenanceGivesItsTextByLanguageAndTheTimeLeft) {
    // The end is fourteen digits, year to second, in UTC: 20270101060000 is 06:00:00 on 1 January
    // 2027.
    std::optional<MaintanceData> notice = JsonLoader::TryLoad<MaintanceData>(
        R"({"utc_time": "20270101060000", "maintanceList": [{"language": 0, "text": "점검"}, {"language": 1, "text": "Maintenance"}]})");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getText(0), "점검");
    EXPECT_EQ(notice->getText(1), "Maintenance");
    EXPECT_EQ(notice->getText(2), "") << "a language the notice lacks";

    // 2027-01-01 05:00:00 UTC in ticks: one hour before the end.
    const engine::DateTime fiveAm{engine::DateTime::UnixEpochTicks +
                                  int64_t{1798779600} * engine::TimeSpan::TicksPerSecond};
    EXPECT_EQ(notice->getRemainSecond(fiveAm), 3600.0);
    // Two hours on from 05:00 is 07:00, one hour past the end.
    const engine::DateTime later{fiveAm.ticks + 2 * 3600 * engine::TimeSpan::TicksPerSecond};
    EXPECT_EQ(notice->getRemainSecond(later), -3600.0) << "an end in the past is negative";
    // In turn: empty, thirteen digits, punctuated, month 13, hour 25. Each leaves the time unset,
    // so the result has no value at all, which differs from zero seconds left.
    for (const char* bad : {"", "2027010106000", "2027-01-01 06:00", "20271301060000", "20270101250000"}) {
        MaintanceData m;
        m.Time(bad);
        EXPECT_FALSE(m.getRemainSecond(fiveAm)) << bad;
    }
}

TEST(ConfigRecords, TheBuiltInLocalRecordsRead) {
    // A missing resource becomes an empty text, which TryLoad refuses, so an absent file and a
    // broken one both fail the check.
    std::optional<CommonData> cfg =
        JsonLoader::TryLoad<CommonData>(engine::Resources::LoadText("config").value_or(""));
    ASSERT_TRUE(cfg);
    EXPECT_FALSE(cfg->patchMode);
    // The record names come from the config just read, so renaming a built-in file without
    // changing the config fails here.
    EXPECT_TRUE(
        JsonLoader::TryLoad<SvrData>(engine::Resources::LoadText("server/" + cfg->svrJsonName).value_or("")));
    EXPECT_TRUE(JsonLoader::TryLoad<WhiteListData>(
        engine::Resources::LoadText("whitelist/" + cfg->whitelistJsonName).value_or("")));
    EXPECT_TRUE(JsonLoader::TryLoad<MarketData>(
        engine::Resources::LoadText("market/" + cfg->marketJsonName).value_or("")));
    EXPECT_TRUE(JsonLoader::TryLoad<MaintanceData>(
        engine::Resources::LoadText("maintance/" + cfg->maintanceJsonName).value_or("")));
}

TEST(ConfigRecords, EachRecordHasItsBuiltInPathAndItsAddressOnTheContentServer) {
    // The root address is global state. It is swapped before the table is built, because the
    // records take it in when they are made, and put back at the end. The loop uses EXPECT, which
    // does not leave the test on failure, so the restoring line is still reached.
    const std::string root = std::exchange(ABConfig::svrName, "https://cdn.example/KQ");
    const struct {
        ConfigRecords::Record record;
        const char* local;
        const char* remote;
    } cases[] = {
        {ConfigRecords::Common("100", "Android"), "config", "https://cdn.example/KQ/100/Android/config.json"},
        {ConfigRecords::WhiteList("wl"), "whitelist/wl", "https://cdn.example/KQ/whitelist/wl.json"},
        {ConfigRecords::Market("mk"), "market/mk", "https://cdn.example/KQ/market/mk.json"},
        {ConfigRecords::Server("live"), "server/live", "https://cdn.example/KQ/server/live.json"},
        {ConfigRecords::Maintance("100", "notice"), "maintance/notice",
         "https://cdn.example/KQ/100/notice.json"},
        {ConfigRecords::Server("../live"), "", ""},
        {ConfigRecords::Maintance("100", ""), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.localPath, c.local) << c.remote;
        EXPECT_EQ(c.record.remoteUri, c.remote) << c.local;
    }
    ABConfig::svrName = root;
}

}  // namespace
