#pragma once

// Registers the engine scenes of a match: "GamePlayScene" (the ball, then the object carrying
// the match scene, which builds the match as it wakes) and, under each stadium's resource name,
// the stadium scene loaded beside it (the regulation park's colliders, kept from match to match).
class MatchScenes {
  public:
    static void Register();
};
