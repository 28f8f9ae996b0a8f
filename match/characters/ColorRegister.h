#pragma once

// The colour, effect and font lists of the chosen colour skin.
class ColorRegister {
public:
    static void Initialize(int skinTID);
    static void Destroy();
};
