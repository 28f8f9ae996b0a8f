/*
 * Serves the lobby's profile requests: an account's own profile, another account's profile,
 * wearing an emblem and renaming the club. The constructor boils the game tables down to a small
 * emblem list and the name change rules, then registers the message handlers, which work from
 * those copies. Club state sits in the account store as serialized game data, so a handler that
 * changes it reads the whole block, edits its copy and writes the block back, and nothing is kept
 * until that write. Emblem unlocks and experience changes enter through public methods instead of
 * messages, and these wrap their store work in the server's Call.
 */
#include "server/ProfileService.h"

#include <algorithm>

#include "net/AccountMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Utf16.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"
#include "tables/AccountLevelTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/SystemConfigTBL.h"

namespace {

using Net::Body;

// The content's kinds of emblem condition: 1 league wins, 2 matches played, 3 home runs, 4 an
// account level; the account level is the one followed here.
constexpr int kAccountLevelCondition = 4;

using namespace Net::AccountMessages;

// These numbers go out as the result in A_USER_NAME, so they have to stay as the client knows
// them. CheckName also returns kNameChanged, where it means only that the name's form is
// acceptable.
enum NameResult : std::uint8_t {
    kNameChanged = 0,
    kNameTaken = 1,
    kNameCharacters = 2,
    kNameLength = 3,
    kNameMoney = 4,
    kNameNotStored = 5
};

constexpr std::size_t kNameMin = 2;

// Takes ASCII letters, digits and complete Hangul syllables; a single Hangul consonant or vowel
// lies outside the range and is refused.
bool IsNameCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= 0xAC00 && c <= 0xD7A3);  // Hangul syllables
}

// The length is counted in UTF-16 units, not in the string's bytes, so one Hangul syllable counts
// as one. It is tested first: a one-character name gives kNameLength even when that character is
// not allowed either.
NameResult CheckName(const std::string& name) {
    const std::u16string text = Utf16::Encode(name);
    if (text.size() < kNameMin || text.size() > static_cast<std::size_t>(teamNameMaxLength))
        return kNameLength;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A space passes only between other characters and never after another space: "A B" is
        // accepted, while " AB", "AB " and "A  B" (at its second space) give kNameCharacters.
        const bool innerSpace = text[i] == u' ' && i > 0 && i + 1 < text.size() && text[i - 1] != u' ';
        if (!innerSpace && !IsNameCharacter(text[i])) return kNameCharacters;
    }
    return kNameChanged;
}

// The game data's amount of a money kind the lobby keeps, or null.
int* MoneyOf(GameData& game, int kind) {
    // The pointer leads into the caller's own copy of the game data, so a deduction made through
    // it lasts only if that copy is then stored.
    switch (kind) {
        case 0:
            return &game.gold;
        case 1:
            return &game.cash;
        case 2:
            return &game.ccoin;
        default:
            return nullptr;
    }
}

}  // namespace

ProfileService::ProfileService(GameServer& server) : server(server) {
    // Read once here: the server's thread never reads the process's tables.
    const bool loadEmblems = EmblemTBL::Inst().count() == 0 && EmblemTBL::Inst().Initialize();
    // Each flag is true only when the table was empty and was loaded here, so that the clean-up
    // below leaves alone a table the process was already using.
    const bool loadLevels = AccountLevelTBL::Inst().count() == 0 && AccountLevelTBL::Inst().Initialize();
    for (const auto& [id, data] : EmblemTBL::Inst().dicData) {
        // The total experience at which the account reaches the emblem's level, or -1 when
        // experience does not unlock it. The table holds the need of each level, so the needs of
        // the levels below are summed: for level 3, with 100 for level 1 and 150 for level 2, it
        // is 250. Level 1 gives 0. A level without a positive need turns the sum to -1, which also
        // ends the loop.
        int unlockExp = data.conditionType == kAccountLevelCondition ? 0 : -1;
        for (int level = 1; unlockExp >= 0 && level < data.value; ++level) {
            const int need = AccountLevelTBL::GetMaxExp(level);
            unlockExp = need > 0 ? unlockExp + need : -1;
        }
        // Condition type 0 marks a starter emblem, which every account owns without a stored
        // entry.
        emblems.push_back({id, static_cast<int>(data.type), data.conditionType == 0, unlockExp});
    }
    if (loadLevels) AccountLevelTBL::Inst().Destroy();
    if (loadEmblems) EmblemTBL::Inst().Destroy();
    SystemConfigTBL& config = SystemConfigTBL::Inst();
    // The config table has no count to ask, so data equal to its default value is taken as not
    // loaded; the same value is put back below once the three settings are copied.
    const bool loadConfig = config.data == decltype(config.data){} && config.Initialize();
    freeNameChanges = config.data[static_cast<int>(SystemConfigType::Basic_TeamNameChangeCount)];
    nameChangeMoneyType = config.data[static_cast<int>(SystemConfigType::Basic_TeamNameChangeMoneyType)];
    nameChangePrice = config.data[static_cast<int>(SystemConfigType::Basic_TeamNameChangeMoney)];
    if (loadConfig) config.data = {};
    auto handle = [&](PROTOCOL_TYPE type, void (ProfileService::*handler)(ServerConnection&, PacketRead&)) {
        server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type),
                      [this, handler](ServerConnection& c, const Frame&, PacketRead& body) {
                          // A message from a connection whose userKey is still 0 is dropped
                          // without an answer, so the handlers can rely on a nonzero key.
                          if (c.userKey != 0) (this->*handler)(c, body);
                      });
    };
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_INFO),
                  [this](ServerConnection& c, const Frame&, PacketRead&) {
                      if (c.userKey != 0) OnAccountInfo(c);
                  });
    // Club creation shows a found account's profile before the new account exists.
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) {
                      if (!c.platformUserID.empty()) OnOpponentInfo(c, body);
                  });
    handle(PROTOCOL_TYPE::R_EMBLEM_TAKEON, &ProfileService::OnEmblemTakeOn);
    handle(PROTOCOL_TYPE::N_EMBLEM_NEWCLEAR, &ProfileService::OnEmblemNewClear);
    handle(PROTOCOL_TYPE::R_USER_NAME, &ProfileService::OnUserName);
}

// Gives 0 for an id not in the list, which the callers use as the sign of an unknown emblem.
int ProfileService::LayerOf(int emblemID) const {
    auto found =
        std::find_if(emblems.begin(), emblems.end(), [&](const Emblem& e) { return e.id == emblemID; });
    return found == emblems.end() ? 0 : found->layer;
}

// Starters come first, then the stored emblems; a starter that is also stored is listed once.
std::vector<int> ProfileService::OwnedEmblems(int userKey) {
    std::vector<int> owned;
    for (const Emblem& e : emblems)
        if (e.starter) owned.push_back(e.id);
    for (const AccountStore::OwnedEmblem& e : server.accounts().FindEmblems(userKey))
        if (std::find(owned.begin(), owned.end(), e.emblemID) == owned.end()) owned.push_back(e.emblemID);
    return owned;
}

// False for an unknown emblem or when the store does not add it, and then no message goes out. The
// result is captured by reference and read straight after Call, so the work must have finished
// when Call returns.
bool ProfileService::UnlockEmblem(int userKey, int emblemID) {
    if (LayerOf(emblemID) == 0) return false;
    bool done = false;
    server.Call([&] {
        done = server.accounts().AddEmblem(userKey, emblemID);
        if (!done) return;
        const std::vector<std::uint8_t> body = Body(EmblemUnlock{{emblemID}});
        // Goes through all lobby connections, since the unlock does not come from a request with a
        // connection of its own to answer on.
        server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
            if (c.userKey == userKey) c.Send(PROTOCOL_TYPE::E_EMBLEM_UNLOCK, body);
        });
    });
    return done;
}

// Tries every threshold up to exp, not just the newly crossed ones, so it works when several
// levels are gained at once. With thresholds 0, 250 and 600, an exp of 250 tries the first two.
// Emblems at -1 are passed over.
void ProfileService::OnAccountExp(int userKey, int exp) {
    for (const Emblem& e : emblems)
        if (e.unlockExp >= 0 && exp >= e.unlockExp) UnlockEmblem(userKey, e.id);
}

// Changes only the stored figure: no emblem is unlocked and no message is sent from here. False
// when the account has no club or the write fails.
bool ProfileService::SetExperience(int userKey, int exp) {
    bool done = false;
    server.Call([&] {
        std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
        if (!club) return;
        PacketRead r(club->gameData);
        GameData game = GameData::Read(r);
        game.exp = exp;
        done = server.accounts().SetGameData(userKey, Body(game));
    });
    return done;
}

void ProfileService::OnAccountInfo(ServerConnection& connection) {
    AccountStore& store = server.accounts();
    std::optional<AccountStore::Club> club = store.FindClub(connection.userKey);
    if (!club) return connection.Close("the account has no club");
    PacketRead r(club->gameData);
    const GameData game = GameData::Read(r);
    AccountInfo info;
    info.teamName = game.teamName;
    info.userID = store.FindPublicId(connection.userKey).value_or("");
    info.exp = game.exp;
    info.nation = game.nation;
    info.changeCount = store.NameChangeCount(connection.userKey);
    info.emblems = game.emblems;
    info.createDate = game.createDate;
    info.rosterNo = game.rosterNo;
    const std::vector<AccountStore::OwnedEmblem> given = store.FindEmblems(connection.userKey);
    for (int id : OwnedEmblems(connection.userKey)) {
        // Only a stored entry can carry the new mark; a starter without one is sent with 0.
        auto mark = std::find_if(given.begin(), given.end(), [&](const auto& e) { return e.emblemID == id; });
        info.owned.push_back({id, static_cast<std::uint8_t>(mark != given.end() && mark->isNew ? 1 : 0)});
    }
    // The league keeps no past seasons: no previous or best points.
    info.currentSeasonPoint = info.prevSeasonPoint = info.bestPoint = info.bestSeasonPoint = -1;
    // The three league figures come from optional callbacks; where one is not set, the value
    // already in the answer stays, -1 for the season's points.
    if (leaguePointsOf) info.currentSeasonPoint = leaguePointsOf(connection.userKey);
    if (leagueWinsOf) info.totalWinCount = leagueWinsOf(connection.userKey);
    if (seasonSecondsLeft) info.leagueEndTime = seasonSecondsLeft();
    connection.Send(PROTOCOL_TYPE::A_ACCOUNT_INFO, Body(info));
}

void ProfileService::OnOpponentInfo(ServerConnection& connection, PacketRead& body) {
    const OpponentRequest asked = OpponentRequest::Read(body);
    OpponentInfo info;
    info.currentSeasonPoint = info.prevSeasonPoint = info.bestPoint = info.bestSeasonPoint = -1;
    std::optional<AccountStore::Club> club = server.accounts().FindClub(asked.userKey);
    if (club) {
        PacketRead gr(club->gameData);
        const GameData game = GameData::Read(gr);
        PacketRead cr(club->cardData);
        const CardData cards = CardData::Read(cr);
        info.userKey = asked.userKey;
        info.userID = server.accounts().FindPublicId(asked.userKey).value_or("");
        info.teamName = game.teamName;
        info.nation = game.nation;
        info.exp = game.exp;
        info.rosterNo = game.rosterNo;
        info.createDate = game.createDate;
        info.owned = OwnedEmblems(asked.userKey);
        info.emblems = game.emblems;
        for (const CardData::LineupSlot& slot : cards.lineups) {
            // Only the slots of the roster the club has chosen are shown, and those with a
            // playerID below 1 are passed over.
            if (slot.rosterNo != game.rosterNo || slot.playerID < 1) continue;
            auto card =
                std::find_if(cards.cards.begin(), cards.cards.end(),
                             [&](const CardData::OwnedCard& c) { return c.playerID == slot.playerID; });
            // The level and costume come from the owned card, so a slot whose player has no card
            // is left out and the lineup sent may be shorter than the stored one.
            if (card == cards.cards.end()) continue;
            info.lineup.push_back({slot.index, slot.position, card->level, slot.playerID, card->costume});
        }
        info.totalPlayerCount = static_cast<int>(cards.cards.size());
    }
    // An unknown account answers with user key 0, which the client shows nothing for.
    connection.Send(PROTOCOL_TYPE::A_OPPONENT_INFO, Body(info));
}

// The answer starts as refused (1) and turns to 0 only once the new game data is stored, so an
// emblem that is unknown, not owned or of a layer outside 1 to 3 needs no branch of its own.
void ProfileService::OnEmblemTakeOn(ServerConnection& connection, PacketRead& body) {
    const int emblemID = body.ReadInt32();
    EmblemTakeOn answer{1, emblemID};
    const std::vector<int> owned = OwnedEmblems(connection.userKey);
    const int layer = LayerOf(emblemID);
    std::optional<AccountStore::Club> club = server.accounts().FindClub(connection.userKey);
    if (club && layer >= 1 && layer <= 3 && std::find(owned.begin(), owned.end(), emblemID) != owned.end()) {
        PacketRead r(club->gameData);
        GameData game = GameData::Read(r);
        // One worn emblem per layer: the one of the new emblem's layer is replaced.
        std::replace_if(
            game.emblems.begin(), game.emblems.end(), [&](int id) { return id != 0 && LayerOf(id) == layer; },
            0);
        // A 0 in the worn list is a free place, and places are not tied to layers. With 11 (layer
        // 1) and 22 (layer 2) worn as 11, 22, 0, putting on 12 of layer 1 first gives 0, 22, 0 and
        // then 12, 22, 0.
        auto slot = std::find(game.emblems.begin(), game.emblems.end(), 0);
        *slot = emblemID;
        if (server.accounts().SetGameData(connection.userKey, Body(game))) answer.result = 0;
    }
    connection.Send(PROTOCOL_TYPE::A_EMBLEM_TAKEON, Body(answer));
}

void ProfileService::OnEmblemNewClear(ServerConnection& connection, PacketRead& body) {
    server.accounts().ClearNewEmblem(connection.userKey, body.ReadInt32());
}

// The checks run in order of form, name taken, then price, and the first that fails decides the
// result; money is touched only after the others have passed.
void ProfileService::OnUserName(ServerConnection& connection, PacketRead& body) {
    const std::string name = body.ReadString();
    AccountStore& store = server.accounts();
    std::optional<AccountStore::Club> club = store.FindClub(connection.userKey);
    if (!club) return connection.Close("the account has no club");
    PacketRead r(club->gameData);
    GameData game = GameData::Read(r);
    const int changes = store.NameChangeCount(connection.userKey);
    // Filled with the present name, balances and change count, so a refusal shows the client what
    // still holds.
    UserName answer{CheckName(name), game.teamName, game.gold, game.cash, changes};
    if (answer.result == kNameChanged && store.IsNameTaken(name, connection.userKey))
        answer.result = kNameTaken;
    // With one free change, the first rename (count 0) costs nothing and the second (count 1) is
    // charged.
    if (answer.result == kNameChanged && changes >= freeNameChanges) {
        int* money = MoneyOf(game, nameChangeMoneyType);
        // A balance equal to the price is enough. A money kind MoneyOf does not know is refused in
        // the same way as too little money.
        if (!money || *money < nameChangePrice)
            answer.result = kNameMoney;
        else
            *money -= nameChangePrice;
    }
    if (answer.result == kNameChanged) {
        game.teamName = name;
        // The new name and the reduced balance are handed over in one call, and the answer takes
        // the new figures only when it succeeds.
        if (store.ChangeName(connection.userKey, name, Body(game)))
            answer = {kNameChanged, name, game.gold, game.cash, changes + 1};
        else
            answer.result = kNameNotStored;
    }
    connection.Send(PROTOCOL_TYPE::A_USER_NAME, Body(answer));
}
