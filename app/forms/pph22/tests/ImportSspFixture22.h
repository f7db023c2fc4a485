#pragma once
// The PPh 22 import SSP windows' cases: the return of 03/2009, the profile
// of the taxpayer (a collector unless a case says otherwise), the partners
// PT TEST and BANK DEVISA A, and the entry and list windows opened as the
// menu and the lists open them.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "PartnerReceiver.h"
#include "SlipWindowFixture22.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/pph22/ImportSspListWindow.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/NpwpBox.h"

namespace windows22 {

// A collector's NPWP. Its check digit is 3: the "4" of the case text fails
// the NPWP check every window runs.
inline const QString kBank = QStringLiteral("023456783123000");
inline const QString kNtpp = QStringLiteral("1234567890123456");
inline const QString kNotCollector = QStringLiteral("Bukan Pemungut");

class ImportSspTest : public SlipWindowTest {
  protected:
    ImportSspTest() {
        cn.execute(QStringLiteral("DELETE FROM PROFILE"));
        cn.execute(QStringLiteral(
                       "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
                   {kNpwp, kName, kAddress, QStringLiteral("Pemungut")});
        cn.execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('023456783123000', 'BANK DEVISA A', 'JL BANK')"));
    }
    ~ImportSspTest() override {
        w.reset();
        // The list an entry window shows again when it closes, or the entry a
        // list hands over to.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName().startsWith(u"frm") && top->isVisible()) top->close();
        QCoreApplication::processEvents();
    }

    // The agent kind of the profile and the shell; a taxpayer that is no
    // collector names none in its import list's header until it does.
    void setKind(const QString& kind) {
        shell().gJenisWP = kind;
        cn.execute(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"), {kind});
        if (kind != u"Pemungut")
            cn.execute(QStringLiteral(
                "UPDATE DAT_SSP_PPh22 SET DAT_FORM = ';;;' || substr(DAT_FORM, "
                "instr(DAT_FORM, ';3;2009;') + 1) WHERE KD_FORM = 'D113203' AND MS_PAJAK = 3"));
    }

    // The entry window as its list opens it: a new SSP, or the stored one.
    void openEntry(const char* name, const QString& ntpp = {}, double seq = 0) {
        if (w) w->close();
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        s.gNoBukti = QStringLiteral("-");
        if (!ntpp.isEmpty()) {
            s.gNoBukti = ntpp;
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
        }
        w = mv::WindowRegistry::create(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        if (auto* selfPaid = dynamic_cast<SelfPaidEntryWindow*>(w.get()))
            selfPaid->setSeqNumber(seq);
        else
            FAIL() << name;
        ASSERT_TRUE(mv::test::showActive(*w));
        messages->clear();
    }
    void openList(const char* name) {
        if (w) w->close();
        w.reset();
        mCommon::InitFormMode();
        w = mv::WindowRegistry::create(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
        messages->clear();
    }
    // The window of that name another window opened, taken over by the test.
    void takeOver(const char* name) {
        QWidget* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1StringView(name) && top->isVisible()) found = top;
        ASSERT_TRUE(found) << name;
        found->setAttribute(Qt::WA_DeleteOnClose, false);
        if (w && w.get() != found) {
            w->close();
            w.reset();
        }
        w.reset(found);
        ASSERT_TRUE(mv::test::showActive(*w));
    }

    QDateEdit* picker() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    mv::NpwpBox* npwpBox(const char* name) { return mv::test::child<mv::NpwpBox>(w.get(), name); }
    mv::CheckListView* list() { return mv::test::child<mv::CheckListView>(w.get(), "lvFinal"); }
    void setDate(const QDate& d) {
        picker()->setFocus(Qt::TabFocusReason);
        picker()->setDate(d);
        QTest::keyClick(picker(), Qt::Key_Return);
    }
    // The importer, the NTPP, the date, the value and the PPh of an import
    // SSP as a collector types them.
    void typeImport(const QString& ntpp, const QString& value, const QString& tax,
                    const QString& importer = kPartner, const QDate& date = QDate(2009, 3, 5)) {
        type(npwpBox("mskNPWPLT"), importer);
        if (importer != kPartner) {
            type(box(2), QStringLiteral("TOKO B"));
            type(box(3), QStringLiteral("JL B"));
        }
        typeSsp(ntpp, value, tax, date);
    }
    // The NTPP, the payment date, the value and the PPh of the open SSP.
    void typeSsp(const QString& ntpp, const QString& value, const QString& tax,
                 const QDate& date = QDate(2009, 3, 5)) {
        type(box(0), ntpp);
        setDate(date);
        type(box(4), value);
        type(box(6), tax);
    }
    void typeSelfPaid(const QString& ntpp, const QString& value, const QString& tax,
                      const QString& pib = QStringLiteral("PIB-01"), const QDate& date = QDate(2009, 3, 5)) {
        type(box(0), ntpp);
        setDate(date);
        type(box(4), value);
        type(box(6), tax);
        type(box(13), pib);
    }
    // The collector a taxpayer that is no collector picks.
    void pickCollector(const QString& npwp, const QString& name, const QString& address) {
        Shell& s = shell();
        s.gKdFormPemanggil = QStringLiteral("frmPPh22Impor");
        ASSERT_TRUE(PartnerReceiver::deliver({npwp, name, address}, PartnerReceiver::Source::Picker));
    }

    // An SSP stored through its class, as the entry window stores one.
    template <class Input>
    void addSsp(const QString& ntpp, double value, double tax, const QDate& date = QDate(2009, 3, 5),
                const QString& importer = kPartner, const QString& name = QStringLiteral("PT TEST"),
                const QString& address = QStringLiteral("JL TEST"), const QString& text = {}) {
        const Shell& s = shell();
        Input e;
        const ssp22::SspTable& t = std::is_same_v<Input, CInputPPh22Impor> ? ssp22::kImpor : ssp22::kDbyrSdr;
        const QString form(t.form), kind(t.kind), tk = QStringLiteral("112"), dash = QStringLiteral("-");
        mv::ActionScope scope;
        ASSERT_TRUE(e.pCreateHdr(kNpwp, form, kind, 3, 2009, 0, dash, tk, kName, kAddress, s.gTglSetor, {},
                                 s.gJenisWP));
        ASSERT_TRUE(e.pGet(kNpwp, form, kind, 3, 2009, 0, dash, tk, kName, kAddress, s.gTglSetor, 0));
        e.pAssignStatus(true, false, false);
        e.pAssignOldValues();
        e.pHitPjk(1);
        e.aNTTP(ntpp);
        e.aTGL_PUNGUT(date);
        e.ajmlBruto(value);
        e.aPPH(tax);
        if constexpr (std::is_same_v<Input, CInputPPh22Impor>) {
            e.aNPWPLT(importer);
            e.aNMWPLT(name);
            e.aALMLT(address);
            e.aKeterangan(text);
        } else {
            e.aNoPIB(text.isEmpty() ? QStringLiteral("PIB") : text);
        }
        const std::optional<double> seq = e.pGetMaxSeqNo(3, 2009, 0, 0);
        ASSERT_TRUE(seq);
        e.aSEQ(*seq);
        ASSERT_TRUE(e.pUpdate());
        ASSERT_TRUE(scope.commit());
    }

    QStringList sspLines(const char* form) {
        QStringList out;
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = ? "
                                                "ORDER BY rowid"),
                                 {QString::fromLatin1(form)});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    int ssps(const char* form, const QString& ntpp = {}) {
        int n = 0;
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT NOBUKTI FROM DAT_SSP_PPh22 WHERE KD_FORM = ?"),
                                 {QString::fromLatin1(form)});
        while (c.next()) {
            const QString number = c.value(0).toString();
            if (number != u"-" && (ntpp.isEmpty() || number == ntpp)) ++n;
        }
        return n;
    }
    int placeholders(const char* form) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = '-'"),
                    {QString::fromLatin1(form)})
            .toInt();
    }
    QStringList sspTexts(const char* form) {
        QStringList out;
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND "
                                                "NOBUKTI <> '-' ORDER BY rowid"),
                                 {QString::fromLatin1(form)});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    QVariant importHeader(const char* field) {
        CD113203 l;
        EXPECT_TRUE(l.pGetD113203Induk(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        return l.rs22Form().isNull() || l.rs22Form().isEmpty()
                   ? QVariant()
                   : l.rs22Form().value(QString::fromLatin1(field));
    }
    double selfPaidTotal(const char* field) {
        CDPPh22DbyrSdr l;
        EXPECT_TRUE(l.pGetD113203Induk(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        return l.rs22Form().isNull() || l.rs22Form().isEmpty()
                   ? 0
                   : mv::vb::CDbl(l.rs22Form().value(QString::fromLatin1(field)));
    }
    QStringList tables() {
        return mv::test::snapshot(cn, {QStringLiteral("DAT_SSP_PPh22"), QStringLiteral("LAMPIRAN_SSP_PPh22"),
                                       QStringLiteral("DS_FORM_INDUK"), QStringLiteral("PARTNER_INFO")});
    }
    QStringList column(int c) { return mv::test::columnTexts(list(), c); }
    void clickRow(int row) { emit list()->rowClicked(row); }
    void clickHeader(int column) { emit list()->horizontalHeader()->sectionClicked(column); }
    void search(int criterion, const QString& keyword) {
        child<QComboBox>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(criterion);
        child<QLineEdit>(QStringLiteral("txtCariLvFinal"))->setText(keyword);
        child(QStringLiteral("cmdCariLvFinal"))->click();
    }
};

}  // namespace windows22
