#pragma once

// Numbered shortcuts to scenes.
class AppMove {
public:
    static void Clear();
};
