// A profile whose texts are Null (a database edited by another tool, or one
// whose columns were added later) reads as one whose texts are empty: every
// family's return and slip prints, in the preview and straight to the
// printer, and every return's window prints, without a message and with the
// empty text where the profile holds Null; the windows that show the
// period's documents and the profile open without a message.

#include <QPushButton>

#include "PeriodDocuments.h"
#include "mv/report/Output.h"

namespace {

class NullProfileTexts : public PeriodDocuments {
  protected:
    std::shared_ptr<mv::report::RecordingOutput> output = std::make_shared<mv::report::RecordingOutput>();

    NullProfileTexts() : PeriodDocuments(QStringLiteral("PT MAJU JAYA")) {
        mv::report::setOutput(output);
        giveTexts();
        for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 6);
        storeSlips(6, QStringLiteral("PT MAJU JAYA"));
    }
    ~NullProfileTexts() override { mv::report::setOutput(nullptr); }

    // The officer's and the proxy's names ("Nm") or positions ("Jbtn") of
    // every family's return.
    static QStringList signers(const QString& what) {
        QStringList columns;
        for (const char* family : {"2126", "22", "2326", "4", "15"})
            for (const char* who : {"Pj", "Kuasa"})
                columns << what + QLatin1String(who) + QStringLiteral("SPT") + QLatin1String(family);
        return columns;
    }
    // The profile with every text the printouts read.
    void giveTexts() {
        QStringList sets{u"NPWP = ?"_qs,
                         u"NAMA_WP_PROFILE = 'PT MAJU JAYA'"_qs,
                         u"ALAMAT = 'JL. MERDEKA NO. 1'"_qs,
                         u"KOTA_WP = 'JAKARTA'"_qs,
                         u"NKKPP = 'KPP PRATAMA JAKARTA'"_qs,
                         u"JENIS_WP = 'Pemungut'"_qs};
        for (const QString& c : signers(u"Nm"_qs)) sets << c + QStringLiteral(" = 'BUDI'");
        for (const QString& c : signers(u"Jbtn"_qs)) sets << c + QStringLiteral(" = 'DIREKTUR'");
        cn.execute(QStringLiteral("UPDATE PROFILE SET ") + sets.join(QStringLiteral(", ")), {kNpwp});
    }
    // Every text column of the profile table.
    QStringList textColumns() {
        QStringList columns;
        mv::Recordset rs = cn.query(QStringLiteral("SELECT name, type FROM pragma_table_info('PROFILE')"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.value(1).toString().startsWith(u"VARCHAR", Qt::CaseInsensitive))
                columns << rs.value(0).toString();
        return columns;
    }
    void setNull(const QStringList& columns) {
        QStringList sets;
        for (const QString& c : columns) sets << u'"' + c + QStringLiteral("\" = NULL");
        cn.execute(QStringLiteral("UPDATE PROFILE SET ") + sets.join(QStringLiteral(", ")));
    }
    mv::report::Document previewed(const char* form, const QString& number) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, QString::fromLatin1(form), 6, 2009, number, 0, QString(), true);
        EXPECT_EQ(output->previews.size(), before + 1) << messages->texts().join(u'|').toStdString();
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    // The document prints in the preview and straight to the printer, one
    // page or more, without a message; its `field`, where it has one, shows
    // `text` in both.
    void expectPrinted(const char* form, const QString& number, const char* field, const QString& text) {
        SCOPED_TRACE(form);
        for (const mv::report::Document& doc : {printedDocument(form, 6, number), previewed(form, number)}) {
            EXPECT_GE(doc.pageCount(), 1);
            if (const mv::report::Item* i = doc.find(QLatin1String(field))) {
                EXPECT_EQ(i->lines.join(u'\n'), text) << field;
            }
        }
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        messages->clear();
    }
    // Every family's return and slip.
    void expectEveryPrinted(const char* field, const QString& text) {
        for (const PeriodForm& d : kPeriodForms)
            if (d.form[0] == 'F') expectPrinted(d.form, QStringLiteral("-"), field, text);
        for (const PeriodSlip& d : kPeriodSlips) expectPrinted(d.form, kSlipNumber, field, text);
    }
};

}  // namespace

TEST_F(NullProfileTexts, ReturnsAndSlipsPrintNullTextsAsEmptyWithoutAMessage) {
    // The columns set to Null, and a field of the printouts that shows one.
    const struct {
        QStringList columns;
        const char* field;
    } cases[] = {
        {signers(u"Nm"_qs), "ttdPJBT"}, {signers(u"Jbtn"_qs), "JbtnPjbt"}, {{u"NAMA_WP_PROFILE"_qs}, "NMWP"},
        {{u"ALAMAT"_qs}, "ALAMAT"},     {{u"KOTA_WP"_qs}, "KOTA_WP"},      {{u"NKKPP"_qs}, "NKKPP"},
        {textColumns(), "ttdPJBT"},
    };
    {
        SCOPED_TRACE("every text given");
        expectEveryPrinted("ttdPJBT", u"BUDI"_qs);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns.join(u' ').toStdString());
        giveTexts();
        setNull(c.columns);
        expectEveryPrinted(c.field, QString());
    }
}

// The print of a return's window, as the user asks for it.
TEST_F(NullProfileTexts, EachReturnsWindowPrintsNullSignersAsEmptyWithoutAMessage) {
    setNull(signers(u"Nm"_qs) + signers(u"Jbtn"_qs));
    for (const PeriodForm& d : kPeriodForms) {
        if (d.form[0] != 'F') continue;
        SCOPED_TRACE(d.window);
        openPeriod(d.article, 6);
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        std::unique_ptr<QWidget> w = mv::WindowRegistry::create(QString::fromLatin1(d.window));
        ASSERT_TRUE(w && mv::test::showActive(*w));
        QPushButton* print = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == u"&Cetak") print = b;
        ASSERT_TRUE(print && print->isEnabled());
        output->previews.clear();
        print->click();
        ASSERT_FALSE(output->previews.isEmpty());
        const mv::report::Item* signer = output->previews.last().document.find(QStringLiteral("ttdPJBT"));
        ASSERT_TRUE(signer);
        EXPECT_EQ(signer->lines.join(u'\n'), QString());
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        messages->clear();
    }
}

TEST_F(NullProfileTexts, TheProfileAndThePeriodsWindowsOpenWithoutAMessage) {
    setNull(textColumns());
    shell().gNamaWP.clear();
    shell().gAlamatWP.clear();
    {
        SCOPED_TRACE("FrmProfile");
        shown("FrmProfile");
    }
    for (const PeriodForm& d : kPeriodForms) {
        SCOPED_TRACE(d.window);
        openPeriod(d.article, 6);
        shown(d.window);
    }
    for (const PeriodSlip& d : kPeriodSlips) {
        SCOPED_TRACE(d.window);
        openPeriod(d.article, 6);
        shown(d.window, kSlipNumber);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
