#pragma once
// A PPh 22 collector's period 3/2009 (the documents saved through the
// family's classes, Documents22.h) printed through the dispatcher into the
// recording output and print sink, under the display locale of the test's
// parameter. The profile names the tax office, the city and both signers of
// article 22.

#include <memory>

#include "COutputPPh.h"
#include "Documents22.h"
#include "Quillet.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"
#include "mv/report/Output.h"
#include "mv/report/PrintSink.h"

namespace print22 {

using fixture22::kNpwp;
using fixture22::q;

class Print22Test : public fixture22::Documents22Fixture {
  protected:
    std::shared_ptr<mv::report::RecordingOutput> output = std::make_shared<mv::report::RecordingOutput>();
    std::shared_ptr<mv::report::RecordingSink> sink = std::make_shared<mv::report::RecordingSink>();

    Print22Test() {
        Quillet::init();
        // The user's short date form, as the set-up writes it.
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        mv::report::setOutput(output);
        mv::report::setPrintSink(sink);
        cn.execute(
            q("UPDATE PROFILE SET KOTA_WP = 'Jakarta', NKKPP = 'KPP Pratama Jakarta Matraman', "
              "NmPjSPT22 = 'Budi Santoso', JbtnPjSPT22 = 'Direktur', NmKuasaSPT22 = 'Siti Aminah', "
              "JbtnKuasaSPT22 = 'Kuasa'"));
    }
    ~Print22Test() override {
        mv::report::setOutput(nullptr);
        mv::report::setPrintSink(nullptr);
    }

    // A document of 3/2009 through the dispatcher: printed (an empty
    // document when nothing printed) or previewed.
    mv::report::Document direct(const QString& form, const QString& number = q("-"), int corr = 0,
                                const QString& strTemp = {}, int year = 2009) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, static_cast<qint16>(year), number, static_cast<qint16>(corr),
                         strTemp);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    mv::report::Document preview(const QString& form, const QString& number = q("-"), int corr = 0,
                                 const QString& strTemp = {}, int year = 2009) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, form, 3, static_cast<qint16>(year), number, static_cast<qint16>(corr), strTemp);
        mv::report::runPendingPreviews();
        EXPECT_EQ(output->previews.size(), before + 1);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    // Writes one item of a stored slip's text as typed over (the class's
    // own computation left out), in the stored number form.
    void setItem(const QString& form, const QString& number, const QString& cell, const QString& value) {
        Documents22Fixture::setItem(q("DS_FORM_INDUK"), form, form, number, cell, value);
    }
    // The pages on which items of that name stand.
    static QList<int> pagesOf(const mv::report::Document& doc, const char* name) {
        QList<int> out;
        for (const mv::report::Item* i : doc.findAll(QLatin1String(name)))
            if (!out.contains(i->page)) out << i->page;
        return out;
    }
    static QString t(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        return i ? i->lines.join(u'\n') : QStringLiteral("<absent>");
    }
    static QStringList texts(const mv::report::Document& doc, const char* name) {
        QStringList out;
        for (const mv::report::Item* i : doc.findAll(QLatin1String(name))) out << i->lines.join(u'\n');
        return out;
    }
    static bool ticked(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        return i && i->checked;
    }
};

}  // namespace print22
