/*
 * Describes the two PPh 22 import SSP lists as tables for the shared SelfPaidListWindow and
 * registers a maker of the window under each table's objectName. The import list also gets a
 * CollectorHeader22, which adds the NPWP row and looks after the collector's identity. bound()
 * fills the NPWP and remembers the boxes, typing or a pick changes them, and closing() or
 * handingOver() writes them back. activating() decides from the profile whether the taxpayer is
 * itself the collector, and the later checks depend on that answer. The shell carries the period,
 * the profile and the arguments of the partner dialogs, so it is set before a dialog opens.
 */
#include "forms/pph22/ImportSspListWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CGeneralClass.h"
#include "Family22.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "WorkWindow.h"
#include "forms/common/SlipEntry.h"
#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

using F = SelfPaidListField;

constexpr SelfPaidPeriod kPeriod22{CodeSets::Article::PPh22};

// The collector's name and address boxes of an import list and the cells
// of the list's header they show.
const forms::BoxCells kCollectorBoxes{{7, "NmWP"}, {4, "ALM"}};
// Looked up by cell name, so a renumbered box is changed in the map alone; with the pairs above
// the two are 7 and 4. The map has to stay defined above them, since the objects of one file are
// initialised in order.
const int kCollectorName = kCollectorBoxes.boxOf("NmWP");
const int kCollectorAddress = kCollectorBoxes.boxOf("ALM");

// Reads the profile at each call. CollectorHeader22 keeps the answer in collector_, so that its
// checks agree with what activating() last showed.
bool collector() {
    return Family22::descriptor().isCollector(shell().gJenisWP);
}

// The header and lines of an import list; a collector's header without its
// name or address is completed from the profile, and stored so at the
// close.
template <class List>
bool loadList(const QString& npwp, int month, int year, int corr, mv::Recordset& header,
              mv::Recordset& lines) {
    // A failed read returns before header and lines are assigned, so the caller's records stay as
    // they were.
    List list;
    if (!list.pGetD113203(npwp, month, QString::number(year), QString::number(corr))) return false;
    header = list.rs22Form();
    if (std::is_same_v<List, CD113203> && collector() && !header.isNull() && !header.isEmpty()) {
        const Shell& s = shell();
        // Each cell is tested by itself: a header with NPWP and address but a name of blanks gets
        // the name alone from the profile.
        for (const auto& [field, value] :
             {std::pair{QStringLiteral("NPWP"), s.gNPWP}, std::pair{QStringLiteral("NmWP"), s.gNamaWP},
              std::pair{QStringLiteral("ALM"), s.gAlamatWP}})
            if (header.value(field).toString().trimmed().isEmpty()) header.setValue(field, value);
    }
    lines = list.rs22FormColl1();
    return true;
}

template <class Input>
bool deleteSsp(const QString& npwp, int month, int year, int corr, const QString& ntpp, double seq) {
    // The Input type picks the entry table, and form, kind and tax kind come from that table. A
    // type other than CInputPPh22Impor gets the self-paid table, so a third list needs its own
    // case here.
    Input ssp;
    const selfpaid::EntryTable& t =
        ssp22::entryTable(std::is_same_v<Input, CInputPPh22Impor> ? ssp22::kImpor : ssp22::kDbyrSdr);
    return ssp.pDeleteForm(npwp, QString(t.form), QString(t.kind), month, year, corr, ntpp,
                           QString(t.taxKind), QString(), seq);
}

// Designated initialisers must follow the order in which the struct declares its members, so a new
// entry goes in its place and not at the end. load and deletePayment belong together: both name
// the classes of the same form, and a mixed pair would list one kind of SSP and delete another.
const SelfPaidListTable kImportList{
    .entry = ssp22::entryTable(ssp22::kImpor),
    .period = kPeriod22,
    .objectName = QStringLiteral("frmD113203"),
    .caption = QStringLiteral(
        "DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan Bendaharawan/Badan Tertentu yang "
        "ditunjuk)"),
    .helpContext = 10090,
    .entryWindow = QStringLiteral("frmPPh22Impor"),
    .grossLabel = {},
    .headerTitle = {},
    .columns = {{F::Npwp, QStringLiteral("NPWP / Alamat WP"), 5350},
                {F::Name, QStringLiteral("Nama Wajib pajak"), 3200},
                {F::Ntpp, QStringLiteral("NTPP"), 2000},
                {F::Tax, QStringLiteral("PPh yang dipungut (Rp.)"), 2100},
                {F::Remark, QStringLiteral("Keterangan"), 1850}},
    .numberTwips = 480,
    .lastColumnFills = true,
    .lineRemark = "Keterangan",
    .searches = {{QStringLiteral("Semua Data"), std::nullopt},
                 {QStringLiteral("N P W P"), F::Npwp},
                 {QStringLiteral("Nama WP"), F::Name},
                 {QStringLiteral("Alamat WP"), F::Address},
                 {QStringLiteral("NTPP"), F::Ntpp}},
    .searchIgnoresCase = true,
    .sortedBy = F::Npwp,
    .searchFromFirstPage = true,
    .rangeFromChecked = false,
    .totalBelow = QStringLiteral("Total PPh Yang Dipungut"),
    .printChoice = QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Bank Devisa dan "
                                  "Bendaharawan/Badan Tertentu Yang Ditunjuk"),
    .printWhenPrintable = true,
    .notFound = QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan"),
    .load = loadList<CD113203>,
    .deletePayment = deleteSsp<CInputPPh22Impor>,
    .part = [](SelfPaidListWindow& list) -> std::unique_ptr<SelfPaidListPart> {
        // The window receives the part through a unique_ptr and so owns it; the part refers back
        // to the window by reference.
        return std::make_unique<CollectorHeader22>(list);
    }};

// Here the Remark column carries the PIB number: lineRemark names the cell NoPIB and the column
// title follows it. No part is set, as the taxpayer pays for itself and there is no collector to
// name.
const SelfPaidListTable kSelfPaidList{
    .entry = ssp22::entryTable(ssp22::kDbyrSdr),
    .period = kPeriod22,
    .objectName = QStringLiteral("frmDPPh22DbyrSdr"),
    .caption = QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)"),
    .helpContext = 10204,
    .entryWindow = QStringLiteral("frmPPh22DbyrSdr"),
    .grossLabel = QStringLiteral("Jumlah Penghasilan"),
    .lineDate = "TGL_PUNGUT",
    .columns = {{F::Ntpp, QStringLiteral("NTPP"), 3500},
                {F::Gross, QStringLiteral("Jumlah Penghasilan (Rp.)"), 2500},
                {F::Tax, QStringLiteral("Jumlah PPh (Rp.)"), 2500},
                {F::Date, QStringLiteral("Tanggal SSP"), 2000},
                {F::Remark, QStringLiteral("Nomor PIB"), 2000}},
    .lastColumnFills = true,
    .lineRemark = "NoPIB",
    .searchIgnoresCase = true,
    .searchFromFirstPage = true,
    .rangeFromChecked = false,
    .printFirst = true,
    .printWhenPrintable = true,
    .notFound = QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan"),
    .load = loadList<CDPPh22DbyrSdr>,
    .deletePayment = deleteSsp<CInputPPh22DbyrSdr>};

// The table's objectName is read while this object is constructed, so the table must stand above
// it. The lambda needs no capture because the table lives as long as the program.
const mv::WindowRegistration kImport(kImportList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kImportList, parent);
});
const mv::WindowRegistration kSelfPaid(kSelfPaidList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kSelfPaidList, parent);
});

}  // namespace

const forms::BoxCells& CollectorHeader22::boxes() {
    return kCollectorBoxes;
}

CollectorHeader22::CollectorHeader22(SelfPaidListWindow& list) : list_(list) {
    // The callback holds this, so the part must still exist whenever the list can close.
    mv::CloseQuery::attachClosing(&list_, [this] { closing(); });
}

// Goes into gKdFormPemanggil before a partner dialog opens, to name this header as the caller.
QString CollectorHeader22::partnerCode() const {
    return QString(Family22::kImportListForm);
}

QLayout* CollectorHeader22::npwpRow(QWidget* head) {
    auto* line = new QHBoxLayout;
    mskNPWP_ = new mv::NpwpBox(head);
    mskNPWP_->setObjectName(QStringLiteral("mskNPWP"));
    mskNPWP_->setMinimumWidth(list_.fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) +
                              20);
    line->addWidget(mskNPWP_);
    cmdWP_ = new QPushButton(QStringLiteral("Tabel &WP"), head);
    cmdWP_->setObjectName(QStringLiteral("cmdWP"));
    cmdWP_->setAutoDefault(false);
    // Without this, pressing the button would first check the NPWP being left, and an empty or
    // wrong number would bar the way to the table that can supply a right one.
    mv::Validation::setCausesValidation(cmdWP_, false);
    line->addWidget(cmdWP_);
    mv::Validation::attach(mskNPWP_, [this] { return checkCollectorNpwp(); });
    mv::Validation::enterMovesOn(mskNPWP_);
    QObject::connect(cmdWP_, &QPushButton::clicked, &list_, [this] { guarded([this] { pickCollector(); }); });
    return line;
}

// Only a collector prints the list; a taxpayer that is no collector names
// its collector.
void CollectorHeader22::activating() {
    // Until the first activation collector_ is true, which lets the NPWP checks pass.
    collector_ = collector();
    list_.printChoice()->setVisible(collector_);
    list_.printButton()->setVisible(collector_);
    cmdWP_->setVisible(!collector_);
    mskNPWP_->setEnabled(!collector_);
}

// Expects the list to have filled the name and address boxes already: the snapshot reads them, and
// closing() takes a difference from it for a change by the user.
void CollectorHeader22::bound(const mv::Recordset& header) {
    mskNPWP_->setDigits(
        header.isNull() || header.isEmpty() ? QString() : header.value(QStringLiteral("NPWP")).toString());
    loadedHeader_ = headerBoxes();
}

// True tells the list that the focus has been placed; for a collector the NPWP box is disabled and
// the list chooses.
bool CollectorHeader22::focused() {
    if (collector_) return false;
    focusCollectorNpwp();
    return true;
}

// The masked box takes typing over its whole text.
void CollectorHeader22::focusCollectorNpwp() {
    mskNPWP_->setFocus(Qt::OtherFocusReason);
    mskNPWP_->selectAll();
}

// A taxpayer that is no collector names its collector: the nil test first.
bool CollectorHeader22::checkCollectorNpwp() {
    if (collector_) return true;
    const QString digits = mskNPWP_->digits();
    const auto refuse = [](const char* text) {
        mv::info(QString::fromLatin1(text));
        return false;
    };
    if (SlipEntry::isWithoutNpwp(digits)) return refuse("Data NPWP Pemungut Tidak Boleh Nihil");
    if (digits.isEmpty()) return refuse("Data NPWP Pemungut Harus Diisi");
    if (digits.size() != 15) return refuse("Data NPWP Pemungut Harus 15 Karakter");
    // Looks at digits 10 to 12, so the length test must come first: 012345678000000 has 000 there
    // and is refused.
    if (digits.mid(9, 3) == QLatin1StringView("000")) return refuse("Kode KPP Tidak Valid");
    if (!SetingSPT::IsValidNPWP(digits)) return refuse("NPWP Pemungut Tersebut Tidak Valid");
    mv::Recordset partner = CGeneralClass().pCheckNPWP(digits);
    if (!partner) return false;  // the lookup failed and said so
    Shell& s = shell();
    if (!partner.isEmpty()) {
        partner.moveFirst();
        const auto text = [&partner](const char* field) {
            const QVariant v = partner.value(QString::fromLatin1(field));
            return mv::vb::IsNull(v) ? QString() : v.toString();
        };
        // Name and address come from the registered partner, replacing whatever the boxes held.
        list_.box(kCollectorName)->setText(text("NAMA_WP_PARTNER"));
        list_.box(kCollectorAddress)->setText(text("ALAMAT_PARTNER"));
        list_.view()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    mv::info(QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar, Silahkan Input Data Baru"));
    // The box is emptied before the dialog opens, while gNPWPBaru keeps the digits for it. The
    // answer is false even after a successful registration: the focus returns to the box, and
    // leaving it checks the number again, now against the registered partner.
    mskNPWP_->setDigits(QString());
    s.gKdFormPemanggil = partnerCode();
    s.gModeInputWP[1] = 1;
    s.gNPWPBaru = digits;
    frmInputDataWP dialog(&list_);
    dialog.exec();
    focusCollectorNpwp();
    return false;
}

void CollectorHeader22::pickCollector() {
    shell().gKdFormPemanggil = partnerCode();
    frmDaftarWajibPajak picker(&list_);
    picker.exec();
    focusCollectorNpwp();
}

void CollectorHeader22::receivePartner(const PartnerPick& partner, Source source) {
    // The picker's NPWP and that of the other source are put into the mask by different helpers,
    // so the source must be passed on correctly.
    if (source == Source::Picker)
        putMaskedFormatted(mskNPWP_, partner.npwp);
    else
        putMasked(mskNPWP_, partner.npwp);
    putNameAddress(list_.box(kCollectorName), list_.box(kCollectorAddress), partner, false);
}

// A lighter test than checkCollectorNpwp(): it looks up nothing and asks for a number that is not
// nil, 15 digits, a name and an address. tell governs the message alone; a refusal moves the focus
// either way.
bool CollectorHeader22::collectorInfoComplete(bool tell) {
    if (collector_) return true;
    const QString digits = mskNPWP_->digits();
    const auto refuse = [&](const char* text) {
        if (tell) mv::info(QString::fromLatin1(text));
        focusCollectorNpwp();
        return false;
    };
    if (SlipEntry::isWithoutNpwp(digits)) return refuse("Data NPWP Pemungut Tidak Boleh Nihil");
    if (digits.size() != 15 || list_.box(kCollectorName)->text().trimmed().isEmpty() ||
        list_.box(kCollectorAddress)->text().trimmed().isEmpty())
        return refuse("Informasi Pemungut Pajak Belum Lengkap");
    return true;
}

// The header as the boxes stand, through the list's comparing save.
bool CollectorHeader22::storeHeader() {
    const Shell& s = shell();
    // A period that is not active has nothing to store, and this counts as success so that handing
    // over can go on.
    if (!list_.active()) return true;
    mv::ActionScope scope;
    // Reads the stored header afresh and sets just the identity cells on it, so the other cells
    // keep their stored values.
    CD113203 list;
    if (!list.pGetD113203(s.gNPWP, list_.month(), s.period(CodeSets::Article::PPh22).year,
                          s.period(CodeSets::Article::PPh22).correction))
        return false;
    if (list.rs22Form().isNull() || list.rs22Form().isEmpty()) return scope.commit();
    if (collector_) {
        // A collector's header completed from the profile.
        const QString stored = list.aNPWP().toString().trimmed();
        list.aNPWP(stored.isEmpty() ? s.gNPWP : stored);
    } else {
        list.aNPWP(mskNPWP_->digits());
    }
    // Goes through the box map, so box 7 lands in NmWP and box 4 in ALM; a pair added to the map
    // is stored without a change here.
    for (const forms::BoxCell& b : kCollectorBoxes.all()) list.set(b.cell, list_.box(b.box)->text());
    return list.pUpdate() && scope.commit();
}

// Trimmed texts and bare digits, so that a trailing blank or the mask's punctuation does not count
// as a change.
QStringList CollectorHeader22::headerBoxes() const {
    return {mskNPWP_->digits(), list_.box(kCollectorName)->text().trimmed(),
            list_.box(kCollectorAddress)->text().trimmed()};
}

// The collector's identity is what storing the header needs; it never keeps
// the window (or the main window) open. An incomplete header is left as
// stored: when the user changed it, the check's message tells that the
// change is not kept.
void CollectorHeader22::closing() {
    // handingOver() has dealt with the header already; without this test the close that follows
    // would store it a second time.
    if (handingOver_) return;
    if (!collectorInfoComplete(false)) {
        if (headerBoxes() != loadedHeader_) collectorInfoComplete(true);
        return;
    }
    storeHeader();
}

bool CollectorHeader22::handingOver() {
    // An incomplete identity lets the hand-over go on unstored, while a complete one that fails to
    // save stops it. The flag is set after that, so a stopped hand-over still leaves the storing
    // to closing().
    if (collectorInfoComplete(false) && !storeHeader()) return false;
    handingOver_ = true;
    return true;
}
