#pragma once

enum class RecordType { Batter = 0, Pitcher = 1, Streak = 2, Total = 3, Max = 4 };

// The face every counting record shows: whose record it is and of which kind.
class IRecord {
  public:
    IRecord(int _userID, int _playerTID) : userID(_userID), playerTID(_playerTID) {}
    virtual ~IRecord() = default;
    IRecord(const IRecord&) = default;
    IRecord& operator=(const IRecord&) = default;

    virtual RecordType recordType() const = 0;

    int userID;
    int playerTID;
};
