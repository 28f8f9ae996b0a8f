#pragma once
#include <vector>

class Controller;

// The controllers a match scene keeps; the match itself reads none of them, so their type stays
// opaque here.
class GameController {
  public:
    std::vector<Controller*> controllers;
};
