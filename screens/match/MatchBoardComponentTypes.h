#pragma once

// Makes the match's boards, banners and end screens known to the template loader by name.
class MatchBoardComponentTypes {
  public:
    static void Register();
};
