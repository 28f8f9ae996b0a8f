#pragma once
#include <optional>

#include "engine/Authored.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// One pitch of the stat detail popup's pitch table: name, control, power and velocity (in the
// unit of the mph setting), with the next level's gains when given.
class StatDetailBallInfoItemUI : public UIBase, public engine::Authored {
  public:
    // The name is text strID in the current language.
    void Apply(const PlayerPitchStat* data, int strID, const std::optional<PlayerPitchStat>& levelupStat);
    // Colour 303 for a pitch the next level adds, else 8.
    void SetAddBallStatColor(bool isLevelup);

    PlayerPitchStat statData;
    engine::Handle<engine::Text> label_Name, label_Control, label_Power, label_Velocity, label_Unit;
    engine::Handle<engine::Text> label_Controlup, label_Powerup, label_Velocityup;

    void Fields(engine::FieldVisitor& v) override;
};
