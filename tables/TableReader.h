#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TextAsset;

// Reads a table file row by row. The format: UTF-8 text, a byte-order mark at the start skipped;
// lines end with LF, CRLF or CR; each line is one row split at every comma, with no quoting and
// no trimming; reading stops at the end or at the first empty line. Cells and lines handed out
// are views into the reader's text and stay valid until Close.
class TableReader {
  public:
    // Opens the asset "TBL/<category with TBL replaced by Machanism>/<file>" through the asset
    // loader. Logs "Table open falied! >> file : {category}/{file}" and returns false when missing.
    bool Open(std::string_view category, std::string_view file);
    // Opens a built-in asset by its path, with no folder mapping. Logs
    // "Table open falied! >> file : {path}" and returns false when missing.
    bool Open(std::string_view path);
    // Reads a text asset the caller already holds; false only for no asset.
    bool Open(std::shared_ptr<const TextAsset> asset);

    // For the tables that take a version line: when the first line begins with "Ver.", version is
    // the integer after it and the rows start on the next line (true). Otherwise the reader goes
    // back to the first line, version is 0 and the result is false.
    bool ReadVersion(int& version);
    // The next row split at every comma; false (and no cells) at the end, at an empty line, or
    // when nothing is open.
    bool ReadLine(std::vector<std::string_view>& cells);
    // The next whole line; false at the end, at an empty line, or when nothing is open.
    bool ReadLine(std::string_view& line);
    void Close();

    // The open file's text, which the views handed out point into.
    const std::shared_ptr<const TextAsset>& asset() const { return asset_; }
    // The asset name of the open file ("TBL/KQ/Emblem"), for data-error messages.
    const std::string& assetName() const { return assetName_; }
    // The 1-based line number of the line read last; 0 before the first.
    int lineNumber() const { return lineNumber_; }

    // Rows of the open file logged as bad (TableRow counts them), for tables that cannot do
    // without any of their rows.
    int rowErrors() const { return rowErrors_; }
    void CountRowError() { ++rowErrors_; }

    // "TBL" followed by "/" and the category in which every "TBL" is replaced by "Machanism".
    static std::string FolderOf(std::string_view category);

  private:
    void Rewind();
    // Moves past the line just read (which ends at a line break or the end) and its break; false
    // for an empty line, which ends the table.
    bool EndLine(std::string_view line);

    std::shared_ptr<const TextAsset> asset_;
    std::string assetName_;
    std::size_t start_ = 0;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    int rowErrors_ = 0;
    bool stopped_ = false;
};
