/*
 * Stores rows of a slip exchange file as documents and list lines, and offers the lookups that go
 * with such an import. The members named after an article pass their arguments to that article's
 * import part, while storeRow does the storing common to slips: it finds the form, converts the
 * row, and adds whatever the database lacks, so a row imported twice is recognised. Payments take
 * a separate path through storePayment, because their document refers to its list line by number.
 * A RowContext carries the profile, line counters and line position from row to row; without one
 * they are read afresh. Most entry points show an mv::Error themselves and report it in their
 * result.
 */
#include "CImporBP.h"

#include "CodeSets.h"
#include "DocumentStore.h"
#include "KomoditiCode.h"
#include "SlipImport.h"
#include "SlipImportStore.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace {

using SlipImportItems::Context;
using SlipImportStore::headerText;
using SlipImportStore::indukExists;
using SlipImportStore::insertDocument;
using SlipImportStore::nextKind;
using SlipImportStore::paymentExists;
using RowOutcome = CImporBP::RowOutcome;

// Asked for at each use and not kept, so statements run on whichever connection is current at that
// moment.
mv::Connection cn() {
    return mv::Connection::current();
}

// The slip forms of an article as the lookups read them, from its family's
// record: its slips and the attachment numbered as a slip. Empty: any form.
QStringList slipForms(int article) {
    const CodeSets::Family* f = CodeSets::familyOfArticle(article);
    if (!f) return {};
    QStringList forms = CodeSets::codesOf(f->slips);
    if (!f->slipExport.attachment.isEmpty()) forms << QString(f->slipExport.attachment);
    return forms;
}

// The payment inputs of an article that the slip file carries, as its
// family's slip export selects them. Empty: any form.
QStringList paymentForms(int article) {
    const CodeSets::Family* f = CodeSets::familyOfArticle(article);
    return f ? CodeSets::codesOf(f->slipExport.inputForms) : QStringList();
}

// Appends the forms to p, so p must already hold the values of the conditions that stand before
// the filter. An empty list adds neither text nor values, and the lookup then covers any form.
QString formFilter(const QStringList& forms, mv::Params& p) {
    if (forms.isEmpty()) return {};
    for (const QString& f : forms) p << f;
    return QStringLiteral(" AND KD_FORM IN (") + mv::placeholders(forms.size()) + u')';
}

// The values follow the placeholders of kLineTest, where the collection comes before the number,
// unlike in the argument list here. The taxpayer is no part of the test: lines are told apart by
// form, period, correction, collection and number.
bool lampiranExists(int month, int year, int corr, const QString& form, const QString& number, int coll) {
    return cn().scalar(CImporBP::kLineTest, {form, month, year, corr, coll, number}).toLongLong() != 0;
}

// An article without its import part: each step refuses with the message
// the import screens give for it.
class NoImport : public SlipImportArticle {
  public:
    // Stands in for a missing part so that the members below can call through the pointer from
    // family() without testing it.
    explicit NoImport(int article) : article_(article) {}
    int width(CodeSets::Layout) const override { return 0; }
    bool buildHeaders(const SlipImport::Period&, CodeSets::Layout, const SlipImport::Lists&,
                      CImporBP::RowContext*) override {
        return refuse();
    }
    RowOutcome importRow(CImporBP&, const QStringList&, const SlipImport::Period&, CodeSets::Layout,
                         const SlipImport::Lists&, CImporBP::RowContext*) override {
        // The false of refuse() is of no use here; a row reports its refusal as Failed.
        refuse();
        return RowOutcome::Failed;
    }
    bool recompute(const SlipImport::Period&, CodeSets::Layout, const SlipImport::Lists&) override {
        return refuse();
    }

  private:
    // Returns false so that a step can show the message and fail in one statement.
    bool refuse() const {
        mv::showError(QStringLiteral("Impor Bukti Potong PPh Pasal %1 Belum Tersedia").arg(article_));
        return false;
    }
    int article_;
};

// The import part of the article, whose own steps the members of its
// article run.
std::unique_ptr<SlipImportArticle> family(int article) {
    // The result is never null. The members below use it as a temporary that ends with their
    // statement, so a part cannot remember anything between two rows; what must last belongs in
    // the RowContext.
    auto part = SlipImportArticles::instance().create(CodeSets::articleKey(article));
    if (part) return part;
    return std::make_unique<NoImport>(article);
}

SlipImport::Period period(const QString& npwp, int month, int year, int correction) {
    return {npwp, month, year, correction};
}

// True for fifteen zeros, and for nine leading zeros followed by three digits other than "000":
// "000000000401000" counts as nil, "000000000000123" does not. Such a number does not identify one
// partner, which is why pUpdateDataWP then compares name and address too.
bool isNilNpwp(const QString& npwp) {
    return npwp == u"000000000000000" || (npwp.left(9) == u"000000000" && npwp.mid(9, 3) != u"000");
}

}  // namespace

// EXISTS yields one row with 0 or 1, so a caller can read it as a number without a NULL test.
const QString CImporBP::kDocumentTest = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND "
    "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?)");
// Also compares JENIS_DOKUMEN, so two payments with the same number but different kinds count as
// different documents.
const QString CImporBP::kPaymentTest = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND "
    "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND JENIS_DOKUMEN = ? AND NOBUKTI = ?)");
// Yields no row when the list has no line of that number; storePayment reads this as NULL and adds
// the line.
const QString CImporBP::kPaymentLineSeq = QStringLiteral(
    "SELECT SEQ FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
    "KD_PEMBETULAN_KE = ? AND COLLNO = ? AND NOBUKTI = ? LIMIT 1");
// The table name in this text is replaced to run the same test on LAMPIRAN_SSP_PPh22, so it must
// stay spelled exactly as the replacing code expects.
const QString CImporBP::kLineTest = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
    "KD_PEMBETULAN_KE = ? AND COLLNO = ? AND NOBUKTI = ?)");
// MAX over no rows is NULL, not 0, and takeSeq handles that case. The table name is replaced here
// as well.
const QString CImporBP::kLastSeq = QStringLiteral(
    "SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
    "KD_PEMBETULAN_KE = ? AND COLLNO = ?");

QString CImporBP::rowPlace(const QStringList& row, int line) {
    QString s = QStringLiteral(" [%1 %2]").arg(row.value(0).trimmed(), row.value(7).trimmed());
    if (line > 0) s += QStringLiteral(" (Baris Ke: %1)").arg(line);
    return s;
}

CImporBP::CImporBP() = default;

CImporBP::~CImporBP() = default;

// Throws instead of showing a message, so that importRow can add the place of the row to it.
Context CImporBP::readProfile(int month, int year, int correction) {
    const mv::Recordset rs = cn().query(
        QStringLiteral("SELECT NPWP, NAMA_WP_PROFILE, ALAMAT FROM PROFILE ORDER BY rowid LIMIT 1"));
    Context who;
    who.month = month;
    who.year = year;
    who.correction = correction;
    // Without a profile row the context carries the period alone, and name, number and address
    // keep their default values.
    if (rs.isEmpty()) return who;
    // All three columns are tested before one is converted, so a NULL fails as such and is not
    // read as an empty text.
    for (int i = 0; i < 3; ++i)
        if (mv::vb::IsNull(rs.value(i))) throw mv::invalidUseOfNullError();
    who.npwp = SlipImportItems::cleanText(rs.value(0).toString(), QStringLiteral("NPWP Profile Wajib Pajak"));
    who.name = SlipImportItems::cleanText(rs.value(1).toString(), QStringLiteral("Nama Profile Wajib Pajak"));
    who.address =
        SlipImportItems::cleanText(rs.value(2).toString(), QStringLiteral("Alamat Profile Wajib Pajak"));
    return who;
}

// ---------------------------------------------------------------------------
// Lookups

mv::Recordset CImporBP::pGetRecDbase(const QString& sNPWP, int iKodePasal, int, int iThPjk, int iKdPemb) {
    // The unnamed third argument is not used: the rows of the whole tax year come back, whatever
    // their month. After a failure the message has been shown and the caller gets a default
    // Recordset.
    try {
        mv::Params p{sNPWP, iThPjk, iKdPemb};
        const QString filter = formFilter(slipForms(iKodePasal), p);
        return cn().query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND TH_PAJAK = ? AND "
                                         "KD_PEMBETULAN_KE = ?") +
                              filter,
                          p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CImporBP::pGetDataWP() {
    try {
        return cn().query(QStringLiteral("SELECT * FROM PARTNER_INFO"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CImporBP::pGetNTTP(const QString& sNPWP, int iKodePasal, int iMsPjk, int iThPjk, int iKdPemb) {
    try {
        // Four values here, since this lookup is limited to the month as well; the forms of the
        // filter come after them.
        mv::Params p{sNPWP, iMsPjk, iThPjk, iKdPemb};
        const QString filter = formFilter(paymentForms(iKodePasal), p);
        return cn().query(
            QStringLiteral("SELECT NOBUKTI FROM DAT_SSP_PPh22 WHERE NPWP = ? AND MS_PAJAK = ? AND "
                           "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?") +
                filter,
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// True means that the partner is in the table afterwards, whether it was found or added. A partner
// found is left as it is, even when name or address differ.
bool CImporBP::pUpdateDataWP(const QStringList& varTypeDataWP) {
    try {
        QStringList item;
        // The items are number, name, address, invoice code and kind, in that order. value() turns
        // missing ones into empty texts, so a short list does not fail on the index.
        for (int i = 0; i < 5; ++i)
            item << SlipImportItems::cleanText(varTypeDataWP.value(i), QStringLiteral("Data Wajib Pajak"));
        // Converted before the first statement, so a kind that CInt refuses stops the call even
        // for a partner already stored.
        const QVariant kind = mv::vb::CInt(QVariant(item[4]));
        mv::Params p{item[0]};
        QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ?");
        // An ordinary number decides alone; for a nil one the two extra conditions let several
        // partners share it.
        if (isNilNpwp(item[0])) {
            sql += QStringLiteral(" AND NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ?");
            p << item[1] << item[2];
        }
        // The closing parenthesis ends the EXISTS subquery, which was left open for the optional
        // conditions.
        if (cn().scalar(sql + u')', p).toLongLong() != 0) return true;
        // The address is the third item but the fifth column, so the values are not in the order
        // of the list.
        cn().execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, "
                           "JENIS_WP_PARTNER, ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, "
                           "MEREK_USAHA_PARTNER) VALUES (?, ?, ?, ?, ?, '', '', '')"),
            {item[0], item[1], item[3], kind, item[2]});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Private tests

std::optional<bool> CImporBP::IsRecordExist(const QString& sql, const mv::Params& params) {
    // Three answers are possible: true, false, and nullopt after an error already shown. Testing
    // the optional itself says only whether there is an answer; callers must read its value to
    // learn whether the record exists.
    try {
        return !cn().query(sql, params).isEmpty();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<bool> CImporBP::IsIndukExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                           const QString& sKdForm, const QString& sNoBukti) {
    try {
        // Shares its test with storeRow, so both agree on what counts as a stored document.
        return indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, sKdForm, sNoBukti);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<bool> CImporBP::IsLampiranExist(int iMsPjk, int iThPjk, int iKdPemb, const QString& sKdForm,
                                              const QString& sNoBukti, int iCollNo) {
    try {
        // The same test that addLine makes before it adds a line.
        return lampiranExists(iMsPjk, iThPjk, iKdPemb, sKdForm, sNoBukti, iCollNo);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Rows

namespace {

// Sixteen zeros stand for a payment without a number. Lookups by this text would take unrelated
// payments for one another, so the payment code tests for it first.
const QString kNoNumber = QStringLiteral("0000000000000000");

// The next line number of a list collection of the period, read once with
// MAX(SEQ) and then counted on in memory.
qint64 takeSeq(const SlipImportItems::Line& line, int coll, int month, int year, int corr,
               CImporBP::RowContext* run) {
    // The key leaves out the period and the correction, so one RowContext must not be used for two
    // periods or corrections: the second would continue the counters of the first.
    const QString key = line.table + u'/' + line.listForm + u'/' + QString::number(coll);
    qint64 seq = 0;
    // Without a context, MAX(SEQ) is read again on every call, which gives the right number too
    // because the earlier line is already stored.
    if (run && run->nextSeq.contains(key)) {
        seq = run->nextSeq.value(key);
    } else {
        // The statement names the slip list; a line of another table gets a copy of it with that
        // table's name.
        const QString sql =
            line.table == u"DS_FORM_LAMPIRAN"
                ? CImporBP::kLastSeq
                : QString(CImporBP::kLastSeq).replace(QStringLiteral("DS_FORM_LAMPIRAN"), line.table);
        const QVariant top = cn().scalar(sql, {line.listForm, month, year, corr, coll});
        // An empty list starts at 1; a highest number of 41 gives 42.
        seq = top.isNull() ? 1 : top.toLongLong() + 1;
    }
    seq = store::checkedLineNumber(cn(), line.listForm, coll, seq, month, year);
    // The counter goes on from the checked number and moves before the line is inserted. If that
    // insert fails, the number is skipped for the rest of the run.
    if (run) run->nextSeq.insert(key, seq + 1);
    return seq;
}

void insertLine(const SlipImportItems::Line& line, int coll, int month, int year, int corr, qint64 seq,
                const QString& number, const QString& text) {
    // A table name cannot be bound as a value, so it is set into the text, which is prepared once
    // for the two list tables.
    static const SlipImportStore::TableText insert(
        u"INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {u"DS_FORM_LAMPIRAN", u"LAMPIRAN_SSP_PPh22"});
    cn().execute(insert(line.table), {line.listForm, month, year, corr, coll, seq, number, text});
}

// A slip's list line when the list lacks it; true when it was added.
bool addLine(const SlipImportItems::Line& line, int coll, const SlipImportItems::Assembled::Text& text,
             const QString& number, int month, int year, int corr, CImporBP::RowContext* run) {
    // The test comes before takeSeq, so a line that is already there uses up no number.
    if (lampiranExists(month, year, corr, line.listForm, number, coll)) return false;
    const qint64 seq = takeSeq(line, coll, month, year, corr, run);
    // The text is made only now because it can contain the line's own number.
    insertLine(line, coll, month, year, corr, seq, number, text.text(seq));
    return true;
}

}  // namespace

// Throws on failure and shows nothing; importRow is the variant that turns an error into a
// message. The outcome tells whether the document was new, only a list line was added, everything
// was there, or the form is not imported.
CImporBP::RowOutcome CImporBP::storeRow(const QString& article, int width, const QStringList& row,
                                        const QString& npwp, int month, int year, int corr, RowContext* run,
                                        QString* formCode, QStringList* converted, bool collector) {
    // Checked before row[0] is read and before the form is looked up, as the columns have a
    // meaning only at the expected width.
    if (row.size() != width)
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("Baris Memuat %1 Kolom, Seharusnya %2").arg(row.size()).arg(width));
    const SlipImportItems::Form* form = SlipImportItems::findForm(article, width, row[0], collector);
    // An unknown form is an outcome and not an error, and nothing has been written at this point.
    if (!form) return RowOutcome::NotImported;
    // The optional outputs are filled as soon as they are known, so a caller has them even if a
    // later statement throws.
    if (formCode) *formCode = form->form;
    // With a profile in the context the PROFILE table is not read again for each row.
    const Context who = run && run->who ? *run->who : readProfile(month, year, corr);
    // The whole row converts before anything of it is written.
    const SlipImportItems::Assembled a = SlipImportItems::assemble(*form, row, who);
    if (converted) *converted = a.converted;
    if (form->payment()) return storePayment(*form, a, who, npwp, month, year, corr, run);

    // Assumes that nothing is missing; the steps below change this when they add something.
    RowOutcome out = RowOutcome::AlreadyStored;
    if (!indukExists(npwp, month, year, corr, form->form, a.number)) {
        insertDocument(who.npwp, form->form, form->kind, month, year, corr, a.number, form->taxKind,
                       a.document, QStringLiteral("-"));
        out = RowOutcome::Stored;
    }
    bool added = false;
    // Runs also for a document already stored, so importing a row again supplies list lines that
    // are missing.
    if (form->line)
        added = addLine(*form->line, a.collection, {a.lineItems, a.lineSeqItem}, a.number, month, year, corr,
                        run);
    // The call stands to the left of ||, so the second list is served even when the first one has
    // just gained a line; with the operands swapped it would be skipped.
    if (form->second)
        added =
            addLine(*form->second, form->second->collection, *a.second, a.number, month, year, corr, run) ||
            added;
    // A new document counts as Stored whatever happened to its lines. LineAdded is left for a
    // stored document that lacked a line in at least one list.
    if (out == RowOutcome::Stored || !added) return out;
    return RowOutcome::LineAdded;
}

// Needs a form with a line, which is dereferenced without a test. Document and line are looked up
// separately, and whichever is missing is added.
CImporBP::RowOutcome CImporBP::storePayment(const SlipImportItems::Form& form,
                                            const SlipImportItems::Assembled& a, const Context& who,
                                            const QString& npwp, int month, int year, int corr,
                                            RowContext* run) {
    const SlipImportItems::Line& line = *form.line;
    const int coll = a.collection;
    // A payment without a number is always a new one.
    const bool numbered = a.number != kNoNumber;
    // Stays empty both for a payment without a number and for a numbered one whose line is
    // missing; either way a new line follows.
    std::optional<qint64> lineSeq;
    if (numbered) {
        const QVariant seq = cn().scalar(kPaymentLineSeq, {line.listForm, month, year, corr, coll, a.number});
        if (!seq.isNull()) lineSeq = seq.toLongLong();
    }
    // The test on numbered comes first, so the placeholder number is never looked up.
    const bool stored = numbered && paymentExists(npwp, month, year, corr, form.form, a.number, form.kind);
    if (stored && lineSeq) return RowOutcome::AlreadyStored;
    // The entry finds its line by the line's number.
    const qint64 seq = lineSeq ? *lineSeq : takeSeq(line, coll, month, year, corr, run);
    if (!lineSeq) insertLine(line, coll, month, year, corr, seq, a.number, a.lineText(seq));
    if (stored) return RowOutcome::LineAdded;
    // Reached only when the document is not stored. It goes to the form's own table, and its text
    // takes the line number settled above.
    insertDocument(who.npwp, form.form, form.kind, month, year, corr, a.number, form.taxKind, a.doc.text(seq),
                   QStringLiteral("-"), form.table);
    return RowOutcome::Stored;
}

CImporBP::RowOutcome CImporBP::importRow(const QString& article, int width, const QStringList& row,
                                         const QString& npwp, int month, int year, int corr, RowContext* run,
                                         bool collector) {
    try {
        // The two null pointers stand for the form code and the converted row, which this variant
        // does not hand out.
        return storeRow(article, width, row, npwp, month, year, corr, run, nullptr, nullptr, collector);
    } catch (const mv::Error& e) {
        // The row's place is added here because the steps below do not know the line of the file.
        // Without a context the line is 0 and is left out.
        mv::showError(e.description() + rowPlace(row, run ? run->line : 0));
        return RowOutcome::Failed;
    }
}

// ---------------------------------------------------------------------------
// Each family's steps, through its import part

using Lists = SlipImport::Lists;
namespace Article = CodeSets::Article;

// PPh 21/26 (52 columns).
bool CImporBP::pBuildSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, RowContext* run) {
    // The first pair of braces is the default layout, the second an empty set of lists; this
    // article passes neither in any of its steps.
    return family(Article::PPh21)->buildHeaders(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh21(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                           int iThPjk, int iKdPemb, RowContext* run) {
    // The part is created by its article key alone, so it receives this object with the row in
    // order to reach its members.
    return family(Article::PPh21)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

bool CImporBP::pUpdateSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return family(Article::PPh21)->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {});
}

// PPh 23/26: the older layout (56 columns) and the 2009 one (68).
bool CImporBP::pBuildSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                              CodeSets::Layout layout, RowContext* run) {
    // The layout comes from the caller here, whereas the two row members below fix it themselves.
    return family(Article::PPh23)->buildHeaders(period(sNPWP, iMsPjk, iThPjk, iKdPemb), layout, {}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh23(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                           int iThPjk, int iKdPemb, RowContext* run) {
    // Passes the default layout; rows in the 2009 layout go through pImporPPh23PER42.
    return family(Article::PPh23)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh23PER42(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                                int iThPjk, int iKdPemb, RowContext* run) {
    // The layout is looked up by form and name, which is the one difference from pImporPPh23.
    return family(Article::PPh23)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb),
                    CodeSets::layoutNamed(QStringLiteral("F113203"), CodeSets::k2009), {}, run);
}

bool CImporBP::pUpdateSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return family(Article::PPh23)->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {});
}

// PPh 4(2) (59 columns): one share-sale list per exchange of `rsTemp`; the
// recomputation through the older return class or the 2009 one (_per42).
bool CImporBP::pBuildSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                             const QStringList& rsTemp, RowContext* run) {
    // Only the exchanges are set; the other members of Lists keep their defaults.
    return family(Article::PPh4_2)
        ->buildHeaders(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, Lists{.exchanges = rsTemp}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh4(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                          int iThPjk, int iKdPemb, RowContext* run) {
    // A row gets no list of exchanges; only the headers and the recomputation receive one.
    return family(Article::PPh4_2)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

bool CImporBP::pUpdateSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                              const QStringList& rsTemp) {
    return family(Article::PPh4_2)
        ->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, Lists{.exchanges = rsTemp});
}

bool CImporBP::pUpdateSPTPPh4_per42(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                    const QStringList& rsTemp) {
    // The same call as in pUpdateSPTPPh4 with the 2009 layout of F113204 in place of the default
    // one.
    return family(Article::PPh4_2)
        ->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb),
                    CodeSets::layoutNamed(QStringLiteral("F113204"), CodeSets::k2009),
                    Lists{.exchanges = rsTemp});
}

// PPh 22 (39 columns): one oil and gas list per commodity of `rsTemp`.
bool CImporBP::pBuildSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                              const QStringList& rsTemp, bool bPemungut, RowContext* run) {
    // bPemungut should have the same value here and in pImporPPh22 during one import, because the
    // collector flag takes part in choosing the form of a row.
    return family(Article::PPh22)
        ->buildHeaders(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {},
                       Lists{.commodities = rsTemp, .collector = bPemungut}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh22(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                           int iThPjk, int iKdPemb, bool bPemungut, RowContext* run) {
    // Carries the collector flag without the commodities, which a row is not given.
    return family(Article::PPh22)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, Lists{.collector = bPemungut},
                    run);
}

bool CImporBP::pUpdateSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                               const QStringList& rsTemp) {
    // The collector flag is not passed and keeps its default; the commodities are.
    return family(Article::PPh22)
        ->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, Lists{.commodities = rsTemp});
}

// PPh 15 (15 columns).
bool CImporBP::pBuildSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, RowContext* run) {
    return family(Article::PPh15)->buildHeaders(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

CImporBP::RowOutcome CImporBP::pImporPPh15(const QStringList& strData, const QString& sNPWP, int iMsPjk,
                                           int iThPjk, int iKdPemb, RowContext* run) {
    // Same route as the other articles, with default layout and lists, so any difference in
    // handling lies in the import part.
    return family(Article::PPh15)
        ->importRow(*this, strData, period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {}, run);
}

bool CImporBP::pUpdateSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return family(Article::PPh15)->recompute(period(sNPWP, iMsPjk, iThPjk, iKdPemb), {}, {});
}

// ---------------------------------------------------------------------------
// Stock exchanges and commodities

mv::Recordset CImporBP::pGetBursa() {
    try {
        // IDs are given out in rising order by pCreateNewBursa, so exchanges added later come
        // last.
        return cn().query(QStringLiteral("SELECT * FROM BURSA ORDER BY ID"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CImporBP::pGetKomoditi() {
    try {
        // Limited to the commodities of article 22, the same rows that pCreateNewKomoditi tests
        // and adds.
        return cn().query(
            QStringLiteral("SELECT * FROM JENIS_KOMODITI WHERE PASAL = 22 ORDER BY KODE_KOMODITI"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Returns true also when every name was known already. A name that occurs twice in the list is
// added once, since the second test finds the first insert.
bool CImporBP::pCreateNewBursa(const QStringList& rsTemp) {
    try {
        for (const QString& row : rsTemp) {
            const QString name = SlipImportItems::cleanText(row, QStringLiteral("Nama Bursa"));
            if (cn().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM BURSA WHERE BURSA = ?)"), {name})
                    .toLongLong() != 0)
                continue;
            // Read again for each new name, so that it includes the one just inserted; an empty
            // table starts at 1.
            const QVariant top = cn().scalar(QStringLiteral("SELECT MAX(ID) FROM BURSA"));
            const qint64 id = top.isNull() ? 1 : top.toLongLong() + 1;
            // The ID must fit a signed 16-bit integer: 32767 is still accepted, the next one
            // raises the overflow error and ends the loop.
            if (id > 32767) throw mv::overflowError();
            cn().execute(QStringLiteral("INSERT INTO BURSA (BURSA, ID) VALUES (?, ?)"), {name, id});
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool CImporBP::pCreateNewKomoditi(const QStringList& rsTemp) {
    try {
        for (const QString& row : rsTemp) {
            const QString name = SlipImportItems::cleanText(row, QStringLiteral("Nama Komoditi"));
            if (cn().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM JENIS_KOMODITI WHERE PASAL = 22 AND "
                                           "NAMA_KOMODITI = ?)"),
                            {name})
                    .toLongLong() != 0)
                continue;
            // Asked for after the name test, so known commodities use up no code, and once per new
            // name, so that the previous insert is taken into account.
            const std::optional<QString> code = KomoditiCode::next(cn());
            // No message is shown at this place; the caller just gets false, and the names after
            // this one are not reached.
            if (!code) return false;
            // The net rate starts at 0, as the list supplies nothing but names.
            cn().execute(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, "
                                        "TARIF_NETTO) VALUES (?, ?, 22, 0)"),
                         {*code, name});
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

std::optional<QString> CImporBP::pGetNewKdDoc(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                              const QString& sKdForm) {
    // Looks among the documents of the slip store; pGetNewKdDocSSP asks the same of the payment
    // table.
    return nextKind(QStringLiteral("DS_FORM_INDUK"), sNPWP, iMsPjk, iThPjk, iKdPemb, sKdForm);
}

std::optional<QString> CImporBP::pGetNewKdDocSSP(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                                 const QString& sKdForm) {
    return nextKind(QStringLiteral("DAT_SSP_PPh22"), sNPWP, iMsPjk, iThPjk, iKdPemb, sKdForm);
}

std::optional<bool> CImporBP::IsIndukSSPExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                              const QString& sKdForm, const QString& sNoBukti) {
    // Answers without a query, in keeping with storePayment, where a payment without a number
    // counts as new each time.
    if (sNoBukti == kNoNumber) return false;
    try {
        // Passes no document kind, whereas storePayment gives the kind of its form to the same
        // test.
        return paymentExists(sNPWP, iMsPjk, iThPjk, iKdPemb, sKdForm, sNoBukti);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<bool> CImporBP::IsLampiranSSPExist(int iMsPjk, int iThPjk, int iKdPemb, const QString& sKdForm,
                                                 const QString& sNoBukti, int iCollNo) {
    // Lines of unnumbered payments share this text, so a match would say nothing about the payment
    // in question.
    if (sNoBukti == kNoNumber) return false;
    try {
        // replace() changes the string it is called on, so it works on a copy and leaves the
        // shared constant as it is. Placeholders and their order stay those of kLineTest.
        return cn().scalar(QString(kLineTest).replace(QStringLiteral("DS_FORM_LAMPIRAN"),
                                                      QStringLiteral("LAMPIRAN_SSP_PPh22")),
                           {sKdForm, iMsPjk, iThPjk, iKdPemb, iCollNo, sNoBukti})
                   .toLongLong() != 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}
