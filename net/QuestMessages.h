#pragma once
#include <cstdint>
#include <vector>

class PacketRead;
class PacketWriter;

// The bodies of the quest messages, field by field in wire order, read and written by the same
// code on both ends. Read throws PacketReadError for a body shorter than its fields; Write returns
// false, having written nothing usable, when a list is longer than its one-byte count can say.
namespace Net::QuestMessages {

// One quest of A_QUEST: for a time quest `seconds` is the time left until its reward can be
// collected and `maxValue` its whole wait; for a normal quest the time left until it is available.
struct Quest {
    int questUID = 0;
    int questID = 0;
    int currentValue = 0;
    int maxValue = 0;
    int seconds = 0;
};

// A_QUEST (7401): no result byte.
struct QuestList {
    int refreshRemainSecond = 0;
    std::vector<Quest> timeQuest;
    std::vector<Quest> normalQuest;

    static QuestList Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_QUEST_REFRESH (7403): read whatever the result.
struct QuestRefresh {
    std::uint8_t result = 0;
    int questUID = 0;
    int questID = 0;
    int maxValue = 0;
    int refreshSecond = 0;

    static QuestRefresh Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_QUEST_REWARD (7405): read whatever the result; the int before the key is the quest's uid.
struct QuestReward {
    std::uint8_t result = 0;
    int questUID = 0;
    int itemBoxKey = 0;

    static QuestReward Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_QUEST_PROGRESS (7406): the normal quests' progress, then the event quests'.
struct QuestProgress {
    struct Entry {
        int questID = 0;
        int prev = 0;
        int plus = 0;
        int max = 0;
    };
    std::vector<Entry> normal;
    std::vector<Entry> event;

    static QuestProgress Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::QuestMessages
