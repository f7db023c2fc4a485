#include "SspPbkFile.h"

#include <QDate>
#include <QDateTime>

#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/StoredText.h"

namespace SspPbkFile {

namespace {

const QString kSeparator = QStringLiteral(";");

QString fieldText(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
        case QMetaType::QDate:
            return mv::stored::dateText(value.toDate());
        case QMetaType::QDateTime:
            return mv::stored::dateText(value.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float:
            return mv::stored::numberText(value.toDouble());
        default:
            return value.toString().trimmed();
    }
}

QString lineOf(const QString& kind, int article, int month, int year, const QList<QVariant>& values) {
    QStringList fields{kind + QString::number(article), QString::number(month), QString::number(year)};
    for (const QVariant& v : values) {
        const QString text = fieldText(v);
        if (text.contains(kSeparator))
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Nilai \"%1\" mengandung \";\" dan tidak dapat diekspor").arg(text));
        fields << text;
    }
    while (fields.size() < kFieldCount) fields << QString();
    QString line = fields.join(kSeparator);
    line.remove(QStringLiteral("\r\n"));
    return line;
}

}  // namespace

QString title() {
    return QStringLiteral(
        "Kode Pasal Untuk SSP / Kode Pasal Untuk PBK ; Zuvu Pajak SSP / Zuvu(Bulan) Berlaku PBK ; Tahun Pajak "
        "SSP / Tahun Berlaku PBK ; NTPP (Nomor Tanda Pembayaran Pajak) SSP / Nomor Bukti PBK ; Tanggal Setor "
        "SSP / Tanggal Berlaku PBK ; Jumlah SSP / Jumlah PBK ; Kode MAP SSP ; Kode Jenis Setoran (KJS) SSP");
}

QString sspLine(int article, int month, int year, const QVariant& ntpp, const QVariant& date,
                const QVariant& amount, const QVariant& map, const QVariant& kjs) {
    return lineOf(QStringLiteral("SSP"), article, month, year, {ntpp, date, amount, map, kjs});
}

QString pbkLine(int article, int month, int year, const QVariant& number, const QVariant& date,
                const QVariant& amount) {
    return lineOf(QStringLiteral("PBK"), article, month, year, {number, date, amount});
}

QList<Line> readLines(const QByteArray& bytes) {
    const QStringList lines = mv::ansi::lines(mv::ansi::decode(bytes));
    QList<Line> out;
    out.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        Line line;
        line.number = static_cast<int>(i + 1);
        line.fields = lines[i].split(kSeparator);
        for (QString& f : line.fields) f = f.trimmed();
        out.append(std::move(line));
    }
    return out;
}

}  // namespace SspPbkFile
