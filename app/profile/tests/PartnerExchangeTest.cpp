// The partner file between installations: export, import, and the table's
// key on which the import's duplicate question rests.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <string_view>

#include "PartnerFile.h"
#include "PartnerTable.h"
#include "ProfileFixture.h"
#include "frmEksportWP.h"
#include "frmImportWP.h"
#include "mv/Error.h"
#include "mv/Progress.h"

namespace {

using mv::Answer;
using namespace std::string_view_literals;

// The bytes of a literal that may hold a NUL, without its terminating one.
QByteArray bytes(std::string_view text) {
    // The length is passed explicitly because QByteArray's plain char pointer constructor stops at
    // the first NUL; a line such as ";PT \0A;..." would shrink to ";PT " and the NUL case would
    // test nothing.
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Each test drives the real export and import windows through their buttons and then looks at
// three places: the messages shown, the bytes on disk and the rows of PARTNER_INFO. The helpers
// below keep that order, with scripted replies queued before the click that needs them.
class PartnerExchange : public ProfileFixture {
  protected:
    // The base set-up comes first, since the helpers rely on its database, dialogs and messages. A
    // fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // The eight values are bound by position, so their order must follow the columns of
    // PARTNER_INFO. The invoice code is fixed at "-" and the postal code at 60111. The phone is a
    // QVariant so that a test can store a null as well as an empty text.
    void add(const QString& npwp, const QString& name, int kind, const QString& address,
             const QVariant& phone = QString(), const QString& brand = QString()) {
        cn().execute(QStringLiteral("INSERT INTO PARTNER_INFO VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {npwp, name, QStringLiteral("-"), kind, address, QStringLiteral("60111"), phone, brand});
    }
    QString path(const char* name) const { return folder.path() + u'/' + QLatin1StringView(name); }
    // A file that cannot be opened reads as empty, the same as a file of zero bytes. Tests that
    // need to know a file is absent ask QFile::exists instead.
    QByteArray read(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Truncate matters where a test writes the same name again: a shorter case must not keep the
    // tail of a longer one. The file is closed when f goes out of scope, so the bytes are on disk
    // before a window reads them. A failed ASSERT leaves this helper only, not the test.
    void write(const QString& file, const QByteArray& bytes) const {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Sorting makes the result independent of insertion order, though rows with both the same
    // number and the same name have no fixed order between them. toString() turns a null into an
    // empty text, so both appear as nothing between two bars.
    QStringList rows() const {
        QStringList out;
        mv::Recordset rs =
            cn().query(QStringLiteral("SELECT * FROM PARTNER_INFO ORDER BY NPWP_PARTNER, NAMA_WP_PARTNER"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.value(c).toString();
            out << cells.join(u'|');
        }
        return out;
    }

    // The replies are queued before the last click because click() runs the connected handler
    // before it returns, leaving no moment to answer in between. Replies are given in the order
    // the questions come up. The window is gone when this returns, so callers examine the finished
    // file.
    void exportTo(const QString& file, QList<Answer> answers = {}) {
        frmEksportWP w;
        child<QPushButton>(&w, "cmdLoad")->click();
        dialogs->answer(file);
        for (Answer a : answers) messages->answer(a);
        child<QPushButton>(&w, "cmdEksport")->click();
    }
    // Shows the file in a new import window; the window stays for the import.
    std::unique_ptr<frmImportWP> show(const QString& file) {
        // The caller owns the window and must keep it as long as it uses the widgets found in it.
        // Picking the file has to precede loading, and the load is pressed even when the pick was
        // refused, as with a missing file.
        auto w = std::make_unique<frmImportWP>();
        dialogs->answer(file);
        child<QPushButton>(w.get(), "cmdGetFile")->click();
        child<QPushButton>(w.get(), "cmdLoad")->click();
        return w;
    }
    static QByteArray title() { return PartnerFile::kTitleLine.toLatin1() + "\r\n"; }
    // A cell without an item yields a null QString, which compares equal to an empty one. The list
    // therefore has one entry for each row and can be compared as a whole.
    static QStringList column(QTableWidget* list, int c) {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << (list->item(r, c) ? list->item(r, c)->text() : QString());
        return out;
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, and
    // GoogleTest builds a new fixture for each test, so file names can be reused between tests.
    QTemporaryDir folder;
};

// The partners are added out of order, with a null phone, a line break in an address and an
// accented brand, so the expected file also pins the sort order and how each of these is written.
TEST_F(PartnerExchange, ExportThenImportIntoAnEmptyTableGivesTheSameFileAndRows) {
    const QString a = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    const QString b = validNpwp(QStringLiteral("07654321"), QStringLiteral("123"));
    add(b, QStringLiteral("PT BETA"), 2, QStringLiteral("JL B"), QVariant());
    add(a, QStringLiteral("PT ALFA"), 2, QStringLiteral("JL A\r\nBLOK 2"), QStringLiteral("0215550"),
        QStringLiteral("CAF\u00C9"));
    add(QStringLiteral("000000000000000"), QStringLiteral("TOKO C"), 1, QStringLiteral("PASAR C"));
    add(QStringLiteral("000000000123000"), QStringLiteral("TOKO C"), 1, QStringLiteral("PASAR D"));

    exportTo(path("one.csv"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Eksport Tabel Wajib Pajak Berhasil")});
    // These bytes are kept to be compared with the second export, after the table has been emptied
    // and filled again from this file.
    const QByteArray file = read(path("one.csv"));
    EXPECT_EQ(file, QByteArray("NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;"
                               "Kode Pos WP;No. Telepon WP;Merek Usaha WP\r\n"
                               "000000000000000;TOKO C;-;1;PASAR C;60111;;\r\n"
                               "000000000123000;TOKO C;-;1;PASAR D;60111;;\r\n") +
                        a.toLatin1() + QByteArray(";PT ALFA;-;2;JL A BLOK 2;60111;0215550;CAF\xC9\r\n") +
                        b.toLatin1() + QByteArray(";PT BETA;-;2;JL B;60111;;\r\n"));

    // With the old rows still there, the load would put the lines in the refused list as already
    // stored.
    cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO"));
    messages->clear();
    auto w = show(path("one.csv"));
    EXPECT_EQ(child<QTableWidget>(w.get(), "lvValid")->rowCount(), 4);
    EXPECT_EQ(child<QTableWidget>(w.get(), "lvErr")->rowCount(), 0);
    child<QPushButton>(w.get(), "cmdInsert")->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Insert Tabel Wajib Pajak Selesai")});
    EXPECT_EQ(rows(), (QStringList{
                          QStringLiteral("000000000000000|TOKO C|-|1|PASAR C|60111||"),
                          QStringLiteral("000000000123000|TOKO C|-|1|PASAR D|60111||"),
                          a + QStringLiteral("|PT ALFA|-|2|JL A BLOK 2|60111|0215550|CAF\u00C9"),
                          b + QStringLiteral("|PT BETA|-|2|JL B|60111||"),
                      }));
    // The line break was already flattened by the first export, so from here on nothing may
    // change: the second file must match the first byte for byte.
    exportTo(path("two.csv"));
    EXPECT_EQ(read(path("two.csv")), file);

    // A second import offers the same lines; the table refuses them and the
    // user is asked before anything more happens.
    messages->clear();
    // The window still lists the four lines from its earlier load, made while the table was empty,
    // so the duplicates come to light only at the insert. With No as the reply, exactly one
    // message proves that the run stops at the first duplicate instead of asking for all four.
    messages->answer(Answer::No);
    child<QPushButton>(w.get(), "cmdInsert")->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text,
              QStringLiteral("NPWP: 000000000000000  Sudah Ada , Lanjutkan Proses Selanjutnya??"));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(rows().size(), 4);
}

// Two partners are stored beforehand, one with an ordinary number and one with the all-zero
// number, because the two kinds are recognised as duplicates in different ways.
TEST_F(PartnerExchange, ImportRemarksAndTheLinesAlreadyStored) {
    const QString known = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    const QString fresh = validNpwp(QStringLiteral("07654321"), QStringLiteral("123"));
    add(known, QStringLiteral("PT LAMA"), 2, QStringLiteral("JL LAMA"));
    add(QStringLiteral("000000000000000"), QStringLiteral("TOKO C"), 1, QStringLiteral("PASAR C"));
    struct Line {
        QByteArray text;
        const char* remark;  // null: a valid line
    };
    const Line lines[] = {
        {known.toLatin1() + ";;;;;;;", "NPWP Sudah Ada; "},
        {"000000000000000; toko c ;-;1; pasar c ;;;", "NPWP Sudah Ada; "},
        {"000000000000000;TOKO C;;1;PASAR LAIN;;;", nullptr},
        {fresh.toLatin1() + ";PT BARU;;2;JL BARU;60111;0215550;MEREK", nullptr},
        {"0123;PT X;-;1;JL X;;;", "Panjang NPWP Harus 15 Digit; "},
        {fresh.toLatin1() + ";;-;3;;1-2;;",
         "Nama WP Harus Diisi; Alamat WP Harus Diisi; "
         "Jenis Wajib Pajak Harus Digit Angka (1 atau 2); Kode Pos tidak valid; "},
    };
    QByteArray file = title();
    for (const Line& l : lines) file += l.text + "\r\n";
    write(path("in.csv"), file);

    auto w = show(path("in.csv"));
    EXPECT_TRUE(messages->shown().isEmpty());
    auto* valid = child<QTableWidget>(w.get(), "lvValid");
    auto* refused = child<QTableWidget>(w.get(), "lvErr");
    // Column 0 is a running number within each list, not the line of the file: the third and
    // fourth data lines show as 1 and 2 here. Columns 1 to 8 hold the eight fields in file order.
    EXPECT_EQ(column(valid, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(valid, 3), (QStringList{"-", "-"}));  // an empty invoice code shows as "-"
    EXPECT_EQ(column(valid, 8), (QStringList{QString(), "MEREK"}));
    EXPECT_EQ(column(refused, 0), (QStringList{"1", "2", "3", "4"}));
    // The refused list keeps the order of the file, so the expected remarks can be gathered from
    // the same array by leaving out the valid lines. Column 9, after the eight fields, holds the
    // remark.
    QStringList expected;
    for (const Line& l : lines)
        if (l.remark) expected << QString::fromLatin1(l.remark);
    EXPECT_EQ(column(refused, 9), expected);
    // The refused list shows the invoice code as the file has it: the first line's empty code
    // stays empty, whereas the valid list shows "-" for one.
    EXPECT_EQ(column(refused, 3), (QStringList{QString(), "-", "-", "-"}));
    EXPECT_TRUE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());

    child<QPushButton>(w.get(), "cmdInsert")->click();
    // Two partners were stored before and two lines were valid, so 2 + 2 = 4; the four refused
    // lines add nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")), 4);
    // This confirms that the "-" put in for the empty invoice code is what gets stored, not merely
    // what the list displays.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                   "KODE_FAKTUR_PARTNER = '-' AND MEREK_USAHA_PARTNER = 'MEREK'"),
                    {fresh}),
              1);
}

// A sound line comes first and is followed by an empty one and one with two fields instead of
// eight. The sound line may stay visible in the list, so the disabled insert button is what keeps
// it out of the table.
TEST_F(PartnerExchange, AFileOfTheWrongShapeStopsTheLoadAndImportsNothing) {
    const QString a = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    write(path("bad.csv"), title() + a.toLatin1() + ";PT A;-;1;JL A;;;\r\n\r\nX;Y\r\n");
    auto w = show(path("bad.csv"));
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral(
                  "Format File Tidak Valid, Cek Kembali Validitas Dari File Yang Akan Diimpor")});
    EXPECT_EQ(child<QTableWidget>(w.get(), "lvValid")->rowCount(), 1);
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());

    messages->clear();
    // A file that does not exist is turned down with its own message, and its name is not taken
    // over into the text field.
    auto missing = show(path("missing.csv"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Nama File tidak valid")});
    EXPECT_TRUE(child<QLineEdit>(missing.get(), "txtFileName")->text().isEmpty());
}

// A load that fails half-way shows its error and leaves both lists drawn,
// with what they took, never frozen.
TEST_F(PartnerExchange, ALoadThatFailsLeavesTheListsUsable) {
    const QString a = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    write(path("one.csv"), title() + a.toLatin1() + ";PT A;-;1;JL A;;;\r\n");
    // The fault covers the load only and must be cleared before the second press of cmdLoad below,
    // which has to succeed on the same table.
    mv::FaultInjection::failTable(QStringLiteral("PARTNER_INFO"), true);
    auto w = show(path("one.csv"));
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1);
    // A Qt widget whose updates were switched off does not repaint until they are switched on
    // again, so a load that ends in an error has to restore this for both lists.
    for (const char* list : {"lvValid", "lvErr"})
        EXPECT_TRUE(child<QTableWidget>(w.get(), list)->updatesEnabled());
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());

    messages->clear();
    // Loading again in the same window must start afresh: one row, not two, and no message left
    // over from the failure.
    child<QPushButton>(w.get(), "cmdLoad")->click();
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(child<QTableWidget>(w.get(), "lvValid")->rowCount(), 1);
}

// The old file serves as a witness through the first two attempts: its content must survive both a
// refused overwrite and an export that fails after the overwrite was allowed.
TEST_F(PartnerExchange, AFailedExportLeavesNoFileAndReportsNoSuccess) {
    add(validNpwp(QStringLiteral("01234567"), QStringLiteral("901")), QStringLiteral("PT A"), 2,
        QStringLiteral("JL A"));
    write(path("old.csv"), "old content\r\n");

    // An existing file is replaced only when the user says so.
    exportTo(path("old.csv"), {Answer::No});
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("File [")));
    EXPECT_EQ(read(path("old.csv")), QByteArray("old content\r\n"));

    // A value holding the separator: the user may go on, but the file is not
    // written and no success follows.
    add(validNpwp(QStringLiteral("07654321"), QStringLiteral("123")), QStringLiteral("PT B; C"), 2,
        QStringLiteral("JL B"));
    // Without this, the question from the first attempt would still be counted and the indexes
    // below would be off by one.
    messages->clear();
    // The first Yes allows the overwrite and the second answers the error about "PT B; C", whose
    // semicolon would give its line nine fields instead of eight. Hence message 0 is the file
    // question and message 1 the error.
    exportTo(path("old.csv"), {Answer::Yes, Answer::Yes});
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts()[1].startsWith(QStringLiteral("There is error ")));
    EXPECT_EQ(messages->shown()[1].title, QStringLiteral("Confirm"));
    // The overwrite was confirmed, yet the old bytes are still there, so the existing file must
    // not be touched before the whole export has succeeded.
    EXPECT_EQ(read(path("old.csv")), QByteArray("old content\r\n"));
    messages->clear();
    // There is no file of this name to replace, so a single Yes, for the error, is enough.
    exportTo(path("new.csv"), {Answer::Yes});
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Eksport Tabel Wajib Pajak Berhasil")));
    EXPECT_FALSE(QFile::exists(path("new.csv")));
}

TEST_F(PartnerExchange, TheTableKeysANilNpwpByNameAndAddressAndAnyOtherByNpwp) {
    PartnerTable table;
    auto partner = [](const QString& npwp, const QString& name, const QString& address) {
        PartnerTable::Partner p;
        p.npwp = npwp;
        p.nama = name;
        p.alamat = address;
        return p;
    };
    // Only a duplicate key counts as refused; another mv::Error gives false. A partner that is not
    // refused is really stored, which would also upset the row count at the end of the test.
    auto refused = [&table](const PartnerTable::Partner& p) {
        try {
            table.insert(p);
        } catch (const mv::Error& e) {
            return e.number() == mv::err::DuplicateKey;
        }
        return false;
    };
    const QString npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    // The second number has the same names and addresses as the first and is still accepted, since
    // an exception from these plain inserts would fail the test. The nil number itself is thus
    // part of the key, next to name and address. "toko a" against "TOKO A" shows that case does
    // not count.
    for (const QString& nil : {QStringLiteral("000000000000000"), QStringLiteral("000000000123000")}) {
        table.insert(partner(nil, QStringLiteral("TOKO A"), QStringLiteral("PASAR A")));
        table.insert(partner(nil, QStringLiteral("TOKO A"), QStringLiteral("PASAR B")));
        EXPECT_TRUE(refused(partner(nil, QStringLiteral("toko a"), QStringLiteral("PASAR A"))))
            << nil.toStdString();
    }
    table.insert(partner(npwp, QStringLiteral("PT A"), QStringLiteral("JL A")));
    // For an ordinary number, another name and address do not help: the number alone decides.
    EXPECT_TRUE(refused(partner(npwp, QStringLiteral("PT LAIN"), QStringLiteral("JL LAIN"))));
    // Each of the two nil numbers leaves two rows and the ordinary number one: 2 * 2 + 1 = 5.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")), 5);
}

// What the table would store differently from the file is refused, with
// the line that holds it; both code pages a person may save in read alike.
TEST_F(PartnerExchange, ImportStoresWhatTheFileSaysOrRefusesIt) {
    // The number is kept as bytes because the cases are joined from raw bytes; going through
    // QString would decode the very sequences under test.
    const QByteArray partner = validNpwp(QStringLiteral("01234567"), QStringLiteral("901")).toLatin1();
    const QString help = QStringLiteral(", Cek Kembali Validitas Dari File Yang Akan Diimpor");
    struct Case {
        const char* what;
        QByteArray file;
        QString message;  // empty: the file loads
    };
    const Case refused[] = {
        {"no title line", partner + ";PT A;-;2;JL A;;;\r\n",
         QStringLiteral("Baris 1 File Bukan Judul Kolom \"") + PartnerFile::kTitleLine + u'"' + help},
        {"a NUL byte",
         title() + "000000000000000;TOKO A;-;1;PASAR A;;;\r\n" + partner + bytes(";PT \0A;-;2;JL A;;;\r\n"sv),
         QStringLiteral("Baris 3 File Memuat Karakter Kontrol (Kode 00)") + help},
        {"a C1 control byte", title() + partner + ";PT A;-;2;JL\x81 A;;;\r\n",
         QStringLiteral("Baris 2 File Memuat Karakter Kontrol (Kode 81)") + help},
        {"a C1 control character in UTF-8", title() + partner + ";PT \xC3\xA9;-;2;JL\xC2\x85 A;;;\r\n",
         QStringLiteral("Baris 2 File Memuat Karakter Kontrol (Kode 85)") + help},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        messages->clear();
        write(path("in.csv"), c.file);
        auto w = show(path("in.csv"));
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        // value(0) gives a default entry when no message was shown, so a failure of the check
        // above does not turn into an index out of range.
        EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("WARNING"));
        // In the NUL case a sound line precedes the bad one, yet no row is listed. Unlike a line
        // with the wrong number of fields, a control character leaves both lists empty.
        EXPECT_EQ(child<QTableWidget>(w.get(), "lvValid")->rowCount(), 0);
        EXPECT_EQ(child<QTableWidget>(w.get(), "lvErr")->rowCount(), 0);
        EXPECT_FALSE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());
    }

    // "é" saved as UTF-8 or as Windows-1252 is stored as "é"; a character the
    // code page lacks is a refused line, never stored.
    const QString b = validNpwp(QStringLiteral("07654321"), QStringLiteral("123"));
    const QString c = validNpwp(QStringLiteral("01111111"), QStringLiteral("123"));
    // The same text is given in both encodings: é is C3 A9 in UTF-8 and E9 in Windows-1252, Ü is
    // C3 9C and DC. Only the UTF-8 file can carry the extra line with U+65E5, since Windows-1252
    // has no byte for it.
    const std::pair<const char*, QByteArray> files[] = {
        {"UTF-8", title() + partner + ";Caf\xC3\xA9 A;-;2;JL \xC3\x9C;;;\r\n" + c.toLatin1() +
                      ";PT \xE6\x97\xA5;-;2;JL C;;;\r\n"},
        {"Windows-1252", title() + partner + ";Caf\xE9 A;-;2;JL \xDC;;;\r\n"},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        // Both files hold the same partner, so the row from the first pass would make the second
        // one a duplicate.
        cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO"));
        messages->clear();
        write(path("in.csv"), bytes);
        auto w = show(path("in.csv"));
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        child<QPushButton>(w.get(), "cmdInsert")->click();
        // Exactly one row is expected in both passes, which also shows that the line with U+65E5
        // was not stored. The three bars at the end enclose the empty postal code, phone and
        // brand.
        EXPECT_EQ(rows(), QStringList{QString::fromLatin1(partner) +
                                      QStringLiteral("|Caf\u00E9 A|-|2|JL \u00DC|||")});
        if (QLatin1StringView(what) == QLatin1StringView("UTF-8")) {
            auto* errors = child<QTableWidget>(w.get(), "lvErr");
            ASSERT_EQ(errors->rowCount(), 1);
            EXPECT_EQ(errors->item(0, 9)->text(),
                      QStringLiteral("Nama WP Memuat Karakter \"\u65E5\" Yang Tidak Dapat Disimpan; "));
        }
    }
}

// Loading reports its count and can be cancelled, leaving nothing to
// import; a refused line of megabytes shows its beginning only.
TEST_F(PartnerExchange, LoadingShowsProgressCanBeCancelledAndCutsHugeCells) {
    auto progress = std::make_shared<mv::ScriptedProgress>();
    // The progress object is shared by the whole program, so the previous one is kept and put back
    // at the end of the test.
    const auto previous = mv::setProgress(progress);
    // The five short lines share the nil number and the address and differ only in name, TOKO 0 to
    // TOKO 4, which is enough to make them distinct partners. With the huge line that makes six
    // steps; the title is not counted.
    QByteArray file = title();
    for (int i = 0; i < 5; ++i)
        file += QByteArray("000000000000000;TOKO ") + QByteArray::number(i) + ";-;1;PASAR;;;\r\n";
    const QByteArray huge(1 << 20, 'A');
    file += "000000000000000;" + huge + ";-;1;PASAR;;;\r\n";
    write(path("in.csv"), file);

    auto w = show(path("in.csv"));
    ASSERT_EQ(progress->runs.size(), 1);
    EXPECT_EQ(progress->runs[0].total, 6);
    EXPECT_EQ(progress->runs[0].lastStep, 6);
    EXPECT_TRUE(progress->runs[0].finished);
    auto* valid = child<QTableWidget>(w.get(), "lvValid");
    auto* errors = child<QTableWidget>(w.get(), "lvErr");
    EXPECT_EQ(valid->rowCount(), 5);
    ASSERT_EQ(errors->rowCount(), 1);
    // Column 2 is the name. Of its 1,048,576 characters the cell keeps 254 and adds an ellipsis,
    // 255 in all, while the remark still judges the full name against the limit of 50.
    const QString cut = errors->item(0, 2)->text();
    EXPECT_EQ(cut.size(), 255);
    EXPECT_EQ(cut, QString(254, u'A') + QChar(0x2026));
    EXPECT_EQ(errors->item(0, 9)->text(), QStringLiteral("Panjang Karakter Nama WP Maksimal 50 Digit; "));
    EXPECT_TRUE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());

    // The window is still filled from the first load and its insert button is enabled, so empty
    // lists and a disabled button can only come from the cancelled run. Cancelling is the user's
    // own choice and shows no message, but the progress must still be finished.
    progress->cancelAt(3);
    messages->clear();
    child<QPushButton>(w.get(), "cmdLoad")->click();
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_TRUE(progress->runs.last().finished);
    EXPECT_EQ(valid->rowCount(), 0);
    EXPECT_EQ(errors->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdInsert")->isEnabled());
    mv::setProgress(previous);
}

// NPWPs and addresses: the export is its owner's alone from its first byte,
// over an older file readable by everyone too.
TEST_F(PartnerExchange, TheExportIsReadableByItsOwnerOnly) {
    add(validNpwp(QStringLiteral("01234567"), QStringLiteral("901")), QStringLiteral("PT A"), 2,
        QStringLiteral("JL A"));
    // With a mask of 022 a file created in the usual way gets 0666 & ~022 = 0644, so a result of
    // 0600 has to come from the export itself and not from the environment. The local variable
    // hides the function, hence the leading :: on both calls.
    const mode_t umask = ::umask(022);
    write(path("old.csv"), "old\r\n");
    // The old file is made readable by group and others so that an export which simply kept the
    // existing permissions would be caught.
    QFile::setPermissions(path("old.csv"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    for (const char* name : {"new.csv", "old.csv"}) {
        SCOPED_TRACE(name);
        messages->clear();
        exportTo(path(name), {Answer::Yes});
        EXPECT_TRUE(messages->texts().contains(QStringLiteral("Eksport Tabel Wajib Pajak Berhasil")));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path(name)).constData(), &st), 0);
        // The mask 07777 drops the file type bits from st_mode and leaves the permission bits
        // together with setuid, setgid and sticky; 0600 is read and write for the owner alone.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
    ::umask(umask);
    // Hidden files are listed too, so a temporary file left beside the exports would show up here.
    // entryList sorts by name, which puts new.csv first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("new.csv"), QStringLiteral("old.csv")}));
}

// A stored partner whose text the file cannot hold is named with the
// character, and the file is not written.
TEST_F(PartnerExchange, TheExportNamesAStoredCharacterTheFileCannotHold) {
    const QString a = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    // The name mixes characters the file can hold, é and Ü, with two it cannot, so the message has
    // to pick out the right one: U+65E5, the first that does not fit, and not the é before it.
    add(a, QStringLiteral("Caf\u00E9 \u65E5\u672C \u00DCber"), 2, QStringLiteral("JL A"));
    exportTo(path("out.csv"), {Answer::Yes});
    ASSERT_EQ(messages->texts().size(), 1);
    const QString told = messages->texts()[0];
    EXPECT_TRUE(told.startsWith(QStringLiteral("There is error "))) << told.toStdString();
    // The message must let the user find the record, so it carries the number and the full name as
    // well as the offending character in quotes.
    for (const QString& part :
         {a, QStringLiteral("Caf\u00E9 \u65E5\u672C \u00DCber"), QStringLiteral("\"\u65E5\"")})
        EXPECT_TRUE(told.contains(part)) << part.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.csv")));
}

// The file dialogs open in the home folder, then where the last file was.
TEST_F(PartnerExchange, FileDialogsOpenInTheHomeFolderThenInTheLastOneUsed) {
    add(validNpwp(QStringLiteral("01234567"), QStringLiteral("901")), QStringLiteral("PT A"), 2,
        QStringLiteral("JL A"));
    // This export must succeed, because the file it leaves is the one the import window opens
    // next.
    exportTo(path("out.csv"));
    ASSERT_EQ(dialogs->requests().size(), 1);
    EXPECT_EQ(dialogs->requests()[0].directory, QDir::homePath());
    auto w = show(path("out.csv"));
    ASSERT_EQ(dialogs->requests().size(), 2);
    // The second request comes from the import window although the folder was last used by the
    // export window, so the two share the remembered folder.
    EXPECT_EQ(dialogs->requests()[1].directory, folder.path());
}

}  // namespace
