/*
 * Reads and writes the PARTNER_INFO table over one connection that the object opens when
 * constructed. What makes two rows the same partner depends on the NPWP: an ordinary one
 * identifies its partner alone, a nil one only together with name and address. contains, remove
 * and the in-memory Keys follow this rule, while update looks for all three old values whatever
 * the NPWP. For many rows, keys() reads the identities once and insertPrepared reuses one
 * statement.
 */
#include "PartnerTable.h"

#include "PartnerFile.h"
#include "mv/Vb.h"

namespace {

// The order is that of the file's fields and of Partner::values(). The values are bound by
// position, so all three must change together.
const QString kColumns = QStringLiteral(
    "NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER, ALAMAT_PARTNER, KODE_POS_PARTNER, "
    "TELEPON_PARTNER, MEREK_USAHA_PARTNER");
const QString kPickerColumns =
    QStringLiteral("NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER");
// Joined from kColumns at start-up, so it must stay below it in this file.
const QString kInsert = QStringLiteral("INSERT INTO PARTNER_INFO (") + kColumns +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

// The rows of one partner: nil NPWPs by all three, any other by NPWP.
QString partnerWhere(const QString& npwp) {
    return PartnerFile::isNilNpwp(npwp)
               ? QStringLiteral("NPWP_PARTNER = ? AND NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ?")
               : QStringLiteral("NPWP_PARTNER = ?");
}

// The table's columns compare with SQLite's NOCASE, which folds A to Z only.
QString folded(const QString& text) {
    // Full Unicode lower-casing would make "É" equal "é" here while the table keeps them apart,
    // and Keys would then disagree with the queries.
    QString out = text;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

QString nilKey(const QString& npwp, const QString& nama, const QString& alamat) {
    // The NUL between the parts keeps "AB" with "C" apart from "A" with "BC".
    return folded(npwp) + QChar(0) + folded(nama) + QChar(0) + folded(alamat);
}

mv::Params partnerParams(const QString& npwp, const QString& nama, const QString& alamat) {
    // Must choose as partnerWhere does: three placeholders for a nil NPWP, one for any other.
    if (PartnerFile::isNilNpwp(npwp)) return {npwp, nama, alamat};
    return {npwp};
}

}  // namespace

QVariantList PartnerTable::Partner::values() const {
    return {npwp, nama, kodeFaktur, jenis, alamat, kodePos, telepon, merekUsaha};
}

PartnerTable::PartnerTable() : cn_(mv::Connection::open()) {}

PartnerTable::~PartnerTable() = default;

mv::Recordset PartnerTable::list(int criterion) const {
    const QString order = QStringLiteral(" ORDER BY NPWP_PARTNER ASC, NAMA_WP_PARTNER ASC");
    // Any criterion other than 1 or 2 lists both kinds.
    if (criterion == 1 || criterion == 2)
        return cn_.query(QStringLiteral("SELECT * FROM PARTNER_INFO WHERE JENIS_WP_PARTNER = ?") + order,
                         {criterion});
    return cn_.query(QStringLiteral("SELECT * FROM PARTNER_INFO") + order);
}

mv::Recordset PartnerTable::exportRows() const {
    // The columns come in file order, as PartnerFile::partnerLine expects them.
    return cn_.query(QStringLiteral("SELECT ") + kColumns +
                     QStringLiteral(" FROM PARTNER_INFO ORDER BY JENIS_WP_PARTNER ASC, NPWP_PARTNER ASC"));
}

mv::Recordset PartnerTable::pickerRows() const {
    return cn_.query(QStringLiteral("SELECT ") + kPickerColumns + QStringLiteral(" FROM PARTNER_INFO"));
}

mv::Recordset PartnerTable::pickerSearch(bool byName, const QString& text) const {
    // A column name cannot be bound as a parameter, so it is picked from two fixed names; only the
    // search text is bound.
    const QString column = byName ? QStringLiteral("NAMA_WP_PARTNER") : QStringLiteral("NPWP_PARTNER");
    // The text may stand anywhere in the column: "abc" is searched as "%abc%". The ESCAPE
    // character has to be the one mv::likeEscape puts in.
    return cn_.query(QStringLiteral("SELECT ") + kPickerColumns +
                         QStringLiteral(" FROM PARTNER_INFO WHERE ") + column +
                         QStringLiteral(" LIKE ? ESCAPE '\\'"),
                     {QStringLiteral("%") + mv::likeEscape(text) + QStringLiteral("%")});
}

bool PartnerTable::hasNpwp(const QString& npwp) const {
    // The scalar is 1 when a row is found and Null when there is none. For a nil NPWP this tells
    // only that some partner has it, not which one.
    return !mv::vb::IsNull(
        cn_.scalar(QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ? LIMIT 1"), {npwp}));
}

bool PartnerTable::hasPartner(const QString& npwp, const QString& nama, const QString& alamat) const {
    // Compares all three values even for an ordinary NPWP, so a known NPWP under another name
    // gives false here but true from contains().
    return !mv::vb::IsNull(cn_.scalar(QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                                     "NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ? LIMIT 1"),
                                      {npwp, nama, alamat}));
}

bool PartnerTable::contains(const QString& npwp, const QString& nama, const QString& alamat) const {
    return !mv::vb::IsNull(cn_.scalar(
        QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE ") + partnerWhere(npwp) + QStringLiteral(" LIMIT 1"),
        partnerParams(npwp, nama, alamat)));
}

void PartnerTable::insert(const Partner& partner) {
    cn_.execute(kInsert, partner.values());
}

void PartnerTable::update(const QString& oldNpwp, const QString& oldNama, const QString& oldAlamat,
                          const Partner& partner) {
    // The inner SELECT with LIMIT 1 confines the change to a single row even when several are
    // alike. The eight new values are bound first and the three old ones after them, in the order
    // of the placeholders.
    const int changed = cn_.execute(
        QStringLiteral(
            "UPDATE PARTNER_INFO SET NPWP_PARTNER = ?, NAMA_WP_PARTNER = ?, KODE_FAKTUR_PARTNER = ?, "
            "JENIS_WP_PARTNER = ?, ALAMAT_PARTNER = ?, KODE_POS_PARTNER = ?, TELEPON_PARTNER = ?, "
            "MEREK_USAHA_PARTNER = ? WHERE rowid = (SELECT rowid FROM PARTNER_INFO WHERE "
            "NPWP_PARTNER = ? AND NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ? LIMIT 1)"),
        partner.values() + QVariantList{oldNpwp, oldNama, oldAlamat});
    // No row had the old values, for instance because it was deleted meanwhile, so the partner is
    // added instead of the edit being lost.
    if (changed == 0) insert(partner);
}

bool PartnerTable::remove(const QString& npwp, const QString& nama, const QString& alamat) {
    // Deletes one row at most, so of several equal rows the others stay. For an ordinary NPWP the
    // name and address play no part in the choice.
    return cn_.execute(
               QStringLiteral("DELETE FROM PARTNER_INFO WHERE rowid = (SELECT rowid FROM PARTNER_INFO "
                              "WHERE ") +
                   partnerWhere(npwp) + QStringLiteral(" LIMIT 1)"),
               partnerParams(npwp, nama, alamat)) > 0;
}

void PartnerTable::insertPrepared(const Partner& partner) {
    // Prepared at the first call and kept for the following rows.
    if (!insert_) insert_ = cn_.prepare(kInsert);
    insert_->exec(partner.values());
}

bool PartnerTable::Keys::contains(const QString& npwp, const QString& nama, const QString& alamat) const {
    // Gives the answer of PartnerTable::contains without a query, as of the moment keys() ran.
    if (PartnerFile::isNilNpwp(npwp)) return nilPartners_.contains(nilKey(npwp, nama, alamat));
    return npwps_.contains(folded(npwp));
}

PartnerTable::Keys PartnerTable::keys() const {
    Keys k;
    mv::Cursor c =
        cn_.cursor(QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO"));
    while (c.next()) {
        const QString npwp = c.value(0).toString();
        // Every row goes into this set and, with name and address present, into the other one too.
        // That does no harm, as contains() picks the set by the kind of NPWP it is asked for.
        k.npwps_.insert(folded(npwp));
        // A Null name or address equals nothing.
        if (!mv::vb::IsNull(c.value(1)) && !mv::vb::IsNull(c.value(2)))
            k.nilPartners_.insert(nilKey(npwp, c.value(1).toString(), c.value(2).toString()));
    }
    return k;
}
