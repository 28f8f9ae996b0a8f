/*
 * Reads each row into one step of a directing sequence and files it by type and then by link, so
 * one lookup by type yields all its sequences.
 */
#include "tables/IngameDirectionConditionTBL.h"

#include "foundation/ParseEnum.h"
#include "tables/TableLoading.h"

constexpr TableInfo IngameDirectionConditionTBL::info{"IngameDirectionConditionTBL", "TBL",
                                                      "IngameDirectionCondition"};

IngameDirectionConditionData IngameDirectionConditionTBL::ParseRow(TableRow& row) {
    IngameDirectionConditionData data;
    data.type = row.Text(0);
    const auto named = ParseEnum<IngameDirectionType>(data.type);
    // The value is turned back into its name, so text that parses but is spelled differently fails
    // as well. A row that has already failed gets no second failure here.
    if (row.ok() && (!named || EnumToName(*named) != data.type))
        row.Fail(0, fmt::format("\"{0}\" is no directing type", data.type));
    data.directionLink = row.Int(1);
    data.camType = row.Text(2);
    data.camTarget = row.Int(3);
    data.directionTime = row.Float(4);
    data.motionPlayer = row.Int(5);
    data.motion = row.Text(6);
    data.motionMin = row.Int(7);
    data.motionMax = row.Int(8);
    data.situationID = row.Int(9);
    // Each condition sits next to its value: i = 2 reads cells 14 and 15, so the next field starts
    // at 16.
    for (int i = 0; i < 3; ++i) {
        data.condition[i] = row.Int(10 + 2 * i);
        data.conditionValue[i] = row.Int(11 + 2 * i);
    }
    data.nextDirection = row.Text(16);
    data.probability = row.Int(17);
    return data;
}

void IngameDirectionConditionTBL::AddData(TableRow&, IngameDirectionConditionData&& data) {
    Sequences& sequences = htData.FindOrAdd(data.type);
    sequences.FindOrAdd(data.directionLink).push_back(std::move(data));
}

const IngameDirectionConditionTBL::Sequences* IngameDirectionConditionTBL::GetData(const std::string& type) {
    return Inst().htData.Find(type);
}

template class TableBase<IngameDirectionConditionTBL>;
