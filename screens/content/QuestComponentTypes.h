#pragma once

// Registers the quest panels' component types (the quest box, its rows and reward icons, the
// progress notice) and the tutorial overlay's with the template loader.
class QuestComponentTypes {
  public:
    static void Register();
};
