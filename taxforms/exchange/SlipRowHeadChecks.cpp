#include "SlipRowHeadChecks.h"

#include <algorithm>

#include "CodeSets.h"
#include "IsValidNPWP.h"
#include "SlipImportItems.h"
#include "SlipRowChecks.h"

namespace SlipRowChecks {

bool digits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString optionTest(const QString& code, std::initializer_list<int> values, const QString& empty,
                   const QString& invalid) {
    if (code.isEmpty()) return empty;
    const std::optional<double> v = SlipImportItems::readNumber(code);
    if (v)
        for (const int x : values)
            if (*v == x) return {};
    return invalid;
}

QString npwpTest(const QString& npwp, const NpwpWording& wording) {
    if (npwp.isEmpty()) return QStringLiteral("NPWP Tidak Boleh Kosong; ");
    if (!digits(npwp)) return QStringLiteral("NPWP Harus Berupa Digit Angka; ");
    if (npwp.size() != 15) return QString::fromLatin1(wording.length);
    // The nil NPWP, and one of nine zeros with its tax office, carry no check digit.
    if (npwp == u"000000000000000" || (npwp.startsWith(u"000000000") && npwp.mid(9, 3) != u"000")) return {};
    if (!IsValidNPWP(npwp)) return QString::fromLatin1(wording.invalid);
    if (npwp.mid(9, 3) == u"000") return QString::fromLatin1(wording.office);
    return {};
}

namespace {

const QString kNoNtpp = QStringLiteral("0000000000000000");

QString slipNumberTest(const QString& number, const Consulted& c, const NumberWording& wording) {
    if (number.isEmpty()) return QString::fromLatin1(wording.empty);
    if (number.size() > 30) return QString::fromLatin1(wording.length);
    const QString folded = number.toCaseFolded();
    if (c.storedNumbers.contains(folded) || c.usedNumbers.contains(folded))
        return QString::fromLatin1(wording.used);
    if (number == CodeSets::kProvisionalNoBuktiOther ||
        folded == QString(CodeSets::kProvisionalNoBukti2126).toCaseFolded())
        return QString::fromLatin1(wording.reserved);
    return {};
}

QString ntppTest(const QString& ntpp, const Consulted& c, bool searched) {
    if (ntpp == kNoNtpp) return {};
    if (ntpp.isEmpty()) return QStringLiteral("NTPP Tidak Boleh Kosong; ");
    if (!digits(ntpp)) return QStringLiteral("Input NTPP Harus Berupa Digit Angka 0 - 9; ");
    if (ntpp.size() != 16) return QStringLiteral("Panjang NTPP Harus 16 Karakter; ");
    if (searched && (c.ntpps.contains(ntpp) || c.usedNtpps.contains(ntpp)))
        return QStringLiteral("NTPP Telah Dipakai; ");
    return {};
}

QString ntppTaken(const QString& ntpp, bool searched) {
    return searched && ntpp != kNoNtpp ? ntpp : QString();
}

}  // namespace

void numberTest(Outcome& o, const QString& field, bool payment, bool searched, const Consulted& c,
                const NumberWording& wording) {
    if (payment) {
        o.messages += ntppTest(field, c, searched);
        o.ntpp = ntppTaken(field, searched);
    } else {
        o.messages += slipNumberTest(field, c, wording);
        o.number = field;
    }
}

QString dateTest(const QString& date, bool payment, const Consulted& c, const DateWording& wording) {
    if (date.isEmpty()) return QString::fromLatin1(wording.empty);
    const std::optional<QDate> d = strictDate(date);
    if (!d) return QString::fromLatin1(wording.noDate);
    if (payment) {
        if (*d < QDate(c.year, c.month, 1)) return QStringLiteral("Tanggal SSP Tidak Valid; ");
    } else if (d->month() != c.month || d->year() != c.year) {
        return QString::fromLatin1(wording.period);
    }
    return {};
}

QString textTest(const QString& text, int max, const QString& empty, const QString& tooLong) {
    if (text.isEmpty()) return empty;
    if (text.size() > max) return tooLong;
    return {};
}

QString textTest(const QString& text, int max, const char* empty, const char* tooLong) {
    return textTest(text, max, empty ? QString::fromLatin1(empty) : QString(), QString::fromLatin1(tooLong));
}

QString slipNumberTests(const QStringList& fields, const Consulted& c) {
    const auto t = [&](int i) { return fields.value(i).trimmed(); };
    QString m = npwpTest(t(4));
    m += slipNumberTest(t(7), c, kNumberPotong);
    const QString date = t(8);
    if (date.isEmpty()) {
        m += QStringLiteral("Tanggal Pemotongan Tidak Boleh Kosong; ");
    } else {
        const auto d = strictDate(date);
        if (!d || d->month() != c.month || d->year() != c.year)
            m += QStringLiteral("Tanggal Pemotongan Tidak Valid; ");
    }
    return m;
}

QString payeeTests(const QStringList& fields) {
    return textTest(fields.value(5).trimmed(), 50, "Nama WP Dipotong Tidak Boleh Kosong; ",
                    "Panjang Nama WP Dipotong Maksimal 50 Karakter; ") +
           textTest(fields.value(6).trimmed(), 255, "Alamat WP Dipotong Tidak Boleh Kosong; ",
                    "Panjang Alamat WP Dipotong Maksimal 255 Karakter; ");
}

QString invoiceLength(const QString& invoice) {
    return invoice.size() > 100 ? QStringLiteral("Panjang Invoice Maksimal 100 Karakter; ") : QString();
}

QStringList trimmedFields(const QStringList& fields, int width) {
    QStringList trimmed;
    trimmed.reserve(std::max<qsizetype>(fields.size(), width));
    for (const QString& f : fields) trimmed << f.trimmed();
    while (trimmed.size() < width) trimmed << QString();
    return trimmed;
}

NameList::NameList(QStringList stored) : names_(std::move(stored)) {
    for (const QString& n : names_) folded_.insert(n.trimmed().toCaseFolded());
}

void NameList::add(const QString& name) {
    if (name.isEmpty()) return;
    const QString f = name.toCaseFolded();
    if (folded_.contains(f)) return;
    folded_.insert(f);
    names_ << name;
}

}  // namespace SlipRowChecks
