#pragma once
// The partner table file: the counterparties carried from one installation
// to another, or from a spreadsheet. Plain "ANSI" (Windows-1252) text, CR LF
// after every line, a title line, then one partner a line as eight fields
// separated by ";" with no quoting. Nothing here touches the database.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class PartnerFile {
  public:
    // The fields of a line, in file order.
    enum FieldPos { Npwp, Nama, KodeFaktur, JenisWp, Alamat, KodePos, Telepon, MerekUsaha, kFieldCount };

    static const QString kTitleLine;

    // A nil NPWP marks a partner without an NPWP of its own: fifteen digits,
    // all zeros or nine zeros followed by a tax office code other than "000".
    static bool isNilNpwp(const QString& npwp);

    // One partner line (without its line end) of the eight column values in
    // file order. Null gives an empty field, line breaks inside a value a
    // blank, the kind its number. A value holding ";" would read back as a
    // line of the wrong shape, so it is refused with an error naming the
    // partner instead of being written.
    static QString partnerLine(const QVariantList& columns);

    // The eight fields of a data line, trimmed of blanks; nothing when the
    // line does not hold exactly eight.
    static std::optional<QStringList> splitLine(const QString& line);

    // The file's text as Windows-1252 bytes; a character the code page
    // cannot hold raises mv::Error naming it.
    static QByteArray encode(const QString& text);
    // A file's bytes as text: Windows-1252, or UTF-8 when the file is valid
    // UTF-8 holding non-ASCII characters (saved by a spreadsheet or editor).
    static QString decode(const QByteArray& bytes);
    // The lines of a file's text, each line end (CR LF, LF or CR) ending one.
    static QStringList lines(const QString& text);

    // The partner lines of a file (every line after the title line), or the
    // reason the whole file is refused: a first line that is not the title
    // line (a file without it would lose its first partner), or a control
    // character (NUL and the like) in any line, named by its line number.
    // An empty file holds no lines and is not refused.
    struct Contents {
        QStringList lines;
        QString refusal;
    };
    static Contents read(const QByteArray& bytes);

    // The folder the partner file dialogs open in: the one of the last file
    // chosen, else the home folder.
    static QString lastFolder();
    static void rememberFolder(const QString& file);

    // The field rules of one line, every rule applied and each failure's
    // remark appended to `remarks` (each ends with "; "). An empty invoice
    // code becomes "-" in `fields`. True when the line passes every rule.
    static bool Cek_Validitas(QStringList& fields, QString& remarks);

  private:
    static bool isNumeric(const QString& text);
};
