/*
 * Reads pitch definitions from fixed columns and finds them by id or by throwing conditions. The
 * id lookup goes through the keyed rows, while the condition lookup walks them all because
 * conditions are not a key. Both hand out pointers into the table's own rows, so callers should
 * look a pitch up again after a reload.
 */
#include "tables/PlayerDefinePitchTBL.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo PlayerDefinePitchTBL::info{"PlayerDefinePitchTBL", "KQ", "PlayerDefinePitch"};

PlayerDefinePitch PlayerDefinePitchTBL::ParseRow(TableRow& row) {
    PlayerDefinePitch data;
    data.TID = row.Int(0);
    data.korName = row.Text(1);
    data.stringTID = row.Int(2);
    data.commonStrTID = row.Int(3);
    data.ballType = row.Byte(4);
    data.pitchTerms.pitchHand = row.Byte(5);
    // The file gives the motion before the kind.
    data.pitchTerms.pitchMotion = row.Byte(6);
    data.pitchTerms.pitchGroup = row.Byte(7);
    data.pitchTurn = row.Byte(8);
    data.pitchTurnCount4055 = row.Byte(9);
    data.pitchTurnCount5670 = row.Byte(10);
    data.pitchTurnCount7185 = row.Byte(11);
    data.pitchStartX100 = row.Float(12);
    data.pitchStartX40 = row.Float(13);
    data.pitchStartY100 = row.Float(14);
    data.pitchStartY40 = row.Float(15);
    // The record starts at 0.8, but the value read from the cell replaces it, so the default only
    // shows in records not built from a row.
    data.pitchDistanceOffset = row.Float(16);
    data.pitchStartAngle = row.Float(17);
    data.pitchAniName = row.Text(18);
    data.ballRotateZ = row.Float(19);
    data.ballRotateSpeed = row.Float(20);
    return data;
}

const PlayerDefinePitch* PlayerDefinePitchTBL::GetData(int pitchTID) {
    // A default PlayerPitchStat has pitchTID 0 and asks through here, so an empty pitch gets null
    // without a log line.
    if (pitchTID <= 0) return nullptr;
    const PlayerDefinePitch* data = Inst().dicData.Find(pitchTID);
    if (!data) TableLog::NotExists(Inst(), "PitchTID", pitchTID);
    return data;
}

std::vector<const PlayerDefinePitch*> PlayerDefinePitchTBL::GetDataByPitch(const ITerms& terms) {
    std::vector<const PlayerDefinePitch*> rows;
    for (const auto& [id, data] : Inst().dicData)
        if (data.pitchTerms.IsSatisfy(terms)) rows.push_back(&data);
    // The empty list is still returned after the message, so a caller must check it before taking
    // the first row.
    if (rows.empty())
        engine::Log::Error("[TBL] {0} : PitchHand({1}), PitchKind({2}), PitchMotion({3}) is not exists!",
                           Inst().ToString(), terms.handType(), terms.kindType(), terms.motionType());
    return rows;
}

// Instantiates the base's members here, where the loading header is included.
template class DictionaryTable<PlayerDefinePitchTBL, PlayerDefinePitch, &PlayerDefinePitch::TID>;
