#pragma once
#include <string>

// The skills' panels for ui-render over a seeded match waiting for its first pitch: "skills-title"
// (the title card of the shipped cut-scene skill, as its step shows it), "skills-banner" (the banner
// of a pitcher's skill showing its first effect line). False for another name or a match that
// cannot be played.
bool OpenSkills(const std::string& name);
