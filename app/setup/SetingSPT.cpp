/*
 * Creates a tax return, creates a correction of one, or opens a stored one, for a chosen article
 * and period. The wizard's answers become a Choice; SetupSPT puts the dates and the layout of the
 * period into the shared shell, then hands over to a Run. The shell has to be filled first,
 * because creating picks the return class by that layout and opening refines it from the stored
 * row. Writing goes through landed(), so a return is there whole or not at all. The successful
 * paths end in finish(), which sets the article's period and menu, and the outcome tells the
 * wizard whether to close, start over or stay.
 */
#include "SetingSPT.h"

#include <functional>
#include <memory>
#include <optional>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "IsValidNPWP.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "frmSettingSPT.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace SetingSPT {

namespace {

// Runs the writing steps of a set-up as one action: all of them land, or
// nothing does and the one message of the failure has been shown.
bool landed(const std::function<bool()>& steps) {
    // Held in an optional so that the busy cursor can end before the rollback or commit, while the
    // scope lives on to the end of the function.
    std::optional<mv::BusyCursor> busy(std::in_place);
    mv::ActionScope scope;
    const bool ok = steps();
    busy.reset();
    if (!ok) {
        scope.rollback();
        return false;
    }
    return scope.commit();
}

// Everything one run works with, taken from the choice once.
struct Run {
    // A reference, so the Choice has to outlive the Run. SetupSPT keeps both within one call.
    const Choice& choice;
    int n = 0;  // the correction as a number
    QString form;
    QString taxKind;
    QString monthText;  // "MM"
    QString yearText;   // "YYYY"

    // "SPT PPh Untuk Zuvu Pajak: 5/2009" and, for a correction, " & Pembetulan Ke: 1".
    QString label() const {
        QString p = QStringLiteral("SPT PPh Untuk Zuvu Pajak: %1/%2").arg(choice.month).arg(choice.year);
        if (n != 0) p += QStringLiteral(" & Pembetulan Ke: %1").arg(n);
        return p;
    }

    // The stored return of correction k under `npwp`; no object when the
    // query failed (after its message), so that no check reads a failure as
    // "not there".
    std::optional<mv::Recordset> stored(const QString& npwp, int k) const {
        CGeneralClass general;
        QString error;
        mv::Recordset rs = general.pGetRecordDbase(
            QStringLiteral(
                "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?"),
            {npwp, form, QStringLiteral("01"), choice.month, choice.year, k, taxKind}, &error);
        // A recordset that tests false means a failed query. A query that found nothing gives a
        // valid but empty one, which callers test with isEmpty().
        if (!rs) {
            mv::showError(error);
            return std::nullopt;
        }
        return rs;
    }

    // Returns null after showing the message when no class is registered for the key, so callers
    // just return Error and do not report it again.
    std::unique_ptr<ReturnClass> returnClass(CodeSets::Layout layout) const {
        std::unique_ptr<ReturnClass> ret =
            ReturnClasses::instance().create(returnClassKey(choice.article, layout));
        if (!ret) mv::showError(mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required")));
        return ret;
    }

    // The layout of the source of a copy, by the stored return already
    // read: a layout test that read it again could fail and send the copy
    // to another layout's class.
    CodeSets::Layout sourceLayout(mv::Recordset source) const {
        // The recordset comes by value, because moveFirst() is called on it. Forms without
        // layouts, and an empty source, get the default layout.
        if (!CodeSets::hasLayouts(form) || source.isEmpty()) return {};
        source.moveFirst();
        const QVariant datForm = source.value(QStringLiteral("DAT_FORM"));
        // A null would otherwise turn into an empty string and count as one field. The throw ends
        // in SetupSPT, which shows it.
        if (vb::IsNull(datForm)) throw mv::invalidUseOfNullError();
        // The layout follows from the number of fields in DAT_FORM, one more than its semicolons:
        // "a;b;c" has two semicolons and so three fields.
        return CodeSets::layoutOf(form, choice.month, choice.year, datForm.toString().count(u';') + 1);
    }

    // The article's context, flag and menu once its return is there.
    Outcome finish(bool editable) const {
        // With editable false the return is opened for viewing. The context and the menu are set
        // in both cases.
        Shell& s = shell();
        s.period(choice.article).active = editable;
        SetPeriodContext(choice.article, choice);
        mCommon::SetArticleMenu(choice.article, true);
        return Outcome::Done;
    }

    Outcome created() const {
        // The state is set before the message is shown, so the article is already usable when the
        // user confirms it.
        finish(true);
        mv::msgBox(label() + QStringLiteral(" Berhasil Dibuat"), mv::Buttons::Ok, mv::Icon::Information);
        return Outcome::Done;
    }

    Outcome refuse(const QString& text) const {
        mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Information);
        return Outcome::Refused;
    }

    // %3 stands twice in the text and one arg() fills both places. For correction 2 it becomes 1,
    // and %4 becomes 2.
    QString previousMissing() const {
        return QStringLiteral(
                   "SPT PPh Untuk Zuvu Pajak: %1/%2 & Pembetulan Ke: %3 Belum Ada. \r\n"
                   "Untuk Dapat Membuat SPT PPh Dengan Pembetulan Ke: %4, "
                   "Anda Harus Membuat SPT PPh Dengan Pembetulan ke: %3 Terlebih Dahulu")
            .arg(choice.month)
            .arg(choice.year)
            .arg(n - 1)
            .arg(n);
    }

    Outcome createNew() const;
    Outcome createCorrection() const;
    Outcome open() const;
};

Outcome Run::createNew() const {
    const Shell& s = shell();
    // A correction of 0 is the original return. Should it exist already, the user is sent back to
    // choose again and nothing is written.
    const auto existing = stored(s.gNPWP, 0);
    if (!existing) return Outcome::Error;
    if (!existing->isEmpty())
        return refuse(label() + QStringLiteral(" Sudah Ada, Silahkan Tentukan Pilihan Lain"));

    std::unique_ptr<ReturnClass> ret = returnClass(s.gSkema2009);
    if (!ret) return Outcome::Error;
    ret->setAgentKind(s.gJenisWP);
    const bool ok = landed([&] {
        // The steps depend on their order: the return is created, loaded back, totalled, given its
        // default rates and stored. The && chain stops at the first failure, and landed() then
        // undoes what was written before it.
        return ret->createReturn(s.gNPWP, choice.month, choice.year, n, s.gNamaWP, s.gAlamatWP,
                                 s.gTglBulanBerikut, s.gTglSetor) &&
               ret->load(s.gNPWP, choice.month, choice.year, n) && ret->total() && ret->defaultRates() &&
               ret->store();
    });
    return ok ? created() : Outcome::Error;
}

Outcome Run::createCorrection() const {
    const Shell& s = shell();
    const auto existing = stored(s.gNPWP, n);
    if (!existing) return Outcome::Error;
    if (!existing->isEmpty())
        return refuse(label() + QStringLiteral(" Sudah Ada, Silahkan Tentukan Pilihan Lain"));

    const auto previous = stored(s.gNPWP, n - 1);
    if (!previous) return Outcome::Error;
    QString source = s.gNPWP;
    // Keeps the row the copy is based on, so that its layout can be read below without a second
    // query.
    mv::Recordset sourceRow = *previous;
    if (previous->isEmpty()) {
        // After a move to another tax office the correction before may be
        // stored under the NPWP held before the move (the latest one only).
        CGeneralClass general;
        QString error;
        // Newest first, so the first row is the NPWP held just before the current one. Older ones
        // are not tried.
        mv::Recordset history = general.pGetRecordDbase(
            QStringLiteral("SELECT NPWP FROM KPP_HISTORY ORDER BY ID_HSTRY DESC"), {}, &error);
        if (!history) {
            mv::showError(error);
            return Outcome::Error;
        }
        if (history.isEmpty()) return refuse(previousMissing());
        history.moveFirst();
        source = history.value(QStringLiteral("NPWP")).toString();
        const auto old = stored(source, n - 1);
        if (!old) return Outcome::Error;
        if (old->isEmpty()) return refuse(previousMissing());
        sourceRow = *old;
    }

    // The class follows the layout of the stored source and not that of the period, because the
    // copy has to read the data as it was written.
    std::unique_ptr<ReturnClass> ret = returnClass(sourceLayout(sourceRow));
    if (!ret) return Outcome::Error;
    const bool ok = landed([&] {
        // Both calls get the number of the source, n - 1, not that of the correction being made.
        // The second also needs the old NPWP to read from and the current one to write to.
        return source == s.gNPWP
                   ? ret->copyCorrection(s.gNPWP, choice.month, choice.year, n - 1)
                   : ret->copyCorrectionFromOldNpwp(source, s.gNPWP, choice.month, choice.year, n - 1);
    });
    return ok ? created() : Outcome::Error;
}

Outcome Run::open() const {
    Shell& s = shell();
    auto found = stored(s.gNPWP, n);
    if (!found) return Outcome::Error;
    if (found->isEmpty())
        return refuse(label() + QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain"));
    found->moveFirst();
    // The period gave a provisional layout; the stored row now settles it. The recordset has to
    // stand on its first row before this.
    SetSchemaFromSPT(*found);

    // The latest correction of any document of the return's form.
    const std::optional<QVariant> latest = LatestCorrection(s.gNPWP, form, choice.month, choice.year);
    if (!latest) return Outcome::Error;
    // The row found above meets the same conditions, so MAX has a value here and the conversion
    // does not meet a null.
    const int l = vb::CInt(*latest);
    // With 2 as the latest, correction 2 opens for editing at once, while 1 leads to the question
    // below and then opens view-only.
    if (n >= l) {
        mCommon::InitFormMode();
        return finish(true);
    }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Data SPT Tersebut Bukanlah Data Pembetulan Terakhir "
                                  "(Pembetulan Terakhir Adalah : %1), \r\n"
                                  "Apakah Proses Akan Dilanjutkan? (Jika Ya Anda Tidak Dapat Mengubah Data "
                                  "SPT Tersebut)")
                       .arg(l),
                   mv::Buttons::YesNo, mv::Icon::Question);
    // No leaves everything as it was: an older correction opened earlier for
    // viewing stays view-only.
    if (answer != mv::Answer::Yes) return Outcome::Done;
    mCommon::InitFormMode();
    return finish(false);
}

}  // namespace

// Three results have to be told apart: no object when the query failed (after its message), a null
// value when no return is stored, and otherwise the highest correction number.
std::optional<QVariant> LatestCorrection(const QString& npwp, const QString& formCode, int month, int year) {
    CGeneralClass general;
    QString error;
    const mv::Recordset rs = general.pGetRecordDbase(
        QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) AS MaxKd FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                       "KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
        {npwp, formCode, month, year}, &error);
    if (!rs) {
        mv::showError(error);
        return std::nullopt;
    }
    return rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("MaxKd"));
}

// Goes from the article to its tax kind and from there to the form. An empty result means there is
// no form, and SetupSPT then stops with Error.
QString formCodeOf(int article) {
    return CodeSets::returnFormOfTaxKind(CodeSets::taxKindOfArticle(article));
}

QString returnClassKey(int article, CodeSets::Layout layout) {
    return CodeSets::registeredKey(ReturnClasses::instance(), formCodeOf(article), layout);
}

// The outer edge of a run: errors thrown further down are caught here, shown once and turned into
// Outcome::Error.
Outcome SetupSPT(const Choice& choice) {
    try {
        Shell& s = shell();
        mCommon::InitFormMode();
        s.gNoBukti = QStringLiteral("-");
        const int m = choice.month;
        const int y = choice.year;
        // The first day of the following month. December 2009 gives 01/01/2010, as addMonths()
        // carries into the next year.
        s.gTglBulanBerikut = QDate(y, m, 1).addMonths(1);
        s.gTglSetor = mv::clock().today();
        s.gSkema2009 = CodeSets::periodLayout(CodeSets::familyOfArticle(choice.article), m, y);

        if (choice.mode != u"New" && choice.mode != u"Open") return Outcome::Error;
        Run run{choice, 0, {}, {}, {}, {}};
        run.n = vb::CInt(QVariant(choice.correction));
        run.form = formCodeOf(choice.article);
        run.taxKind = CodeSets::taxKindOfArticle(choice.article);
        // Padded with zeros, so month 5 becomes "05".
        run.monthText = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        run.yearText = QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
        if (run.form.isEmpty()) return Outcome::Error;
        if (choice.mode == u"Open") return run.open();
        // A New with correction 0 makes the original return; another number copies the correction
        // before it.
        return run.n == 0 ? run.createNew() : run.createCorrection();
    } catch (const mv::Error& e) {
        mv::showError(e.description());
        return Outcome::Error;
    }
}

Outcome SetupSPT(frmSettingSPT& wizard) {
    Choice choice;
    choice.mode = shell().gSetupMode;
    choice.article = wizard.chosenArticle();
    const QDate period = wizard.period();
    choice.month = period.month();
    choice.year = period.year();
    choice.correction = wizard.correctionText();
    const Outcome outcome = SetupSPT(choice);
    // Done closes the wizard, also when the user answered No to viewing an older correction.
    // Refused goes back to the first page, and after an Error the wizard stays where it is.
    if (outcome == Outcome::Done) wizard.closeWizard();
    if (outcome == Outcome::Refused) wizard.showFirstPage();
    return outcome;
}

void SetPeriodContext(int article, const Choice& choice) {
    Shell::Period* p = shell().findPeriod(CodeSets::articleKey(article));
    // An article without a period entry in the shell is passed over silently.
    if (!p) return;
    p->correction = choice.correction;
    p->month = QStringLiteral("%1").arg(choice.month, 2, 10, QLatin1Char('0'));
    p->year = QStringLiteral("%1").arg(choice.year, 4, 10, QLatin1Char('0'));
}

void SetSchemaFromSPT(const mv::Recordset& row) {
    Shell& s = shell();
    // The first layout is left as it is; for later ones the stored row decides.
    if (s.gSkema2009.isFirst()) return;
    try {
        const QVariant datForm = row.value(QStringLiteral("DAT_FORM"));
        if (vb::IsNull(datForm)) throw mv::invalidUseOfNullError();
        // storedLayout() gets the layout so far along with the data. If reading fails, the message
        // is shown, the period's layout stays in force and the caller goes on.
        s.gSkema2009 = CGeneralClass::storedLayout(s.gSkema2009, datForm.toString());
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    }
}

bool IsNewSchemaSPT(const QString& month, const QString& year, const QString& correction, const QString& npwp,
                    const QString& formCode) {
    CGeneralClass general;
    return general.IsNewSchema(month, year, correction, npwp, formCode);
}

CodeSets::Layout LayoutOfSPT(const QString& month, const QString& year, const QString& correction,
                             const QString& npwp, const QString& formCode) {
    CGeneralClass general;
    return general.LayoutOf(month, year, correction, npwp, formCode);
}

void ShowHelp(int /*command*/, int context) {
    mv::Help::show(context);
}

bool IsValidNPWP(const QString& npwp) {
    // The leading :: is needed: without it the function would find itself and recurse without end.
    return ::IsValidNPWP(npwp);
}

}  // namespace SetingSPT
