#pragma once
#include <cstdint>

namespace Net {

// One announced event of the event list answer.
struct EventSetInfo {
    int uID = 0;  // the server's id of this event instance
    int tID = 0;  // event table id
    std::uint8_t eventState = 0;
    int remainStart = 0;  // seconds until the start
    int remainEnd = 0;    // seconds until the end
};

}  // namespace Net
