#pragma once

// Makes the practice panels known to the templates, once.
class PracticeUITypes {
  public:
    static void Register();
};
