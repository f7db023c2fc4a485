#include "forms/pph22/ImportSspListWindow.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CGeneralClass.h"
#include "Family22.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "SspLists22.h"
#include "forms/common/CheckListPager.h"
#include "forms/common/SlipEntry.h"
#include "forms/common/SspWindowParts.h"
#include "forms/common/WorkWindow.h"
#include "forms/pph22/ImportSspEntryWindow.h"
#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/RecordBinding.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const QString kTaxKind = QStringLiteral("112");

const ImportSspListTable kImportList{
    ssp22::kImpor,
    QStringLiteral("frmD113203"),
    QStringLiteral(
        "DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan Bendaharawan/Badan Tertentu yang "
        "ditunjuk)"),
    10090,
    QStringLiteral("frmPPh22Impor"),
    QString(Family22::kImportListForm),
    false};
const ImportSspListTable kSelfPaidList{
    ssp22::kDbyrSdr,
    QStringLiteral("frmDPPh22DbyrSdr"),
    QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)"),
    10204,
    QStringLiteral("frmPPh22DbyrSdr"),
    QString(Family22::kSelfPaidListForm),
    true};

const mv::WindowRegistration kImport(kImportList.objectName, [](QWidget* parent) {
    return std::make_unique<ImportSspListWindow>(kImportList, parent);
});
const mv::WindowRegistration kSelfPaid(kSelfPaidList.objectName, [](QWidget* parent) {
    return std::make_unique<ImportSspListWindow>(kSelfPaidList, parent);
});

using SspWindowParts::amountText;
using SspWindowParts::twips;

std::unique_ptr<ssp22::SspInput22> newEntryObject(const ImportSspListTable& t) {
    if (t.selfPaid) return std::make_unique<CInputPPh22DbyrSdr>();
    return std::make_unique<CInputPPh22Impor>();
}

std::unique_ptr<ssplists22::ImportList> newListObject(const ImportSspListTable& t) {
    if (t.selfPaid) return std::make_unique<CDPPh22DbyrSdr>();
    return std::make_unique<CD113203>();
}

}  // namespace

ImportSspListWindow::ImportSspListWindow(const ImportSspListTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    build();
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
    mv::Help::bindKey(this, table_.helpContext);
    if (!table_.selfPaid) mv::CloseQuery::attachClosing(this, [this] { closing(); });
}

ImportSspListWindow::~ImportSspListWindow() = default;

int ImportSspListWindow::month() const {
    return shell().period(CodeSets::Article::PPh22).month.toInt();
}
int ImportSspListWindow::year() const {
    return shell().period(CodeSets::Article::PPh22).year.toInt();
}
int ImportSspListWindow::correction() const {
    return shell().period(CodeSets::Article::PPh22).correction.toInt();
}

QList<ImportSspListWindow::Field> ImportSspListWindow::criteria() const {
    if (table_.selfPaid) return {Field::All, Field::Ntpp};
    return {Field::All, Field::Npwp, Field::Name, Field::Address, Field::Ntpp};
}

void ImportSspListWindow::build() {
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    auto* head = new QGroupBox(table_.selfPaid ? QStringLiteral("Wajib Pajak :") : QString(), this);
    auto* g = new QGridLayout(head);
    auto box = [&](int index, const char* field, mv::RecordBinding::Format format, Qt::Alignment align) {
        return SspWindowParts::headerBox({binding_, fld_}, this, index, field, format, align);
    };
    const int npwpWidth = fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 20;
    g->addWidget(new QLabel(QStringLiteral("NPWP"), head), 0, 0);
    if (table_.selfPaid) {
        QLineEdit* npwp = box(0, "NPWP", mv::RecordBinding::Npwp, Qt::AlignLeft);
        npwp->setMinimumWidth(npwpWidth);
        g->addWidget(npwp, 0, 1);
    } else {
        auto* line = new QHBoxLayout;
        mskNPWP_ = new mv::NpwpBox(head);
        mskNPWP_->setObjectName(QStringLiteral("mskNPWP"));
        mskNPWP_->setMinimumWidth(npwpWidth);
        line->addWidget(mskNPWP_);
        cmdWP_ = new QPushButton(QStringLiteral("Tabel &WP"), head);
        cmdWP_->setObjectName(QStringLiteral("cmdWP"));
        cmdWP_->setAutoDefault(false);
        mv::Validation::setCausesValidation(cmdWP_, false);
        line->addWidget(cmdWP_);
        g->addLayout(line, 0, 1);
        mv::Validation::attach(mskNPWP_, [this] { return checkCollectorNpwp(); });
        mv::Validation::enterMovesOn(mskNPWP_);
        connect(cmdWP_, &QPushButton::clicked, this, [this] { guarded([this] { pickCollector(); }); });
    }
    g->addWidget(new QLabel(QStringLiteral("Nama"), head), 0, 2);
    g->addWidget(box(7, "NMWP", mv::RecordBinding::Text, Qt::AlignLeft), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), head), 0, 4);
    auto* period = new QHBoxLayout;
    period->addWidget(box(2, "MS_PAJAK", mv::RecordBinding::Whole, Qt::AlignCenter));
    period->addWidget(box(3, "TH_PAJAK", mv::RecordBinding::Whole, Qt::AlignCenter));
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head));
    period->addWidget(box(28, "KD_PEMBETULAN_KE", mv::RecordBinding::Whole, Qt::AlignCenter));
    g->addLayout(period, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), head), 1, 0);
    g->addWidget(box(4, "ALM", mv::RecordBinding::Text, Qt::AlignLeft), 1, 1, 1, 3);
    if (table_.selfPaid) {
        g->addWidget(new QLabel(QStringLiteral("Jumlah Penghasilan"), head), 2, 0);
        g->addWidget(box(1, "JMLPHSL", mv::RecordBinding::Amount, Qt::AlignRight), 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Jumlah PPh"), head), 2, 2);
        g->addWidget(box(5, "JmlPPh", mv::RecordBinding::Amount, Qt::AlignRight), 2, 3);
    }
    g->setColumnStretch(3, 1);
    root->addWidget(head);

    lvFinal_ = SspWindowParts::listView(this);
    QStringList titles{QString(), QStringLiteral("No.")};
    QList<int> widths{24};
    const QFontMetrics fm = lvFinal_->fontMetrics();
    const int ntppWidth = fm.horizontalAdvance(QStringLiteral("0000000000000000")) + 16;
    if (table_.selfPaid) {
        titles << QStringLiteral("NTPP") << QStringLiteral("Jumlah Penghasilan (Rp.)")
               << QStringLiteral("Jumlah PPh (Rp.)") << QStringLiteral("Tanggal SSP")
               << QStringLiteral("Nomor PIB") << QStringLiteral("Sequence");
        widths << twips(1000) << std::max(twips(3500), ntppWidth) << twips(2500) << twips(2500)
               << std::max(twips(2000), fm.horizontalAdvance(QStringLiteral("00/00/00000")) + 12)
               << twips(2000) << 0;
    } else {
        titles << QStringLiteral("NPWP / Alamat WP") << QStringLiteral("Nama Wajib pajak")
               << QStringLiteral("NTPP") << QStringLiteral("PPh yang dipungut (Rp.)")
               << QStringLiteral("Keterangan") << QStringLiteral("Sequence");
        widths << twips(480) << twips(5350) << twips(3200) << std::max(twips(2000), ntppWidth) << twips(2100)
               << twips(1850) << 0;
    }
    lvFinal_->setHeaders(titles);
    // Each titled column at least as wide as its title.
    const QFontMetrics header = lvFinal_->horizontalHeader()->fontMetrics();
    for (int c = 1; c + 1 < widths.size(); ++c)
        widths[c] = std::max(widths[c], header.horizontalAdvance(titles[c]) + 16);
    for (int c = 0; c < widths.size(); ++c) lvFinal_->setColumnWidth(c, widths[c]);
    lvFinal_->setColumnHidden(static_cast<int>(widths.size()) - 1, true);
    if (table_.selfPaid) {
        lvFinal_->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        lvFinal_->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        lvFinal_->setColumnAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The last column shown takes the room left, so no blank strip follows it.
    lvFinal_->horizontalHeader()->setStretchLastSection(true);
    lvFinal_->setMinimumHeight(300);
    connect(lvFinal_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { sortBy(column); }); });
    root->addWidget(lvFinal_, 1);
    pager_ = new CheckListPager(this, lvFinal_,
                                {.matching =
                                     [this](int criterion, const QString& keyword) {
                                         return matching(lines_, criteria().value(criterion, Field::All),
                                                         keyword, key_, descending_);
                                     },
                                 .cells = [this](int line) { return cells(lines_[line]); },
                                 .reload = [this] { activate(); },
                                 .searchFromFirstPage = true,
                                 .rangeFromChecked = false});

    if (!table_.selfPaid) {
        auto* total = new QHBoxLayout;
        total->addStretch(1);
        total->addWidget(new QLabel(QStringLiteral("Total PPh Yang Dipungut"), this));
        QLineEdit* t = box(1, "JmlPPh", mv::RecordBinding::Amount, Qt::AlignRight);
        t->setMinimumWidth(twips(2100));
        total->addWidget(t);
        root->addLayout(total);
    }

    root->addLayout(pager_->pagingRow());
    root->addLayout(pager_->toolsRow());

    auto button = [&](QHBoxLayout* row, const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    auto* upper = new QHBoxLayout;
    upper->addStretch(1);
    auto* lower = table_.selfPaid ? upper : new QHBoxLayout;
    if (table_.selfPaid) cmdCetak_ = button(upper, "&Cetak", "cmdCetak");
    cmdBaru_ = button(upper, "&Baru", "cmdBaruLvFinal");
    cmdUbah_ = button(upper, "&Ubah", "cmdUbahLvFinal");
    cmdHapus_ = button(upper, "&Hapus", "cmdHapusLvFinal");
    root->addLayout(upper);
    if (!table_.selfPaid) {
        opt5_ = new QRadioButton(QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Bank Devisa dan "
                                                "Bendaharawan/Badan Tertentu Yang Ditunjuk"),
                                 this);
        opt5_->setObjectName(QStringLiteral("Opt_5"));
        lower->addWidget(opt5_);
        lower->addStretch(1);
        cmdCetak_ = button(lower, "&Cetak", "cmdCetak");
    }
    cmdTutup_ = button(lower, "&Tutup", "cmdTutup");
    cmdHelp_ = button(lower, "Hel&p", "cmdHelp");
    if (!table_.selfPaid) root->addLayout(lower);
    mv::Validation::setCausesValidation(cmdTutup_, false);
    mv::Validation::setCausesValidation(cmdHelp_, false);
    connect(cmdBaru_, &QPushButton::clicked, this, [this] { guarded([this] { newEntry(); }); });
    connect(cmdUbah_, &QPushButton::clicked, this, [this] { guarded([this] { edit(); }); });
    connect(cmdHapus_, &QPushButton::clicked, this, [this] { guarded([this] { remove(); }); });
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { mv::Help::show(table_.helpContext); });
    resize(std::max(sizeHint().width(), 1200), 640);
}

// ---- Load, order, pages -------------------------------------------------------

void ImportSspListWindow::activate() {
    Shell& s = shell();
    collector_ = Family22::descriptor().isCollector(s.gJenisWP);
    const bool active = s.period(CodeSets::Article::PPh22).active;
    cmdBaru_->setEnabled(active);
    cmdHapus_->setEnabled(active);
    cmdUbah_->setText(active ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
    if (table_.selfPaid)
        pager_->restart({QStringLiteral("Semua Data"), QStringLiteral("NTTP")});
    else
        pager_->restart({QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama WP"),
                         QStringLiteral("Alamat WP"), QStringLiteral("NTPP")});
    const bool printable = mv::canPrintAll({table_.listCode});
    cmdCetak_->setEnabled(printable);
    if (!table_.selfPaid) {
        opt5_->setChecked(true);
        opt5_->setVisible(collector_);
        cmdCetak_->setVisible(collector_);
        cmdWP_->setVisible(!collector_);
        mskNPWP_->setEnabled(!collector_);
    }

    lines_.clear();
    auto list = newListObject(table_);
    if (list->pGetD113203(s.gNPWP, month(), s.period(CodeSets::Article::PPh22).year,
                          s.period(CodeSets::Article::PPh22).correction)) {
        mv::Recordset header = list->rs22Form();
        // A collector's header without its name or address is completed from
        // the profile, and stored so at the close.
        if (!table_.selfPaid && collector_ && !header.isNull() && !header.isEmpty()) {
            for (const auto& [field, value] :
                 {std::pair{QStringLiteral("NPWP"), s.gNPWP}, std::pair{QStringLiteral("NmWP"), s.gNamaWP},
                  std::pair{QStringLiteral("ALM"), s.gAlamatWP}})
                if (header.value(field).toString().trimmed().isEmpty()) header.setValue(field, value);
        }
        binding_->setRecord(header);
        if (mskNPWP_)
            mskNPWP_->setDigits(header.isNull() || header.isEmpty()
                                    ? QString()
                                    : header.value(QStringLiteral("NPWP")).toString());
        if (!table_.selfPaid) loadedHeader_ = headerBoxes();
        mv::Recordset rs = list->rs22FormColl1();
        if (!rs.isNull() && !rs.isEmpty()) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                Line l;
                l.seq = mv::vb::CDbl(rs.value(QStringLiteral("SEQ")));
                l.ntpp = rs.value(QStringLiteral("NTPP")).toString();
                if (table_.selfPaid) {
                    l.gross = mv::vb::CDbl(rs.value(QStringLiteral("PHSL")));
                    l.tax = mv::vb::CDbl(rs.value(QStringLiteral("PPH")));
                    l.date = rs.value(QStringLiteral("TGL_PUNGUT")).toDate();
                    l.remark = rs.value(QStringLiteral("NoPIB")).toString();
                } else {
                    l.npwp = rs.value(QStringLiteral("NPWPLT")).toString();
                    l.address = rs.value(QStringLiteral("ALMLT")).toString();
                    l.name = rs.value(QStringLiteral("NMWPLT")).toString();
                    l.tax = mv::vb::CDbl(rs.value(QStringLiteral("PPh")));
                    l.remark = rs.value(QStringLiteral("Keterangan")).toString();
                }
                lines_.append(l);
            }
        }
    } else {
        binding_->setRecord(mv::Recordset());
    }
    key_ = table_.selfPaid ? Key::Ntpp : Key::Npwp;
    descending_ = false;
    pager_->fill();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    if (table_.selfPaid || collector_)
        cmdTutup_->setFocus(Qt::OtherFocusReason);
    else
        focusCollectorNpwp();
}

QList<int> ImportSspListWindow::matching(const QList<Line>& lines, Field field, const QString& keyword,
                                         Key key, bool descending) {
    const auto text = [field](const Line& l) -> const QString& {
        switch (field) {
            case Field::Npwp:
                return l.npwp;
            case Field::Name:
                return l.name;
            case Field::Address:
                return l.address;
            default:
                return l.ntpp;
        }
    };
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i) {
        if (field != Field::All) {
            const QString& t = text(lines[i]);
            if (keyword.isEmpty() ? !t.isEmpty() : !t.contains(keyword, Qt::CaseInsensitive)) continue;
        }
        out.append(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const Line& x = lines[descending ? b : a];
        const Line& y = lines[descending ? a : b];
        switch (key) {
            case Key::Npwp:
                return x.npwp < y.npwp;
            case Key::Name:
                return x.name < y.name;
            case Key::Date:
                return x.date < y.date;
            default:
                return x.ntpp < y.ntpp;
        }
    });
    return out;
}

QStringList ImportSspListWindow::cells(const Line& l) const {
    QStringList cells;
    if (table_.selfPaid)
        cells << l.ntpp << amountText(l.gross) << amountText(l.tax)
              << l.date.toString(QStringLiteral("dd/MM/yyyy")) << l.remark;
    else
        cells << mv::vb::Format(l.npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")) + QStringLiteral(" / ") +
                     l.address
              << l.name << l.ntpp << amountText(l.tax) << l.remark;
    cells << QString::number(l.seq, 'f', 0);
    return cells;
}

void ImportSspListWindow::sortBy(int column) {
    // The view's columns: the tick, "No.", then the table's.
    const int sequence = lvFinal_->columnCount() - 1;
    if (table_.selfPaid) {
        if (column == 2)
            key_ = Key::Ntpp;
        else if (column == 5)
            key_ = Key::Date;
        else
            return;
    } else if (column == 2) {
        key_ = Key::Npwp;
    } else if (column == 3) {
        key_ = Key::Name;
    } else if (column == 4) {
        key_ = Key::Ntpp;
    } else if (column != sequence) {
        return;
    }
    descending_ = !descending_;
    pager_->fill();
}

std::optional<QString> ImportSspListWindow::storedForm(const Line& line) const {
    const Shell& s = shell();
    auto entry = newEntryObject(table_);
    return entry->storedForm(s.gNPWP, month(), year(), correction(), line.ntpp, line.seq, QString());
}

// ---- The collector ----------------------------------------------------------------

// The masked box takes typing over its whole text.
void ImportSspListWindow::focusCollectorNpwp() {
    mskNPWP_->setFocus(Qt::OtherFocusReason);
    mskNPWP_->selectAll();
}

// A taxpayer that is no collector names its collector: the nil test first.
bool ImportSspListWindow::checkCollectorNpwp() {
    if (collector_ || !mskNPWP_) return true;
    const QString digits = mskNPWP_->digits();
    const auto refuse = [](const char* text) {
        mv::info(QString::fromLatin1(text));
        return false;
    };
    if (SlipEntry::isWithoutNpwp(digits)) return refuse("Data NPWP Pemungut Tidak Boleh Nihil");
    if (digits.isEmpty()) return refuse("Data NPWP Pemungut Harus Diisi");
    if (digits.size() != 15) return refuse("Data NPWP Pemungut Harus 15 Karakter");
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
        fld(7)->setText(text("NAMA_WP_PARTNER"));
        fld(4)->setText(text("ALAMAT_PARTNER"));
        lvFinal_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    mv::info(QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar, Silahkan Input Data Baru"));
    mskNPWP_->setDigits(QString());
    s.gKdFormPemanggil = partnerCode();
    s.gModeInputWP[1] = 1;
    s.gNPWPBaru = digits;
    frmInputDataWP dialog(this);
    dialog.exec();
    focusCollectorNpwp();
    return false;
}

void ImportSspListWindow::pickCollector() {
    shell().gKdFormPemanggil = partnerCode();
    frmDaftarWajibPajak picker(this);
    picker.exec();
    focusCollectorNpwp();
}

void ImportSspListWindow::receivePartner(const PartnerPick& partner, Source source) {
    if (!mskNPWP_) return;
    if (source == Source::Picker)
        putMaskedFormatted(mskNPWP_, partner.npwp);
    else
        putMasked(mskNPWP_, partner.npwp);
    putNameAddress(fld(7), fld(4), partner, false);
}

bool ImportSspListWindow::collectorInfoComplete(bool tell) {
    if (table_.selfPaid || collector_) return true;
    const QString digits = mskNPWP_->digits();
    const auto refuse = [&](const char* text) {
        if (tell) mv::info(QString::fromLatin1(text));
        focusCollectorNpwp();
        return false;
    };
    if (SlipEntry::isWithoutNpwp(digits)) return refuse("Data NPWP Pemungut Tidak Boleh Nihil");
    if (digits.size() != 15 || fld(7)->text().trimmed().isEmpty() || fld(4)->text().trimmed().isEmpty())
        return refuse("Informasi Pemungut Pajak Belum Lengkap");
    return true;
}

// The header as the boxes stand, through the list's comparing save.
bool ImportSspListWindow::storeHeader() {
    const Shell& s = shell();
    if (!s.period(CodeSets::Article::PPh22).active) return true;
    mv::ActionScope scope;
    CD113203 list;
    if (!list.pGetD113203(s.gNPWP, month(), s.period(CodeSets::Article::PPh22).year,
                          s.period(CodeSets::Article::PPh22).correction))
        return false;
    if (list.rs22Form().isNull() || list.rs22Form().isEmpty()) return scope.commit();
    if (collector_) {
        // A collector's header completed from the profile.
        const QString stored = list.aNPWP().toString().trimmed();
        list.aNPWP(stored.isEmpty() ? s.gNPWP : stored);
        list.aNMWP(fld(7)->text());
        list.aALM(fld(4)->text());
    } else {
        list.aNPWP(mskNPWP_->digits());
        list.aNMWP(fld(7)->text());
        list.aALM(fld(4)->text());
    }
    return list.pUpdate() && scope.commit();
}

QStringList ImportSspListWindow::headerBoxes() const {
    return {mskNPWP_->digits(), fld(7)->text().trimmed(), fld(4)->text().trimmed()};
}

// The collector's identity is what storing the header needs; it never keeps
// the window (or the main window) open. An incomplete header is left as
// stored: when the user changed it, the check's message tells that the
// change is not kept.
void ImportSspListWindow::closing() {
    if (handingOver_) return;
    if (!collectorInfoComplete(false)) {
        if (headerBoxes() != loadedHeader_) collectorInfoComplete(true);
        return;
    }
    storeHeader();
}

// ---- Commands ---------------------------------------------------------------------

// The list closes for the entry window: its header stored when the
// collector's identity is complete, never erased by an incomplete one.
void ImportSspListWindow::handOver(double seq) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(table_.entryWindow, nullptr);
    auto* entry = dynamic_cast<ImportSspEntryWindow*>(w.get());
    if (!entry) return;
    if (!table_.selfPaid && collectorInfoComplete(false) && !storeHeader()) return;
    entry->setSeqNumber(seq);
    handingOver_ = true;
    CheckListPager::handOver(this, std::move(w));
}

void ImportSspListWindow::newEntry() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    s.gKdForm = QString(table_.ssp.form);
    handOver(0);
}

void ImportSspListWindow::edit() {
    const std::optional<int> ticked = pager_->oneTicked();
    if (!ticked) return;
    const Line line = lines_[*ticked];
    Shell& s = shell();
    s.gNoBukti = line.ntpp;
    const std::optional<QString> form = storedForm(line);
    if (!form) return;
    if (*form != QString(table_.ssp.form)) {
        s.gKdForm.clear();
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        activate();
        return;
    }
    s.gKdForm = *form;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    handOver(line.seq);
}

void ImportSspListWindow::remove() {
    const Shell& s = shell();
    const QString form(table_.ssp.form);
    const bool landed = pager_->removeTicked(
        {[this, &form](int line) -> std::optional<bool> {
             const std::optional<QString> stored = storedForm(lines_[line]);
             if (!stored) return std::nullopt;
             return *stored == form;
         },
         [this](int line) {
             return QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan")
                 .arg(lines_[line].ntpp);
         },
         [this, &s, &form](int index) {
             const Line& line = lines_[index];
             auto entry = newEntryObject(table_);
             return entry->pDeleteForm(s.gNPWP, form, QString(table_.ssp.kind), month(), year(), correction(),
                                       line.ntpp, kTaxKind, QString(), line.seq);
         }});
    if (landed) activate();
}

void ImportSspListWindow::print() {
    const Shell& s = shell();
    if (const auto send = askPreviewOrPrint())
        send({s.gNPWP, table_.listCode, month(), year(), QStringLiteral("-"), correction(), QString(), true,
              1});
}
