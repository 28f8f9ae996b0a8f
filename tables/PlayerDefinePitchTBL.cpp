#include "tables/PlayerDefinePitchTBL.h"

#include "engine/Log.h"
#include "tables/TableLog.h"

PlayerDefinePitch PlayerDefinePitchTBL::ParseRow(TableRow& row) {
    PlayerDefinePitch pitch;
    pitch.TID = row.Int(0);
    pitch.korName = row.Text(1);
    pitch.stringTID = row.Int(2);
    pitch.commonStrTID = row.Int(3);
    pitch.ballType = row.Byte(4);
    pitch.pitchTerms.pitchHand = row.Byte(5);
    pitch.pitchTerms.pitchMotion = row.Byte(6);
    pitch.pitchTerms.pitchGroup = row.Byte(7);
    pitch.pitchTurn = row.Byte(8);
    pitch.pitchTurnCount4055 = row.Byte(9);
    pitch.pitchTurnCount5670 = row.Byte(10);
    pitch.pitchTurnCount7185 = row.Byte(11);
    pitch.pitchStartX100 = row.Float(12);
    pitch.pitchStartX40 = row.Float(13);
    pitch.pitchStartY100 = row.Float(14);
    pitch.pitchStartY40 = row.Float(15);
    pitch.pitchDistanceOffset = row.Float(16);
    pitch.pitchStartAngle = row.Float(17);
    pitch.pitchAniName = row.Text(18);
    pitch.ballRotateZ = row.Float(19);
    pitch.ballRotateSpeed = row.Float(20);
    return pitch;
}

const PlayerDefinePitch* PlayerDefinePitchTBL::GetData(int pitchTID) {
    if (pitchTID <= 0) return nullptr;
    const PlayerDefinePitch* pitch = Inst().dicData.Find(pitchTID);
    if (!pitch) TableLog::NotExists(Inst(), "PitchTID", pitchTID);
    return pitch;
}

std::vector<const PlayerDefinePitch*> PlayerDefinePitchTBL::GetDataByPitch(const ITerms& terms) {
    std::vector<const PlayerDefinePitch*> found;
    for (const auto& [id, pitch] : Inst().dicData)
        if (pitch.pitchTerms.IsSatisfy(terms)) found.push_back(&pitch);
    if (found.empty())
        engine::Log::Error("[TBL] {0} : PitchHand({1}), PitchKind({2}), PitchMotion({3}) is not exists!",
                           Inst().ToString(), terms.handType(), terms.kindType(), terms.motionType());
    return found;
}
