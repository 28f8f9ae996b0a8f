#pragma once

// Makes the event screens' panels known to the templates by their names.
class EventComponentTypes {
  public:
    static void Register();
};
