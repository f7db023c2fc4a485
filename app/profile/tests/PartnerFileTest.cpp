// The partner table file's lines and field rules.

#include <gtest/gtest.h>

#include <QStringList>

#include "PartnerFile.h"
#include "ProfileFixture.h"
#include "cCheckNPWP.h"
#include "mv/Error.h"

namespace {

// Builds a 15-digit NPWP whose ninth digit is the one cCheckNPWP computes from the first eight:
// "01234567", that check digit, the office "901", then "000".
QString valid(const QString& first8 = QStringLiteral("01234567"),
              const QString& office = QStringLiteral("901")) {
    return first8 + QString::number(cCheckNPWP().CD(first8)) + office + QStringLiteral("000");
}

TEST(PartnerFile, TheFieldRulesGiveTheirRemarksInRuleOrder) {
    const QString ok = valid();
    // Raises the check digit by one, with 9 wrapping to 0, so the length stays 15 and nothing but
    // the check digit rule can fail.
    const QString badDigit = ok.left(8) + QString::number((ok.at(8).digitValue() + 1) % 10) + ok.mid(9);
    struct Case {
        QStringList fields;  // NPWP, name, invoice code, kind, address, post code, phone, brand
        const char* remarks;
    };
    // Remarks follow rule order, not field order: address comes before kind, and phone before post
    // code. The long values sit one past their limits, such as 51 characters for a name of at most
    // 50. "01" and "1.0" are numbers but not exactly 1 or 2, so they get a different remark from
    // "satu".
    const Case cases[] = {
        {{ok, "PT A", "", "1", "JL A", "", "", ""}, ""},
        {{"000000000000000", "PT A", "-", "2", "JL A", "", "", ""}, ""},
        // Nine zeros mark a partner without NPWP only in a whole NPWP.
        {{"000000000123", "PT A", "-", "2", "JL A", "", "", ""}, "Panjang NPWP Harus 15 Digit; "},
        {{"000000000000123", "PT A", "-", "2", "JL A", "", "", ""}, "NPWP Tidak Valid; "},
        {{"", "PT A", "-", "1", "JL A", "", "", ""}, "NPWP Harus Diisi; "},
        {{"01.234.567.8-901.000", "PT A", "-", "1", "JL A", "", "", ""}, "NPWP Harus Berupa Digit Angka; "},
        {{"0123456789", "PT A", "-", "1", "JL A", "", "", ""}, "Panjang NPWP Harus 15 Digit; "},
        {{badDigit, "PT A", "-", "1", "JL A", "", "", ""}, "NPWP Tidak Valid; "},
        {{ok, "", "-", "", "", "", "", ""},
         "Nama WP Harus Diisi; Alamat WP Harus Diisi; Jenis Wajib Pajak Harus Diisi; "},
        {{ok, QString(51, u'N'), "-", "1", QString(256, u'A'), "", "", ""},
         "Panjang Karakter Nama WP Maksimal 50 Digit; Panjang Karakter Alamat WP Maksimal 255 Digit; "},
        {{ok, "PT A", "1234567890", "01", "JL A", "", "", ""},
         "Panjang Kode Faktur Maksimal 9 Digit; Jenis Wajib Pajak Harus Digit Angka (1 atau 2); "},
        {{ok, "PT A", "-", "1.0", "JL A", "", "", ""}, "Jenis Wajib Pajak Harus Digit Angka (1 atau 2); "},
        {{ok, "PT A", "-", "3", "JL A", "", "", ""}, "Jenis Wajib Pajak Harus Digit Angka (1 atau 2); "},
        {{ok, "PT A", "-", "satu", "JL A", "", "", ""}, "Jenis Wajib Pajak Harus Digit Angka; "},
        {{ok, "PT A", "-", "2", "JL A", "12a", "021-555", ""},
         "No Telepon Tidak Valid; Kode Pos tidak valid; "},
        {{ok, "PT A", "-", "2", "JL A", "123456", QString(31, u'1'), ""},
         "Panjang No Telepon Maksimal 30 Digit; Panjang Kode Pos Maksimal 5 Digit; "},
    };
    for (const Case& c : cases) {
        // Cek_Validitas may rewrite the list it is given, so it works on a copy and a failure
        // message can print the fields as written in the table.
        QStringList fields = c.fields;
        QString remarks;
        const bool passed = PartnerFile::Cek_Validitas(fields, remarks);
        EXPECT_EQ(remarks, QString::fromLatin1(c.remarks)) << c.fields.join(u';').toStdString();
        EXPECT_EQ(passed, remarks.isEmpty());
    }
    // A blank invoice code passes and is replaced by "-" in the caller's own list, which is why
    // the list is passed as a changeable variable.
    QStringList fields{ok, "PT A", "", "1", "JL A", "", "", ""};
    QString remarks;
    PartnerFile::Cek_Validitas(fields, remarks);
    EXPECT_EQ(fields[PartnerFile::KodeFaktur], QStringLiteral("-"));
}

TEST(PartnerFile, ALineSplitsIntoExactlyEightTrimmedFields) {
    EXPECT_EQ(PartnerFile::splitLine(QStringLiteral(" 1 ;a;b;c;d;e;f; g ")),
              (QStringList{"1", "a", "b", "c", "d", "e", "f", "g"}));
    // Any count other than eight gives a result that tests false. A closing separator counts too:
    // "1;...;8;" has a ninth, empty field.
    for (const char* line : {"", "1;2;3;4;5;6;7", "1;2;3;4;5;6;7;8;", "1;2;3;4;5;6;7;8;9"})
        EXPECT_FALSE(PartnerFile::splitLine(QString::fromLatin1(line))) << line;
}

TEST(PartnerFile, WritingTurnsLineBreaksIntoBlanksAndRefusesTheSeparator) {
    // "\r\n" becomes one blank, not two, and a lone "\n" or "\r" one each. Null values are written
    // as empty fields, and the blanks around X stay, since trimming belongs to splitLine.
    EXPECT_EQ(PartnerFile::partnerLine({QStringLiteral("000000000000000"), QStringLiteral("PT A"),
                                        QStringLiteral("-"), 2, QStringLiteral("JL A\r\nNO 1\nBLOK\rC"),
                                        QVariant(), QString(), QStringLiteral(" X ")}),
              QStringLiteral("000000000000000;PT A;-;2;JL A NO 1 BLOK C;;; X "));
    // A separator inside the name would shift every later field on reading, so partnerLine throws.
    // The NPWP in the description tells which partner is meant.
    try {
        PartnerFile::partnerLine({QStringLiteral("012345678901000"), QStringLiteral("PT A; B"),
                                  QStringLiteral("-"), 1, QStringLiteral("JL A"), QString(), QString(),
                                  QString()});
        FAIL() << "a value holding the separator was written";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::StoredTextInvalid);
        EXPECT_TRUE(e.description().contains(QStringLiteral("012345678901000")));
    }
}

TEST(PartnerFile, LinesEndAtEveryLineEndAndTheTextIsWindows1252) {
    // "\r\n" is one line end, and the last one adds no empty line after it. A blank line in the
    // middle is kept.
    EXPECT_EQ(PartnerFile::lines(QStringLiteral("a\r\nb\nc\rd\r\n")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(PartnerFile::lines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(PartnerFile::lines(QString()).isEmpty());
    // The euro sign is byte 0x80 in Windows-1252 and has no place in Latin-1, so this text tells
    // the two encodings apart.
    const QString text = QStringLiteral("CAF\u00C9 \u20AC");
    EXPECT_EQ(PartnerFile::encode(text), QByteArray("CAF\xC9 \x80"));
    EXPECT_EQ(PartnerFile::decode(PartnerFile::encode(text)), text);
}

}  // namespace
