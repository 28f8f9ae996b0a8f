#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PacketRead;
class PacketWriter;

// The bodies of the account messages, field by field in wire order, read and written by the same
// code on both ends. Read throws PacketReadError for a body shorter than its fields; Write returns
// false, having written nothing usable, when a list is longer than its one-byte count can say.
namespace Net::AccountMessages {

// The longest team name, in UTF-16 code units: the client refuses a longer one before sending,
// the server answers it with its length code.
inline constexpr int teamNameMaxLength = 12;

// R_ACCOUNT_LOGIN (7001), sent with AES.
struct AccountLogin {
    std::string userID;
    std::string version;
    std::string deviceName;
    int market = 0;    // 0-255
    int language = 0;  // 0-255
    int push = 0;
    double deviceTime = 0;  // OLE date, local now

    static AccountLogin Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_ACCOUNT_LOGIN (7002): the rest follows only the results 0 (logged in) and 4 (new account).
struct LoginAnswer {
    std::uint8_t result = 0;
    int userKey = 0;
    std::string address;
    std::uint16_t port = 0;
    int loginToken = 0;

    bool hasBody() const { return result == 0 || result == 4; }
    static LoginAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_LOAD_GAMEDATA (7006): the account's own record.
struct GameData {
    struct Notification {
        std::uint8_t type = 0;
        std::uint8_t value = 0;
    };
    int accountID = 0;
    std::string teamName;
    int nation = 0;
    int exp = 0;
    int mainPlayerID = 0;
    std::uint8_t rosterNo = 0;
    int gold = 0, cash = 0, ccoin = 0;
    std::array<int, 3> emblems{};
    std::vector<Notification> notifications;
    double createDate = 0;
    int itemOpenKey = 0;
    std::uint8_t tutorialState = 0;
    int tutorialContents = 0;
    int tutorialStep = 0;

    static GameData Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_LOAD_CARDDATA (7007): cards, lineups, items and costumes.
struct CardData {
    struct OpenCard {
        int playerID = 0;
        int seconds = 0;
    };
    struct OwnedCard {
        int playerID = 0;
        int totalToken = 0;
        std::uint8_t level = 1;
        std::uint8_t isNew = 0;  // 1 is new
        int costume = 1;
    };
    struct LineupSlot {
        std::uint8_t rosterNo = 0;
        std::uint8_t position = 0;
        std::uint8_t index = 0;
        int playerID = 0;  // below 1 an empty slot
    };
    struct Item {
        int itemID = 0;
        int count = 0;
    };
    struct Costume {
        int playerID = 0;
        int costumeID = 0;
        std::uint8_t infinite = 0;
        int remainSeconds = 0;
    };
    std::vector<OpenCard> openCards;
    std::vector<OwnedCard> cards;
    std::vector<LineupSlot> lineups;
    std::vector<Item> items;
    std::vector<Costume> costumes;

    static CardData Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_USER_NAME (7016), read whole whatever the result.
struct UserName {
    std::uint8_t result = 0;
    std::string name;
    int gold = 0, cash = 0, changeCount = 0;

    static UserName Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_ALRET (7018): notification marks.
struct Alerts {
    std::vector<GameData::Notification> entries;

    static Alerts Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_EMBLEM_UNLOCK (7009): the emblems the server has just unlocked.
struct EmblemUnlock {
    std::vector<int> emblemIDs;

    static EmblemUnlock Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_ACCOUNT_INFO (7011): the own account's profile (the account id is the own one, not sent).
struct AccountInfo {
    struct OwnedEmblem {
        int emblemID = 0;
        std::uint8_t isNew = 0;  // 1 is new
    };
    std::string teamName;
    std::string userID;  // the platform user id
    int exp = 0;
    int nation = 0;
    int changeCount = 0;
    std::array<int, 3> emblems{};
    double createDate = 0;
    std::uint8_t rosterNo = 0;
    std::vector<OwnedEmblem> owned;
    int leagueEndTime = 0;
    int currentSeasonPoint = 0;
    int totalWinCount = 0;
    int prevSeasonPoint = 0;
    int bestPoint = 0;
    int bestSeasonPoint = 0;
    int goodPlayerCount = 0;

    static AccountInfo Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EMBLEM_TAKEON (7013), read whole whatever the result.
struct EmblemTakeOn {
    std::uint8_t result = 0;
    int emblemID = 0;

    static EmblemTakeOn Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_OPPONENT_INFO (7019).
struct OpponentRequest {
    int userKey = 0;
    std::uint8_t division = 0;

    static OpponentRequest Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_OPPONENT_INFO (7020): another user's profile with its lineup.
struct OpponentInfo {
    struct LineupPlayer {
        std::uint8_t slotIndex = 0;
        std::uint8_t position = 0;
        std::uint8_t level = 1;
        int playerID = 0;
        int costume = 1;
    };
    int userKey = 0;
    std::string userID;
    std::string teamName;
    int nation = 0;
    int exp = 0;
    std::uint8_t rosterNo = 0;
    double createDate = 0;
    std::vector<int> owned;
    std::array<int, 3> emblems{};
    std::vector<LineupPlayer> lineup;
    int totalPlayerCount = 0;
    int leagueEndTime = 0;
    int currentSeasonPoint = 0;
    int totalWinCount = 0;
    int prevSeasonPoint = 0;
    int bestPoint = 0;
    int bestSeasonPoint = 0;
    int goodPlayerCount = 0;

    static OpponentInfo Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::AccountMessages
