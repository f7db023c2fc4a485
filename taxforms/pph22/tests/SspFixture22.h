#pragma once
// A PPh 22 period 3/2009 set up for the SSP lists and inputs: the collector
// "012345674123000" in the profile, the six seeded commodities at 0.3 and
// AVTUR (code "07") at 0.25 added after the set-up, today 10/04/2009; each
// case runs under a decimal-point and a decimal-comma display locale.

#include "Fixture22.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "mv/test/Locale.h"

#include <memory>

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(QStringLiteral("\n")).toStdString();
}

namespace fixture22 {

inline const QString kNtpp = QStringLiteral("1234567890123456");
inline const QString kBuyer = QStringLiteral("987654324012000");
inline const QDate kSspToday(2009, 4, 10);

class Ssp22Fixture : public Family22Fixture, public ::testing::WithParamInterface<const char*> {
  protected:
    Ssp22Fixture() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kSspToday, QTime(9, 30))));
        cn.execute(q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
                   {kNpwp, kName, kAddress, kCollector});
    }
    void SetUp() override {
        locale_ = std::make_unique<mv::test::DisplayLocale>(GetParam());
        ASSERT_TRUE(setUp(3, 2009));
        cn.execute(
            q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) "
              "VALUES ('07', 'AVTUR', 22, 0.25)"));
        messages->clear();
    }
    void TearDown() override { locale_.reset(); }
    std::unique_ptr<mv::test::DisplayLocale> locale_;

    void setKind(const QString& kind) { cn.execute(q("UPDATE PROFILE SET JENIS_WP = ?"), {kind}); }

    // The SSP rows of a form, as "NOBUKTI|DAT_FORM".
    QStringList rows(const QString& form) {
        QStringList out;
        mv::Cursor c = cn.cursor(
            q("SELECT NOBUKTI || '|' || DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? ORDER BY rowid"),
            {form});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The lines of a list's collection, as "SEQ|NOBUKTI|DAT_FORM".
    QStringList sspLines(const QString& form, int coll = 0, int corr = 0) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT SEQ || '|' || NOBUKTI || '|' || DAT_FORM FROM LAMPIRAN_SSP_PPh22 "
                        "WHERE KD_FORM = ? AND COLLNO = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {form, coll, corr});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The text of a commodity's D113202 header (the first that names it).
    QString commodityHeader(const QString& commodity) {
        mv::Cursor c =
            cn.cursor(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' AND MS_PAJAK = 3 AND "
                        "TH_PAJAK = 2009 "
                        "ORDER BY rowid"));
        while (c.next()) {
            const QStringList items = c.value(0).toString().split(u';');
            if (items.size() > 6 && items[6] == commodity) return c.value(0).toString();
        }
        return {};
    }
    // The last n items of a text, joined.
    static QString tail(const QString& text, int n) {
        return text.split(u';').mid(text.split(u';').size() - n).join(u';');
    }
    QString listHeader(const QString& form) {
        return cn
            .scalar(
                q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND MS_PAJAK = 3 AND TH_PAJAK = 2009 "
                  "ORDER BY rowid"),
                {form})
            .toString();
    }
    // A cell of the stored return 3/2009.
    double returnCell(const char* cell) {
        CF113202 ret;
        if (!ret.pGetF113202(kNpwp, 3, q("2009"), q("0"))) return -999;
        return ret.rs22Form().value(QString::fromLatin1(cell)).toDouble();
    }
    QStringList state() {
        return mv::test::snapshot(cn, {q("DAT_SSP_PPh22"), q("LAMPIRAN_SSP_PPh22"), q("DS_FORM_INDUK")});
    }

    // Starts and loads a new oil and gas SSP of the commodity.
    template <class Input>
    bool start(Input& ssp, const QString& commodity, const QString& kind = kCollector) {
        return ssp.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1),
                              commodity, kind) &&
               ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1), 0,
                        commodity);
    }
    // Fills and saves an oil and gas SSP that start() or a load opened.
    template <class Input>
    bool saveOilGas(Input& ssp, bool add, const QString& commodity, double bruto, double pph,
                    const QString& ntpp = kNtpp) {
        ssp.pAssignStatus(add, !add, false);
        if (!ssp.pAssignOldValues() || !ssp.pHitPjk(1)) return false;
        ssp.aPenjualan(commodity);
        ssp.aTGL_PUNGUT(QDate(2009, 3, 5));
        ssp.aNTTP(ntpp);
        ssp.aNPWPLT(kBuyer);
        ssp.aNMWPLT(q("SPBU 34.123"));
        ssp.aALMLT(q("JL RAYA 5"));
        ssp.aINVOICE(q("INV-1"));
        ssp.ajmlBruto(bruto);
        ssp.aPPH(pph);
        const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, coll(ssp));
        if (!seq) return false;
        ssp.aSEQ(*seq);
        return ssp.pUpdate();
    }
    static int coll(const CInputMigasFinal&) { return 0; }
    static int coll(const CInputMigasTdkFinal&) { return 1; }
    template <class Input>
    bool load(Input& ssp, double seq, const QString& commodity, const QString& ntpp = kNtpp) {
        return ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, ntpp, q("112"), kName, kAddress, QDate(2009, 4, 1), seq,
                        commodity) &&
               !ssp.rs22Form().isEmpty();
    }
};

}  // namespace fixture22
