#include "SspPbkFile.h"

#include <QDate>
#include <QDateTime>

#include <QRegularExpression>

#include "ExchangeFile.h"
#include "PaymentCodes.h"
#include "StoredValues.h"
#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace SspPbkFile {

namespace {

const QString kSeparator = QStringLiteral(";");

QString lineOf(const QString& kind, int article, int month, int year, const QList<QVariant>& values) {
    QStringList fields{kind + QString::number(article), QString::number(month), QString::number(year)};
    for (const QVariant& v : values) {
        const QString text = ExchangeFile::value(v);
        if (text.contains(kSeparator))
            throw mv::Error(
                mv::err::StoredTextInvalid,
                QStringLiteral("Nilai \"%1\" mengandung \";\" dan tidak dapat diekspor").arg(shown(text)));
        if (const auto fault = mv::ansi::lineValueFault(text))
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Nilai \"%1\" tidak dapat diekspor: %2").arg(shown(text), *fault));
        fields << text;
    }
    while (fields.size() < kFieldCount) fields << QString();
    return fields.join(kSeparator);
}

}  // namespace

QString shown(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            out += u'<' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0') + u'>';
        else
            out += c;
    }
    return out;
}

QString title() {
    return QStringLiteral(
        "Kode Pasal Untuk SSP / Kode Pasal Untuk PBK ; Zuvu Pajak SSP / Zuvu(Bulan) Berlaku PBK ; Tahun "
        "Pajak "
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

namespace {

bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A month or year must be written as a whole number: "1.4" or "1e0" would
// otherwise be rounded into the period while the transfer keeps the text.
std::optional<int> wholeNumber(const QString& text) {
    if (!allDigits(text)) return std::nullopt;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString slipKey(const QString& ntpp, const QDate& day) {
    return ntpp + u'|' + mv::stored::dateText(day);
}

}  // namespace

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const auto d = mv::stored::parseDate(text);
    if (!d) return std::nullopt;
    return d->date();
}

Amount amount(const QString& kind, const QString& text) {
    if (text.isEmpty()) return {0, QStringLiteral("Jumlah %1 Harus Diisi").arg(kind)};
    const auto v = mv::stored::parseNumber(text);
    if (!v) return {0, QStringLiteral("Jumlah %1 Harus Berupa Digit Angka").arg(kind)};
    if (*v < 0) return {0, QStringLiteral("Jumlah %1 Harus Lebih Besar Atau Sama Dengan Nol").arg(kind)};
    // The slip import's reading of an amount cell and its limits, named by
    // the column as that import names it.
    static const QString column = QStringLiteral("Kolom %1").arg(kAmountField);
    const storedValues::WholeAmount read = storedValues::wholeAmount(column, text, *v);
    if (read.refusal) return {0, read.refusal};
    return {read.whole,
            storedValues::numberRefusal(column, cells::limitsOf(cells::Kind::Amount), read.whole, text)};
}

std::optional<QString> amountRefusal(const QString& kind, const QString& text) {
    return amount(kind, text).refusal;
}

StoredPayments StoredPayments::from(mv::Recordset ssp, mv::Recordset pbk) {
    StoredPayments s;
    if (ssp && !ssp.isEmpty()) {
        const int ntpp = ssp.fieldIndex(QStringLiteral("NTPP"));
        const int day = ssp.fieldIndex(QStringLiteral("TglSSP"));
        for (ssp.moveFirst(); !ssp.eof(); ssp.moveNext()) {
            const QVariant d = ssp.value(day);
            const QDate date = d.typeId() == QMetaType::QDateTime ? d.toDateTime().date() : d.toDate();
            s.slips.insert(slipKey(ssp.value(ntpp).toString(), date));
        }
    }
    if (pbk && !pbk.isEmpty()) {
        const int number = pbk.fieldIndex(QStringLiteral("NoBuktiPBK"));
        for (pbk.moveFirst(); !pbk.eof(); pbk.moveNext()) s.transfers.insert(pbk.value(number).toString());
    }
    return s;
}

bool ValidateRow(const QStringList& f, int article, int month, int year, const StoredPayments& stored,
                 QString& message) {
    const qsizetype before = message.size();
    const auto add = [&](const char* text) { message += QLatin1StringView(text); };
    const auto field = [&](int n) { return n <= f.size() ? f[n - 1].trimmed() : QString(); };

    const QString code = field(1);
    const QString codePart = code.left(3);
    const QString articlePart = code.size() > 3 ? code.mid(3) : QString();
    static const QStringList kArticles{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
                                       QStringLiteral("4"), QStringLiteral("15")};
    const bool knownArticle = kArticles.contains(articlePart);
    const bool ssp = codePart == QLatin1StringView("SSP");
    const bool pbk = codePart == QLatin1StringView("PBK");
    if (code.isEmpty()) {
        add("Kode Impor Tidak Boleh Kosong; ");
    } else {
        if (!ssp && !pbk) add("Kode Impor SSP/PBK Tidak Valid; ");
        if (!knownArticle || articlePart.toInt() != article)
            add("Kode Pasal Untuk Impor SSP/PBK Tidak Valid; ");
    }

    const QString monthText = field(2);
    if (monthText.isEmpty()) {
        add("Zuvu Pajak Tidak Boleh Kosong; ");
    } else {
        const auto m = wholeNumber(monthText);
        if (!m || *m != month || *m < 1 || *m > 12) add("Zuvu Pajak Tidak Valid; ");
    }

    const QString yearText = field(3);
    if (yearText.isEmpty()) {
        add("Tahun Pajak Tidak Boleh Kosong; ");
    } else {
        const auto y = wholeNumber(yearText);
        if (!y || yearText.size() != 4 || *y != year) add("Tahun Pajak Tidak Valid; ");
    }

    const QString number = field(4);
    const auto day = parseDate(field(5));
    if (ssp) {
        // A slip without a receipt number is never a duplicate.
        const bool noReceipt = number == QLatin1StringView("0000000000000000");
        if (number.isEmpty())
            add("NTPP Tidak Boleh Kosong/Harus Diisi; ");
        else if (!noReceipt && number.size() != 16)
            add("Panjang NTPP Harus 16 Digit Angka; ");
        else if (!noReceipt && !allDigits(number))
            add("NTPP Tidak Valid/Harus Berupa Digit Angka; ");
        else if (!noReceipt && day && stored.slips.contains(slipKey(number, *day)))
            add("NTPP Telah Dipakai; ");
    } else if (pbk) {
        if (number.isEmpty())
            add("Nomor Bukti PBK Tidak Boleh Kosong; ");
        else if (number.size() > 100)
            add("Panjang Nomor Bukti PBK Maksimal 100 Karakter; ");
        // The store refuses a number its own export could not write back.
        else if (mv::ansi::lineValueFault(number))
            add("Nomor Bukti PBK Tidak Valid; ");
        else if (stored.transfers.contains(number))
            add("Nomor Bukti PBK Telah Dipakai; ");
    }

    if (field(5).isEmpty())
        add("Tanggal Tidak Boleh Kosong; ");
    else if (!day)
        add("Tanggal Tidak Valid; ");
    else if (ssp && (day->year() < year || (day->year() == year && day->month() < month)))
        add("Tanggal SSP Tidak Valid; ");

    if (const auto refused = amountRefusal(codePart, field(kAmountField)))
        message += *refused + QStringLiteral("; ");

    // The code lists follow the line's own article, not the screen's.
    if (ssp && knownArticle) {
        const int own = articlePart.toInt();
        const QString map = field(7);
        if (map.isEmpty())
            add("Kode MAP SSP Tidak Boleh Kosong; ");
        else if (!mv::stored::parseNumber(map))
            add("Kode MAP SSP Harus Berupa Digit Angka; ");
        else if (map.size() != 4)
            add("Panjang Kode MAP SSP Harus 4 Digit; ");
        else if (!PaymentCodes::mapCodes(own).contains(map))
            add("Kode MAP SSP Tidak Valid; ");
        // Every other article leaves the payment type out of its lists, but
        // the store takes only three digits or nothing.
        if (own != 4 && own != 15) {
            const QString kjs = field(8);
            if (!PaymentCodes::isKjsText(kjs)) {
                if (!allDigits(kjs))
                    add("Kode Jenis Setoran SSP Harus Berupa Digit Angka; ");
                else
                    add("Panjang Kode Jenis Setoran SSP Harus 3 Digit; ");
            }
        }
        if (own == 4 || own == 15) {
            const QString kjs = field(8);
            if (kjs.isEmpty())
                add("Kode Jenis Setoran SSP Tidak Boleh Kosong; ");
            else if (!mv::stored::parseNumber(kjs))
                add("Kode Jenis Setoran SSP Harus Berupa Digit Angka; ");
            else if (kjs.size() != 3)
                add("Panjang Kode Jenis Setoran SSP Harus 3 Digit; ");
            else if (!PaymentCodes::kjsCodes(own, PaymentCodes::Kjs390::Excluded).contains(kjs))
                add("Kode Jenis Setoran SSP Tidak Valid; ");
        }
    }
    return message.size() == before;
}

}  // namespace SspPbkFile
