#include "match/ball/BallPhysicsConstantsTBL.h"

void BallPhysicsConstantsTBL::ReadRows(TableReader& reader) {
    std::vector<std::string_view> cells;
    for (int index = 0; index < count() && reader.ReadLine(cells); ++index) {
        TableRow row(reader.assetName(), reader.lineNumber(), cells);
        float value = row.Float(0);
        if (row.ok()) AddData(index, value);
        row.LogError("value skipped");
    }
}
