/*
 * Turns partner records into lines of a semicolon-separated file and back, and judges the fields
 * of a line read in. Going out, partnerLine builds a line and encode turns the text into bytes;
 * coming in, read decodes the bytes, checks them and takes off the title, splitLine cuts a line
 * into fields and Cek_Validitas applies the field rules. Trouble on the way out raises mv::Error,
 * while on the way in it comes back as a refusal, an empty optional or a remark. Only the last
 * folder is kept between calls, in the settings.
 */
#include "PartnerFile.h"

#include <QDir>
#include <QFileInfo>

#include "IsValidNPWP.h"
#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/Settings.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

// The titles stand in the order of FieldPos. read() compares a file's first line with this text,
// so after a change here files with the old title are refused.
const QString PartnerFile::kTitleLine = QStringLiteral(
    "NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;No. Telepon WP;"
    "Merek Usaha WP");

namespace {

QString oneLine(QString text) {
    // The pair goes first, so that CR LF becomes one blank and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

bool PartnerFile::isNilNpwp(const QString& npwp) {
    // Only a whole NPWP marks a payee without one: nine to fourteen digits
    // are an NPWP typed short.
    if (npwp.size() != 15) return false;
    if (npwp == QStringLiteral("000000000000000")) return true;
    // Example: "000000000012000" is nil, its office code being "012", but "000000000000001" is
    // not, its office code being "000".
    return npwp.left(9) == QStringLiteral("000000000") && npwp.mid(9, 3) != QStringLiteral("000");
}

QString PartnerFile::partnerLine(const QVariantList& columns) {
    QStringList fields;
    fields.reserve(kFieldCount);
    // Columns missing at the end count as Null, so the line still gets all its fields.
    for (int i = 0; i < kFieldCount; ++i) {
        const QVariant v = i < columns.size() ? columns.at(i) : QVariant();
        QString text = mv::vb::IsNull(v) || mv::vb::IsEmpty(v) ? QString() : oneLine(mv::vb::CStr(v));
        if (text.contains(u';')) {
            const QString npwp =
                columns.isEmpty() || mv::vb::IsNull(columns.at(0)) ? QString() : columns.at(0).toString();
            // Both values go in through one arg() call, so a "%1" inside the stored text stays as
            // it is.
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Data WP dengan NPWP %1 tidak dapat diekspor: nilai \"%2\" memuat "
                                           "tanda \";\", pemisah kolom file.")
                                .arg(npwp, text.left(80)));
        }
        // Checked here, where the partner is still known; encode() could name only the character.
        if (const auto bad = mv::ansi::firstUnencodable(text)) {
            const QString npwp =
                columns.isEmpty() || mv::vb::IsNull(columns.at(0)) ? QString() : columns.at(0).toString();
            const QString nama = columns.size() <= Nama || mv::vb::IsNull(columns.at(Nama))
                                     ? QString()
                                     : columns.at(Nama).toString();
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Data WP dengan NPWP %1 (%2) tidak dapat diekspor: %3.")
                                .arg(npwp, nama, bad->description()));
        }
        fields.append(text);
    }
    return fields.join(u';');
}

std::optional<QStringList> PartnerFile::splitLine(const QString& line) {
    // Empty fields are kept, so a good line has exactly seven ";". One more at its end makes nine
    // fields, and the line is not taken.
    QStringList fields = line.split(u';');
    if (fields.size() != kFieldCount) return std::nullopt;
    for (QString& f : fields) f = f.trimmed();
    return fields;
}

QByteArray PartnerFile::encode(const QString& text) {
    return mv::ansi::encode(text);
}

QString PartnerFile::decode(const QByteArray& bytes) {
    return mv::ansi::decodeFileText(bytes);
}

QStringList PartnerFile::lines(const QString& text) {
    return mv::ansi::lines(text);
}

PartnerFile::Contents PartnerFile::read(const QByteArray& bytes) {
    Contents c;
    QStringList all = lines(decode(bytes));
    if (all.isEmpty()) return c;
    // c.lines is filled only at the very end, so a refused file hands out no lines.
    const auto refuse = [&c](int line, const QString& why) {
        c.refusal = QStringLiteral("Baris %1 File %2, Cek Kembali Validitas Dari File Yang Akan Diimpor")
                        .arg(line)
                        .arg(why);
        return c;
    };
    // The title is recognised field by field, blanks and letter case aside,
    // as a spreadsheet may have saved it.
    const QStringList title = all.first().split(u';');
    const QStringList expected = kTitleLine.split(u';');
    bool isTitle = title.size() == expected.size();
    for (qsizetype i = 0; isTitle && i < title.size(); ++i)
        isTitle = title.at(i).trimmed().compare(expected.at(i), Qt::CaseInsensitive) == 0;
    if (!isTitle) return refuse(1, QStringLiteral("Bukan Judul Kolom \"") + kTitleLine + u'"');
    // Starts at the title line, so n + 1 is the line's number in the file. A tab is a control
    // character too and is reported as code 09.
    for (qsizetype n = 0; n < all.size(); ++n) {
        for (const QChar ch : std::as_const(all.at(n))) {
            if (ch.category() == QChar::Other_Control)
                return refuse(static_cast<int>(n) + 1,
                              QStringLiteral("Memuat Karakter Kontrol (Kode %1)")
                                  .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(2, u'0')));
        }
    }
    all.removeFirst();
    c.lines = std::move(all);
    return c;
}

namespace {
const QString kFolderKey = QStringLiteral("PartnerFile/Folder");
}  // namespace

QString PartnerFile::lastFolder() {
    const QString folder = mv::Settings::open()->value(kFolderKey).toString();
    // A folder deleted since then fails isDir() and gives the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void PartnerFile::rememberFolder(const QString& file) {
    mv::Settings::open()->setValue(kFolderKey, QFileInfo(file).absolutePath());
}

bool PartnerFile::isNumeric(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && mv::stored::parseNumber(t).has_value();
}

// Appends to remarks without clearing it, so a text used again keeps the remarks of the line
// before. A short list is padded first, which keeps every at() below in range. In each if/else
// chain the first failing test ends the chain, so it adds at most one remark.
bool PartnerFile::Cek_Validitas(QStringList& fields, QString& remarks) {
    while (fields.size() < kFieldCount) fields.append(QString());
    bool valid = true;
    auto remark = [&](const char* text) {
        remarks += QString::fromLatin1(text);
        valid = false;
    };

    const QString& npwp = fields.at(Npwp);
    // A nil NPWP skips all these tests, IsValidNPWP included.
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

    // The kind is compared as text in the end, so "01" is refused although its value is 1.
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

    // What is stored must be writable to every file the program writes.
    const FieldPos texts[] = {Nama, Alamat, KodeFaktur, MerekUsaha};
    const char* labels[] = {"Nama WP", "Alamat WP", "Kode Faktur", "Merek Usaha"};
    // This comes on top of the tests above: a name that is too long and also holds such a
    // character gets both remarks. The two arrays run in step, so a new field needs its label at
    // the same place.
    for (int i = 0; i < 4; ++i) {
        if (const auto bad = mv::ansi::firstUnencodable(fields.at(texts[i]))) {
            remarks += QStringLiteral("%1 Memuat Karakter \"%2\" Yang Tidak Dapat Disimpan; ")
                           .arg(QLatin1StringView(labels[i]), bad->text());
            valid = false;
        }
    }
    return valid;
}
