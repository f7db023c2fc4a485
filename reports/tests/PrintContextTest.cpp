// The print context, the report helpers and the dispatcher's choices.

#include <tuple>

#include "PrintFixture.h"
#include "Printout.h"
#include "cf113203_2009.h"
#include "mdlGeneral.h"

using namespace printfixture;

namespace {

class Helpers : public PrintTest {
  protected:
    Helpers() { mdlGeneral::context().gCetakNPWP = fixture2126::kNpwp; }
};

}  // namespace

TEST_F(Helpers, MonthNames) {
    EXPECT_EQ(mdlGeneral::NamaBulan(1), QStringLiteral("Januari"));
    EXPECT_EQ(mdlGeneral::NamaBulan(12), QStringLiteral("Desember"));
    EXPECT_TRUE(messages->shown().isEmpty());
    for (qint16 bad : {0, 13}) {
        messages->clear();
        EXPECT_EQ(mdlGeneral::NamaBulan(bad), QString());
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown().first().text, QStringLiteral("Wrong Code of Month"));
        EXPECT_EQ(messages->shown().first().title, QStringLiteral("INFORMASI"));
        EXPECT_EQ(messages->shown().first().icon, mv::Icon::Information);
    }
}

TEST_F(Helpers, TheReturnsTickChoosesProxyOrOfficer) {
    addProfile();
    struct Case {
        QVariant tick;
        const char* name;
        const char* position;
    };
    const Case cases[] = {{1, "SITI AMINAH", "KUASA PAJAK"},
                          {QVariant(), "SITI AMINAH", "KUASA PAJAK"},
                          {0, "BUDI SANTOSO", "DIREKTUR"},
                          {2, "BUDI SANTOSO", "DIREKTUR"}};
    for (const Case& c : cases) {
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        addReturn(c.tick);
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan(21, 3, 2009, 0), QLatin1String(c.name))
            << c.tick.toString().toStdString();
        EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan(21, 3, 2009, 0), QLatin1String(c.position));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The older PPh 23/26 return names its signer by its own tick, CHKC2.
TEST_F(Helpers, TheOlderPph2326ReturnsTickChoosesProxyOrOfficer) {
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT2326, "
                       "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU MUNDUR', "
                       "'JL. MERDEKA NO. 1', 'JAKARTA', 'JAKARTA TANAH ABANG', 'BUDI SANTOSO', "
                       "'DIREKTUR', 'SITI AMINAH', 'KUASA PAJAK')"),
        {fixture2126::kNpwp});
    const struct {
        double tick;
        const char* name;
        const char* position;
    } cases[]{{1, "SITI AMINAH", "KUASA PAJAK"}, {0, "BUDI SANTOSO", "DIREKTUR"}};
    for (const auto& c : cases) {
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        addDocument(QStringLiteral("F113203"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113203"), {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                                       {QStringLiteral("MS_PAJAK"), 10},
                                                       {QStringLiteral("TH_PAJAK"), 2008},
                                                       {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                       {QStringLiteral("CHKC2"), c.tick}}),
                    10, 2008, 0, fixture2126::kNpwp, QStringLiteral("114"));
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan(23, 10, 2008, 0), QLatin1String(c.name)) << c.tick;
        EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan(23, 10, 2008, 0), QLatin1String(c.position));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A 2009 PPh 4(2) return names its signer by CHKC2, which the older class
// reads at the same place.
TEST_F(Helpers, ThePph4ReturnsTickChoosesProxyOrOfficer) {
    cn.execute(
        QStringLiteral(
            "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT4, JbtnPjSPT4, "
            "NmKuasaSPT4, JbtnKuasaSPT4) VALUES (?, 'PT CONTOH', 'JL MERDEKA 1', 'JAKARTA', "
            "'JAKARTA TANAH ABANG', 'BUDI SANTOSO', 'DIREKTUR', 'SITI AMINAH', 'KUASA PAJAK')"),
        {fixture2126::kNpwp});
    const struct {
        double tick;
        const char* name;
        const char* position;
    } cases[]{{1, "SITI AMINAH", "KUASA PAJAK"}, {0, "BUDI SANTOSO", "DIREKTUR"}};
    for (const auto& c : cases) {
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        addDocument(QStringLiteral("F113204"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113204_2009"), {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                                            {QStringLiteral("MS_PAJAK"), 3},
                                                            {QStringLiteral("TH_PAJAK"), 2009},
                                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                            {QStringLiteral("CHKC2"), c.tick},
                                                            {QStringLiteral("B9C5"), 0}}),
                    3, 2009, 0, fixture2126::kNpwp, QStringLiteral("113"));
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan(4, 3, 2009, 0), QLatin1String(c.name)) << c.tick;
        EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan(4, 3, 2009, 0), QLatin1String(c.position));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The PPh 22 return's proxy tick is CHKC4: ticked or empty names the proxy.
TEST_F(Helpers, ThePph22ReturnsTickChoosesProxyOrOfficer) {
    cn.execute(
        QStringLiteral(
            "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT22, JbtnPjSPT22, "
            "NmKuasaSPT22, JbtnKuasaSPT22) VALUES (?, 'PT CONTOH', 'JL MERDEKA 1', 'JAKARTA', "
            "'JAKARTA TANAH ABANG', 'BUDI SANTOSO', 'DIREKTUR', 'SITI AMINAH', 'KUASA PAJAK')"),
        {fixture2126::kNpwp});
    const struct {
        QVariant tick;
        const char* name;
        const char* position;
    } cases[]{{1, "SITI AMINAH", "KUASA PAJAK"},
              {QVariant(), "SITI AMINAH", "KUASA PAJAK"},
              {0, "BUDI SANTOSO", "DIREKTUR"}};
    for (const auto& c : cases) {
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        QVariantMap cells{{QStringLiteral("NPWP"), fixture2126::kNpwp},
                          {QStringLiteral("MS_PAJAK"), 3},
                          {QStringLiteral("TH_PAJAK"), 2009},
                          {QStringLiteral("KD_PEMBETULAN_KE"), 0}};
        if (c.tick.isValid()) cells.insert(QStringLiteral("CHKC4"), c.tick);
        addDocument(QStringLiteral("F113202"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113202"), cells), 3, 2009, 0, fixture2126::kNpwp,
                    QStringLiteral("112"));
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan(22, 3, 2009, 0), QLatin1String(c.name))
            << c.tick.toString().toStdString();
        EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan(22, 3, 2009, 0), QLatin1String(c.position));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The PPh 15 return: its reporting date is DtL, its proxy tick CHKC2
// (ticked or empty names the proxy).
TEST_F(Helpers, ThePph15ReturnGivesItsDateAndSigner) {
    cn.execute(
        QStringLiteral(
            "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT15, JbtnPjSPT15, "
            "NmKuasaSPT15, JbtnKuasaSPT15) VALUES (?, 'PT CONTOH', 'JL MERDEKA 1', 'JAKARTA', "
            "'JAKARTA TANAH ABANG', 'BUDI SANTOSO', 'DIREKTUR', 'SITI AMINAH', 'KUASA PAJAK')"),
        {fixture2126::kNpwp});
    const struct {
        QVariant tick;
        const char* name;
    } cases[]{{1, "SITI AMINAH"}, {QVariant(), "SITI AMINAH"}, {0, "BUDI SANTOSO"}};
    for (const auto& c : cases) {
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        QVariantMap cells{
            {QStringLiteral("NPWP"), fixture2126::kNpwp}, {QStringLiteral("MS_PAJAK"), 3},
            {QStringLiteral("TH_PAJAK"), 2009},           {QStringLiteral("KD_PEMBETULAN_KE"), 0},
            {QStringLiteral("dtb"), QDate(2009, 4, 1)},   {QStringLiteral("DtL"), QDate(2009, 4, 17)}};
        if (c.tick.isValid()) cells.insert(QStringLiteral("CHKC2"), c.tick);
        addDocument(QStringLiteral("F113205"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113205"), cells), 3, 2009, 0, fixture2126::kNpwp,
                    QStringLiteral("118"));
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan(15, 3, 2009, 0), QLatin1String(c.name))
            << c.tick.toString().toStdString();
        EXPECT_EQ(mdlGeneral::GetTglLapor(15, 3, 2009, 0), QDate(2009, 4, 17));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Helpers, TheFirstProfileRowSignsWhateverTheNpwp) {
    addProfile(QStringLiteral("PERTAMA"), QStringLiteral("PEJABAT PERTAMA"));
    addProfile(QStringLiteral("KEDUA"), QStringLiteral("PEJABAT KEDUA"));
    addReturn(0);
    mdlGeneral::context().gCetakNPWP = fixture2126::kNpwp;
    EXPECT_EQ(mdlGeneral::GetNmPenandatangan(21, 3, 2009, 0), QStringLiteral("PEJABAT PERTAMA"));
}

TEST_F(Helpers, ASlipWithoutItsReturnPrintsNoSigner) {
    addProfile();
    addPayeeSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), {{QStringLiteral("B13"), 1000}});
    const mv::report::Document doc = printDirect(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"));
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(text(doc, QStringLiteral("ttdPJBT")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("JbtnPjbt")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("B13")), QStringLiteral("1.000"));
}

TEST_F(Helpers, ReportingDate) {
    addReturn(0, QDate(2009, 4, 20));
    EXPECT_EQ(mdlGeneral::GetTglLapor(21, 3, 2009, 0), QDate(2009, 4, 20));
    EXPECT_TRUE(messages->shown().isEmpty());
    // An article outside the table: the zero date, no message.
    EXPECT_EQ(mdlGeneral::GetTglLapor(26, 3, 2009, 0), QDate(1899, 12, 30));
    EXPECT_EQ(mdlGeneral::GetNmPenandatangan(26, 3, 2009, 0), QString());
    // So do the 2009 variants for any article but 23.
    EXPECT_EQ(mdlGeneral::GetNmPenandatangan2009(21, 3, 2009, 0), QString());
    EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan2009(21, 3, 2009, 0), QString());
    EXPECT_TRUE(messages->shown().isEmpty());
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
    addReturn(0, QVariant());
    EXPECT_EQ(mdlGeneral::GetTglLapor(21, 3, 2009, 0), QDate(1899, 12, 30));
    EXPECT_EQ(messages->shown().size(), 1);
}

namespace {

// Stands in for the printouts of a family that prints in two layouts.
struct FakePrintout : Printout {
    static QStringList& log() {
        static QStringList l;
        return l;
    }
    explicit FakePrintout(QString code) : code_(std::move(code)) {}
    void pCetakSPT(qint16 m, qint16 y, const QString& nb, qint16 c, const PrintExtras&) override {
        log() << QStringLiteral("preview %1 %2/%3 %4 %5").arg(code_).arg(m).arg(y).arg(nb).arg(c);
    }
    void pCetakSPTLNG(qint16 m, qint16 y, const QString& nb, qint16 c, const PrintExtras& e) override {
        log() << QStringLiteral("direct %1 %2/%3 %4 %5%6")
                     .arg(code_)
                     .arg(m)
                     .arg(y)
                     .arg(nb)
                     .arg(c)
                     .arg(e.bDisplayDialog ? " dialog" : "");
    }
    QString code_;
};

class Dispatch : public PrintTest {
  protected:
    // The fakes stand in for what is registered under their codes, which
    // comes back afterwards.
    Dispatch() {
        for (const char* code : {"F113306", "F113306_2009", "D113202"}) {
            const QString c = QLatin1String(code);
            registered_.push_back({c, PrintoutClasses::instance().remove(c)});
            PrintoutClasses::instance().add(c, [c] { return std::make_unique<FakePrintout>(c); });
        }
        FakePrintout::log().clear();
    }
    ~Dispatch() override {
        for (auto& [code, factory] : registered_) {
            PrintoutClasses::instance().remove(code);
            if (factory) PrintoutClasses::instance().add(code, std::move(factory));
        }
    }
    std::vector<std::pair<QString, PrintoutClasses::Factory>> registered_;
    void addReturn2326(int month, int year, int items) {
        QStringList text;
        for (int i = 0; i < items; ++i) text << QString();
        addDocument(QStringLiteral("F113203"), QStringLiteral("01"), QStringLiteral("-"), text.join(u';'),
                    month, year, 0, fixture2126::kNpwp, QStringLiteral("114"));
    }
};

}  // namespace

TEST_F(Dispatch, UnknownCodesPrintNothingYetTheContextIsWritten) {
    QStringList codes = {QStringLiteral("f113201"), QString(), QStringLiteral("PPh24")};
    // A printed form whose printout is not built yet, while there is one.
    for (const QString& code : COutputPPh::formCodes())
        if (!PrintoutClasses::instance().contains(code)) {
            codes << code;
            break;
        }
    for (const QString& code : codes) {
        mdlGeneral::context() = {};
        auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
        ASSERT_TRUE(out);
        mv::PrintRequest r;
        r.npwp = fixture2126::kNpwp;
        r.formCode = code;
        r.month = 9;
        r.year = 2009;
        out->pCetakSPT(r);
        const auto& ctx = mdlGeneral::context();
        EXPECT_EQ(ctx.gCetakNPWP, fixture2126::kNpwp);
        EXPECT_EQ(ctx.gCetakZuvu, QStringLiteral("9"));
        EXPECT_EQ(ctx.gCetakTahun, QStringLiteral("2009"));
        EXPECT_EQ(ctx.gCetakPembetulan, QStringLiteral("0"));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_TRUE(output->previews.isEmpty());
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(Dispatch, OnlyThePreviewSetsTheDateOptionAndOnlyTheOilListItsFilter) {
    COutputPPh out;
    mdlGeneral::context() = {};
    out.pCetakSPTLNG(fixture2126::kNpwp, QStringLiteral("F113306"), 3, 2009, QStringLiteral("-"), 0,
                     QStringLiteral("X"));
    EXPECT_EQ(mdlGeneral::context().gCetakOpsiTgl, 0);
    EXPECT_EQ(mdlGeneral::context().gCetakTemp, QString());
    out.pCetakSPT(fixture2126::kNpwp, QStringLiteral("D113202"), 3, 2009, QStringLiteral("-"), 0,
                  QStringLiteral("GAS"), true, 7);
    EXPECT_EQ(mdlGeneral::context().gCetakOpsiTgl, 7);
    EXPECT_EQ(mdlGeneral::context().gCetakTemp, QStringLiteral("GAS"));
    out.pCetakSPTLNG(fixture2126::kNpwp, QStringLiteral("D113202"), 3, 2009, QStringLiteral("-"), 0);
    EXPECT_EQ(mdlGeneral::context().gCetakOpsiTgl, 7);
    EXPECT_EQ(mdlGeneral::context().gCetakTemp, QString());
}

TEST_F(Dispatch, TheStoredReturnChoosesTheLayout) {
    addReturn2326(11, 2008, 115);
    addReturn2326(12, 2008, 114);
    struct Case {
        qint16 month, year;
        const char* used;
        int messages;
    };
    const Case cases[] = {{10, 2008, "F113306", 0},
                          {11, 2008, "F113306_2009", 0},
                          {12, 2008, "F113306", 0},
                          {1, 2009, "F113306", 1}};
    for (const Case& c : cases) {
        FakePrintout::log().clear();
        messages->clear();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, QStringLiteral("F113306"), c.month, c.year,
                         QStringLiteral("000001/PPH23"), 0);
        ASSERT_EQ(FakePrintout::log().size(), 1) << c.month;
        EXPECT_EQ(FakePrintout::log().first(), QStringLiteral("direct %1 %2/%3 000001/PPH23 0")
                                                   .arg(QLatin1String(c.used))
                                                   .arg(c.month)
                                                   .arg(c.year));
        EXPECT_EQ(messages->shown().size(), c.messages) << c.month;
    }
}

TEST_F(Dispatch, APrintControlIsOfferedOnlyForACodeWithAPrintout) {
    COutputPPh out;
    struct Case {
        const char* code;
        bool can;
    };
    // F113306 has both layouts' printouts here, D113202 one.
    const Case cases[] = {{"F113306", true},       {"D113202", true}, {"d113202", false},
                          {"F113306_2009", false}, {"PPh24", false},  {"", false}};
    for (const Case& c : cases) EXPECT_EQ(out.canPrint(QLatin1String(c.code)), c.can) << c.code;

    // A code of two layouts prints when either layout's printout is there.
    auto older = PrintoutClasses::instance().remove(QStringLiteral("F113306"));
    EXPECT_TRUE(out.canPrint(QStringLiteral("F113306")));
    auto newer = PrintoutClasses::instance().remove(QStringLiteral("F113306_2009"));
    EXPECT_FALSE(out.canPrint(QStringLiteral("F113306")));
    PrintoutClasses::instance().add(QStringLiteral("F113306"), older);
    PrintoutClasses::instance().add(QStringLiteral("F113306_2009"), newer);

    // A known code without its printout is not offered.
    auto list = PrintoutClasses::instance().remove(QStringLiteral("D113202"));
    EXPECT_FALSE(out.canPrint(QStringLiteral("D113202")));
    PrintoutClasses::instance().add(QStringLiteral("D113202"), list);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The 2009 PPh 23/26 return names its signer through its own class: the
// proxy when CHKC2 holds 1, else the responsible officer.
TEST_F(Helpers, The2009Pph2326ReturnsTickChoosesItsSigner) {
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, NmPjSPT2326, JbtnPjSPT2326, "
                              "NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU', 'ANDI', 'DIREKTUR', "
                              "'RINA', 'KUASA PAJAK')"),
               {fixture2126::kNpwp});
    cf113203_2009 ret;
    ASSERT_TRUE(ret.pCreateF113203Hdr(fixture2126::kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 5,
                                      2009, 0, QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 6, 1),
                                      QStringLiteral("PT MAJU"), QStringLiteral("JL"), QDate(2009, 6, 1)));
    for (const auto& [tick, name, position] :
         {std::tuple{1, "RINA", "KUASA PAJAK"}, std::tuple{0, "ANDI", "DIREKTUR"}}) {
        ASSERT_TRUE(ret.pGetF113203(fixture2126::kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 5,
                                    2009, 0, QStringLiteral("-"), QStringLiteral("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ret.aCHKC2(tick);
        ASSERT_TRUE(ret.pUpdate());
        EXPECT_EQ(mdlGeneral::GetNmPenandatangan2009(23, 5, 2009, 0), QLatin1String(name)) << tick;
        EXPECT_EQ(mdlGeneral::GetJbtnPenandatangan2009(23, 5, 2009, 0), QLatin1String(position)) << tick;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
