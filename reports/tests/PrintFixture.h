#pragma once
// A PPh 21/26 period with a profile and a stored return, printed through the
// dispatcher into a recording output and print sink, under the Indonesian
// display locale.

#include <QLocale>
#include <QVariantMap>
#include <memory>

#include "COutputPPh.h"
#include "Fixture2126.h"
#include "Quillet.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"
#include "mv/report/PrintSink.h"

namespace printfixture {

inline const QString kPayeeNpwp = QStringLiteral("098765432109000");

class PrintTest : public fixture2126::Family2126Test {
  protected:
    std::shared_ptr<mv::report::RecordingOutput> output = std::make_shared<mv::report::RecordingOutput>();
    std::shared_ptr<mv::report::RecordingSink> sink = std::make_shared<mv::report::RecordingSink>();
    QLocale previousLocale = mv::vb::displayLocale();

    PrintTest() {
        Quillet::init();
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        mv::report::setOutput(output);
        mv::report::setPrintSink(sink);
    }
    ~PrintTest() override {
        mv::report::setOutput(nullptr);
        mv::report::setPrintSink(nullptr);
        mv::vb::setDisplayLocale(previousLocale);
    }

    void addProfile(const QString& name = QStringLiteral("PT MAJU MUNDUR"),
                    const QString& officer = QStringLiteral("BUDI SANTOSO")) {
        cn.execute(
            QStringLiteral(
                "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT2126, "
                "JbtnPjSPT2126, "
                "NmKuasaSPT2126, JbtnKuasaSPT2126) VALUES (?, ?, 'JL. MERDEKA NO. 1', 'JAKARTA', 'JAKARTA "
                "TANAH ABANG', ?, 'DIREKTUR', 'SITI AMINAH', 'KUASA PAJAK')"),
            {fixture2126::kNpwp, name, officer});
    }
    // The PPh 21/26 return of March 2009 with its power-of-attorney tick.
    void addReturn(const QVariant& tick, const QVariant& reported = QDate(2009, 4, 20)) {
        addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113201"), {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                                       {QStringLiteral("MS_PAJAK"), 3},
                                                       {QStringLiteral("TH_PAJAK"), 2009},
                                                       {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                       {QStringLiteral("CHKC2"), tick},
                                                       {QStringLiteral("TGL_LAPOR"), reported}}));
    }
    // A slip with a payee, a date and the given cells.
    void addPayeeSlip(const QString& form, const QString& number, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWPLT"), cells.value(QStringLiteral("NPWPLT"), kPayeeNpwp));
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. SUDIRMAN 5"));
        cells.insert(QStringLiteral("DtP"), QDate(2009, 3, 15));
        cells.insert(QStringLiteral("INVOICE"), QStringLiteral("INV-7"));
        addSlip(form, number, cells);
    }

    // A line of the slip list's chapter A (0) or B (1) of March 2009.
    void addListLine(int chapter, const QString& number, const QVariant& name, const QVariant& address,
                     double gross, double tax, int corr = 0) {
        const bool a = chapter == 0;
        addLine(
            chapter, number,
            textOf(a ? QStringLiteral("D113201-CollA") : QStringLiteral("D113201-CollB"),
                   {{QStringLiteral("MS_PAJAK"), 3},
                    {QStringLiteral("TH_PAJAK"), 2009},
                    {QStringLiteral("SEQ"), 0},
                    {QStringLiteral("NPWPdetails"), kPayeeNpwp},
                    {QStringLiteral("ALMdetails"), address},
                    {QStringLiteral("NmWPdetails"), name},
                    {QStringLiteral("NoBukti"), number},
                    {a ? QStringLiteral("DtA5details") : QStringLiteral("DtB5details"), QDate(2009, 3, 5)},
                    {a ? QStringLiteral("A6Details") : QStringLiteral("B6Details"), gross},
                    {a ? QStringLiteral("A7Details") : QStringLiteral("B7Details"), tax}}),
            3, 2009, corr);
    }

    // A stored return of the period through the dispatcher: printed (an
    // empty document when nothing printed) or previewed.
    mv::report::Document directReturn(const QString& npwp, const QString& form, int month, int year) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(npwp, form, month, year, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    mv::report::Document previewReturn(const QString& npwp, const QString& form, int month, int year) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(npwp, form, month, year, QStringLiteral("-"), 0);
        EXPECT_EQ(output->previews.size(), before + 1);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }

    mv::report::Document printDirect(const QString& form, const QString& number) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, form, 3, 2009, number, 0);
        if (sink->printed.size() == before) return {};
        return sink->printed.last();
    }
    // The texts of every item of that name, on one page or on all.
    static QStringList texts(const mv::report::Document& doc, const QString& name, int page = 0) {
        QStringList out;
        for (const mv::report::Item* i : doc.findAll(name))
            if (page == 0 || i->page == page) out << i->lines.join(u'\n');
        return out;
    }
    // The pages on which items of that name stand.
    static QList<int> pagesOf(const mv::report::Document& doc, const QString& name) {
        QList<int> out;
        for (const mv::report::Item* i : doc.findAll(name))
            if (!out.contains(i->page)) out << i->page;
        return out;
    }
    static QString text(const mv::report::Document& doc, const QString& name) {
        const mv::report::Item* i = doc.find(name);
        return i ? i->lines.join(u'\n') : QStringLiteral("<absent>");
    }
};

}  // namespace printfixture
