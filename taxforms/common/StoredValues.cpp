#include "StoredValues.h"

#include "mv/AnsiText.h"

namespace storedValues {

double mostFor(mv::FieldType type) {
    return type == mv::FieldType::Integer ? 2147483647.0 : kMostAmount;
}

QString tooLarge(const QString& what, const QString& shown) {
    return QStringLiteral("%1 Melebihi Batas Nilai: \"%2\"").arg(what, shown);
}

QString negative(const QString& what) {
    return QStringLiteral("%1 Harus Lebih Besar Atau Sama Dengan Nol").arg(what);
}

std::optional<QString> unstorable(const QString& what, QStringView text) {
    const auto bad = mv::ansi::firstUnencodable(text);
    if (!bad) return std::nullopt;
    return QStringLiteral("%1 Memuat Karakter \"%2\" Yang Tidak Dapat Disimpan").arg(what, bad->text());
}

QString npwpEmpty() {
    return QStringLiteral("Data NPWP Harus Diisi");
}

bool readsTwoWays(QStringView text) {
    const QStringView t = text.trimmed();
    const qsizetype mark = t.size() - 4;
    if (mark < 0 || (t[mark] != u'.' && t[mark] != u',')) return false;
    for (qsizetype i = mark + 1; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

QString twoWays(const QString& what, const QString& shown) {
    return QStringLiteral("%1 Format Angka Tidak Jelas: \"%2\"").arg(what, shown);
}

}  // namespace storedValues
