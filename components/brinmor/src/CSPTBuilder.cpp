#include "CSPTBuilder.h"

#include <bit>
#include <cmath>
#include <vector>

#include "FormSchema.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace {

mv::Error itemError(const mv::Field& f, QStringView item) {
    Q_UNUSED(f);
    Q_UNUSED(item);
    return mv::typeMismatchError();
}

// One item of a form data text as the value of its field. Numbers are read
// from the text in place: most items of a record are numbers.
QVariant readItem(const mv::Field& f, QStringView item) {
    switch (f.type) {
        case mv::FieldType::Double: {
            const auto n = mv::stored::parseNumber(item);
            if (!n) throw itemError(f, item);
            return *n;
        }
        case mv::FieldType::Integer: {
            bool ok = false;
            const int n = item.trimmed().toInt(&ok);
            if (ok) return n;
            const auto d = mv::stored::parseNumber(item);
            if (!d) throw itemError(f, item);
            return static_cast<int>(mv::vb::CLng(*d));
        }
        case mv::FieldType::Date: {
            const auto d = mv::stored::parseDate(item.toString());
            if (!d) throw itemError(f, item);
            return QDateTime(d->date(), d->time(), Qt::UTC);
        }
        case mv::FieldType::Boolean: {
            const QStringView t = item.trimmed();
            if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
            if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
            const auto d = mv::stored::parseNumber(t);
            if (!d) throw itemError(f, item);
            return *d != 0.0;
        }
        case mv::FieldType::Text:
            if (f.size > 0 && item.size() > f.size)
                throw mv::Error(
                    mv::err::ValueTooLong,
                    QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                        .arg(item.left(60))
                        .arg(f.size)
                        .arg(f.name));
            return item.toString();
        case mv::FieldType::Binary:
            return item.toString();
    }
    return item.toString();
}

// The last text of each schema read and the last one written on this
// thread, with the values reading each gives. A save reads its return and
// its list header back as the save before it wrote them; the same text read
// by the same fields always gives the same record, so it is read once. Two
// texts per schema (by its parsed field list, which the keep holds so that
// its address stays its own), a few dozen schemas at most: the keep does not
// grow with the data. A slip read as it was started is kept beside the
// slip saved before it, whose join the save of this one takes items from.
struct Kept {
    QList<mv::Field> fields;
    QString text;
    QVector<QVariant> values;
    // The items whose reading differs from `values`: a joined record is kept
    // as it stands, sharing its values with the record joined (copied only
    // if that record changes after), and the few items that read back as
    // another value are noted beside it.
    std::vector<std::pair<qsizetype, QVariant>> others;
    // A text the builder joined (not one it read) also keeps where each of
    // its items begins, what the join told of its numbers and the notes of
    // the values it joined, so that the next join of these fields copies
    // the items whose values are the ones joined there.
    bool joined = false;
    std::vector<qsizetype> starts;
    std::vector<mv::stored::NumberReadBack> readBack;
    mv::stored::JoinedValues noted;
    // The values of a joined text went to the record built from it, which
    // nothing else held: its next join is told by the notes, and a row of
    // the text is read again.
    bool lent = false;
};
using ReadOthers = std::vector<std::pair<qsizetype, QVariant>>;

// What a join notes beside its text.
struct Notes {
    std::vector<mv::stored::NumberReadBack> numbers;
    std::vector<qsizetype> starts;
    mv::stored::CopiedItems copied;
    mv::stored::JoinedValues noted;
};

// What this thread keeps, found once per call: a thread's own variable
// is looked up through the runtime each time it is named.
struct Keep {
    std::vector<Kept> kept;
    // The room the last join's notes left, which the next one fills.
    Notes spare;
};
Keep& keep() {
    thread_local Keep here;
    return here;
}

// The kept text of the fields that was joined, or the one that was read.
Kept* keptOf(std::vector<Kept>& kept, const QList<mv::Field>& fields, bool joined) {
    for (Kept& k : kept)
        if (k.fields.constData() == fields.constData() && k.fields.size() == fields.size() &&
            k.joined == joined)
            return &k;
    return nullptr;
}

// The kept record of `text`, joined or read, whose values the keep holds.
Kept* keptFor(std::vector<Kept>& kept, const QList<mv::Field>& fields, const QString& text) {
    for (Kept& k : kept)
        if (k.fields.constData() == fields.constData() && k.fields.size() == fields.size() && !k.lent &&
            k.text == text)
            return &k;
    return nullptr;
}

void keepText(std::vector<Kept>& kept, const QList<mv::Field>& fields, QString text, QVector<QVariant> values,
              ReadOthers others = {}, std::vector<qsizetype>* starts = nullptr,
              std::vector<mv::stored::NumberReadBack>* readBack = nullptr,
              mv::stored::JoinedValues* noted = nullptr) {
    const bool joined = starts && readBack && noted;
    Kept* k = keptOf(kept, fields, joined);
    if (!k) {
        // Field lists no schema gives (made by hand) would otherwise pile up.
        if (kept.size() >= 64) kept.erase(kept.begin());
        k = &kept.emplace_back();
        k->fields = fields;
        k->joined = joined;
    }
    k->text = std::move(text);
    k->values = std::move(values);
    k->others = std::move(others);
    k->lent = false;
    if (joined) {
        k->starts.swap(*starts);
        k->readBack.swap(*readBack);
        std::swap(k->noted, *noted);
    }
}

// The record the kept text reads as. It shares the kept values until either
// side changes: a change to the record copies them first, so that it never
// changes the keep.
QVector<QVariant> keptRecord(const Kept& k) {
    QVector<QVariant> values = k.values;
    for (const auto& [i, v] : k.others) values[i] = v;
    return values;
}

thread_local quint64 textsReadHere = 0;

// The items of `text` as the values of `fields`.
QVector<QVariant> readText(const QList<mv::Field>& fields, const QString& text) {
    ++textsReadHere;
    const qsizetype n = fields.size();
    QVector<QVariant> values(n);
    // The items are short: the separators are found in one pass over the
    // text rather than by a search from each item on.
    const QChar* at = text.constData();
    const QChar* const end = at + text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar* sep = at;
        while (sep != end && *sep != u';') ++sep;
        const QStringView item(at, sep - at);
        if (!item.isEmpty()) values[i] = readItem(fields[i], item);
        if (sep == end) break;
        at = sep + 1;
    }
    return values;
}

// How the item `join` wrote for a value reads back in its field.
enum class ReadsBack {
    AsItIs,   // the very value
    AsOther,  // the value given beside it
    Unsure,   // not plainly known: the text is read when it comes back
};

// Null, whole numbers, truth values, texts and dates to the second read
// back as they are. Amounts are told by the join (keepJoined).
ReadsBack readsBack(const mv::Field& f, const QVariant& v, QVariant& other) {
    namespace vb = mv::vb;
    if (vb::IsNull(v) || vb::IsEmpty(v)) {
        // An empty item reads back as Null.
        if (!v.data_ptr().typeInterface()) return ReadsBack::AsItIs;
        other = QVariant();
        return ReadsBack::AsOther;
    }
    const int type = vb::detail::typeIdOf(v);
    switch (f.type) {
        case mv::FieldType::Double:
            return ReadsBack::Unsure;  // an amount of another type than a number
        case mv::FieldType::Integer:
            return type == QMetaType::Int ? ReadsBack::AsItIs : ReadsBack::Unsure;
        case mv::FieldType::Boolean:
            return type == QMetaType::Bool ? ReadsBack::AsItIs : ReadsBack::Unsure;
        case mv::FieldType::Date: {
            QDateTime at;
            if (type == QMetaType::QDateTime)
                at = v.data_ptr().get<QDateTime>();
            else if (type == QMetaType::QDate)
                at = QDateTime(v.data_ptr().get<QDate>(), QTime(0, 0));
            else
                return ReadsBack::Unsure;
            // Written as its wall-clock day and second (years of four
            // digits), read back as such.
            static const QDate first(1, 1, 1), last(9999, 12, 31);
            const QDate date = at.date();
            const QTime time = at.time();
            if (!date.isValid() || !time.isValid() || date < first || date > last) return ReadsBack::Unsure;
            if (type == QMetaType::QDateTime && at.timeSpec() == Qt::UTC && time.msec() == 0)
                return ReadsBack::AsItIs;
            other = QDateTime(date, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
            return ReadsBack::AsOther;
        }
        case mv::FieldType::Text:
        case mv::FieldType::Binary: {
            if (type != QMetaType::QString) return ReadsBack::Unsure;
            const QString& s = v.data_ptr().get<QString>();
            if (s.isEmpty()) {
                other = QVariant();
                return ReadsBack::AsOther;
            }
            // A text longer than its field is refused on reading.
            if (f.type == mv::FieldType::Text && f.size > 0 && s.size() > f.size) return ReadsBack::Unsure;
            return ReadsBack::AsItIs;
        }
    }
    return ReadsBack::Unsure;
}

// Keeps a joined text with the record it reads back as, when every value
// plainly reads back; otherwise the keep stays as it was. `numbers` are the
// join's own numbers that read back otherwise than as they are, `notes` its
// notes of the values, which the next join compares with. The items
// the join copied from the keep `before` hold the very values kept there,
// which read back as the keep noted: taken from it, not decided again.
void keepJoined(std::vector<Kept>& kept, const QList<mv::Field>& fields, const QString& text,
                const QVariantList& values, std::vector<mv::stored::NumberReadBack>& numbers,
                std::vector<qsizetype>& starts, mv::stored::JoinedValues& notes,
                const mv::stored::CopiedItems& copied, const Kept* before) {
    if (values.size() != fields.size()) return;
    static const QtPrivate::QMetaTypeInterface* const doubles = QMetaType::fromType<double>().iface();
    ReadOthers others;
    auto number = numbers.cbegin();
    const auto told = numbers.cend();
    auto run = copied.cbegin();
    ReadOthers::const_iterator noted, notedEnd;
    if (before) {
        noted = before->others.cbegin();
        notedEnd = before->others.cend();
    }
    QVariant other;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (before && run != copied.cend() && run->first == i) {
            const qsizetype last = (run++)->second;
            while (noted != notedEnd && noted->first < i) ++noted;
            for (; noted != notedEnd && noted->first <= last; ++noted) others.push_back(*noted);
            while (number != told && number->item <= last) ++number;
            i = last;
            continue;
        }
        const QVariant::Private& held = values[i].data_ptr();
        if (!held.typeInterface()) continue;  // Null
        if (held.typeInterface() == doubles && !held.is_null && fields[i].type == mv::FieldType::Double) {
            // The join tells the numbers whose digits read back otherwise
            // than as they are; the rest are nought or whole amounts, save
            // one whose digits do not read at all.
            const double x = held.get<double>();
            if (number != told && number->item == i) {
                const double back = (number++)->value;
                if (std::bit_cast<quint64>(back) != std::bit_cast<quint64>(x)) others.emplace_back(i, back);
                continue;
            }
            if (std::isfinite(x) && std::fabs(x) < 1e15 && static_cast<double>(static_cast<qint64>(x)) == x &&
                !(x == 0 && std::signbit(x)))
                continue;
            return;
        }
        switch (readsBack(fields[i], values[i], other)) {
            case ReadsBack::AsItIs:
                break;
            case ReadsBack::AsOther:
                others.emplace_back(i, std::move(other));
                other = QVariant();
                break;
            case ReadsBack::Unsure:
                return;
        }
    }
    keepText(kept, fields, text, values, std::move(others), &starts, &numbers, &notes);
}

}  // namespace

quint64 CSPTBuilder::textsRead() {
    return textsReadHere;
}

mv::Recordset CSPTBuilder::pBuildSPT(const QString& sNmFrm, mv::Recordset& rsSrcFld) {
    QList<mv::Field> fields;
    try {
        const mv::Connection conn = cn_.isOpen() ? cn_ : mv::Connection::current();
        fields = FormSchema::fields(conn, sNmFrm);
        if (fields.isEmpty())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("The form schema \"%1\" cannot be found.").arg(sNmFrm));
    } catch (const mv::Error& e) {
        // Without its schema no form record can be made.
        mv::showError(e.description());
        return {};
    }
    try {
        return pFillFromDatForm(mv::Recordset::fromFields(fields), rsSrcFld);
    } catch (const mv::Error& e) {
        mv::showError(e.description());
        return {};
    }
}

mv::Recordset CSPTBuilder::pFillFromDatForm(mv::Recordset rsNew, mv::Recordset& rsSrc) {
    try {
        if (rsSrc.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        if (rsSrc.eof()) return rsNew;
        const int datForm = rsSrc.fieldIndex("DAT_FORM");
        if (datForm < 0) rsSrc.value(QStringLiteral("DAT_FORM"));  // raises "Item cannot be found"
        const QList<mv::Field>& fields = rsNew.fields();
        std::vector<Kept>& kept = keep().kept;
        while (!rsSrc.eof()) {
            const QVariant dat = rsSrc.value(datForm);
            if (mv::vb::IsNull(dat)) return {};  // no message: the caller sees no object
            QString text = dat.toString();
            if (Kept* k = keptFor(kept, fields, text)) {
                if (k->joined && k->values.isDetached()) {
                    // Nothing else holds the values joined: the record takes
                    // them as they are, with no copy made for it.
                    QVector<QVariant> values = std::move(k->values);
                    k->values = QVector<QVariant>();
                    k->lent = true;
                    for (const auto& [i, v] : k->others) values[i] = v;
                    rsNew.appendRecord(std::move(values));
                } else {
                    rsNew.appendRecord(keptRecord(*k));
                }
            } else {
                QVector<QVariant> values = readText(fields, text);
                rsNew.appendRecord(values);
                keepText(kept, fields, std::move(text), std::move(values));
            }
            rsSrc.moveNext();
        }
        return rsNew;
    } catch (const mv::Error& e) {
        // Shown here and once more by the build, which then returns no object.
        mv::showError(e.description());
        throw;
    }
}

QString CSPTBuilder::pConvertToString(const mv::Recordset& rsSrc) {
    if (rsSrc.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    const QVariantList& values = rsSrc.currentValues();
    const QList<mv::Field>& fields = rsSrc.fields();
    // The join's notes are made in the room the join before this one left:
    // the keep hands back the notes of the text it held before.
    Keep& here = keep();
    Notes notes = std::move(here.spare);
    std::vector<mv::stored::NumberReadBack>& numbers = notes.numbers;  // takes memory only for a fraction
    std::vector<qsizetype>& starts = notes.starts;
    mv::stored::CopiedItems& copied = notes.copied;
    copied.clear();
    const Kept* k = keptOf(here.kept, fields, true);
    if (k && !k->lent && k->values.constData() == values.constData() && k->values.size() == values.size()) {
        // The very values joined last, which nothing has changed since.
        here.spare = std::move(notes);
        return k->text;
    }
    QString text;
    if (k) {
        const mv::stored::NotedBefore before{k->text, k->noted, k->starts, k->readBack};
        text = mv::stored::join(values, numbers, &before, starts, &copied, &notes.noted);
    } else {
        text = mv::stored::join(values, numbers, nullptr, starts, &copied, &notes.noted);
    }
    keepJoined(here.kept, fields, text, values, numbers, starts, notes.noted, copied, k);
    here.spare = std::move(notes);
    return text;
}
