/*
 * Keeps a period's services list as one row of DS_FORM_INDUK whose text holds the owner, the
 * totals and the slots. A new list is composed by newText and put in by insert. A change goes
 * through load, which pairs the stored row with a typed record, then through rewrite in memory,
 * and reaches the database only with store(). The places of the cells come from the family's cell
 * table, worked out once and shared by the readers and writers here.
 */
#include "ServicesList.h"

#include <QDate>

#include "Cells2326.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "Regulations2326.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace ServicesList {

namespace {

// The search shared by the existence check, the load and the deletion, so that the three agree on
// which rows are a period's list. key() gives its five values in the order of the question marks.
const QString kFind = QStringLiteral(
    "FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
    "AND KD_PEMBETULAN_KE = ?");

// The form code and the statements of every save, each text made once.
const QString& form() {
    static const QString code(Family2326::kServicesForm);
    return code;
}
// Built from kFind, which must stay above: constants of one file are initialised in the order they
// are written.
const QString kExists = QStringLiteral("SELECT EXISTS (SELECT 1 ") + kFind + u')';
const QString kLoad = QStringLiteral("SELECT * ") + kFind + QStringLiteral(" ORDER BY rowid");

mv::Params key(const QString& npwp, int month, int year, int corr) {
    return {npwp, form(), month, year, corr};
}

// A record date as TGL_REKAM / TGL_UBAH hold it: the day alone.
QString dayText(const QVariant& v) {
    if (vb::IsNull(v) || vb::IsEmpty(v)) return {};
    if (v.typeId() == QMetaType::QDateTime) return mv::stored::dateText(v.toDateTime().date());
    if (v.typeId() == QMetaType::QDate) return mv::stored::dateText(v.toDate());
    // A date held as text, or as another type, is passed on through itemText and not cut to a day
    // here.
    return mv::stored::itemText(v);
}

// The places of each slot's cells in the list's text.
struct SlotFields {
    int code, gross, tax;
};
// Worked out on the first call and kept. The n-th coded line of the table becomes slot n, so the
// order of the lines in the table decides the numbering of the slots.
const std::array<SlotFields, kSlots>& slotFields() {
    static const std::array<SlotFields, kSlots> fields = [] {
        const auto& table = Family2326::cellsListJasa();
        const auto place = [&](const char* cell) {
            for (size_t i = 0; i < table.size(); ++i)
                if (qstrcmp(table[i].name, cell) == 0) return static_cast<int>(i);
            return -1;
        };
        const std::vector<Family2326::CodedLine> lines = Family2326::codedLinesOf(table);
        std::array<SlotFields, kSlots> out{};
        // at() raises out_of_range if the table gives fewer coded lines than kSlots, so a
        // shortened table does not pass unnoticed.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = {place(lines.at(i).code), place(lines.at(i).line.gross), place(lines.at(i).line.tax)};
        return out;
    }();
    return fields;
}

// The totals' cells.
const Family2326::Line& totals() {
    // The first line of the table is taken as the totals, so a line placed before it would receive
    // the sums instead.
    static const Family2326::Line line = Family2326::linesOf(Family2326::cellsListJasa()).at(0);
    return line;
}

}  // namespace

// Slots count from 1 and the array from 0: slot 1 reads element 0 and slot 37 element 36. A slot
// outside 1 to 37 raises out_of_range.
int codeField(int slot) {
    return slotFields().at(static_cast<size_t>(slot - 1)).code;
}
int grossField(int slot) {
    return slotFields().at(static_cast<size_t>(slot - 1)).gross;
}
int taxField(int slot) {
    return slotFields().at(static_cast<size_t>(slot - 1)).tax;
}

Owner ownerOf(const mv::Recordset& record) {
    if (record.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    return {record.value(QStringLiteral("NPWP")),     record.value(QStringLiteral("NMWP")),
            record.value(QStringLiteral("ALM")),      record.value(QStringLiteral("MS_PAJAK")),
            record.value(QStringLiteral("TH_PAJAK")), record.value(QStringLiteral("KD_PEMBETULAN_KE"))};
}

bool exists(const mv::Connection& cn, const QString& npwp, int month, int year, int corr) {
    return cn.scalar(kExists, key(npwp, month, year, corr)).toLongLong() != 0;
}

QString newText(const mv::Connection& cn, const Owner& owner) {
    // The owner's cells lead the list; every other cell is an amount, 0, or
    // a slot's code, its number as two digits.
    QVariantList items{owner.npwp, owner.name, owner.address, owner.month, owner.year, owner.corr};
    const auto& table = Family2326::cellsListJasa();
    items.reserve(static_cast<qsizetype>(table.size()));
    int slot = 0;
    // Starts at 6, the number of owner values already in the list, so the table must open with
    // those six cells in the same order. The slot number grows only at a code cell: the seventh
    // one met is written "07".
    for (size_t i = static_cast<size_t>(items.size()); i < table.size(); ++i) {
        if (table[i].norm == cells::Norm::Code)
            items << QStringLiteral("%1").arg(++slot, 2, 10, QChar(u'0'));
        else
            items << 0;
    }
    return store::composeText(cn, form(), items);
}

void insert(const mv::Connection& cn, const Owner& owner, const QVariant& recordDate) {
    const QString text = newText(cn, owner);
    const QString day = dayText(recordDate);
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {owner.npwp, form(), QString(Family2326::kServicesKind), owner.month, owner.year, owner.corr,
         QString(CodeSets::kNoNumber), Family2326::taxKind(), text, day, day});
}

Loaded load(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
            int corr) {
    Loaded list;
    list.row = cn.query(kLoad, key(npwp, month, year, corr));
    if (!list.row.isEmpty()) list.row.moveFirst();
    list.form = builder.pBuildSPT(form(), list.row);
    // A null record means the text could not be built into a form. A record without rows is let
    // through, as it only says that the period has no list; found() tells the two apart.
    if (list.form.isNull())
        throw mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(form()));
    if (!list.row.isEmpty()) {
        // Row and form are both put on their first record after the build, so they stand on the
        // same list: the match with the lowest rowid.
        list.row.moveFirst();
        list.form.moveFirst();
    }
    return list;
}

Slots slotsOf(const mv::Recordset& form) {
    // Read where the record holds them; a place the record lacks raises
    // "Item cannot be found" before a missing current record is told, as a
    // read by place does.
    const QVariantList* values = nullptr;
    const auto at = [&](int f) -> const QVariant& {
        form.field(f);
        if (!values) values = &form.currentValues();
        return values->at(f);
    };
    Slots out;
    for (int i = 1; i <= kSlots; ++i) {
        Slot& s = out[static_cast<size_t>(i - 1)];
        s.code = vb::CStr(at(codeField(i)));
        s.gross = store::amount(at(grossField(i)));
        s.tax = store::amount(at(taxField(i)));
    }
    return out;
}

// The sums are taken from the values given and not from what was written, so a slot skipped
// because it already held its amount still counts. Gross amounts of 100 and 250 in two slots and 0
// elsewhere give a total of 350.
void writeSlots(mv::Recordset& form, const Slots& values) {
    // The list is one its caller has just read, which no window shows: a
    // slot is written where it changes.
    const auto setNumber = [&](int f, double v) {
        if (!store::holdsAlready(form, f, v)) form.setValue(f, v);
    };
    double gross = 0, tax = 0;
    for (int i = 1; i <= kSlots; ++i) {
        const Slot& s = values[static_cast<size_t>(i - 1)];
        if (!store::holdsAlready(form, codeField(i), s.code)) form.setValue(codeField(i), s.code);
        setNumber(grossField(i), s.gross);
        setNumber(taxField(i), s.tax);
        gross += s.gross;
        tax += s.tax;
    }
    setTotals(form, gross, tax);
}

Loaded loadRewritten(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
                     int corr, const SlotTexts& rows) {
    Loaded list = load(cn, builder, npwp, month, year, corr);
    rewrite(list, rows);
    return list;
}

void rewrite(Loaded& list, const SlotTexts& rows) {
    if (!list.found())
        throw mv::Error(mv::err::NoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // Most slots hold nothing: "0" is read without the number parser.
    const auto amount = [](const QString& text) { return text == u"0" ? 0.0 : vb::CDbl(text); };
    // Every text is converted before the record is touched: an amount CDbl refuses raises here and
    // leaves the loaded list as it was.
    Slots values;
    for (int i = 1; i <= kSlots; ++i) {
        const SlotText& r = rows[static_cast<size_t>(i)];
        values[static_cast<size_t>(i - 1)] = {r.code, amount(r.gross), amount(r.tax)};
    }
    writeSlots(list.form, values);
}

void setTotals(mv::Recordset& form, double gross, double tax) {
    form.setValue(totals().gross, gross);
    form.setValue(totals().tax, tax);
}

bool store(const mv::Connection& cn, CSPTBuilder& builder, Loaded& list) {
    // Before :: only namespaces and types are looked up, so this function's own name does not hide
    // the namespace store.
    return store::saveFormText(cn, builder, list.form, list.row, list.known);
}

bool removeFirst(const mv::Connection& cn, const QString& npwp, int month, int year, int corr) {
    // The inner select picks the lowest matching rowid, the row load() also stands on. Without a
    // match it yields NULL, which equals no rowid, so nothing is deleted and the count is 0.
    return cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE rowid = (SELECT rowid ") + kFind +
                          QStringLiteral(" ORDER BY rowid LIMIT 1)"),
                      key(npwp, month, year, corr)) > 0;
}

QString referenceTable(const QDate& date) {
    return QString::fromLatin1(services::regulationOn(date).table);
}

}  // namespace ServicesList
