/*
 * Turns table rows into SoundData records in one map, with group and key packed into a single int.
 * LoadData fills the map and GetSound packs its arguments the same way to find the record.
 */
#include "match/presentation/SoundList.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

bool SoundList::Load(std::string_view category, std::string_view file) {
    TableReader reader;
    return reader.Open(category, file) && LoadData(reader);
}

bool SoundList::LoadData(TableReader& reader) {
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        SoundData data{row.Int(0), row.Enum<SoundGroupType>(1),     row.Int(2), row.Text(3),
                       row.Int(4), row.Flag(5, FlagRule::EqualsOne)};
        // Taken before data is moved into the map, as the failure message needs it too. Group 2
        // with key 1010 gives 21010.
        const int key = data.soundKey();
        if (row.ok() && !dicData.emplace(key, std::move(data)).second)
            row.Fail(2, fmt::format("sound key {0} is taken", key));
        row.LogError();
    }
    reader.Close();
    // Bad rows do not fail the load; only a file that cannot be opened does, in Load.
    return true;
}

const SoundData* SoundList::GetSound(SoundGroupType groupType, int playType) const {
    auto it = dicData.find(SoundData::SoundKey(groupType, playType));
    if (it != dicData.end()) return &it->second;
    if (logView)
        engine::Log::Error("[TBL] {0} : data({1}.{2}) is not exists!", ToString(), groupType, playType);
    return nullptr;
}

std::string SoundList::ToString() const { return fmt::format("{0}({1})", tblName, dicData.size()); }
