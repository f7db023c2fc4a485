/*
 * Arithmetic and checks that slip classes share, with no state kept between calls. Setters pass
 * window input through entryDouble, normalise then rewrites the record cell by cell and totals its
 * tax, and saveStatusSet gates the save. Failures in the number work are raised as mv::Error,
 * whereas a refused save is shown and answered with false.
 */
#include "SlipRules.h"

#include <cmath>

#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace slips {

double netIncomeTax(double gross, double percent, double tariff) {
    const QString share = vb::CStr(percent);
    double multiplier = 0;
    bool third = false;
    // The length only preselects: 33.33 gives W = 33, D = 33 and multiplier 100, so the share
    // counts as 100/3 percent. 12.5 also has four characters, but its pieces "1" and ".5" match no
    // third and it takes the plain formula.
    if (share.size() == 5 || share.size() == 4) {
        const qsizetype wholeDigits = share.size() == 5 ? 2 : 1;
        const double whole = vb::CDbl(share.left(wholeDigits));
        const double decimals = vb::CDbl(share.mid(wholeDigits + 1, 2));
        if (decimals == 33) {
            multiplier = 3 * whole + 1;
            third = true;
        } else if (decimals == 66 || decimals == 67) {
            multiplier = 3 * whole + 2;
            third = true;
        }
    }
    const double tax =
        third ? tariff / 3 * multiplier * gross * 0.01 * 0.01 : gross * percent * 0.01 * tariff * 0.01;
    if (!std::isfinite(tax)) throw mv::overflowError();
    return tax;
}

double entryDouble(const QVariant& v) {
    if (vb::IsEmpty(v)) return 0;
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) throw mv::typeMismatchError();
        // The display reading comes first, so a text valid in both forms means what the user sees.
        if (const auto shown = vb::parseDisplayNumber(text, vb::displayLocale())) return *shown;
        return vb::CDbl(text);
    }
    return vb::CDbl(v);
}

void normalise(mv::Recordset& record, const std::vector<NormCell>& table, const char* total) {
    double sum = 0;
    for (const NormCell& cell : table) {
        const QString name = QString::fromLatin1(cell.name);
        const QVariant v = record.value(name);
        switch (cell.rule) {
            case Norm::None:
                break;
            case Norm::Gross:
            case Norm::Tax: {
                // Int rounds down, also below zero: 1500.75 becomes 1500, -0.5 becomes -1. The sum
                // adds these stored values, so the total agrees with its cells.
                const double floored = vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v));
                record.setValue(name, floored);
                if (cell.rule == Norm::Tax) sum = sum + floored;
                break;
            }
            case Norm::Rate:
            case Norm::Net:
                if (vb::IsNull(v)) record.setValue(name, cell.whenEmpty);
                break;
            case Norm::Code:
                if (vb::IsNull(v)) record.setValue(name, QStringLiteral("00"));
                break;
            case Norm::Text:
                if (vb::IsNull(v) || vb::IsEmpty(v)) record.setValue(name, QString());
                break;
        }
    }
    record.setValue(QString::fromLatin1(total), sum);
}

bool saveStatusSet(bool bAddData, bool bEditData, bool oldValuesTaken) {
    // A delete status alone does not pass.
    if ((bAddData || bEditData) && oldValuesTaken) return true;
    mv::showError(
        mv::Error(mv::err::DataError, QStringLiteral("Status Data Belum Ditentukan, Data Tidak Disimpan")));
    return false;
}

double lineRate(double base, double tax, double defaultRate) {
    if (base == 0) return vb::RoundAsFormat(defaultRate, 2);
    // Base 2000000 with tax 45000 gives 2.25.
    return vb::RoundAsFormat(100 * tax / base, 2);
}

}  // namespace slips
