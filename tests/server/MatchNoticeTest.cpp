/*
 * Checks which match notices the server accepts for relaying to the other side, judged by their
 * bytes alone. One helper builds a well-formed body for each relayed type, another puts a body
 * through the service's reader and collects the player features found in it. The first test cuts
 * and lengthens each sample by a byte, the second keeps the form and breaks single values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/LogCapture.h"
#include "net/MatchMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "server/MatchService.h"

namespace {

using namespace Net::MatchMessages;
using AX = PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;

FeatureList OneFeature() {
    FeatureList list;
    list.features = {{1, 1001, 77}};
    // The count is a field of its own and has to be set to agree with the list.
    list.count = 1;
    return list;
}

// A sample of each relayed notice, in range, as the clients write it.
std::vector<std::pair<AX, Bytes>> Notices() {
    PitchInfo pitch;
    pitch.features = OneFeature();
    Swing swing;
    swing.features = OneFeature();
    DefenderThrow rounding;
    rounding.throwPlayerRole = 6;
    rounding.throwTargetRole = 4;
    rounding.throwStartTime = 1.5f;
    rounding.motionParameter = 50001;
    rounding.isRounding = true;
    // The features of a throw are not part of its struct: they follow as a separate list, so the
    // two bodies are joined by hand in the order the reader expects.
    Bytes throwBody = Net::Body(rounding);
    const Bytes features = Net::Body(OneFeature());
    throwBody.insert(throwBody.end(), features.begin(), features.end());
    // One entry for each relayed type. A type added to the service needs a sample here too, or the
    // size check in the first test fails.
    return {
        {AX::N_MATCH_PITCH_INFO, Net::Body(pitch)},
        {AX::N_MATCH_SWING, Net::Body(swing)},
        {AX::N_MATCH_HIT, Net::Body(Hit{})},
        {AX::N_MATCH_THROWEND, Net::Body(ThrowEnd{})},
        {AX::N_MATCH_ATTACKER_BASE_REACH, Net::Body(RunnerBaseReach{1, 12, 2})},
        {AX::N_MATCH_ATTACKER_CHANGE_TOBASE,
         Net::Body(RunnerChangeToBase{1, 2, 20.0f, 0, 20.0f, 1, 1.0f, 2.0f})},
        {AX::N_MATCH_DEFENDER_THROW, throwBody},
        {AX::N_MATCH_DEFENDER_RUN_TO_BASE, Net::Body(DefenderRunToBase{4, 2, 1.0f, 2.0f, 10, 20, 0, 38, 0})},
        {AX::N_MATCH_DEFENDER_BASE_REACH, Net::Body(RunnerJudge{1, 6, true, true})},
        {AX::N_MATCH_DEFENDER_BASE_TAG, Net::Body(RunnerJudge{10, 0, false})},
        {AX::N_MATCH_TAG, Net::Body(DefenderTag{5, 2, 1, 11, 3.0f, 3.5f, 0})},
        {AX::N_MATCH_PREPARE_SWING, Net::Body(Prepare{4})},
        {AX::N_MATCH_PREPARE_PITCH, Net::Body(Prepare{2})},
        {AX::N_MATCH_FORMATION_BEHAV, Net::Body(FormationBehav{7, 3, 0.5f, 0, -30.0f, 70.0f})},
        {AX::N_MATCH_PLAYER_FEATURE, features},
    };
}

bool Reads(AX type, const Bytes& body, std::vector<PlayerFeature>& features) {
    // Each call starts a fresh reader at the first byte, so a refused body leaves nothing behind
    // for the next one.
    PacketRead r(body);
    return MatchService::NoticeReads(static_cast<std::uint16_t>(type), r, features);
}

// The server takes a notice only as the shared reader reads it: whole, to its last byte; one
// byte short or one over, it is refused.
TEST(MatchService, TakesEveryNoticeOnlyWholeAsTheSharedReaderReadsIt) {
    engine::LogCapture quiet;
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), MatchService::kRelayedNotices.size());
    for (const auto& [type, body] : notices) {
        SCOPED_TRACE(static_cast<int>(type));
        std::vector<PlayerFeature> features;
        EXPECT_TRUE(Reads(type, body, features));
        // These four samples were built with one feature each; for the others the reader must not
        // report any.
        const bool carriesFeatures = type == AX::N_MATCH_PITCH_INFO || type == AX::N_MATCH_SWING ||
                                     type == AX::N_MATCH_DEFENDER_THROW || type == AX::N_MATCH_PLAYER_FEATURE;
        EXPECT_EQ(features.size(), carriesFeatures ? 1u : 0u);
        Bytes longer = body;
        // The added byte is zero and all before it is valid, so only the check for the end of the
        // body can refuse it.
        longer.push_back(0);
        EXPECT_FALSE(Reads(type, longer, features)) << "one byte over";
        const Bytes shorter(body.begin(), body.end() - 1);
        EXPECT_FALSE(Reads(type, shorter, features)) << "one byte short";
    }
}

TEST(MatchService, RefusesANoticeWhoseFeaturesOrRolesAreOutOfRange) {
    engine::LogCapture quiet;
    std::vector<PlayerFeature> features;
    FeatureList neither = OneFeature();
    // The sample list passes in the test above; only the team number differs here, and both
    // notices that carry the list must refuse it.
    neither.features[0].teamType = 2;
    PitchInfo pitch;
    pitch.features = neither;
    EXPECT_FALSE(Reads(AX::N_MATCH_PITCH_INFO, Net::Body(pitch), features));
    // The body is a single count byte of 101 with no entries behind it.
    EXPECT_FALSE(Reads(AX::N_MATCH_PLAYER_FEATURE, Bytes{101}, features)) << "a list above the limit";
    // The limits depend on the notice: a first value of 7 is refused for a base reach, while the
    // sample for a base tag passes with 10 in that place.
    EXPECT_FALSE(Reads(AX::N_MATCH_DEFENDER_BASE_REACH, Net::Body(RunnerJudge{7, 0, true}), features));
    EXPECT_FALSE(Reads(AX::N_MATCH_DEFENDER_BASE_TAG, Net::Body(RunnerJudge{1, 10, true}), features));
    // Differs from the accepted sample only in the last value, 5 instead of 2.
    EXPECT_FALSE(Reads(AX::N_MATCH_ATTACKER_BASE_REACH, Net::Body(RunnerBaseReach{1, 12, 5}), features))
        << "no base beyond home";
}

}  // namespace
