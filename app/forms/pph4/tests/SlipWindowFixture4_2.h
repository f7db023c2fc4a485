#pragma once
// The PPh 4(2) slip windows' cases: 03/2009 set up in the 2009 layout, the
// partner "987654324012000" PT TEST, JL TEST, the article-4 counter at
// "000011" "/PPH4", and the window opened from the menu or from its list.

#include <QDateEdit>

#include "WindowFixture4_2.h"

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
};

}  // namespace windows4_2
