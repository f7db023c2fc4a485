// A field's limits are its cell's where its form's cell table is registered,
// and its stored type's elsewhere; the save's refusal reads them.

#include <gtest/gtest.h>

#include <optional>

#include "StoredValues.h"

namespace {

using cells::Kind;

TEST(StoredValues, AFieldHasTheLimitsOfItsCellWhereItsFormsTableIsRegistered) {
    const cells::Table table{
        {.name = "GAIN", .kind = Kind::Amount, .limits = {1000, true, 0}},
        {.name = "Months", .kind = Kind::Count},
    };
    storedValues::registerCells(QStringLiteral("Probe_Form"), table);
    struct Case {
        const char* schema;
        mv::Field field;
        double most;
        bool sign;
    };
    const Case cases[] = {
        {"PROBE_FORM", {QStringLiteral("gain"), mv::FieldType::Double}, 1000, true},
        {"probe_form", {QStringLiteral("MONTHS"), mv::FieldType::Double}, cells::kMostWhole, false},
        // A field the table does not name, and a form without a table.
        {"PROBE_FORM", {QStringLiteral("OTHER"), mv::FieldType::Integer}, cells::kMostWhole, false},
        {"OTHER_FORM", {QStringLiteral("GAIN"), mv::FieldType::Double}, cells::kMostAmount, false},
        {"OTHER_FORM", {QStringLiteral("NAME"), mv::FieldType::Text}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.schema) + " " + c.field.name.toStdString());
        const cells::Limits limits = storedValues::limitsOf(QString::fromLatin1(c.schema), c.field);
        EXPECT_EQ(limits.most, c.most);
        EXPECT_EQ(limits.sign, c.sign);
    }
}

TEST(StoredValues, AValuePastItsLimitsIsRefusedWithItsText) {
    const cells::Limits amount = cells::limitsOf(Kind::Amount);
    const cells::Limits signedUpTo10{10, true, 0};
    struct Case {
        mv::FieldType type;
        cells::Limits limits;
        QVariant value;
        std::optional<QString> refused;
    };
    const QString what = QStringLiteral("A13");
    const Case cases[] = {
        {mv::FieldType::Double, amount, 999999999999999.0, std::nullopt},
        {mv::FieldType::Double, amount, 1e15,
         QStringLiteral("A13 Melebihi Batas Nilai: \"1000000000000000\"")},
        {mv::FieldType::Double, amount, -1.0, QStringLiteral("A13 Harus Lebih Besar Atau Sama Dengan Nol")},
        {mv::FieldType::Double, signedUpTo10, -10.0, std::nullopt},
        {mv::FieldType::Double, signedUpTo10, -11.0, QStringLiteral("A13 Melebihi Batas Nilai: \"-11\"")},
        {mv::FieldType::Integer, cells::limitsOf(Kind::Count), 2147483648.0,
         QStringLiteral("A13 Melebihi Batas Nilai: \"2147483648\"")},
        // A number of another type, or a text that reads as one, is held
        // to the same limits as a double.
        {mv::FieldType::Integer, cells::limitsOf(Kind::Count), -5,
         QStringLiteral("A13 Harus Lebih Besar Atau Sama Dengan Nol")},
        {mv::FieldType::Integer, cells::limitsOf(Kind::Count), qlonglong(2147483648LL),
         QStringLiteral("A13 Melebihi Batas Nilai: \"2147483648\"")},
        {mv::FieldType::Double, amount, QStringLiteral("-3"),
         QStringLiteral("A13 Harus Lebih Besar Atau Sama Dengan Nol")},
        {mv::FieldType::Double, amount, QStringLiteral("1e16"),
         QStringLiteral("A13 Melebihi Batas Nilai: \"10000000000000000\"")},
        {mv::FieldType::Double, amount, 0.0, std::nullopt},
        {mv::FieldType::Integer, cells::limitsOf(Kind::Count), 5, std::nullopt},
        {mv::FieldType::Double, amount, 7, std::nullopt},
        {mv::FieldType::Double, signedUpTo10, -11, QStringLiteral("A13 Melebihi Batas Nilai: \"-11\"")},
        {mv::FieldType::Double, signedUpTo10, -10, std::nullopt},
        // What is no number is left to the normalisation.
        {mv::FieldType::Double, amount, QStringLiteral("abc"), std::nullopt},
        {mv::FieldType::Text, {}, QStringLiteral("PT \u00C9"), std::nullopt},
        {mv::FieldType::Text,
         {},
         QStringLiteral("PT \u4E2D"),
         QStringLiteral("A13 Memuat Karakter \"\u4E2D\" Yang Tidak Dapat Disimpan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(storedValues::beyond(what, c.type, c.limits, c.value), c.refused);
        // The save's look at sight passes no value that beyond() refuses,
        // and every double or whole number that it lets through.
        const bool plain = storedValues::plainlyWithin(c.type, c.limits, c.value);
        if (plain) {
            EXPECT_FALSE(c.refused.has_value());
        }
        if (c.type != mv::FieldType::Text &&
            (c.value.typeId() == QMetaType::Double || c.value.typeId() == QMetaType::Int)) {
            EXPECT_EQ(plain, !c.refused.has_value());
        }
    }
}

}  // namespace
