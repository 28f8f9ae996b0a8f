#pragma once
#include <cstdint>

class PacketRead;
class PacketWriter;

// The bodies of the tutorial's progress messages, read and written by the same code on both ends.
// Read throws PacketReadError for a body shorter than its fields.
namespace Net::TutorialMessages {

// R_TUTORIAL_UPDATE (7428): the contents reached and its step.
struct TutorialUpdate {
    int tutorialID = 0;
    int conditionValue = 0;

    static TutorialUpdate Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_TUTORIAL_UPDATE (7429): read whatever the result; the two ints are the contents and step the
// server keeps.
struct TutorialUpdateAnswer {
    std::uint8_t result = 0;
    std::uint8_t tutorialState = 0;
    int tutorialID = 0;
    int stepNo = 0;

    static TutorialUpdateAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::TutorialMessages
