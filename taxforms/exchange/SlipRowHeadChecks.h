#pragma once
// The head tests that the slip-row checks of several articles share, each
// in the wording of its article, and the working list of stock exchanges or
// commodities that a Load adds a file's names to. Every test takes trimmed
// fields and returns its one message ("...; "), empty when it passes.

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

namespace SlipRowChecks {

// What an article's checks consult besides the row: the screen's period
// and the numbers already taken, each set case-folded.
struct Consulted {
    int month = 0, year = 0;
    const QSet<QString>& storedNumbers;  // the slips of the year and correction
    const QSet<QString>& usedNumbers;    // the slip numbers of the earlier valid rows
    const QSet<QString>& ntpps;          // the payments of the period
    const QSet<QString>& usedNtpps;      // the NTPPs of the earlier valid rows
};

// What one row of an article with payments gives: its messages, and what
// it takes once it ends valid.
struct Outcome {
    QString messages;
    QString number;       // a slip number, now used
    QString ntpp;         // an NTPP, now used (never the sixteen zeros)
    QString name;         // a stock exchange or commodity the row names
    bool filled = false;  // the check wrote into the row's fields
};

// A row of a family whose rows are slips only, tested for its
// counterparty's NPWP, slip number and date (fields 4, 7 and 8), and for the
// counterparty's name and address (fields 5 and 6). The number is used
// when stored for the year and correction or taken by an earlier valid row.
QString slipNumberTests(const QStringList& fields, const Consulted& c);
QString payeeTests(const QStringList& fields);

// The invoice of the slips-only rows: at most 100 characters.
QString invoiceLength(const QString& invoice);

// The fields trimmed, as many as the row's width (missing ones empty).
QStringList trimmedFields(const QStringList& fields, int width);

struct NpwpWording {
    const char* length;  // "NPWP WP Dipotong Harus 15 Digit; "
    const char* invalid;
    const char* office;
};
inline constexpr NpwpWording kNpwpDipotong{"NPWP WP Dipotong Harus 15 Digit; ",
                                           "NPWP WP Dipotong Tidak Valid; ",
                                           "Kode KPP WP Dipotong Tidak Valid; "};

// The counterparty NPWP (field 4).
QString npwpTest(const QString& npwp, const NpwpWording& wording = kNpwpDipotong);

struct NumberWording {
    const char* empty;  // "Nomor Bukti Potong Tidak Boleh Kosong; "
    const char* length;
    const char* used;
    const char* reserved;  // the store's numbers of headers and provisional slips
};
inline constexpr NumberWording kNumberPotong{
    "Nomor Bukti Potong Tidak Boleh Kosong; ", "Panjang Nomor Bukti Potong Maksimal 30 Karakter; ",
    "Nomor Bukti Potong Telah Dipakai; ", "Nomor Bukti Potong Tidak Valid; "};

// Field 7. A slip number stored in the year and correction, or taken by an
// earlier valid row of the file, is used. A payment's NTPP is sixteen
// digits, the sixteen zeros of a payment without its number always
// passing; one that is `searched` is used when stored for the period or
// taken by an earlier valid row. The messages, and what the row takes,
// go into `o`.
void numberTest(Outcome& o, const QString& field, bool payment, bool searched, const Consulted& c,
                const NumberWording& wording = kNumberPotong);

struct DateWording {
    const char* empty;   // "Tanggal Pemotongan/SSP Tidak Boleh Kosong; "
    const char* noDate;  // not a date "DD/MM/YYYY"
    const char* period;  // a slip outside the screen's month
};
inline constexpr DateWording kDateSlipOrSsp{"Tanggal Pemotongan/SSP Tidak Boleh Kosong; ",
                                            "Tanggal Pemotongan/SSP Tidak Valid; ",
                                            "Tanggal Pemotongan Tidak Valid; "};

// The date (field 8): a slip's lies in the screen's month and year, a
// payment's not before the first day of that month.
QString dateTest(const QString& date, bool payment, const Consulted& c, const DateWording& wording);

// A required text: `empty` when empty (no test when null), `tooLong` when
// longer than `max` characters.
QString textTest(const QString& text, int max, const char* empty, const char* tooLong);
QString textTest(const QString& text, int max, const QString& empty, const QString& tooLong);

// A required option code: `empty` when empty, `invalid` unless numeric
// with its value one of `values` ("03" is 3).
QString optionTest(const QString& code, std::initializer_list<int> values, const QString& empty,
                   const QString& invalid);
// Whether the text is digits 0 to 9 only (and not empty).
bool digits(const QString& text);

// The stock exchanges or commodities of a Load: the stored ones, then each
// name of a valid row that the list lacks, compared without letter case.
class NameList {
  public:
    explicit NameList(QStringList stored = {});
    void add(const QString& name);
    const QStringList& names() const { return names_; }

  private:
    QStringList names_;
    QSet<QString> folded_;
};

}  // namespace SlipRowChecks
