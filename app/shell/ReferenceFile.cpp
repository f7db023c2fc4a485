#include "ReferenceFile.h"

#include <QFile>
#include <QFileInfo>

#include "CGeneralClass.h"
#include "CSSP.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"

namespace ReferenceFile {

std::optional<QStringList> readLines(const QString& path, bool* complete) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    if (complete) *complete = bytes.isEmpty() || bytes.endsWith('\n');
    QStringList lines = mv::ansi::decode(bytes).split(u'\n');
    // The break after the last line ends it rather than starting another.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

namespace {

struct LoaderTexts {
    QString notCreated, missing, invalid;
};

LoaderTexts texts(const QString& what) {
    return {QStringLiteral("Referensi ") + what + QStringLiteral(" Belum Ada."),
            QStringLiteral("File Referensi ") + what + QStringLiteral(" Tidak Ada."),
            QStringLiteral("File Referensi ") + what + QStringLiteral(" Tidak Valid.")};
}

void loaderMessage(const QString& first) {
    mv::msgBox(first + QStringLiteral("\nSilahkan Hubungi Admin Anda."), mv::Buttons::Ok, mv::Icon::None);
}

// Creates and fills one reference table from its file, all in one unit of
// work: a load that fails leaves no table, so that the next start loads it
// again instead of living with a half-filled one. A table counts as loaded
// only when it holds rows: a file that gives none (empty, or its first line
// gone) is as damaged as one with a bad line, and an empty table that an
// earlier release kept from such a file is loaded again.
bool loadReference(const QString& table, const std::function<bool()>& check,
                   const std::function<bool()>& create, const std::function<bool(const QString&)>& insert,
                   const QString& fileName, const LoaderTexts& t,
                   const std::function<bool(const QString&)>& fileExists) {
    try {
        CGeneralClass general;
        // The table names are the loaders' own constants.
        const QString anyRow = QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table);
        bool emptyTable = false;
        if (check()) {
            const mv::Recordset rows = general.pGetRecordDbase(anyRow);
            if (!rows) {
                loaderMessage(t.notCreated);
                return false;
            }
            if (!rows.isEmpty()) return true;
            emptyTable = true;
        }
        mv::ActionScope scope;
        const auto fail = [&scope](const QString& message) {
            scope.rollback();
            loaderMessage(message);
            return false;
        };
        if (emptyTable && !general.pExecQuery(QStringLiteral("DROP TABLE %1").arg(table)))
            return fail(t.notCreated);
        if (!create()) return fail(t.notCreated);
        const QString path = mv::Settings::applicationFolder() + u'/' + fileName;
        if (!fileExists(path)) return fail(t.missing);
        bool complete = true;
        const std::optional<QStringList> lines = ReferenceFile::readLines(path, &complete);
        if (!lines) return fail(t.notCreated);
        if (lines->isEmpty() || !complete) return fail(t.invalid);
        for (const QString& line : *lines)
            if (!insert(line)) return fail(t.invalid);
        // A commit that fails has shown its own message.
        return scope.commit();
    } catch (const mv::Error&) {
        loaderMessage(t.notCreated);
        return false;
    }
}

// A database that an earlier release filled holds the payment codes that
// release shipped; the pairs the file gained since reach it here: the
// payment-code table (unless it was loaded whole just now) and the recap's
// pairs of old code and payment type, each table in one unit of work. A
// stored row is never changed: a line whose pair is stored is skipped.
// Without a whole file, or with a line that cannot be stored, a table stays
// as it was and the start goes on with it.
void addNewPaymentCodes(CSSP& ssp, bool paymentCodesLoaded,
                        const std::function<bool(const QString&)>& fileExists) {
    try {
        const QString path = mv::Settings::applicationFolder() + QStringLiteral("/REF_SSP_NEW.csv");
        if (!fileExists(path)) return;
        bool complete = true;
        const std::optional<QStringList> lines = ReferenceFile::readLines(path, &complete);
        if (!lines || !complete) return;
        const auto addAll = [&](const std::function<bool(const QString&)>& insert) {
            mv::ActionScope scope;
            for (const QString& line : *lines)
                if (!insert(line)) {
                    scope.rollback();
                    return;
                }
            scope.commit();
        };
        if (!paymentCodesLoaded) addAll([&](const QString& l) { return ssp.InsertDataNewRefSSP(l); });
        addAll([&](const QString& l) { return ssp.InsertDataRefSSP(l); });
    } catch (const mv::Error&) {
    }
}

const QString kPer178 = QStringLiteral("Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-178/PJ/2006");
const QString kPer70 = QStringLiteral("Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-70/PJ/2007");
const QString kPmk244 = QStringLiteral("Jasa Yang Sesuai Dengan Peraturan Velmara No. 244/PMK.03/2008");

}  // namespace

bool load(Table table, const std::function<bool(const QString&)>& fileExists) {
    const std::function<bool(const QString&)> exists =
        fileExists ? fileExists : [](const QString& p) { return QFileInfo(p).isFile(); };
    switch (table) {
        case Table::PaymentCodes: {
            CSSP ssp;
            bool loaded = false;
            if (!loadReference(
                    QStringLiteral("REF_SSP_NEW"), [&] { return ssp.CheckNewRefSSP(); },
                    [&] { return ssp.CreateNewRefSSP(); },
                    [&](const QString& l) { return loaded = ssp.InsertDataNewRefSSP(l); },
                    QStringLiteral("REF_SSP_NEW.csv"), texts(QStringLiteral("Kode Map SSP Baru")), exists))
                return false;
            addNewPaymentCodes(ssp, loaded, exists);
            return true;
        }
        case Table::ServicesPer178: {
            CGeneralClass g;
            return loadReference(
                QStringLiteral("REF_JASA_PER178_2006"), [&] { return g.CheckNewRefJasa(); },
                [&] { return g.CreateNewRefJasa(); },
                [&](const QString& l) { return g.InsertDataNewRefJasa(l); },
                QStringLiteral("REF_JASA_PER178_2006.csv"), texts(kPer178), exists);
        }
        case Table::ServicesPer70: {
            CGeneralClass g;
            return loadReference(
                QStringLiteral("REF_JASA_PER70_2007"), [&] { return g.CheckNewRefJasaPer70_2007(); },
                [&] { return g.CreateNewRefJasaPer70_2007(); },
                [&](const QString& l) { return g.InsertDataNewRefJasaPer70_2007(l); },
                QStringLiteral("REF_JASA_PER70_2007.csv"), texts(kPer70), exists);
        }
        case Table::ServicesPmk244: {
            CGeneralClass g;
            return loadReference(
                QStringLiteral("REF_JASA_PMK244"), [&] { return g.CheckNewRefJasaPMK244(); },
                [&] { return g.CreateNewRefJasaPMK244(); },
                [&](const QString& l) { return g.InsertDataNewRefJasaPMK244(l); },
                QStringLiteral("REF_JASA_PMK244.csv"), texts(kPmk244), exists);
        }
    }
    return false;
}

}  // namespace ReferenceFile
