#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/PreparsedCell.h"

class PreparsedTable;
struct TextAsset;

// Reads a table file row by row. The format: UTF-8 text, a byte-order mark at the start skipped;
// lines end with LF, CRLF or CR; each line is one row split at every comma, with no quoting and
// no trimming; reading stops at the end or at the first empty line. Cells and lines handed out
// are views into the reader's text and stay valid until Close. A text the build read ahead (see
// PreparsedTable) is handed out from its form, in the same rows and cells.
class TableReader {
  public:
    TableReader();
    ~TableReader();

    // Opens the asset "TBL/<category with TBL replaced by Machanism>/<file>" through the asset
    // loader. Logs "Table open falied! >> file : {category}/{file}" and returns false when missing.
    bool Open(std::string_view category, std::string_view file);
    // Opens a built-in asset by its path, with no folder mapping. Logs
    // "Table open falied! >> file : {path}" and returns false when missing.
    bool Open(std::string_view path);
    // Reads a text asset the caller already holds, from the form the build wrote of it when there
    // is one (PreparsedTable::Load); false only for no asset.
    bool Open(std::shared_ptr<const TextAsset> asset);
    // The same with the form given: one read for exactly the asset's text (PreparsedTable::Read),
    // or none.
    bool Open(std::shared_ptr<const TextAsset> asset, std::unique_ptr<const PreparsedTable> form);

    // For the tables that take a version line: when the first line begins with "Ver.", version is
    // the integer after it and the rows start on the next line (true). Otherwise the reader goes
    // back to the first line, version is 0 and the result is false.
    bool ReadVersion(int& version);
    // The next row split at every comma; false (and no cells) at the end, at an empty line, or
    // when nothing is open.
    bool ReadLine(std::vector<std::string_view>& cells) {
        // Inline: every row of every table passes here.
        return form_ && !stopped_ ? ReadFormLine(cells) : ReadTextLine(cells);
    }
    // The next whole line; false at the end, at an empty line, or when nothing is open.
    bool ReadLine(std::string_view& line);
    void Close();

    // The open file's text, which the views handed out point into.
    std::string_view text() const { return text_; }
    // What holds that text: kept, it keeps the views valid past Close.
    const std::shared_ptr<const void>& keeper() const { return keeper_; }
    // The asset name of the open file ("TBL/KQ/Emblem"), for data-error messages.
    const std::string& assetName() const { return assetName_; }
    // The 1-based line number of the line read last; 0 before the first.
    int lineNumber() const { return lineNumber_; }
    // What the build read of the cells of the row last read, when the cells are those this reader
    // handed out for it; else null.
    const char* PreparsedRow(std::span<const std::string_view> cells) const {
        return rowCells_ && cells.data() == handedCells_ && cells.size() == rowCellCount_ ? rowCells_
                                                                                          : nullptr;
    }
    // The same for a line read whole, when it is one cell.
    const char* PreparsedLine(std::string_view line) const {
        return rowCells_ && rowCellCount_ == 1 && line.data() == handedLine_ ? rowCells_ : nullptr;
    }
    // Reads on as ReadLine would while each next line is one cell the build read as a number, and
    // puts the numbers in order into out: how many lines it took (from the first line that is no
    // such number, ReadLine goes on). For the long runs of one number a line.
    std::size_t TakePreparsedFloats(std::span<float> out);

    // Rows of the open file logged as bad (TableRow counts them), for tables that cannot do
    // without any of their rows.
    int rowErrors() const { return rowErrors_; }
    void CountRowError() { ++rowErrors_; }

    // "TBL" followed by "/" and the category in which every "TBL" is replaced by "Machanism".
    static std::string FolderOf(std::string_view category);

  private:
    // Opens the text that keeper (not null) holds, read from the form when there is one.
    bool Open(std::string name, std::string_view text, std::shared_ptr<const void> keeper,
              std::shared_ptr<const PreparsedTable> form);
    void Rewind();
    // Moves past the line just read (which ends at a line break or the end) and its break; false
    // for an empty line, which ends the table.
    bool EndLine(std::string_view line);
    bool ReadTextLine(std::vector<std::string_view>& cells);
    // The next row of the form, whose records PreparsedTable::Read has checked against the text.
    bool ReadFormLine(std::vector<std::string_view>& cells);
    bool ReadFormLine(std::string_view& line);
    // Moves to the form's next row; false past its last.
    bool NextFormRow();

    std::string_view text_;
    std::shared_ptr<const void> keeper_;  // what holds text_: its asset, or its form; null when closed
    std::string assetName_;
    std::size_t start_ = 0;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    int rowErrors_ = 0;
    bool stopped_ = false;
    std::shared_ptr<const PreparsedTable> form_;
    std::size_t formRow_ = 0;
    std::size_t formCell_ = 0;        // the first of the row's
    const char* rowCells_ = nullptr;  // PreparsedCell records
    const std::string_view* handedCells_ = nullptr;
    const char* handedLine_ = nullptr;
    std::size_t rowCellCount_ = 0;
};
