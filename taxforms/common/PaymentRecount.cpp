/*
 * Counts the slips and transfers of one period and puts the sum into the stored return. First run
 * rules out form texts and families it cannot handle, then opens one action in which it resolves
 * the layout, creates the return object, loads and totals it, calls count, sets the cell and
 * stores. Every exit after the scope opens goes through commit, whose answer is the caller's
 * result.
 */
#include "PaymentRecount.h"

#include <QStringList>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "PaymentCodes.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

namespace PaymentRecount {

std::optional<double> count(const mv::Connection& cn, const QString& npwp, int article, int month, int year) {
    try {
        mv::Params p{npwp, PaymentCodes::periodText(month, year), article};
        // The three values in p must stand in the order of the placeholders, since the condition
        // from codeFilter comes after them and p is handed to it as well.
        const QString ssp =
            QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") +
            PaymentCodes::codeFilter(article, p, PaymentCodes::Kjs390::Included);
        const double slips = cn.scalar(ssp, p).toDouble();
        // "-" numbers the transfer a window holds open before its first save.
        const double transfers =
            cn.scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND "
                          "MsPjkPBK = ? AND ThPjkPBK = ? AND (NoBuktiPBK IS NULL OR NoBuktiPBK <> '-')"),
                      {npwp, article, month, year})
                .toDouble();
        return slips + transfers;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool run(const mv::Connection& cn, const QString& npwp, const QString& formCode, int month, int year,
         int correction) {
    // Only a return form, compared exactly.
    const CodeSets::Family* family = CodeSets::familyOfReturnForm(formCode);
    // Finding a family is not enough: a text that differs from its returnForm ends here as true,
    // with no return touched.
    if (!family || formCode != family->returnForm) return true;
    const ReturnClasses& registry = ReturnClasses::instance();
    // An absent family is left alone before any lookup can speak.
    if (!CodeSets::holdsAnyLayout(registry, formCode)) return true;

    mv::ActionScope scope;
    CodeSets::Layout layout;
    if (CodeSets::hasLayouts(formCode)) {
        CGeneralClass general;
        layout = general.LayoutOf(QString::number(month), QString::number(year), QString::number(correction),
                                  npwp, formCode);
    }
    const auto ret = registry.create(CodeSets::registeredKey(registry, formCode, layout));
    // A layout whose class has not landed: nothing to write through.
    if (!ret) return scope.commit();
    const int article = PaymentCodes::articleOfReturnForm(formCode);
    if (!ret->load(npwp, month, year, correction) || !ret->total()) return scope.commit();
    const auto n = count(cn, npwp, article, month, year);
    // A missing count is not a count of 0. Writing 0 here would replace the stored number after a
    // failed read, so the cell is left alone.
    if (!n) return scope.commit();
    try {
        ret->record().setValue(ret->paymentCountCell(), *n);
    } catch (const mv::Error& e) {
        scope.fail(e);
        return scope.commit();
    }
    ret->store();  // a failure is recorded on the scope
    return scope.commit();
}

}  // namespace PaymentRecount
