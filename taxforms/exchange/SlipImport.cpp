/*
 * Decides whether a period may take an import, then writes a file's rows as one transaction that
 * lands whole or leaves nothing. run calls admit before it opens its ActionScope, takes the
 * profile and layout from the answer, and drives the article's registered entry through build, row
 * and update in that order. One CImporBP and one RowContext serve all three phases, and after each
 * phase both its answer and the scope's failed state are tested. The width lookups pick a layout
 * from a file's row width, while updatePartners is an action of its own.
 */
#include "SlipImport.h"

#include <algorithm>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "SlipImportParts.h"
#include "SlipRowChecks.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"

namespace {

using RowOutcome = CImporBP::RowOutcome;

QString periodText(const SlipImport::Period& p) {
    return QStringLiteral("%1/%2").arg(p.month).arg(p.year);
}

// The set-up's refusals of a correction it would not open for writing.
std::optional<QString> correctionRefusal(const SlipImport::Period& p, int latest) {
    const int c = p.correction;
    // A negative latest stands for a period without a return, where only correction 0 passes. With
    // latest = 2, only correction 2 passes.
    if (c == latest || (latest < 0 && c == 0)) return std::nullopt;
    if (c < latest)
        return QStringLiteral(
                   "Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : "
                   "%1), Data Tidak Diimpor")
            .arg(latest);
    // The very next correction, such as 3 after 2, is refused too, because the import does not
    // create a correction's return.
    if (c == latest + 1)
        return QStringLiteral(
                   "SPT PPh Untuk Zuvu Pajak: %1 & Pembetulan Ke: %2 Belum Ada. Pembetulan Dibuat "
                   "Melalui Menu Setting SPT, Data Tidak Diimpor")
            .arg(periodText(p))
            .arg(c);
    // Reached when at least one correction is skipped. With latest = 0 and c = 2 the text names 1
    // as the one to make first; with latest = -1 and c = 1 it names 0. The one argument c - 1
    // fills both %2 markers.
    return QStringLiteral(
               "SPT PPh Untuk Zuvu Pajak: %1 & Pembetulan Ke: %2 Belum Ada. \r\nUntuk Dapat Membuat "
               "SPT PPh Dengan Pembetulan Ke: %3, Anda Harus Membuat SPT PPh Dengan Pembetulan ke: %2 "
               "Terlebih Dahulu")
        .arg(periodText(p))
        .arg(c - 1)
        .arg(c);
}

QString layoutText(const SlipImport::Period& p) {
    return QStringLiteral(
               "SPT Zuvu PPh Pasal 23/26 %1 Pembetulan Ke-%2 Tidak Sesuai Dengan Format Bukti "
               "Potong, Data Tidak Disimpan")
        .arg(periodText(p))
        .arg(p.correction);
}

}  // namespace

namespace SlipImport {

bool registered(const QString& article) {
    // All four registries must know the article. The CodeSets family is not looked at here, so
    // admit tests it separately before using it.
    return SlipImportArticles::instance().contains(article) &&
           SlipImportTables::instance().contains(article) && SlipRowFamilies::instance().contains(article) &&
           SlipImportTitleSets::instance().contains(article);
}

namespace {

// The latest layout of the article's family whose rows are not as wide as
// the first layout's and, when a width is given, are that wide.
CodeSets::Layout ownWidth(const QString& article, std::optional<int> width) {
    const auto entry = SlipImportArticles::instance().create(article);
    const CodeSets::Family* family = CodeSets::familyOfArticle(article.toInt());
    if (!entry || !family) return {};
    const int first = entry->width(CodeSets::Layout(family, 0));
    // Runs from the newest layout down and stops before index 0, which is the fallback. With
    // widths 40, 45, 45 a width of 45 gives index 2, not 1, while 40 or an unknown 50 gives the
    // first layout, so an unfit width is not reported here.
    for (int i = CodeSets::layoutCount(*family) - 1; i > 0; --i) {
        const int w = entry->width(CodeSets::layoutAt(*family, i));
        if (w != first && (!width || w == *width)) return CodeSets::layoutAt(*family, i);
    }
    return CodeSets::Layout(family, 0);
}

}  // namespace

bool fileLayouts(const QString& article) {
    // Without a width, ownWidth leaves the first layout only when some later one differs from it
    // in row width.
    return !ownWidth(article, std::nullopt).isFirst();
}

CodeSets::Layout widthLayout(const QString& article, int width) {
    return ownWidth(article, width);
}

std::optional<Admission> admit(const QString& article, const Period& period,
                               std::optional<CodeSets::Layout> layout) {
    const auto entry = SlipImportArticles::instance().create(article);
    const CodeSets::Family* family = CodeSets::familyOfArticle(article.toInt());
    if (!entry || !family || !registered(article)) {
        mv::showError(QStringLiteral("Impor Bukti Potong PPh Pasal %1 Belum Tersedia").arg(article));
        return std::nullopt;
    }
    Admission a;
    try {
        a.who = CImporBP::readProfile(period.month, period.year, period.correction);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
    if (a.who.npwp.isEmpty()) {
        mv::showError(QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        return std::nullopt;
    }
    // The slips are stored under the profile's identity, so it has to match the return the user
    // chose.
    if (a.who.npwp != period.npwp.trimmed()) {
        mv::showError(
            QStringLiteral("NPWP SPT Tidak Sama Dengan NPWP Profile Wajib Pajak, Data Tidak Diimpor"));
        return std::nullopt;
    }
    CGeneralClass general;
    const QString returnForm = family->returnForm;
    const int latest =
        general.aMaxKdPembetulan(period.npwp, family->taxKind, period.month, returnForm, period.year);
    // Must come before correctionRefusal, which would otherwise read the failure value as a
    // correction number.
    if (latest == CGeneralClass::kQueryFailed) return std::nullopt;
    if (const auto refusal = correctionRefusal(period, latest)) {
        mv::showError(*refusal);
        return std::nullopt;
    }
    // A family whose return has more than one layout.
    if (CodeSets::hasLayouts(returnForm)) {
        // The stored return's layout, else the period's. IsNewSchema reports
        // a failure by its message and false: it runs inside a scope of its
        // own to tell the two apart.
        bool failed = false;
        // The correction equals latest here, since correctionRefusal has let it pass, so the
        // return being asked about is a stored one.
        if (latest >= 0) {
            mv::ActionScope probe;
            a.layout = general.LayoutOf(QString::number(period.month), QString::number(period.year),
                                        QString::number(period.correction), period.npwp, returnForm);
            // Read before the commit, which ends the probe's scope.
            failed = probe.failed();
            (void)probe.commit();
        } else {
            a.layout = CodeSets::layoutOf(returnForm, period.month, period.year, std::nullopt);
        }
        if (failed) return std::nullopt;
        // A file whose rows are as wide in both layouts fits either.
        if (layout && entry->width(a.layout) != entry->width(*layout)) {
            mv::showError(layoutText(period));
            return std::nullopt;
        }
    }
    return a;
}

Result run(const QString& article, const Period& period, const QList<Row>& rows, CodeSets::Layout fileLayout,
           const Lists& lists) {
    Result r;
    // Runs before the scope below is opened, so a refusal has nothing to roll back.
    const std::optional<Admission> admitted = admit(article, period, fileLayout);
    if (!admitted) {
        r.kind = Result::Kind::Refused;
        return r;
    }
    const auto entry = SlipImportArticles::instance().create(article);
    entry->setLists(lists);
    CImporBP imp;
    CImporBP::RowContext ctx;
    ctx.who = admitted->who;
    // The rows are read in the admitted layout, not in fileLayout, which serves only for the width
    // comparison. The two may differ when their widths agree.
    const CodeSets::Layout layout = admitted->layout;

    mv::ActionScope scope;
    const auto fail = [&] {
        // A member answers its failure after its message; should one not
        // have given it, nothing must land all the same.
        if (!scope.failed()) scope.fail(QStringLiteral("Impor Bukti Potong Gagal, Data Tidak Diimpor"));
        (void)scope.commit();  // rolls back and shows the one message
        // Rows counted so far have just been rolled back, so their counts go back to zero with
        // them.
        r = Result{};
        r.kind = Result::Kind::Failed;
        return r;
    };
    // Unlike fail, this rolls back directly and sets no failure text, as the user asked for the
    // stop.
    const auto cancel = [&] {
        scope.rollback();
        r = Result{};
        r.kind = Result::Kind::Cancelled;
        return r;
    };
    if (!entry->build(imp, period, layout, ctx) || scope.failed()) return fail();
    {
        const qint64 total = rows.size();
        // Progress moves about once per hundredth of the file: 250 rows give a step every 2 rows.
        // The floor of 1 keeps files under 100 rows from a modulo by zero below.
        const qint64 every = std::max<qint64>(1, total / 100);
        mv::ProgressScope progress(QStringLiteral("Proses Impor Bukti Potong ......."), total);
        for (qint64 i = 0; i < total; ++i) {
            // The context is shared by all rows, so the line has to be set anew before each one.
            ctx.line = rows[i].line;
            switch (entry->row(imp, rows[i].fields, period, layout, ctx)) {
                case RowOutcome::Stored:
                    ++r.stored;
                    break;
                case RowOutcome::LineAdded:
                    ++r.lineAdded;
                    break;
                case RowOutcome::AlreadyStored:
                    ++r.alreadyStored;
                    break;
                case RowOutcome::NotImported:
                    ++r.notImported;
                    break;
                case RowOutcome::Failed:
                    return fail();
            }
            // A row may answer an ordinary outcome although something beneath it marked the scope
            // failed; going on would only do work that gets rolled back.
            if (scope.failed()) return fail();
            // Cancel is noticed only at a step, so a few more rows may run first. The last row is
            // always a step, even when total is no multiple of every.
            if (((i + 1) % every == 0 || i + 1 == total) && !progress.step(i + 1)) return cancel();
        }
    }
    {
        mv::ProgressScope progress(QStringLiteral("Proses Update Daftar dan SPT ......."), 1);
        // Comes after the last row so that the recompute covers all of them. It also runs for an
        // empty file, which can land with zero counts.
        if (!entry->update(imp, period, layout, ctx) || scope.failed()) return fail();
        // Nothing is committed yet, so a cancel here still undoes the headers, the rows and the
        // recompute.
        if (!progress.step(1)) return cancel();
    }
    // The commit itself can fail, and only after it succeeds may the counts be reported as landed.
    if (!scope.commit()) {
        r = Result{};
        r.kind = Result::Kind::Failed;
        return r;
    }
    r.kind = Result::Kind::Landed;
    return r;
}

bool updatePartners(const QList<QStringList>& records) {
    mv::ActionScope scope;
    CImporBP imp;
    // The fields are taken with value(), which gives an empty text for a record that is too short
    // instead of reading past its end.
    for (const QStringList& rec : records) {
        // A partner the partner window would refuse is passed over: it
        // never stops the others.
        if (!SlipRowChecks::PartnerCollection::acceptable(rec.value(0).trimmed(), rec.value(1).trimmed(),
                                                          rec.value(2).trimmed()))
            continue;
        // A failed update ends the loop, unlike a partner that is passed over, and the commit's
        // answer becomes the result.
        if (!imp.pUpdateDataWP(rec)) break;
    }
    return scope.commit();
}

}  // namespace SlipImport
