#pragma once
// A text file held as numbered lines (1 to Lines()): loaded in large pieces
// with progress events or in one read, read and changed line by line,
// searched, and written back with CR LF line ends. Files are "ANSI"
// (Windows-1252).
//
// Nothing here shows a message or raises from a load, a save or CreateNew:
// each records its failure in ErrorNum and ErrorMsg (0 and empty after
// success), and the caller tests ErrorNum afterwards. Only setting a line
// that does not exist raises (error 9).

#include <QString>
#include <QStringList>
#include <functional>

class clsTextObj {
  public:
    // Failure numbers (ErrorNum).
    static constexpr int kErrFileDoesNotExist = -2147221503;  // 0x80040001
    static constexpr int kErrNothingToSave = -2147221502;     // 0x80040002
    static constexpr int kErrNoFileSpecified = -2147221501;   // 0x80040003
    static constexpr int kErrCouldNotWrite = -2147221500;     // 0x80040004
    static constexpr int kErrCreateNew = -2147221499;         // 0x80040005

    // Bytes per piece of the block loads and characters per write of Save;
    // each corrects it and stores the corrected value back.
    int BlockSize = 524288000;
    int ErrorNum = 0;
    QString ErrorMsg;

    // Raised by Load after each whole piece (Percent = the piece's number,
    // MaxIdx = the number of whole pieces; setting Cancel stops the load
    // and drops that piece) and once by LoadFR/LoadFR1 after the split.
    std::function<void(int Percent, int MaxIdx, bool& Cancel)> PercentDone;

    // Replaces the lines by lLineCount empty ones; a count below 1 is a
    // failure that keeps the lines.
    void CreateNew(int lLineCount);

    // Position (from 1) of the last match in its line; 0 for none. Setting
    // it changes nothing.
    int FoundPos() const { return foundPos_; }
    void FoundPos(int) {}

    // The text of a line; "" outside the stored lines.
    QString Line(int lIndex) const;
    // Stores a line without one trailing LF and then one trailing CR.
    // Raises error 9 outside the stored lines.
    void Line(int lIndex, const QString& value);

    // The line count. Setting it changes nothing.
    int Lines() const { return static_cast<int>(lines_.size()); }
    void Lines(int) {}

    // Block load: pieces of BlockSize bytes, each split at CR LF, lone CR
    // or lone LF; a line beginning with ";;" ends its piece. A line that
    // crosses a piece boundary is carried into the next piece whole.
    void Load(const QString& szFileName);
    // The whole text, read in pieces; the lines are emptied.
    QString Load1(const QString& szFileName);
    QString Load2(const QString& szFileName) { return Load1(szFileName); }
    // Fast load: one read, split at CR LF only.
    void LoadFR(const QString& szFileName);
    // As LoadFR, returning the text and the file's length in bytes.
    QString LoadFR1(const QString& szFileName, int& lFileLen);

    // Writes every line followed by CR LF, replacing the file's content. The
    // file is replaced whole: a failed write leaves the old content.
    void Save(const QString& szFileName);

    // The first line holding szText (nCase 0: letter case aside), or 0.
    int FindFirst(const QString& szText, int nCase);
    // The line of the next match after the last one, a later match on the
    // same line included, or 0; FoundPos gives its position in that line.
    int FindNext();

  private:
    void fail(int number, const QString& message);
    void clearError();
    // Splits one piece of the block load into lines; false when a ";;" line
    // ended it.
    bool splitPiece(const QString& text);
    void addLine(const QString& line);

    QStringList lines_;
    int currentLine_ = 0;
    int foundPos_ = 0;
    QString searchText_;
    int caseRule_ = 0;
};
