/*
 * Answers lookups by scanning the constant tables of the header in order and returning pointers
 * into them, so null means that no entry matched. Layout questions run in one direction: a family
 * and a period give an index, `Layout::spec` turns the index into a record, and the key and schema
 * functions walk back from it to the nearest layout listing the form. Two things are made at run
 * time, the layouts added to a family and the QString copies of the form table. Both are found by
 * an entry's address, so callers must pass the table's own entries, not copies.
 */
#include "CodeSets.h"

#include <deque>

namespace CodeSets {

namespace {

// Whether a code is the table's, without regard to case. The tables are
// searched on every save and their codes are plain ASCII: letters are
// folded here, and only a character beyond ASCII is left to the library's
// comparison, which folds it as it always did.
bool isCode(const QString& code, QLatin1StringView tableCode) {
    // Besides being quick, this keeps the index of the loop below valid in both texts.
    if (code.size() != tableCode.size()) return false;
    const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code.at(i).unicode();
        const char16_t t = tableCode.at(i).unicode();
        if (c == t) continue;
        // The library compares the whole texts again, so its answer replaces whatever the loop had
        // found so far.
        if (c >= 0x80 || t >= 0x80) return code.compare(tableCode, Qt::CaseInsensitive) == 0;
        if (folded(c) != folded(t)) return false;
    }
    return true;
}

}  // namespace

// "117" has no record, so it gives null here and 0 from `articleOfTaxKind`, although
// `familyTaxKinds` lists it.
const Family* familyOfTaxKind(const QString& taxKind) {
    for (const auto& f : kFamilyRecords)
        if (taxKind == f.taxKind) return &f;
    return nullptr;
}

const Family* familyOfArticle(int article) {
    for (const auto& f : kFamilyRecords)
        if (f.article == article) return &f;
    return nullptr;
}

const Family* familyOfReturnForm(const QString& formCode) {
    for (const auto& f : kFamilyRecords)
        if (isCode(formCode, f.returnForm)) return &f;
    return nullptr;
}

// Goes through the form's tax kind, so lists and payment inputs find their family too: "D113205"
// has tax kind "114" and leads to the record of article 23.
const Family* familyOfForm(const QString& formCode) {
    const FormCode* form = findForm(formCode);
    return form ? familyOfTaxKind(form->taxKind) : nullptr;
}

bool isOffered(int article) {
    const Family* f = familyOfArticle(article);
    return f && f->built;
}

namespace {

template <size_t N>
QStringList nonEmpty(const std::array<QLatin1StringView, N>& codes) {
    // Unused places of the fixed-size arrays are empty views; left in, they would reach callers as
    // codes that name no form.
    QStringList l;
    for (const QLatin1StringView c : codes)
        if (!c.isEmpty()) l << QString(c);
    return l;
}

QString twoDigits(int n) {
    // The width of 2 is a minimum: 7 gives "07", 10 gives "10" and 100 gives "100".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

int articleOfTaxKind(const QString& taxKind) {
    const Family* f = familyOfTaxKind(taxKind);
    return f ? f->article : 0;
}

QString taxKindOfArticle(int article) {
    const Family* f = familyOfArticle(article);
    return f ? QString(f->taxKind) : QString();
}

// A kind without a companion comes back alone, and so does an unknown one, so the list is never
// empty.
QStringList familyTaxKinds(const QString& taxKind) {
    if (taxKind == TaxKind::PPh2126 || taxKind == TaxKind::PPh2326) return {taxKind, TaxKind::PPh26};
    return {taxKind};
}

QString returnFormOfTaxKind(const QString& taxKind) {
    const Family* f = familyOfTaxKind(taxKind);
    return f ? QString(f->returnForm) : QString();
}

QString taxKindOfReturnForm(const QString& formCode) {
    const Family* f = familyOfReturnForm(formCode);
    return f ? QString(f->taxKind) : QString();
}

QStringList codesOf(const std::array<QLatin1StringView, 2>& codes) {
    return nonEmpty(codes);
}
QStringList codesOf(const std::array<QLatin1StringView, 4>& codes) {
    return nonEmpty(codes);
}
QStringList codesOf(const std::array<QLatin1StringView, 6>& codes) {
    return nonEmpty(codes);
}

namespace {

// Layouts added after a family's record, by the family's place in the
// records. Deques keep a layout where it is while later ones are added.
std::deque<LayoutSpec>& addedLayouts(const Family& family) {
    static std::array<std::deque<LayoutSpec>, kFamilyRecords.size()> added;
    // The family's offset in `kFamilyRecords` picks its deque; a Family object outside that array
    // would give a meaningless index.
    return added[size_t(&family - kFamilyRecords.data())];
}

int recordedLayouts(const std::array<LayoutSpec, kMaxLayouts>& layouts) {
    // Counting starts at 1 because the first layout has no name, and an empty name is what ends
    // the list from the second place on.
    int n = 1;
    while (n < int(kMaxLayouts) && !layouts[size_t(n)].name.isEmpty()) ++n;
    return n;
}

bool periodFrom(const LayoutSpec& spec, int month, int year) {
    // The month counts only within the starting year. For a layout from 11/2008, 10/2008 is too
    // early, while 1/2009 passes on the year alone.
    return year > spec.fromYear || (year == spec.fromYear && month >= spec.fromMonth);
}

// The latest layout at or before `layout` that lists the form.
const LayoutForm* ownLayout(const QString& formCode, Layout& layout);

}  // namespace

// Indexes run through the recorded layouts and on into the added ones: with two recorded, index 2
// is the first added. Without a family only the common layouts exist, so the index must stay
// inside that array.
const LayoutSpec& Layout::spec() const {
    if (!family_) return kCommonLayouts[size_t(index_)];
    const int recorded = recordedLayouts(family_->layouts);
    if (index_ < recorded) return family_->layouts[size_t(index_)];
    return addedLayouts(*family_)[size_t(index_ - recorded)];
}

QLatin1StringView Layout::name() const {
    return spec().name;
}

int layoutCount(const Family& family) {
    return recordedLayouts(family.layouts) + int(addedLayouts(family).size());
}

Layout layoutAt(const Family& family, int index) {
    // Checked only where Qt's assertions are on; elsewhere the caller has to keep the range.
    Q_ASSERT(index >= 0 && index < layoutCount(family));
    return Layout(&family, index);
}

Layout layoutNamed(const Family* family, QLatin1StringView name) {
    if (!family || name.isEmpty()) return Layout(family, 0);
    // Starts at 1 because index 0 is the answer for a name that isn't found. Of two layouts with
    // the same name, the earlier wins.
    for (int i = 1; i < layoutCount(*family); ++i)
        if (layoutAt(*family, i).name() == name) return Layout(family, i);
    return Layout(family, 0);
}

Layout layoutNamed(const QString& formCode, QLatin1StringView name) {
    return layoutNamed(familyOfForm(formCode), name);
}

// The record is copied, but its names are views, so the texts behind them must live as long as the
// process. Layouts have to be added in order of period, since `periodLayout` takes the first match
// from the end.
Layout addLayout(const Family& family, const LayoutSpec& spec) {
    addedLayouts(family).push_back(spec);
    // The count is read after the push, so count - 1 is the new layout's index.
    return Layout(&family, layoutCount(family) - 1);
}

Layout periodLayout(const Family* family, int month, int year) {
    // Walks back from the newest layout and stops at index 0 untested, so a period before every
    // start still gets a layout.
    int i = family ? layoutCount(*family) - 1 : recordedLayouts(kCommonLayouts) - 1;
    while (i > 0 && !periodFrom(Layout(family, i).spec(), month, year)) --i;
    return Layout(family, i);
}

Layout storedLayout(Layout periodLayout, qsizetype storedItems) {
    // A return set up in an earlier layout keeps it, whatever its period.
    Layout l = periodLayout;
    // Only steps back, never forward. With the 115 items of the PPh 23/26 layout, a stored return
    // of 115 stays there and one of any other count falls to the first layout. A count of 0 in the
    // record stops the walk, as it accepts any return.
    while (!l.isFirst() && l.spec().items != 0 && l.spec().items != storedItems)
        l = Layout(l.family(), l.index() - 1);
    return l;
}

Layout layoutOf(const QString& returnForm, int month, int year, std::optional<qsizetype> storedItems) {
    const Layout period = periodLayout(familyOfReturnForm(returnForm.trimmed()), month, year);
    // A stored count of zero is still a count and can move the layout back; only an absent one
    // leaves the period to decide.
    return storedItems ? storedLayout(period, *storedItems) : period;
}

// Gives the return form of the family whose later layouts list the form: "F113306" gives
// "F113203", and "F113307", listed by none, gives an empty text. Layouts added at run time are
// searched too.
QString layoutReturnOf(const QString& formCode) {
    for (const auto& f : kFamilyRecords)
        for (int i = 1; i < layoutCount(f); ++i)
            for (const LayoutForm& form : layoutAt(f, i).spec().forms)
                if (!form.form.isEmpty() && isCode(formCode, form.form)) return f.returnForm;
    return {};
}

namespace {

// Moves the caller's `layout` back to the one where the form was found, which is how `formKey` and
// `formKeys` know whose name to append. On null it has reached the first layout. Empty places are
// skipped because an empty form code would match them.
const LayoutForm* ownLayout(const QString& formCode, Layout& layout) {
    for (; !layout.isFirst(); layout = Layout(layout.family(), layout.index() - 1))
        for (const LayoutForm& form : layout.spec().forms)
            if (!form.form.isEmpty() && isCode(formCode, form.form)) return &form;
    return nullptr;
}

}  // namespace

QLatin1StringView tableName(DocTable table) {
    return table == DocTable::DsFormInduk ? QLatin1StringView{"DS_FORM_INDUK"}
                                          : QLatin1StringView{"DAT_SSP_PPh22"};
}

QLatin1StringView tableName(LineTable table) {
    return table == LineTable::DsFormLampiran ? QLatin1StringView{"DS_FORM_LAMPIRAN"}
                                              : QLatin1StringView{"LAMPIRAN_SSP_PPh22"};
}

const FormCode* findForm(const QString& formCode) {
    for (const auto& f : kForms)
        if (isCode(formCode, f.form)) return &f;
    return nullptr;
}

namespace {

struct FormTexts {
    std::array<QString, kForms.size()> form;
    std::array<QString, kForms.size()> kind;
};

const FormTexts& formTexts() {
    // Built on the first call and kept, so the references that `formText` and `kindText` return
    // stay valid afterwards.
    static const FormTexts texts = [] {
        FormTexts t;
        for (size_t i = 0; i < kForms.size(); ++i) {
            t.form[i] = QString(kForms[i].form);
            t.kind[i] = QString(kForms[i].kind);
        }
        return t;
    }();
    return texts;
}

// Works by address, so the entry must come from `kForms`, as `findForm` returns it; a copied
// FormCode has no index here.
size_t formIndex(const FormCode& form) {
    Q_ASSERT(&form >= kForms.data() && &form < kForms.data() + kForms.size());
    return size_t(&form - kForms.data());
}

}  // namespace

const QString& formText(const FormCode& form) {
    return formTexts().form[formIndex(form)];
}

const QString& kindText(const FormCode& form) {
    return formTexts().kind[formIndex(form)];
}

QString commodityHeaderKind(int i) {
    // `i` counts from 1, so the first commodity gives 6 + 1, "07", and the fourth "10".
    return twoDigits(6 + i);
}
QString exchangeHeaderKind(int i) {
    return twoDigits(8 + i);
}

const ListCollections* findList(const QString& listCode) {
    for (const auto& l : kLists)
        if (isCode(listCode, l.list)) return &l;
    return nullptr;
}

QString collectionSchema(const QString& listCode, int collNo) {
    const ListCollections* l = findList(listCode);
    // The check against `count` also keeps out the unused, empty suffixes: "D113203" has one
    // collection, so number 1 gives an empty text instead of a name ending in "-".
    if (!l || collNo < 0 || collNo >= l->count) return {};
    const QLatin1StringView suffix = l->suffixes[static_cast<size_t>(collNo)];
    QString schema;
    schema.reserve(l->list.size() + 1 + suffix.size());
    // The list's code is taken from the table, not from the caller, so "d113209" with 2 still
    // gives "D113209-Coll2".
    return schema.append(l->list).append(u'-').append(suffix);
}

QList<SlipChapter> chaptersOf(const QString& slipForm) {
    QList<SlipChapter> chapters;
    for (const SlipChapter& c : kSlipChapters)
        if (isCode(slipForm, c.slip)) chapters << c;
    return chapters;
}

bool hasLayouts(const QString& formCode) {
    return !layoutReturnOf(formCode).isEmpty();
}

QString schemaName(const QString& formCode, Layout layout) {
    // `layout` is this function's own copy, so the walk back doesn't change the caller's.
    const LayoutForm* own = ownLayout(formCode, layout);
    return own ? QString(own->schema) : formCode;
}

QString formKey(const QString& formCode, Layout layout) {
    // The condition runs first and moves `layout`, so the name appended is that of the layout
    // listing the form, which may be earlier than the one asked for. The code keeps the caller's
    // letter case.
    return ownLayout(formCode, layout) ? formCode + u'_' + layout.name() : formCode;
}

QString formKey(const QString& formCode, QLatin1StringView layoutName) {
    return formKey(formCode, layoutNamed(formCode, layoutName));
}

QStringList formKeys(const QString& formCode, Layout layout) {
    QStringList keys;
    while (ownLayout(formCode, layout)) {
        keys << formCode + u'_' + layout.name();
        // Without this step the same layout would be found again without end. It can't go below 0,
        // since a match is never in the first layout.
        layout = Layout(layout.family(), layout.index() - 1);
    }
    // Guarantees at least one key, which `registeredKey` relies on when it falls back to the
    // first.
    if (keys.isEmpty()) keys << formCode;
    return keys;
}

QString articleKey(int article) {
    return QString::number(article);
}

QString provisionalNoBukti(const QString& taxKind) {
    const Family* f = familyOfTaxKind(taxKind);
    return f ? QString(f->provisionalNoBukti) : QString(kProvisionalNoBuktiOther);
}

QString defaultNoBuktiSuffix(int article) {
    const Family* f = familyOfArticle(article);
    return f ? QString(f->defaultSuffix) : QString();
}

QStringList slipFormsOfArticle(int article) {
    const Family* f = familyOfArticle(article);
    return f ? codesOf(f->slips) : QStringList();
}

}  // namespace CodeSets
