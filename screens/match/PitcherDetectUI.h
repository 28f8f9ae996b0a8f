#pragma once
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "match/situation/PitchingPredictionData.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}
namespace Zelt::UI {
class UITexture;
}
namespace Match {
class Player;
}

// The catcher's reading of the batter: for the detected suggestions, a line on the pitch type and
// one on the target area, in the catcher card's voice; hidden without either.
class PitcherDetectUI : public UIBase, public engine::Authored {
  public:
    void Init() override {}
    void Clear() override;
    // The detected suggestions among list; none hides the box.
    void Apply(const std::vector<Match::PitchingPredictionData>& list, const Match::Player* catcher,
               const Match::Player* player);
    // Two detected suggestions drawn independently: the first for the pitch-type line, the second
    // for the area line; "{ball}\n{area}" when both exist. False (box hidden) when neither does.
    bool SetDetectString(const std::vector<const Match::PitchingPredictionData*>& list,
                         const Match::Player* catcher);
    // The pitch-type line with the pitch's name; empty without a line or a pitch definition.
    static std::string GetDetectBallString(const Match::PitchingPredictionData& data, int speechTID);
    // The area line for the batter's weakest or strongest area; empty for another area.
    static std::string GetDetectDirString(const Match::PitchingPredictionData& data, int speechTID,
                                          bool isLeftHand);
    // The catcher's picture in the large card size, in his costume.
    void SetDetectCard(const Match::Player* catcher);
    // The catcher card's speech id; 0 without card data.
    static int SpeechOf(const Match::Player* catcher);

    engine::Handle<engine::GameObject> detectGroup;
    engine::Handle<Zelt::UI::UITexture> texture_Catcher;
    engine::Handle<engine::Text> text_Detect;

    void Fields(engine::FieldVisitor& v) override;
};
