#pragma once
#include <cstdint>
#include <vector>

class PacketRead;
class PacketWriter;

// The bodies of the roster, lineup and player messages (7200-7218), field by field in wire
// order, read and written by the same code on both ends. Read throws PacketReadError for a body
// shorter than its fields; Write returns false when a list is longer than its one-byte count.
// An answer's fields after the result byte are on the wire only when the result is 0.
namespace Net::LineupMessages {

// One lineup slot as the swap answers name it.
struct SlotPlace {
    int playerID = 0;
    std::uint8_t position = 0;
    std::uint8_t index = 0;
};

// R_LINEUP_SWAPPLAYER (7202), R_LINEUP_SWAPPOSITION (7204): destination then source player;
// R_INVEN_SWAPPPLAYER (7206): the lineup player then the bench card.
struct SwapRequest {
    int first = 0;
    int second = 0;

    static SwapRequest Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_LINEUP_SWAPPLAYER (7203), A_LINEUP_SWAPPOSITION (7205): both players' resulting places; the
// client applies B's before A's.
struct SwapAnswer {
    std::uint8_t result = 0;
    SlotPlace a;
    SlotPlace b;

    static SwapAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_INVEN_SWAPPPLAYER (7207): the card that came in and its place; `outPlayerID` (the card that
// left) is not read by the client.
struct InvenSwapAnswer {
    std::uint8_t result = 0;
    int outPlayerID = 0;
    SlotPlace in;

    static InvenSwapAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_LINEUP_COPY (7211) and A_LINEUP_COPY (7212) slots.
struct CopySlot {
    std::uint8_t position = 0;
    std::uint8_t index = 0;
    int playerID = 0;
};

struct LineupCopy {
    std::uint8_t rosterNo = 0;
    std::vector<CopySlot> slots;

    static LineupCopy Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_LINEUP_COPY (7212); the client stops after the roster number when it has no such roster.
struct LineupCopyAnswer {
    std::uint8_t result = 0;
    LineupCopy lineup;

    bool Write(PacketWriter& w) const;
};

// R_LINEUP_OPTIMIZE (7213) and A_LINEUP_OPTIMIZE (7214) slots.
struct OptimizeSlot {
    std::uint8_t index = 0;
    int playerID = 0;
    std::uint8_t position = 0;
};

struct LineupOptimize {
    std::uint8_t rosterNo = 0;
    std::vector<OptimizeSlot> slots;

    static LineupOptimize Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

struct LineupOptimizeAnswer {
    std::uint8_t result = 0;
    LineupOptimize lineup;

    static LineupOptimizeAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_PLAYER_LEVELUP (7209).
struct LevelUpAnswer {
    struct ItemUse {
        int itemID = 0;
        int count = 0;
    };
    std::uint8_t result = 0;
    int playerID = 0;
    std::uint8_t level = 0;
    int accountExp = 0;
    std::vector<ItemUse> items;
    int totalToken = 0;
    int gold = 0, cash = 0, ccoin = 0;

    static LevelUpAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_PLAYERCOSTUME_UPDATE (7215): a costume rented for a card, for the rental period chosen.
struct CostumeUpdate {
    int playerID = 0;
    int costumeID = 0;
    std::uint8_t period = 0;

    static CostumeUpdate Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_PLAYERCOSTUME_UPDATE (7216): the rented costume and the money left.
struct CostumeUpdateAnswer {
    std::uint8_t result = 0;
    int playerID = 0;
    int costumeID = 0;
    std::uint8_t infinite = 0;
    int remainSeconds = 0;
    int gold = 0, cash = 0, ccoin = 0;

    static CostumeUpdateAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_PLAYERCOSTUME_TAKEON (7217): the costume a card wears from now on.
struct CostumeTakeOn {
    int playerID = 0;
    int costumeNo = 0;

    static CostumeTakeOn Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_PLAYERCOSTUME_TAKEON (7218).
struct CostumeTakeOnAnswer {
    std::uint8_t result = 0;
    CostumeTakeOn worn;

    static CostumeTakeOnAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::LineupMessages
