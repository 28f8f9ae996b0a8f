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
    // The part of the character that wears them: none where no frames are drawn.
    static engine::GameObject* Figure(engine::GameObject* character);
    // As Apply, on the character's figure (none: nothing).
    static void ApplyToFigure(engine::GameObject* figure, bool homeSide, int costumeNo);
};
