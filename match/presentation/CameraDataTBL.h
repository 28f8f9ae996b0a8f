#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "match/presentation/CameraData.h"
#include "tables/TableBase.h"

// The match camera's shots ("TBL"/"CameraData") with their depth of field ("TBL"/"CameraData_DOF").
// Both files may start with a version line "Ver.N"; another version than the expected one warns
// and the rows are still read. A depth-of-field line goes to the first shot of its number and
// type (a later line for the same shot replaces an earlier one); one that matches no shot is
// skipped.
class CameraDataTBL : public TableBase<CameraDataTBL> {
  public:
    static const TableInfo info;
    static constexpr std::string_view dofFile = "CameraData_DOF";
    static constexpr int camDataVersion = 20191206;
    static constexpr int dofDataVersion = 20191206;

    std::vector<CameraData> lstData;  // file order
    int readVersion = 1;

    // The shots, then their depth of field. False when either file cannot be opened; without the
    // depth-of-field file "[TBL] Table load failed! : CameraDataTBL(N)'s DOF( DepthOfField )".
    bool Initialize();
    void ReadRows(TableReader& reader);
    static CameraData ParseRow(TableRow& row);
    void AddData(TableRow&, CameraData&& data) { lstData.push_back(std::move(data)); }
    void Destroy() { lstData.clear(); }
    int count() const { return static_cast<int>(lstData.size()); }

    static const std::vector<CameraData>& GetData() { return Inst().lstData; }
    // The rows of the type in order; false (list empty) when there are none.
    static bool GatherFromTBL(const std::string& type, std::vector<CameraData>& list);

  private:
    void ReadDOF(TableReader& reader);
};
