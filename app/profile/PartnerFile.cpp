#include "PartnerFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "IsValidNPWP.h"
#include "mv/Error.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

const QString PartnerFile::kTitleLine = QStringLiteral(
    "NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;No. Telepon WP;"
    "Merek Usaha WP");

namespace {

constexpr char kCodePage[] = "windows-1252";

QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

bool PartnerFile::isNilNpwp(const QString& npwp) {
    if (npwp == QStringLiteral("000000000000000")) return true;
    return npwp.left(9) == QStringLiteral("000000000") && npwp.mid(9, 3) != QStringLiteral("000");
}

QString PartnerFile::partnerLine(const QVariantList& columns) {
    QStringList fields;
    fields.reserve(kFieldCount);
    for (int i = 0; i < kFieldCount; ++i) {
        const QVariant v = i < columns.size() ? columns.at(i) : QVariant();
        QString text = mv::vb::IsNull(v) || mv::vb::IsEmpty(v) ? QString() : oneLine(mv::vb::CStr(v));
        if (text.contains(u';')) {
            const QString npwp =
                columns.isEmpty() || mv::vb::IsNull(columns.at(0)) ? QString() : columns.at(0).toString();
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Data WP dengan NPWP %1 tidak dapat diekspor: nilai \"%2\" memuat "
                                           "tanda \";\", pemisah kolom file.")
                                .arg(npwp, text.left(80)));
        }
        fields.append(text);
    }
    return fields.join(u';');
}

std::optional<QStringList> PartnerFile::splitLine(const QString& line) {
    QStringList fields = line.split(u';');
    if (fields.size() != kFieldCount) return std::nullopt;
    for (QString& f : fields) f = f.trimmed();
    return fields;
}

QByteArray PartnerFile::encode(const QString& text) {
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid()) return text.toLatin1();
    return encoder.encode(text);
}

QString PartnerFile::decode(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QStringList PartnerFile::lines(const QString& text) {
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        out.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) out.append(text.mid(start));
    return out;
}

bool PartnerFile::isNumeric(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && mv::stored::parseNumber(t).has_value();
}

bool PartnerFile::Cek_Validitas(QStringList& fields, QString& remarks) {
    while (fields.size() < kFieldCount) fields.append(QString());
    bool valid = true;
    auto remark = [&](const char* text) {
        remarks += QString::fromLatin1(text);
        valid = false;
    };

    const QString& npwp = fields.at(Npwp);
    if (!isNilNpwp(npwp)) {
        if (npwp.isEmpty())
            remark("NPWP Harus Diisi; ");
        else if (!isNumeric(npwp))
            remark("NPWP Harus Berupa Digit Angka; ");
        else if (npwp.size() != 15)
            remark("Panjang NPWP Harus 15 Digit; ");
        else if (!IsValidNPWP(npwp))
            remark("NPWP Tidak Valid; ");
    }

    const QString& nama = fields.at(Nama);
    if (nama.isEmpty())
        remark("Nama WP Harus Diisi; ");
    else if (nama.size() > 50)
        remark("Panjang Karakter Nama WP Maksimal 50 Digit; ");

    const QString& alamat = fields.at(Alamat);
    if (alamat.isEmpty())
        remark("Alamat WP Harus Diisi; ");
    else if (alamat.size() > 255)
        remark("Panjang Karakter Alamat WP Maksimal 255 Digit; ");

    if (fields.at(KodeFaktur).isEmpty())
        fields[KodeFaktur] = QStringLiteral("-");
    else if (fields.at(KodeFaktur).size() > 9)
        remark("Panjang Kode Faktur Maksimal 9 Digit; ");

    const QString& jenis = fields.at(JenisWp);
    if (jenis.isEmpty())
        remark("Jenis Wajib Pajak Harus Diisi; ");
    else if (!isNumeric(jenis))
        remark("Jenis Wajib Pajak Harus Digit Angka; ");
    else if (jenis != QStringLiteral("1") && jenis != QStringLiteral("2"))
        remark("Jenis Wajib Pajak Harus Digit Angka (1 atau 2); ");

    const QString& telepon = fields.at(Telepon);
    if (!telepon.isEmpty()) {
        if (!isNumeric(telepon))
            remark("No Telepon Tidak Valid; ");
        else if (telepon.size() > 30)
            remark("Panjang No Telepon Maksimal 30 Digit; ");
    }

    const QString& kodePos = fields.at(KodePos);
    if (!kodePos.isEmpty()) {
        if (!isNumeric(kodePos))
            remark("Kode Pos tidak valid; ");
        else if (kodePos.size() > 5)
            remark("Panjang Kode Pos Maksimal 5 Digit; ");
    }
    return valid;
}
