#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/EventSetInfo.h"

class PacketRead;
class PacketWriter;

// The bodies of the event messages (7407-7441), field by field in wire order, read and written by
// the same code on both ends. Read throws PacketReadError for a body shorter than its fields;
// Write returns false when a list is longer than its one-byte count can say. Answers whose rest
// follows only result 0 read and write nothing more after another result; the "read always"
// answers carry every field whatever the result.
namespace Net::EventMessages {

// The requests of one event id (R_EVENT_JOIN, R_EVENT_INFO, R_EVENT_MATCHOVER, R_EVENT_COMPLETE,
// R_EVENT_RESET_CHALLANGE) and the requests of an event and a second int (R_EVENT_REWARD_QUEST,
// R_EVENT_REWARD_VICTORY, R_EVENT_UPDATE_SLOT, R_EVENT_STACKREWARD_SLOT).
struct EventRequest {
    int eventUID = 0;
    int value = 0;
    bool hasValue = false;

    static EventRequest Read(PacketRead& r, bool hasValue);
    bool Write(PacketWriter& w) const;
};

// R_EVENT_SPECIAL_UNLOCK_SEASON (7435): the event and its table id, and the store's receipt of the
// special track's product.
struct SpecialUnlock {
    int eventUID = 0, eventID = 0;
    std::string receipt;

    // The store product that unlocks the special track of the seasonal event of that table id.
    static std::string ProductID(int eventID);
    static SpecialUnlock Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_EVENT_UPDATE_SEASON (7431).
struct SeasonUpdate {
    int eventUID = 0, eventID = 0, useItemID = 0, useCount = 0;

    static SeasonUpdate Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_EVENT_REWARD_SEASON (7433).
struct SeasonReward {
    int eventUID = 0, eventID = 0;
    std::uint8_t stepLevel = 0, isSpecial = 0;

    static SeasonReward Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT (7408): no result byte.
struct EventList {
    struct Joined {
        int uid = 0, tid = 0, maxCount = 0, currCount = 0;
        std::uint8_t complete = 0;
    };
    int enterEventUID = 0;
    std::vector<EventSetInfo> events;
    std::vector<Joined> joined;

    static EventList Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_JOIN (7410), read always.
struct JoinAnswer {
    std::uint8_t result = 0;
    int eventUID = 0;

    static JoinAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_INFO_QUEST (7412) and A_EVENT_INFO_VICTORY (7413), read always; the victory answer has
// the match-over byte after the result and (win count, taken) entries.
struct InfoAnswer {
    struct Quest {
        int eventQuestTID = 0, maxValue = 0, currValue = 0;
        std::uint8_t recv = 0;
    };
    struct Victory {
        int vicCount = 0;
        std::uint8_t recv = 0;
    };
    std::uint8_t result = 0;
    std::uint8_t matchOver = 0;
    int uid = 0, tid = 0, maxCount = 0, currCount = 0, challengeRemainCount = 0;
    std::uint8_t complete = 0;
    int remainEnd = 0;
    std::vector<Quest> quests;
    std::vector<Victory> victories;

    static InfoAnswer ReadQuest(PacketRead& r);
    static InfoAnswer ReadVictory(PacketRead& r);
    bool WriteQuest(PacketWriter& w) const;
    bool WriteVictory(PacketWriter& w) const;
};

// A_EVENT_INFO_SEASON (7430), read always.
struct SeasonInfoAnswer {
    struct Step {
        std::uint8_t step = 0, normalState = 0, specialState = 0;
    };
    std::uint8_t result = 0;
    int uid = 0, tid = 0, specialStep = 0, totalPoint = 0, challengeRemainCount = 0;
    std::uint8_t complete = 0;
    int remainEnd = 0;
    std::vector<Step> steps;

    static SeasonInfoAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_INFO_SLOT (7437), read always.
struct SlotInfoAnswer {
    struct Item {
        int slot = 0, count = 0;
    };
    std::uint8_t result = 0;
    int uid = 0, tid = 0, maxCount = 0, stackCount = 0, challengeRemainCount = 0, remainEnd = 0;
    int freeCount = 0, goldCount = 0, diaCount = 0, todayCount = 0, slotRemainTime = 0;
    std::uint8_t rewardStep = 0;  // the stack rewards taken
    std::vector<Item> items;

    static SlotInfoAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_MATCH_ENTER (7415): a result byte nobody acts on, then the search seconds.
struct MatchEnterAnswer {
    std::uint8_t result = 0;
    int searchSecond = 0;

    static MatchEnterAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_MATCHOVER (7419).
struct MatchOverAnswer {
    std::uint8_t result = 0;
    int uid = 0, gold = 0, cash = 0, currCount = 0, challengeRemainCount = 0, itemBoxKey = 0;

    static MatchOverAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_REWARD_QUEST (7421), A_EVENT_REWARD_VICTORY (7423) and A_EVENT_COMPLETE (7425): the
// event, the quest or win count of the reward (not in the complete answer), the box key and, for
// a quest reward, the event's new count.
struct RewardAnswer {
    enum class Kind { Quest, Victory, Complete };

    std::uint8_t result = 0;
    int uid = 0, value = 0, itemBoxKey = 0, currCount = 0;

    static RewardAnswer Read(PacketRead& r, Kind kind);
    bool Write(PacketWriter& w, Kind kind) const;
};

// A_EVENT_RESET_CHALLANGE (7427).
struct ResetAnswer {
    std::uint8_t result = 0;
    int uid = 0, challengeRemainCount = 0, gold = 0, cash = 0;

    static ResetAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_UPDATE_SEASON (7432).
struct SeasonUpdateAnswer {
    std::uint8_t result = 0;
    int uid = 0, tid = 0;
    std::uint8_t step = 0;
    int totalPoint = 0, useItemID = 0, useCount = 0, cash = 0;

    static SeasonUpdateAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_REWARD_SEASON (7434).
struct SeasonRewardAnswer {
    std::uint8_t result = 0;
    int uid = 0, tid = 0;
    std::uint8_t step = 0, special = 0;
    int itemBoxKey = 0;

    static SeasonRewardAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_SPECIAL_UNLOCK_SEASON (7436).
struct SpecialUnlockAnswer {
    std::uint8_t result = 0;
    int uid = 0, tid = 0;
    std::uint8_t specialStep = 0;

    static SpecialUnlockAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_UPDATE_SLOT (7439), read always.
struct SlotSpinAnswer {
    std::uint8_t result = 0;
    int uid = 0, tid = 0, freeCount = 0, goldCount = 0, diaCount = 0, todayCount = 0, stackCount = 0;
    int cash = 0, gold = 0, itemBoxKey = 0, slotItemIndex = 0;

    static SlotSpinAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_EVENT_STACKREWARD_SLOT (7441), read always.
struct StackRewardAnswer {
    std::uint8_t result = 0;
    int uid = 0, tid = 0;
    std::uint8_t rewardStep = 0;
    int itemBoxKey = 0;

    static StackRewardAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::EventMessages
