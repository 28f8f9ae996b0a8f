#pragma once

// Makes the skills' pieces on screen known: the effect holder, the banner and the cut-scene's
// title card by name to the template loader, the title card as the action-play panel's cut-in,
// and the UI's camera and overlay layers as where skill effects on the screen go.
class SkillComponentTypes {
  public:
    // The camera layer effects go on, and how far from the camera its canvas draws.
    static constexpr int kCameraDepth = 901;
    static constexpr float kCameraPlaneDistance = 1000.0f;

    static void Register();
};
