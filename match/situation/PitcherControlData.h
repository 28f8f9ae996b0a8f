#pragma once

// The careless and wild pitch chances of one control value.
struct PitcherControlData {
    int stats = 0;           // the control value, the key
    int careless_pitch = 0;  // chance per ten thousand that a Great to Normal release turns Failed
    int wild_pitch = 0;      // chance per ten thousand of a wild pitch

    // True when a uniform draw from 0 to 9999 is below careless_pitch.
    bool GetCarelssPitchByProb() const;
};
