#pragma once

namespace Match {

// The set-up a match is built from.
struct SetInfo {
    int stadiumTID = 0;  // the park the match is played in (a StadiumTBL id)
};

}  // namespace Match
