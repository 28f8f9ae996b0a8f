#pragma once
#include <cstdint>
#include <vector>

class PacketRead;
class PacketWriter;

// The bodies of the item-box messages (and of the unlock events that reveal cards and emblems),
// field by field in wire order, read and written by the same code on both ends. Read throws
// PacketReadError for a body shorter than its fields; Write returns false, having written nothing
// usable, when a list is longer than its one-byte count can say.
namespace Net::ItemMessages {

// R_ITEMBOX_OPENING (7500): take the next item out of the box.
struct ItemBoxOpening {
    int key = 0;
    int itemID = 0;

    static ItemBoxOpening Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_ITEMBOX_OPENING (7501): the rest follows only result 0; the next key only a set flag.
struct OpeningAnswer {
    std::uint8_t result = 0;
    int key = 0;
    int itemID = 0;
    int itemCount = 0;
    int gold = 0, cash = 0, ccoin = 0;
    std::uint8_t isOpen = 0;  // the last item was taken
    int nextKey = 0;

    static OpeningAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_ITEMBOX_INFO (7503): the box and the items an interrupted opening already took from it.
struct BoxInfoAnswer {
    struct Taken {
        int itemID = 0;
        int count = 0;
    };
    std::uint8_t result = 0;
    int key = 0;
    int itemID = 0;
    int itemCount = 0;
    int bundleCount = 0;
    std::vector<Taken> taken;

    static BoxInfoAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_PLAYER_UNLOCK (7008) and E_EMBLEM_UNLOCK (7009): the ids unlocked.
struct Unlock {
    std::vector<int> ids;

    static Unlock Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::ItemMessages
