#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/KeyedRows.h"

class TableReader;

// One localised text: the text of each language number (GameSetting::LANGUAGE, KOR 0 to CHI 3).
struct StringData {
    static constexpr int languageCount = 4;

    int stringID = 0;
    // Views into the list that read the row; empty where the cell was empty.
    std::array<std::string_view, languageCount> szString;

    // The text of the language, or null when its cell was empty or the number is no language.
    const std::string_view* GetString(int language) const;
};

// A table of localised texts by id. Its file has no header line; each row is the id, then the
// Korean, English, an unread column, the Japanese and the Chinese text. A "\n" in a cell becomes a
// line break and a full-width comma "，" becomes ", " when the row is read.
class StringList {
  public:
    StringList(std::string name, bool logView);
    // The rows view the texts the list holds: a copy would view the original's.
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;
    ~StringList();

    // Reads the built-in asset at path (no folder mapping); false when it cannot be opened.
    bool Load(std::string_view path);
    // Reads the table file of the category ("TBL" maps to "TBL/Machanism"); false when missing.
    bool Load(std::string_view category, std::string_view file);
    // Reads every row and closes the reader. A bad row is logged and skipped; a repeated id logs
    // " [TBL] Same key already exists in the dictionary. ( key = {0} )" and the first row stays.
    bool LoadData(TableReader& reader);
    // Whether the last load gave rows and none of them bad or repeated; false with the reason
    // logged, for a list a match cannot do without.
    bool Complete() const;

    // The row of the id, or null; no message.
    const StringData* GetData(int stringID) const;
    // The text of the id in the language; empty when the id is missing (logged when logView is
    // set, as "[TBL] {0} : data({1},{2}) is not exists!"), when the cell was empty, or when the
    // number is no language.
    std::string_view GetString(int stringID, int language) const;
    void Clear();
    // "{0}({1})": the name and the number of rows.
    std::string ToString() const;

    std::string tblName;
    bool logView;
    KeyedRows<int, StringData> dicData;

  private:
    std::string assetName_;
    int badRows_ = 0;
    // What holds the files read (TableReader::keeper), which most texts view as they stand, and
    // the texts that changed on reading (a deque keeps them in place as it grows).
    std::vector<std::shared_ptr<const void>> files_;
    std::deque<std::string> changedTexts_;
};
