/*
 * Carries tutorial progress to the server and its answer back. The body has no field names or
 * tags, so each Read must take the fields in the order and width its Write puts them.
 */
#include "net/TutorialMessages.h"

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::TutorialMessages {

TutorialUpdate TutorialUpdate::Read(PacketRead& r) {
    TutorialUpdate m;
    m.tutorialID = r.ReadInt32();
    m.conditionValue = r.ReadInt32();
    return m;
}

bool TutorialUpdate::Write(PacketWriter& w) const {
    // The cast fixes the width at four bytes, matching ReadInt32 whatever the size of int.
    w.Serialize(static_cast<std::int32_t>(tutorialID));
    w.Serialize(static_cast<std::int32_t>(conditionValue));
    return !w.isRefused();
}

TutorialUpdateAnswer TutorialUpdateAnswer::Read(PacketRead& r) {
    TutorialUpdateAnswer m;
    m.result = r.ReadByte();
    m.tutorialState = r.ReadByte();
    m.tutorialID = r.ReadInt32();
    m.stepNo = r.ReadInt32();
    return m;
}

bool TutorialUpdateAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    w.Serialize(tutorialState);
    w.Serialize(static_cast<std::int32_t>(tutorialID));
    w.Serialize(static_cast<std::int32_t>(stepNo));
    return !w.isRefused();
}

}  // namespace Net::TutorialMessages
