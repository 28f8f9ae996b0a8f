#pragma once

// The eight directions of the virtual stick: the quadrant (right or left, upper U or lower D) and
// the half of it nearer the vertical (Up in the upper quadrants, Down in the lower) or the other.
enum class StickDirections {
    None = -1,
    RightU_Up = 0,
    RightU_Down = 1,
    RightD_Up = 2,
    RightD_Down = 3,
    LeftD_Down = 4,
    LeftD_Up = 5,
    LeftU_Down = 6,
    LeftU_Up = 7,
};
