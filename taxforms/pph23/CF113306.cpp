/*
 * Fits the slip engine Slip2326 to the older PPh 23 layout. The constructor hands over the form's
 * description and layout() its cell table, while starting and loading a slip pass straight to the
 * base class with the unused arguments dropped. getTaxRate puts the default tariffs into the
 * record the object holds. The registration at the end lets the class be created by its form key.
 */
#include "CF113306.h"

#include "Cells2326.h"
#include "CodeSets.h"
#include "Family2326.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const SlipForm& slipFormOlder() {
    return Family2326::descriptor().slip(QStringLiteral("F113306"));
}

}  // namespace

CF113306::CF113306() : Slip2326(slipFormOlder()) {}

const Slip2326::Layout& CF113306::layout() const {
    // Built once, on the first call, and shared by the objects of this class; the last member
    // points at the cell table itself, not at a copy.
    static const Layout layout{Family2326::normCells(Family2326::cellsF113306()),
                               Family2326::grossCells(Family2326::cellsF113306()),
                               &Family2326::cellsF113306()};
    return layout;
}

bool CF113306::pCreateF113306Hdr(const QString& sNPWP, const QString& /*snmForm*/, const QString& /*sJnsDok*/,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& /*sJnsPjk*/, const QString& /*sUserName*/,
                                 const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor) {
    return startSlip7(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sNmWP, sAlamat, dTgl_Setor);
}

bool CF113306::pGetF113306(const QString& sNPWP, const QString& /*snmForm*/, const QString& /*sJnsDok*/,
                           int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                           const QString& /*sJnsPjk*/, const QString& /*sUserName*/, const QString& /*sNmWP*/,
                           const QString& /*sAlamat*/, const QVariant& /*dTgl_Setor*/) {
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool CF113306::getTaxRate() {
    // The listed cells are those set to 0 when the settings have no row; otherwise the function
    // below handles the rows. It writes to record_ directly, so no tax is worked out here.
    return rateRows({"A15", "A25", "A35", "A45", "A55", "A65", "A75", "A8a5", "A8b5", "A8c5"},
                    [this](const QString& item, const QVariant& rate) {
                        static const QStringList single{QStringLiteral("A15"), QStringLiteral("A25"),
                                                        QStringLiteral("A35"), QStringLiteral("A45"),
                                                        QStringLiteral("A55"), QStringLiteral("A65"),
                                                        QStringLiteral("A75")};
                        if (single.contains(item)) {
                            record_.setValue(item, vb::CDbl(rate));
                        } else if (item == u"A85") {
                            // "A85" names no cell of its own: a rate of 4.5 puts 4.5 into A8a5,
                            // A8b5 and A8c5. Converting before the loop means a bad rate changes
                            // none of them.
                            const double t = vb::CDbl(rate);
                            for (const char* cell : {"A8a5", "A8b5", "A8c5"})
                                record_.setValue(QString::fromLatin1(cell), t);
                        }
                    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113306")),
                                            [] { return std::make_unique<CF113306>(); });
}  // namespace
