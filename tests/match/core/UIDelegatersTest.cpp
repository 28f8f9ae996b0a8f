/*
 * Checks the table that holds listeners by event name and owner address. Attaching adds a handler
 * to the chain of its name, or replaces the one the same owner already has there; ExeDelegate then
 * calls the chain in attaching order with a list of std::any arguments. Each test has a table of
 * its own, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "match/flow/UIDelegaters.h"

namespace {

using Match::UIDelegaters;

TEST(UIDelegatersTest, AListenerAttachedTwiceUnderOneKeyIsCalledOnce) {
    UIDelegaters table;
    int first = 0, second = 0, other = 0;
    // Only the addresses matter: they stand for two different owners.
    const int a = 0, b = 0;
    table.AttachDelegate("OnTurnResult", &a, [&](const UIDelegaters::Args&) { ++first; });
    table.AttachDelegate("OnTurnResult", &a, [&](const UIDelegaters::Args&) { ++second; });
    table.AttachDelegate("OnTurnResult", &b, [&](const UIDelegaters::Args&) { ++other; });
    EXPECT_EQ(table.Count("OnTurnResult"), 2);
    table.ExeDelegate("OnTurnResult");
    EXPECT_EQ(first, 0);  // the later handler replaced it
    EXPECT_EQ(second, 1);
    EXPECT_EQ(other, 1);
}

TEST(UIDelegatersTest, ArgumentsReachTheHandlersInOrder) {
    UIDelegaters table;
    std::vector<std::string> calls;
    const int a = 0, b = 0;
    table.AttachDelegate("OnStadiumHR", &a, [&](const UIDelegaters::Args& args) {
        // any_cast<int> throws unless the argument was stored as an int, so the literal 3 below
        // has to stay one.
        calls.push_back("a" + std::to_string(std::any_cast<int>(args.at(0))));
    });
    table.AttachDelegate("OnStadiumHR", &b, [&](const UIDelegaters::Args& args) {
        calls.push_back("b" + std::to_string(std::any_cast<int>(args.at(0))));
    });
    table.ExeDelegate("OnStadiumHR", {3});
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
}

TEST(UIDelegatersTest, AnUnknownKeyDoesNothingAndARemovedKeyTakesItsChain) {
    UIDelegaters table;
    EXPECT_FALSE(table.isExistData());
    table.ExeDelegate("OnShield");
    int calls = 0;
    const int a = 0;
    table.AttachDelegate("OnShield", &a, [&](const UIDelegaters::Args&) { ++calls; });
    EXPECT_TRUE(table.isExistData());
    table.DelDelegate("OnShield");
    table.ExeDelegate("OnShield");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(table.Count("OnShield"), 0);
}

TEST(UIDelegatersTest, AHandlerThatAttachesDuringACallWaitsForTheNextOne) {
    UIDelegaters table;
    int late = 0;
    const int a = 0, b = 0;
    table.AttachDelegate("OnGameEnd", &a, [&](const UIDelegaters::Args&) {
        table.AttachDelegate("OnGameEnd", &b, [&](const UIDelegaters::Args&) { ++late; });
    });
    table.ExeDelegate("OnGameEnd");
    EXPECT_EQ(late, 0);
    // This run attaches `&b` once more, which replaces its handler rather than adding a second, so
    // `late` goes up by one.
    table.ExeDelegate("OnGameEnd");
    EXPECT_EQ(late, 1);
}

}  // namespace
