/*
 * Saves the tutorial step a client reports into its club's game data and answers with what is
 * stored. The request is checked first, then the club is changed inside the callback given to
 * UpdateClub, which also fills the answer. After a successful save the listener in `onMatchEnd` is
 * told, if one is set, and only then is the reply sent.
 */
#include "server/TutorialService.h"

#include "net/AccountMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TutorialMessages.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"

namespace {

using Net::AccountMessages::GameData;
using Net::TutorialMessages::TutorialUpdate;
using Net::TutorialMessages::TutorialUpdateAnswer;

constexpr std::uint8_t kNotLoggedIn = 1, kBadProgress = 2, kNotStored = 3;
constexpr std::uint8_t kDoing = 1;
constexpr int kMatchContents = 1, kLeagueRewardContents = 2;

}  // namespace

TutorialService::TutorialService(GameServer& server) : server(server) {
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_TUTORIAL_UPDATE),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnUpdate(c, body); });
}

void TutorialService::OnUpdate(ServerConnection& connection, PacketRead& body) {
    const TutorialUpdate request = TutorialUpdate::Read(body);
    TutorialUpdateAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        PacketWriter w;
        answer.Write(w);
        connection.Send(PROTOCOL_TYPE::A_TUTORIAL_UPDATE, w.Bytes());
    };
    if (connection.userKey == 0) return reply(kNotLoggedIn);
    AccountStore& store = server.accounts();
    auto stored = [&](const GameData& game) {
        answer.tutorialState = game.tutorialState;
        answer.tutorialID = game.tutorialContents;
        answer.stepNo = game.tutorialStep;
    };
    // A request out of range never reaches UpdateClub, because `saved` tests this first.
    const bool valid =
        request.tutorialID >= 1 && request.tutorialID <= kLastContents && request.conditionValue >= 1;
    bool matchEnded = false;
    const bool saved = valid && store.UpdateClub(connection.userKey, [&](AccountStore::Club& club) {
        PacketRead r(club.gameData);
        GameData game = GameData::Read(r);
        // A new club's match is contents 0 until its first save.
        matchEnded = game.tutorialContents <= kMatchContents && request.tutorialID == kLeagueRewardContents;
        game.tutorialState = kDoing;
        game.tutorialContents = request.tutorialID;
        game.tutorialStep = request.conditionValue;
        PacketWriter w;
        if (!game.Write(w)) return false;
        club.gameData = w.Bytes();
        stored(game);
        return true;
    });
    if (saved) {
        // Waits for the save to succeed, as the callback may set `matchEnded` and still fail.
        if (matchEnded && onMatchEnd) onMatchEnd(connection.userKey);
        return reply(0);
    }
    // After a failed or invalid save the club is read again, so the client learns the stored
    // progress rather than the one it asked for. Without a club the answer keeps its initial
    // values.
    if (std::optional<AccountStore::Club> club = store.FindClub(connection.userKey)) {
        PacketRead r(club->gameData);
        stored(GameData::Read(r));
    }
    reply(valid ? kNotStored : kBadProgress);
}
