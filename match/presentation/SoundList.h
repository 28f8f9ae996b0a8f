#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "match/presentation/SoundGroupType.h"

class TableReader;

// One sound of the sound list.
struct SoundData {
    int soundID = 0;
    SoundGroupType groupType = SoundGroupType::BGM;
    int playType = 0;      // the key within the group: a BGMSoundType, UIEffectSound, ... value
    std::string filepath;  // the clip is the resource "Sound/" + filepath
    int adjustVolume = 0;  // percent of full volume
    bool loop = false;

    int soundKey() const { return SoundKey(groupType, playType); }
    static int SoundKey(SoundGroupType group, int play) { return static_cast<int>(group) * 10000 + play; }
};

// The sounds of the game by group and key. Each row: id, group, key, file, volume in percent, and
// a loop cell that loops when it reads 1. A bad row, or one whose group and key are taken, is
// logged and skipped.
class SoundList {
  public:
    SoundList(std::string name, bool logView) : tblName(std::move(name)), logView(logView) {}

    // Reads the table file of the category; false when it cannot be opened.
    bool Load(std::string_view category, std::string_view file);
    bool LoadData(TableReader& reader);
    // The sound of the group and key, or null (logged as "[TBL] {0} : data({1}.{2}) is not
    // exists!" when logView is set).
    const SoundData* GetSound(SoundGroupType groupType, int playType) const;
    void Clear() { dicData.clear(); }
    // "{0}({1})": the name and the number of sounds.
    std::string ToString() const;

    std::string tblName;
    bool logView;
    std::unordered_map<int, SoundData> dicData;
};
