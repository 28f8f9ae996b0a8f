#pragma once

namespace engine {
class GameObject;
}

// The colours a drawn character wears: the uniform in his side's colour, so the two teams part at
// a glance, and the trim in his costume's. A character without its figure (a host that draws no
// frames builds none) is left as it is.
class CharacterDye {
  public:
    static void Apply(engine::GameObject* character, bool homeSide, int costumeNo);
};
