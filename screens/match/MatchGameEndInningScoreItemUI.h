#pragma once
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameScoreboard;
namespace engine {
class Text;
}

// One inning of the result view: its number and both sides' runs in it.
class MatchGameEndInningScoreItemUI : public UIBase, public engine::Authored {
  public:
    // Nothing without a scoreboard; an inning not played counts 0.
    void Apply(int innNo, const GameScoreboard* gameScore);
    static std::string GetInningString(int innNo);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_InningNo, label_AwayScore, label_HomeScore;
};
