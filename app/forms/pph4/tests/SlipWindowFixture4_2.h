#pragma once
// The PPh 4(2) slip windows' cases: 03/2009 set up in the 2009 layout, the
// partner "987654324012000" PT TEST, JL TEST, the article-4 counter at
// "000011" "/PPH4", and the window opened from the menu or from its list.

#include <QDateEdit>
#include <functional>

#include "WindowFixture4_2.h"
#include "mv/EntryState.h"

namespace windows4_2 {

inline const QString kPartner = QStringLiteral("987654324012000");
inline const QString kSlipAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kIncomplete = QStringLiteral(
    "*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\r\n** Jumlah "
    "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");

class SlipWindowTest : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w;

    SlipWindowTest() {
        cn.execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
        cn.execute(
            QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (4, '000011', '/PPH4')"));
        createReturn("F113204_2009", 3, 2009);
        shell().gTglSetor = QDate(2009, 4, 10);
    }
    ~SlipWindowTest() override { w.reset(); }

    // The window as its list's edit button opens it for `number`.
    void openListed(const char* window, const QString& number) {
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        w = mv::WindowRegistry::create(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }
    QLineEdit* box(int index) { return fld(w.get(), index); }
    QString text(int index) { return box(index)->text(); }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    template <typename T = QPushButton>
    T* child(const QString& name) {
        return mv::test::child<T>(w.get(), name);
    }
    // The slip rows of `form` stored under `number`.
    int formRows(const char* form, const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {QString::fromLatin1(form), number})
            .toInt();
    }
    // The lines of collection A of the slip list, as stored.
    QStringList listLines() {
        QStringList out;
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113206' AND COLLNO = 0 "
                           "ORDER BY rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The payee and number boxes of a window, and the picker the number
    // leads to.
    struct PayeeBoxes {
        int name, address, number;
        const char* date;
    };
    // The payee and number cases, alike in every PPh 4(2) slip window:
    // `reopen` opens a fresh window of 03/2009 in `w`.
    void payeeAndNumberCases(const std::function<void()>& reopen, const PayeeBoxes& b) {
        struct Case {
            const char* typed;
            const char* message;
            int focus;  // -1: the NPWP box
            bool open;  // name and address typed, not taken from the partner
        } cases[] = {
            {"000000000000000", "", b.name, true},
            {"000000000123456", "", b.name, true},
            {"0000000001", "Data NPWP Harus 15 Karakter", -1, false},
            {"00000000012345", "Data NPWP Harus 15 Karakter", -1, false},
            {"000000000000123", "Kode KPP Tidak Valid", -1, false},
            {"012345675123000", "NPWP Tersebut Tidak Valid", -1, false},
            {"987654324012000", "", b.number, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            reopen();
            messages->clear();
            type(npwp(), QString::fromLatin1(c.typed));
            EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
            EXPECT_EQ(focus(), c.focus < 0 ? npwp() : box(c.focus));
            EXPECT_EQ(mv::isEntryLocked(box(b.name)), !c.open);
        }
        EXPECT_EQ(text(b.name), QStringLiteral("PT TEST"));
        EXPECT_EQ(text(b.address), QStringLiteral("JL TEST"));

        struct Number {
            const char* typed;
            const char* shown;
        } numbers[] = {{"", "000012/PPH4"},
                       {"12", "000012/PPH4"},
                       {"123456", "123456/PPH4"},
                       {"1234567", "1234567"},
                       {"A12", "A12"}};
        for (const Number& n : numbers) {
            SCOPED_TRACE(n.typed);
            messages->clear();
            type(box(b.number), QString::fromLatin1(n.typed));
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_EQ(text(b.number), QLatin1StringView(n.shown));
            EXPECT_EQ(focusName(), QLatin1StringView(b.date));
        }
        // A number a rent slip of January holds is taken, in any window.
        addSlip("F113312", "05", "000009/PPH4", 1, 2009);
        messages->clear();
        type(box(b.number), QStringLiteral("9"));
        EXPECT_EQ(texts().join(u'|'),
                  QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        EXPECT_EQ(text(b.number), QString());

        // The payee's own boxes take capitals and no separators, and must
        // be filled.
        type(npwp(), QStringLiteral("000000000000000"));
        box(b.name)->clear();
        box(b.name)->setFocus();
        QTest::keyClicks(box(b.name), QStringLiteral("a;b'c*d+e"));
        EXPECT_EQ(text(b.name), QStringLiteral("ABCDE"));
        messages->clear();
        type(box(b.name), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Nama WP Harus Diisi"));
        box(b.name)->setText(QStringLiteral("BUDI"));
        QTest::keyClick(box(b.name), Qt::Key_Return);
        messages->clear();
        type(box(b.address), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Alamat WP Harus Diisi"));
    }

    void save(mv::Answer a) {
        messages->answer(a);
        child(QStringLiteral("cmdSimpan"))->click();
    }
    // Every statement of a save made to fail in turn leaves the store as it
    // was, with one message.
    void sweepTheSave() {
        const auto state = [this] {
            return mv::test::snapshot(
                cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                     QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
        };
        EXPECT_GT(mv::test::sweepFaults(
                      *messages, state,
                      [this] {
                          save(mv::Answer::Yes);
                          return texts().contains(kSaved);
                      },
                      true),
                  4);
    }
    // Every statement of the No on a new slip made to fail in turn keeps the
    // provisional slip, stored and on screen with what was typed, with one
    // message; the sweep ends once the slip is discarded.
    void sweepTheDiscard(const char* form, int numberBox) {
        mv::test::sweepDiscard(
            cn, *messages, QString::fromLatin1(form), [this] { save(mv::Answer::No); },
            [this, numberBox] { return text(numberBox); });
    }
};

}  // namespace windows4_2
