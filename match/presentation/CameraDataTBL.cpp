/*
 * Loads the match camera's shots from one file, then attaches depth of field to them from a
 * second. Initialize fixes that order, because ReadDOF looks its shots up in lstData. Readers
 * elsewhere take copies of one type's rows through GatherFromTBL.
 */
#include "match/presentation/CameraDataTBL.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "tables/TableLoading.h"

constexpr TableInfo CameraDataTBL::info{"CameraDataTBL", "TBL", "CameraData"};

namespace {

// Reads the version line when there is one; warns when it is not the expected one.
void CheckVersion(TableReader& reader, int expected, std::string_view file, int& read) {
    int version = 0;
    // Without a version line the caller's value stands, so readVersion keeps what it had.
    if (!reader.ReadVersion(version)) return;
    read = version;
    if (version != expected)
        engine::Log::Warning(
            fmt::format("[TBL] Versions do not match : {0} != {1}.({2} file)", expected, version, file));
}

engine::Vector3 ReadVector(TableRow& row, int col) {
    return {row.Float(col), row.Float(col + 1), row.Float(col + 2)};
}

}  // namespace

bool CameraDataTBL::Initialize() {
    if (!LoadData(info.category, info.file)) return false;
    TableReader reader;
    if (!reader.Open(info.category, dofFile)) {
        engine::Log::Error(fmt::format("[TBL] Table load failed! : {0}'s DOF( DepthOfField )",
                                       fmt::format("CameraDataTBL({0})", count())));
        // The shots read above stay in lstData even though the load reports failure.
        return false;
    }
    ReadDOF(reader);
    reader.Close();
    return true;
}

void CameraDataTBL::ReadRows(TableReader& reader) {
    // The version line has to be consumed before the base reads rows, or it would be parsed as a
    // shot.
    CheckVersion(reader, camDataVersion, "CAM", readVersion);
    TableBase::ReadRows(reader);
}

CameraData CameraDataTBL::ParseRow(TableRow& row) {
    CameraData data;
    data.no = row.Int(0);
    data.name = row.Text(1);
    data.action = row.Enum<CameraActionType>(2);
    data.type = row.Text(3);
    data.position = ReadVector(row, 4);
    data.rotation = ReadVector(row, 7);
    data.fov = row.Float(10);
    data.near = row.Float(11);
    data.far = row.Float(12);
    data.activeName = row.Bool(13);
    data.activeCatcherArm = row.Bool(14);
    // A lone "-" in the file means no clip, which the rest of the code knows as an empty name.
    data.animationClip = row.Cell(15) == "-" ? std::string() : row.Text(15);
    data.offset = ReadVector(row, 16);
    data.damping = row.Float(19);
    // The 21st cell is optional: a row of 20 cells keeps the default of 0.
    if (row.count() > 20) data.shadowDistance = row.Float(20);
    return data;
}

void CameraDataTBL::ReadDOF(TableReader& reader) {
    // Checked but not kept; readVersion describes the shot file only.
    int version = 0;
    CheckVersion(reader, dofDataVersion, "DOF", version);
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        const int no = row.Int(0);
        const std::string type = row.Text(1);
        CameraData::DOF dof;
        dof.focusType = row.Enum<FocusType>(2);
        dof.focusPosition = ReadVector(row, 3);
        dof.focusDistance = row.Float(6);
        dof.aperture = row.Float(7);
        dof.focalLength = row.Float(8);
        row.LogError();
        // A line with an unreadable cell is logged and dropped whole, so no shot gets half-read
        // depth of field.
        if (!row.ok()) continue;
        for (CameraData& data : lstData)
            if (data.no == no && data.type == type) {
                // Number and type must both match, since the number alone is not taken as unique;
                // the search ends at the first such shot.
                data.dof = dof;
                break;
            }
    }
}

bool CameraDataTBL::GatherFromTBL(const std::string& type, std::vector<CameraData>& list) {
    list.clear();
    for (const CameraData& data : Inst().lstData)
        if (data.type == type) list.push_back(data);
    return !list.empty();
}

template class TableBase<CameraDataTBL>;
