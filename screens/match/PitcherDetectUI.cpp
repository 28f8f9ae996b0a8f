/*
 * Turns the catcher's detected suggestions into up to two lines of speech. Apply filters the list,
 * sets the picture and asks SetDetectString for the text, whose result decides whether the box
 * shows. The line builders return an empty string for "nothing to say", and the box stays hidden
 * only when both do.
 */
#include "screens/match/PitcherDetectUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/characters/Player.h"
#include "match/presentation/PlayerCatcherDetectTBL.h"
#include "model/CardTypes.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/CardUtility.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"

void PitcherDetectUI::Fields(engine::FieldVisitor& v) {
    v.Ref("detectGroup", detectGroup);
    v.Ref("text_Detect", text_Detect);
    v.Ref("texture_Catcher", texture_Catcher);
}

void PitcherDetectUI::SetDetectCard(const Match::Player* catcher) {
    if (!catcher || !catcher->playerBase) return;
    Card::Utility::SetCharacterImg(texture_Catcher.get(), CardSize::Large, catcher->playerBase->playerTID(),
                                   catcher->playerBase->costumeID());
}

void PitcherDetectUI::Clear() { UIBase::Clear(); }

int PitcherDetectUI::SpeechOf(const Match::Player* catcher) {
    // Id 0 is not filtered out later: it goes to the speech table like any other, and a line id of
    // 0 from there means no text.
    return catcher && catcher->playerBase ? catcher->playerBase->speechTID() : 0;
}

void PitcherDetectUI::Apply(const std::vector<Match::PitchingPredictionData>& list,
                            const Match::Player* catcher, const Match::Player*) {
    // These pointers refer into the caller's list, so they are used only within this call.
    std::vector<const Match::PitchingPredictionData*> detected;
    for (const Match::PitchingPredictionData& data : list)
        if (data.isDetect) detected.push_back(&data);
    // The picture is set before the text is known, so it can change even when the box ends up
    // hidden.
    if (!detected.empty()) SetDetectCard(catcher);
    const bool shown = !detected.empty() && SetDetectString(detected, catcher);
    SetActive(shown);
    UIUtil::SetActive(detectGroup.get(), shown);
}

bool PitcherDetectUI::SetDetectString(const std::vector<const Match::PitchingPredictionData*>& list,
                                      const Match::Player* catcher) {
    // Keeps the draws below from indexing an empty list.
    if (list.empty()) return false;
    const int speech = SpeechOf(catcher);
    const int count = static_cast<int>(list.size());
    // The two draws may land on different suggestions, so the pitch named and the area named need
    // not belong to one pitch. With a single suggestion both lines describe it.
    const std::string ball = GetDetectBallString(*list[engine::Random::Range(0, count)], speech);
    const std::string area = GetDetectDirString(*list[engine::Random::Range(0, count)], speech, false);
    if (ball.empty() && area.empty()) return false;
    UIUtil::SetText(text_Detect.get(), !ball.empty() && !area.empty() ? ball + "\n" + area
                                       : !ball.empty()                ? ball
                                                                      : area);
    return true;
}

std::string PitcherDetectUI::GetDetectBallString(const Match::PitchingPredictionData& data, int speechTID) {
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(data.pitchTID);
    if (!pitch) return {};
    const int line = PlayerCatcherDetectTBL::GetSpeech(
        speechTID, Match::DetectType::Ball, 0, data.detect[static_cast<int>(Match::DetectType::Ball)]);
    if (line == 0) return {};
    // The line is a format string whose argument is the pitch's localised name.
    return Manage::Utility::GetStringFormat(line, Manage::Utility::GetString(pitch->commonStrTID));
}

std::string PitcherDetectUI::GetDetectDirString(const Match::PitchingPredictionData& data, int speechTID,
                                                bool) {
    const int key = data.detect[static_cast<int>(Match::DetectType::Direction)];
    // A reading of 2 stands for an area without a line, so it leaves before the area is looked at.
    if (key == 2) return {};
    // The speech table numbers the areas from 1 and in swapped pairs: area 0 asks for 2, area 1
    // for 1, area 2 for 4 and area 3 for 3.
    static constexpr int kWayOfArea[] = {2, 1, 4, 3};
    const int area = static_cast<int>(data.direction);
    // Guards the four-entry table above; any other direction value is logged and gives no line.
    if (area < 0 || area > 3) {
        engine::Log::Error("Error Detection Direction : ({0})", area);
        return {};
    }
    const int line =
        PlayerCatcherDetectTBL::GetSpeech(speechTID, Match::DetectType::Direction, kWayOfArea[area], key);
    return line == 0 ? std::string() : Manage::Utility::GetString(line);
}
