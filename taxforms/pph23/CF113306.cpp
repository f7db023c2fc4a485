#include "CF113306.h"

#include "CodeSets.h"
#include "Family2326.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using slips::Norm;

namespace {

const SlipForm& slipFormOlder() {
    return Family2326::descriptor().slip(QStringLiteral("F113306"));
}

}  // namespace

CF113306::CF113306() : Slip2326(slipFormOlder()) {}

const Slip2326::Layout& CF113306::layout() const {
    static const Layout layout{
        {
            {"A13", Norm::Gross},  {"A15", Norm::Rate},   {"A16", Norm::Tax},    {"A23", Norm::Gross},
            {"A25", Norm::Rate},   {"A26", Norm::Tax},    {"A33", Norm::Gross},  {"A35", Norm::Rate},
            {"A36", Norm::Tax},    {"A43", Norm::Gross},  {"A45", Norm::Rate},   {"A46", Norm::Tax},
            {"A53", Norm::Gross},  {"A55", Norm::Rate},   {"A56", Norm::Tax},    {"A63", Norm::Gross},
            {"A64", Norm::Rate},   {"A65", Norm::Rate},   {"A66", Norm::Tax},    {"A73", Norm::Gross},
            {"A74", Norm::Rate},   {"A75", Norm::Rate},   {"A76", Norm::Tax},    {"A8a2", Norm::Code},
            {"A8a3", Norm::Gross}, {"A8a4", Norm::Rate},  {"A8a5", Norm::Rate},  {"A8a6", Norm::Tax},
            {"A8b2", Norm::Code},  {"A8b3", Norm::Gross}, {"A8b4", Norm::Rate},  {"A8b5", Norm::Rate},
            {"A8b6", Norm::Tax},   {"A8c2", Norm::Code},  {"A8c3", Norm::Gross}, {"A8c4", Norm::Rate},
            {"A8c5", Norm::Rate},  {"A8c6", Norm::Tax},
        },
        {"A13", "A23", "A33", "A43", "A53", "A63", "A73", "A8a3", "A8b3", "A8c3"},
    };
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

void CF113306::setNet(const char* own, const char* line, const QVariant& v) {
    const QByteArray l(line);
    const QByteArray gross = l + '3', share = l + '4', tariff = l + '5', tax = l + '6';
    setComputed(own, v, tax.constData(), [&] {
        return slips::netIncomeTax(number(gross.constData()), number(share.constData()),
                                   number(tariff.constData()));
    });
}

bool CF113306::getTaxRate() {
    return rateRows({"A15", "A25", "A35", "A45", "A55", "A65", "A75", "A8a5", "A8b5", "A8c5"},
                    [this](const QString& item, const QVariant& rate) {
                        static const QStringList single{QStringLiteral("A15"), QStringLiteral("A25"),
                                                        QStringLiteral("A35"), QStringLiteral("A45"),
                                                        QStringLiteral("A55"), QStringLiteral("A65"),
                                                        QStringLiteral("A75")};
                        if (single.contains(item)) {
                            record_.setValue(item, vb::CDbl(rate));
                        } else if (item == u"A85") {
                            const double t = vb::CDbl(rate);
                            for (const char* cell : {"A8a5", "A8b5", "A8c5"})
                                record_.setValue(QString::fromLatin1(cell), t);
                        }
                    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113306"), false),
                                            [] { return std::make_unique<CF113306>(); });
}  // namespace
