#include "SlipRowChecks.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "SlipImport.h"
#include "SlipImportParts.h"
#include "StoredValues.h"
#include "mv/Error.h"

namespace SlipRowChecks {

namespace S = SlipImportItems;

std::optional<long long> wholeNumber(const QString& text) {
    const std::optional<double> v = S::readNumber(text);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 9e15) return std::nullopt;
    return static_cast<long long>(std::nearbyint(*v));  // the default rounding: halves to even
}

std::optional<QDate> strictDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!t[i].isDigit() || t[i].unicode() > u'9') return std::nullopt;
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.mid(0, 2).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString PartnerCollection::key(const QString& npwp, const QString& name, const QString& address) {
    const QString n = npwp.trimmed();
    if (n == u"000000000000000")
        return (n + u'\x1f' + name.trimmed() + u'\x1f' + address.trimmed()).toCaseFolded();
    return n.toCaseFolded();
}

bool PartnerCollection::acceptable(const QString& npwp, const QString& name, const QString& address) {
    // As it is stored: cleaned of its line breaks.
    const auto text = [](const QString& t, qsizetype most) {
        try {
            const QString stored = S::cleanText(t, QString());
            return !stored.isEmpty() && stored.size() <= most;
        } catch (const mv::Error&) {
            return false;
        }
    };
    return npwpTest(npwp).isEmpty() && text(name, 50) && text(address, 255);
}

void PartnerCollection::collect(const QStringList& fields) {
    const QString npwp = fields.value(4).trimmed();
    const QString name = fields.value(5).trimmed();
    const QString address = fields.value(6).trimmed();
    if (npwp == own_ || !acceptable(npwp, name, address)) return;
    const QString k = key(npwp, name, address);
    if (known_.contains(k) || taken_.contains(k)) return;
    taken_.insert(k);
    records_.append({npwp, name, address, QString(), QStringLiteral("2")});
}

namespace {

// The amount items of a form, document and lines, each with what the
// return sums it into, once per form.
struct Moving {
    int column;
    QString cell;
};
QList<Moving> movingOf(const S::Form& form) {
    // Made from the form's schemas, so kept only for the schema scope it was
    // made in (one Load), as the schemas themselves are.
    thread_local QHash<const S::Form*, QList<Moving>> kept;
    thread_local quint64 keptIn = 0;
    const quint64 scope = S::SchemaScope::current();
    if (scope != keptIn) {
        kept.clear();
        keptIn = scope;
    }
    if (scope)
        if (const auto found = kept.constFind(&form); found != kept.constEnd()) return *found;
    QList<Moving> out;
    QSet<QString> seen;
    const auto add = [&](const QList<S::Item>& items, const QString& schema) {
        const QList<mv::Field> fields = S::fieldsOf(schema);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const S::Item& it = items[i];
            if (it.source != S::Source::Whole && it.source != S::Source::TaxIfZero &&
                it.source != S::Source::Number)
                continue;
            const mv::Field* field = i < fields.size() ? &fields[i] : nullptr;
            // A tariff or net share is no amount the return adds up.
            if (field && storedValues::limitsOf(schema, *field).percent) continue;
            QStringList into = field ? storedValues::sumsOf(schema, field->name) : QStringList();
            // A cell whose table names nothing: its column, which a return
            // cell sums over the slips.
            if (into.isEmpty()) into << QStringLiteral("#%1").arg(it.arg);
            for (const QString& cell : into) {
                // A column that a document and its line both store is summed once.
                const QString key = cell + u'|' + QString::number(it.arg);
                if (seen.contains(key)) continue;
                seen.insert(key);
                out.append({it.arg, cell});
            }
        }
    };
    add(form.items, form.schema);
    for (const std::optional<S::Line>* l : {&form.line, &form.second})
        if (*l) add((*l)->items, (*l)->schema);
    if (scope) kept.insert(&form, out);
    return out;
}

}  // namespace

RowTotals rowTotals(const S::Form& form, const QStringList& converted) {
    RowTotals t;
    double largest = -1;
    const auto value = [&](int column) {
        const auto v = S::readNumber(converted.value(column - 1));
        return v ? std::fabs(*v) : 0.0;
    };
    for (const std::optional<S::Line>* l : {&form.line, &form.second}) {
        if (!*l) continue;
        for (const int c : (*l)->gross) {
            const double v = value(c);
            t.gross += v;
            if (v > largest) {
                largest = v;
                t.grossColumn = c;
            }
        }
        if ((*l)->tax > 0) {
            t.tax += value((*l)->tax);
            t.taxColumn = (*l)->tax;
        }
    }
    for (const Moving& m : movingOf(form))
        if (const double v = value(m.column); v != 0) t.moved.append({m.cell, v, m.column});
    return t;
}

ReturnSums storedTotals(const QString& article, int width, bool collector, int month, mv::Recordset stored) {
    const QList<S::Form>& forms = S::formsOf(article, width, collector);
    ReturnSums sums;
    if (!stored) return sums;
    for (stored.moveFirst(); !stored.eof(); stored.moveNext()) {
        if (stored.value(QStringLiteral("MS_PAJAK")).toInt() != month) continue;
        const QString code = stored.value(QStringLiteral("KD_FORM")).toString();
        const auto form = std::find_if(forms.cbegin(), forms.cend(), [&](const S::Form& f) {
            return f.form.compare(code, Qt::CaseInsensitive) == 0;
        });
        if (form == forms.cend()) continue;
        // The document's items by the column each reads.
        const QStringList items = stored.value(QStringLiteral("DAT_FORM")).toString().split(u';');
        QStringList row(width, QString());
        for (qsizetype i = 0; i < form->items.size() && i < items.size(); ++i) {
            const S::Item& it = form->items[i];
            if (it.arg > 0 && it.arg <= width &&
                (it.source == S::Source::Whole || it.source == S::Source::Number ||
                 it.source == S::Source::TaxIfZero))
                row[it.arg - 1] = items[i];
        }
        RowTotals t;
        try {
            t = rowTotals(*form, row);
        } catch (const mv::Error&) {
            // A form whose schema is missing: the Load refuses each of its rows.
            continue;
        }
        sums.gross += t.gross;
        sums.tax += t.tax;
        for (const RowTotals::Moved& m : t.moved) sums.cells[m.cell] += m.value;
    }
    return sums;
}

Checker::Checker(QString article, int width, bool collector, int month, int year, Reference reference,
                 SlipImportItems::Context who)
    : article_(std::move(article)),
      family_(SlipRowFamilies::instance().create(article_)),
      forms_(&S::formsOf(article_, width, collector)),
      width_(width),
      collector_(collector),
      month_(month),
      year_(year),
      ref_(std::move(reference)),
      who_(std::move(who)),
      sums_(ref_.stored),
      partners_(who_.npwp, ref_.knownPartners),
      names_(ref_.names),
      titles_(SlipImportTitles::leading(article_, collector_) +
              SlipImportTitles::further(article_, SlipImport::widthLayout(article_, width_))) {}

namespace {

// A whole amount grouped by "." as the user reads amounts.
QString groupedWhole(double value) {
    const QString digits = QString::number(std::fabs(value), 'f', 0);
    QString shown;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) shown += u'.';
        shown += digits[i];
    }
    return shown;
}

// What a row moves into one return cell, and the column of its largest
// amount there (its first on a tie): the column that names the cell past its
// limit, the one a user mends.
struct Largest {
    double sum = 0;
    int column = 0;
};
Largest largestIn(const QList<RowTotals::Moved>& moved, const QString& cell) {
    Largest out;
    double most = -1;
    for (const RowTotals::Moved& m : moved)
        if (m.cell == cell) {
            out.sum += m.value;
            if (m.value > most) {
                most = m.value;
                out.column = m.column;
            }
        }
    return out;
}

// The first NUL, other C0, DEL or C1 character of the row: "Kolom n Memuat
// Karakter Kontrol (0xhh); ".
QString controlCharacters(const QStringList& fields) {
    for (int i = 0; i < fields.size(); ++i)
        for (const QChar c : fields[i]) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
                return QStringLiteral("Kolom %1 Memuat Karakter Kontrol (0x%2); ")
                    .arg(i + 1)
                    .arg(QString::number(u, 16).rightJustified(2, u'0').toUpper());
        }
    return {};
}

bool isNumberSource(S::Source s) {
    return s == S::Source::Whole || s == S::Source::Number || s == S::Source::TaxIfZero ||
           s == S::Source::Code || s == S::Source::OptionOn || s == S::Source::OptionOff;
}

// The number columns the form stores (counted from 1), ascending, once.
QList<int> numberColumns(const S::Form& form) {
    QList<int> out;
    const auto add = [&](const QList<S::Item>& items) {
        for (const S::Item& i : items)
            if (isNumberSource(i.source)) {
                out << i.arg;
                if (i.arg2 > 0) out << i.arg2;
            }
    };
    add(form.items);
    for (const std::optional<S::Line>* l : {&form.line, &form.second}) {
        if (!*l) continue;
        add((*l)->items);
        out << (*l)->gross;
        if ((*l)->tax > 0) out << (*l)->tax;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The fields as the import takes them, by the family's rule when there is one.
QStringList takenFields(const Family* family, int width, const S::Form* form, const QStringList& fields) {
    QSet<int> texts;
    if (form) {
        const auto add = [&](const QList<S::Item>& items) {
            for (const S::Item& i : items)
                if (i.source == S::Source::Text || i.source == S::Source::Date ||
                    i.source == S::Source::OptionalDate)
                    texts.insert(i.arg);
        };
        add(form->items);
        if (form->line) add(form->line->items);
        if (form->second) add(form->second->items);
    }
    QStringList out;
    out.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QString v = fields[i].trimmed();
        out << (i >= 10 && !texts.contains(i + 1) && !S::readNumber(v) ? QStringLiteral("0") : v);
    }
    if (family) family->takeFields(out, fields, width, form);
    return out;
}

}  // namespace

QStringList importFields(const QString& article, int width, const S::Form* form, const QStringList& fields) {
    return takenFields(SlipRowFamilies::instance().create(article).get(), width, form, fields);
}

QString Checker::check(QStringList& fields, int line) {
    filled_ = false;
    ++rowsChecked_;
    if (line <= 0) line = rowsChecked_;
    QString m = controlCharacters(fields);
    const auto t = [&](int i) { return fields.value(i).trimmed(); };

    // Tax month, year, correction, form.
    const QString month = t(1);
    if (month.isEmpty()) {
        m += QStringLiteral("Zuvu Pajak Tidak Boleh Kosong; ");
    } else {
        const auto v = wholeNumber(month);
        if (!v || *v != month_ || *v < 1 || *v > 12) m += QStringLiteral("Zuvu Pajak Tidak Valid; ");
    }
    const QString year = t(2);
    if (year.isEmpty())
        m += QStringLiteral("Tahun Pajak Tidak Boleh Kosong; ");
    else if (!S::readNumber(year) || year.size() != 4 || wholeNumber(year) != year_)
        m += QStringLiteral("Tahun Pajak Tidak Valid; ");
    // The rows go into the period's return: a row of another year or
    // correction is not one of its slips.
    const QString correction = t(3);
    if (correction.isEmpty())
        m += QStringLiteral("Kode Pembetulan Tidak Boleh Kosong; ");
    else if (!S::readNumber(correction) || correction.size() > 2 ||
             wholeNumber(correction) != who_.correction)
        m += QStringLiteral("Kode Pembetulan Tidak Valid; ");
    const QString code = t(0);
    const S::Form* form = nullptr;
    for (qsizetype i = 0; !code.isEmpty() && !form && i < forms_->size(); ++i)
        if ((*forms_)[i].form == code) form = &(*forms_)[i];
    if (code.isEmpty())
        m += QStringLiteral("Kode Formulir Tidak Boleh Kosong; ");
    else if (!form)
        m += QStringLiteral("Kode Formulir Tidak Valid; ");

    const QString number = t(7);
    Outcome taken;
    if (family_) {
        const Consulted c{month_, year_, ref_.storedNumbers, usedNumbers_, ref_.ntpps, usedNtpps_};
        FamilyRow row{fields, c, width_, m.isEmpty()};
        taken = family_->check(row);
        filled_ = taken.filled;
        m += taken.messages;
    }

    if (form) {
        // A value that is there but no number, in a number column the form
        // stores, would be stored as 0.
        for (const int column : numberColumns(*form)) {
            const QString v = t(column - 1);
            if (!v.isEmpty() && !S::readNumber(v))
                m += titles_.value(column) + QStringLiteral(" Tidak Valid; ");
        }
        // Whatever else the import would refuse.
        RowTotals totals;
        if (m.isEmpty()) {
            try {
                totals = rowTotals(
                    *form,
                    S::assemble(*form, takenFields(family_.get(), width_, form, fields), who_).converted);
            } catch (const mv::Error& e) {
                m += e.description() + QStringLiteral("; ");
            }
        }
        // The return sums the rows with the stored slips: a row that takes
        // its gross or tax past fifteen digits would fail the whole import.
        if (m.isEmpty()) {
            const auto past = [&](double sum, int column) {
                m += titles_.value(column) +
                     QStringLiteral(
                         " Membuat Jumlah SPT %1 Melebihi Batas Nilai Yang Dapat Disimpan "
                         "(999.999.999.999.999); ")
                         .arg(groupedWhole(sum));
            };
            if (sums_.gross + totals.gross > storedValues::kMostAmount) {
                past(sums_.gross + totals.gross, totals.grossColumn);
            } else if (sums_.tax + totals.tax > storedValues::kMostAmount) {
                past(sums_.tax + totals.tax, totals.taxColumn);
            } else {
                // Each return cell the row moves, its columns together.
                QHash<QString, double> cells;
                for (const RowTotals::Moved& c : totals.moved) {
                    auto sum = cells.find(c.cell);
                    if (sum == cells.end()) sum = cells.insert(c.cell, sums_.cells.value(c.cell));
                    *sum += c.value;
                    if (*sum > storedValues::kMostAmount) {
                        const Largest l = largestIn(totals.moved, c.cell);
                        past(sums_.cells.value(c.cell) + l.sum, l.column);
                        break;
                    }
                }
                if (m.isEmpty()) {
                    sums_.gross += totals.gross;
                    sums_.tax += totals.tax;
                    for (auto c = cells.cbegin(); c != cells.cend(); ++c) sums_.cells[c.key()] = c.value();
                }
            }
        }
        // A payment without its number is always a new one.
        if (m.isEmpty() && !(form->payment() && number == u"0000000000000000")) {
            const QString key = form->form + u'\x1f' + number;
            if (const auto earlier = documents_.constFind(key); earlier != documents_.constEnd())
                m += QStringLiteral("Data Sama Dengan Baris Ke: %1 (%2 Nomor %3); ")
                         .arg(*earlier)
                         .arg(form->form, number);
            else
                documents_.insert(key, line);
        }
    }
    if (m.isEmpty()) {
        // Only a row that imports takes its number, NTPP and exchange or commodity.
        if (!taken.number.isEmpty()) usedNumbers_.insert(taken.number.toCaseFolded());
        if (!taken.ntpp.isEmpty()) usedNtpps_.insert(taken.ntpp);
        names_.add(taken.name);
        partners_.collect(fields);
    }
    return m;
}

}  // namespace SlipRowChecks
