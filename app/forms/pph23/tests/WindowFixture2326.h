#pragma once
// A PPh 23/26 period as its return windows meet it: a fresh installation
// with the service reference tables loaded from the shipped files as
// start-up loads them, the agent's returns set up as the set-up makes them,
// today 10 February 2009 and the display in Indonesian.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "ReferenceFile.h"
#include "Shell.h"
#include "SlipReturnUpdaters.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mCommon.h"
#include "mv/AmountBox.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace windows2326 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT AGEN");
inline const QString kAddress = QStringLiteral("JL AGEN 1");
inline const QString kAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");

// Stands in for the return updates of saved PPh 23 slips, which are not the
// windows' (an updater that lands), under the updater keys given, for the
// life of the object or until restore().
class LandingUpdates {
  public:
    explicit LandingUpdates(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            const QString k = QString::fromLatin1(key);
            previous_.emplace_back(k, SlipReturnUpdaters::instance().remove(k));
            SlipReturnUpdaters::instance().add(k, [] { return std::make_unique<Landing>(); });
        }
    }
    ~LandingUpdates() { restore(); }
    // The return updates as the program makes them.
    void restore() {
        for (auto& [k, f] : previous_) {
            SlipReturnUpdaters::instance().remove(k);
            if (f) SlipReturnUpdaters::instance().add(k, f);
        }
        previous_.clear();
    }

  private:
    class Landing : public SlipReturnUpdater {
      public:
        bool update(Slip2326&) override { return true; }
    };
    std::vector<std::pair<QString, SlipReturnUpdaters::Factory>> previous_;
};

class WindowTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    WindowTest() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 2, 10), QTime(9, 0))));
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        for (auto t : {ReferenceFile::Table::ServicesPer178, ReferenceFile::Table::ServicesPer70,
                       ReferenceFile::Table::ServicesPmk244})
            EXPECT_TRUE(ReferenceFile::load(t));
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        s.gKdForm = QStringLiteral("F113203");
        setPeriod(1, 2009);
    }
    ~WindowTest() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    void setPeriod(int month, int year, int corr = 0, bool active = true) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh23).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        s.period(CodeSets::Article::PPh23).year = QString::number(year);
        s.period(CodeSets::Article::PPh23).correction = QString::number(corr);
        s.period(CodeSets::Article::PPh23).active = active;
    }

    // The 2009-layout return of a period as the set-up makes it, with the
    // cells given; createOlderReturn for the older layout.
    void createReturn(int month, int year, const QVariantMap& cells = {}) {
        create<cf113203_2009>(month, year, cells);
    }
    void createOlderReturn(int month, int year, const QVariantMap& cells = {}) {
        create<cf113203>(month, year, cells);
    }
    template <typename R>
    void create(int month, int year, const QVariantMap& cells) {
        R ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, year,
                                          0, QStringLiteral("-"), QStringLiteral("114"), mv::clock().today(),
                                          kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(load(ret, month, year));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.getTaxRate());
        mv::Recordset rs = ret.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pUpdate());
    }
    // Cells written into the stored return, as another session would.
    template <typename R = cf113203_2009>
    void storeCells(const QVariantMap& cells, int month = 1, int year = 2009) {
        R ret;
        ASSERT_TRUE(load(ret, month, year));
        mv::Recordset rs = ret.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    template <typename R>
    static bool load(R& ret, int month, int year) {
        return ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, year, 0,
                               QStringLiteral("-"), QStringLiteral("114"));
    }
    mv::Recordset stored(int month = 1, int year = 2009) {
        cf113203_2009 ret;
        EXPECT_TRUE(load(ret, month, year));
        return ret.rs2326Form();
    }
    QString returnRow(int month = 1, int year = 2009) {
        return mv::test::datForm(cn, {kNpwp, QStringLiteral("F113203"), month, year, 0, QStringLiteral("-")});
    }

    // The partner "987654324012000" PT TEST, JL TEST, and the article 23
    // counter at 41, as the slip windows' cases find them.
    void addPartnerAndCounter() {
        cn.execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
        cn.execute(
            QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (23, '000041', '/PPH23')"));
    }

    // A services list of the period with slots given as {slot, code, gross,
    // tax} and the two totals.
    void addServicesList(int month, int year, const QList<std::tuple<int, QString, double, double>>& filled,
                         double totalGross, double totalTax) {
        QStringList items{kNpwp,
                          kName,
                          kAddress,
                          QString::number(month),
                          QString::number(year),
                          QStringLiteral("0"),
                          QString::number(totalGross, 'f', 0),
                          QString::number(totalTax, 'f', 0)};
        for (int i = 1; i <= 37; ++i)
            items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) << "0"
                  << "0";
        for (const auto& [slot, code, gross, tax] : filled) {
            const int at = 8 + 3 * (slot - 1);
            items[at] = code;
            items[at + 1] = QString::number(gross, 'f', 0);
            items[at + 2] = QString::number(tax, 'f', 0);
        }
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("frmListJasa"), month, year, 0, QStringLiteral("-")},
                              QStringLiteral("02"), QStringLiteral("114"), items.join(u';'));
    }

    // The window as the menu item opens it.
    std::unique_ptr<QWidget> open(const char* window, bool staysOpen = true) {
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        auto w = mv::WindowRegistry::create(QString::fromLatin1(window));
        EXPECT_TRUE(w);
        if (w) {
            if (staysOpen) {
                EXPECT_TRUE(mv::test::showActive(*w));
            } else {
                w->show();
            }
        }
        return w;
    }

    template <typename T = QLineEdit>
    static T* fld(QWidget* w, int index) {
        return mv::test::child<T>(w, QStringLiteral("txtFld_%1").arg(index));
    }
    // Types into a box, then presses `key`.
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        box->setFocus(Qt::TabFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        if (key != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), key);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // Presses Enter `times` times; the focus after each, joined by blanks.
    static QString enterWalk(int times) {
        QStringList walk;
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(focus(), Qt::Key_Return);
            walk << focusName();
        }
        return walk.join(u' ');
    }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    QStringList texts() { return messages->texts(); }
    static QPushButton* button(QWidget* w, const char* name) { return mv::test::child<QPushButton>(w, name); }
    // The boxes of each tab page (pickers aside) whose next control in the
    // Tab chain causes no check ("&Cetak", "&Tutup", "&Help"), as
    // "box>control": unless Tab leaves such a box as Enter does, the value
    // typed there is left unchecked and unstored.
    static QStringList uncheckedTabExits(QWidget* w) {
        QStringList out;
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        const auto takesTab = [](const QWidget* c) {
            return c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
        };
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            for (QLineEdit* box : tabs->widget(page)->findChildren<QLineEdit*>()) {
                if (box->isReadOnly() || !takesTab(box) || qobject_cast<QAbstractSpinBox*>(box->parent()))
                    continue;
                QWidget* next = box->nextInFocusChain();
                while (next != box && !takesTab(next)) next = next->nextInFocusChain();
                if (!mv::Validation::causesValidation(next))
                    out << box->objectName() + u'>' + next->objectName();
            }
        }
        return out;
    }

    // The payee and number boxes, alike in every PPh 23/26 slip window:
    // `reopen` gives a fresh window of 01/2009 (PT TEST "987654324012000"
    // registered, the counter of article 23 at 41).
    void payeeAndNumberCases(const std::function<QWidget*()>& reopen) {
        struct Case {
            const char* typed;
            const char* message;
            const char* focus;
            bool open;
        } cases[] = {
            {"000000000000000", "", "txtFld_9", true},
            {"000000000123456", "", "txtFld_9", true},
            {"0000000001", "Data NPWP Harus 15 Karakter", "mskNPWPLT", false},
            {"00000000012345", "Data NPWP Harus 15 Karakter", "mskNPWPLT", false},
            {"000000000000123", "Kode KPP Tidak Valid", "mskNPWPLT", false},
            {"012345675123000", "NPWP Tersebut Tidak Valid", "mskNPWPLT", false},
            {"987654324012000", "", "txtFld_7", false},
        };
        QWidget* w = nullptr;
        const auto npwp = [&w] { return mv::test::child<QWidget>(w, "mskNPWPLT"); };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            w = reopen();
            messages->clear();
            type(npwp(), QString::fromLatin1(c.typed));
            EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
            EXPECT_EQ(focusName(), QLatin1StringView(c.focus));
            EXPECT_EQ(mv::isEntryLocked(fld(w, 9)), !c.open);
        }
        EXPECT_EQ(fld(w, 9)->text(), QStringLiteral("PT TEST"));
        EXPECT_EQ(fld(w, 10)->text(), QStringLiteral("JL TEST"));

        struct Number {
            const char* typed;
            const char* shown;
        } numbers[] = {{"5", "000005/PPH23"}, {"", "000042/PPH23"}, {"1234567", "1234567"}, {"12A", "12A"}};
        for (const Number& n : numbers) {
            SCOPED_TRACE(n.typed);
            messages->clear();
            type(fld(w, 7), QString::fromLatin1(n.typed));
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_EQ(fld(w, 7)->text(), QLatin1StringView(n.shown));
            EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
        }

        // Text boxes take capitals and no separators.
        type(npwp(), QStringLiteral("000000000000000"));
        fld(w, 9)->clear();
        fld(w, 9)->setFocus();
        QTest::keyClicks(fld(w, 9), QStringLiteral("a;b'c*d+e@#%~"));
        EXPECT_EQ(fld(w, 9)->text(), QStringLiteral("ABCDE"));
        messages->clear();
        type(fld(w, 9), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Nama WP Harus Diisi"));
        fld(w, 9)->setText(QStringLiteral("BUDI"));
        QTest::keyClick(fld(w, 9), Qt::Key_Return);
        messages->clear();
        type(fld(w, 10), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Alamat WP Harus Diisi"));
    }
};

}  // namespace windows2326
