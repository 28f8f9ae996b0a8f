#pragma once
#include <string>

#include "tests/support/World.h"

namespace testsupport {

// A stepping world with a small sound list laid over the content: one-second clips for the music
// tracks Main_1 and Main_2 (looping, volume 100) and the effects Ok and Cancel (volume 50), group
// volumes BGM 80 and Effect 100, both tables loaded and a fresh data folder.
class SoundTest : public WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A wave of the given length at 1000 frames per second.
    static std::string Tone(float seconds);

    TempDataDir dir;
};

}  // namespace testsupport
