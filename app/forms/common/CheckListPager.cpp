#include "forms/common/CheckListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "forms/common/SlipEntry.h"
#include "forms/common/WorkWindow.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Progress.h"
#include "mv/Validation.h"

CheckListPager::CheckListPager(QWidget* window, mv::CheckListView* view, Hooks hooks)
    : QObject(window), window_(window), view_(view), hooks_(std::move(hooks)) {
    connect(view_, &mv::CheckListView::rowClicked, this,
            [this](int row) { guarded([this, row] { rowClicked(row); }); });
}

QHBoxLayout* CheckListPager::pagingRow() {
    auto* paging = new QHBoxLayout;
    paging->addWidget(new QLabel(QStringLiteral("Jumlah Data Per Halaman :"), window_));
    txtDataFinal_ = new QLineEdit(QStringLiteral("100"), window_);
    txtDataFinal_->setObjectName(QStringLiteral("txtDataFinal"));
    txtDataFinal_->setAlignment(Qt::AlignCenter);
    txtDataFinal_->setMaximumWidth(60);
    mv::KeyFilter::digits(4).apply(txtDataFinal_);
    mv::Validation::attach(txtDataFinal_, [this] { return checkPageSize(); });
    paging->addWidget(txtDataFinal_);
    const char* arrows[4] = {"|<", "<", ">", ">|"};
    const char* names[4] = {"cmdFirstLastPgFinal_0", "cmdPrevNextPgFinal_0", "cmdPrevNextPgFinal_1",
                            "cmdFirstLastPgFinal_1"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(arrows[i]), window_);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
        connect(b, &QPushButton::clicked, this, [this, i] {
            guarded([this, i] {
                const int pages = pageCount();
                turn(i == 0   ? 1
                     : i == 1 ? std::max(1, page_ - 1)
                     : i == 2 ? std::min(pages, page_ + 1)
                              : pages);
            });
        });
        paging->addWidget(b);
        if (i == 1) {
            txtPageFinal_ = new QLineEdit(QStringLiteral("Halaman"), window_);
            txtPageFinal_->setObjectName(QStringLiteral("txtPageFinal"));
            txtPageFinal_->setAlignment(Qt::AlignCenter);
            txtPageFinal_->setMinimumWidth(200);
            mv::setEntryLocked(txtPageFinal_, true);
            paging->addWidget(txtPageFinal_);
        }
    }
    paging->addStretch(1);
    return paging;
}

QHBoxLayout* CheckListPager::toolsRow() {
    auto* tools = new QHBoxLayout;
    auto* filter = new QGroupBox(QStringLiteral("Filter Data"), window_);
    auto* fl = new QHBoxLayout(filter);
    check1_ = new QCheckBox(QStringLiteral("Pilih Semua"), filter);
    check1_->setObjectName(QStringLiteral("Check1"));
    connect(check1_, &QCheckBox::clicked, this, [this] { guarded([this] { selectAll(); }); });
    fl->addWidget(check1_);
    check3_ = new QCheckBox(QStringLiteral("Baris :"), filter);
    check3_->setObjectName(QStringLiteral("Check3"));
    connect(check3_, &QCheckBox::clicked, this, [this] { guarded([this] { rangeClicked(); }); });
    fl->addWidget(check3_);
    for (QLineEdit** b : {&text6_, &text7_}) {
        *b = new QLineEdit(filter);
        (*b)->setObjectName(b == &text6_ ? QStringLiteral("Text6") : QStringLiteral("Text7"));
        (*b)->setAlignment(Qt::AlignCenter);
        (*b)->setMaximumWidth(60);
        mv::KeyFilter::digits(5).apply(*b);
        fl->addWidget(*b);
        if (b == &text6_) fl->addWidget(new QLabel(QStringLiteral("s.d."), filter));
    }
    if (hooks_.rangeFromChecked) mv::Validation::attach(text6_, [this] { return checkRangeFrom(); });
    mv::Validation::enterMovesTo(text6_, text7_);
    mv::Validation::attach(text7_, [this] { return checkRangeTo(); });
    mv::Validation::enterMovesTo(text7_, view_);
    enableRange(false);
    tools->addWidget(filter);
    auto* search = new QGroupBox(QStringLiteral("Cari Data"), window_);
    auto* sl = new QHBoxLayout(search);
    sl->addWidget(new QLabel(QStringLiteral("Kriteria"), search));
    cmbCari_ = new QComboBox(search);
    cmbCari_->setObjectName(QStringLiteral("cmbCariLvFinal"));
    mv::pickOnly(cmbCari_);
    sl->addWidget(cmbCari_);
    sl->addWidget(new QLabel(QStringLiteral("Kata Kunci"), search));
    txtCari_ = new QLineEdit(search);
    txtCari_->setObjectName(QStringLiteral("txtCariLvFinal"));
    SlipEntry::returnTextFilter(100).apply(txtCari_);
    sl->addWidget(txtCari_, 1);
    cmdCari_ = new QPushButton(QStringLiteral("T&ampilkan"), search);
    cmdCari_->setObjectName(QStringLiteral("cmdCariLvFinal"));
    cmdCari_->setAutoDefault(false);
    connect(cmdCari_, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (hooks_.searchFromFirstPage) page_ = 1;
            fill();
        });
    });
    sl->addWidget(cmdCari_);
    mv::Validation::enterMovesTo(txtCari_, cmbCari_);
    mv::Validation::enterMovesTo(cmbCari_, cmdCari_);
    tools->addWidget(search, 1);
    return tools;
}

// ---- Pages ------------------------------------------------------------------

void CheckListPager::restart(const QStringList& criteria) {
    pageSize_ = 100;
    page_ = 1;
    txtDataFinal_->setText(QStringLiteral("100"));
    check1_->setChecked(false);
    cmbCari_->clear();
    cmbCari_->addItems(criteria);
    cmbCari_->setCurrentIndex(0);
    txtCari_->clear();
}

int CheckListPager::pageCount() const {
    return std::max<int>(1, static_cast<int>((shown_.size() + pageSize_ - 1) / pageSize_));
}

void CheckListPager::fill() {
    const int criterion = std::max(0, cmbCari_->currentIndex());
    if (criterion == 0) txtCari_->clear();
    shown_ = hooks_.matching(criterion, txtCari_->text().trimmed());
    if (shown_.isEmpty()) page_ = 1;
    if (!shown_.isEmpty() && (page_ - 1) * pageSize_ >= shown_.size()) {
        // The page begins beyond the last line: the list afresh.
        hooks_.reload();
        return;
    }
    QList<mv::CheckListView::Row> rows;
    const int first = (page_ - 1) * pageSize_;
    const int last = std::min<int>(static_cast<int>(shown_.size()), first + pageSize_);
    for (int i = first; i < last; ++i)
        rows.append({QString::number(shown_[i]),
                     QStringList{QString::number(i - first + 1)} << hooks_.cells(shown_[i])});
    view_->setRows(rows);
    txtPageFinal_->setText(QStringLiteral("Halaman %1 Dari %2 Halaman").arg(page_).arg(pageCount()));
    check1_->setChecked(false);
    check3_->setChecked(false);
    enableRange(false);
}

void CheckListPager::turn(int to) {
    page_ = std::max(1, to);
    fill();
}

bool CheckListPager::checkPageSize() {
    const int size = txtDataFinal_->text().trimmed().toInt();
    if (size <= 0) {
        mv::info(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
        txtDataFinal_->setText(QString::number(pageSize_));
        return false;
    }
    if (size != pageSize_) {
        pageSize_ = size;
        page_ = 1;
        fill();
    }
    return true;
}

// ---- Ticks ------------------------------------------------------------------

void CheckListPager::rowClicked(int row) {
    check1_->setChecked(false);
    check3_->setChecked(false);
    enableRange(false);
    const bool was = view_->isTickedRow(row);
    for (int r = 0; r < view_->rowTotal(); ++r) view_->setTickedRow(r, false);
    view_->setTickedRow(row, !was);
}

void CheckListPager::selectAll() {
    enableRange(false);
    if (view_->rowTotal() == 0) {
        check1_->setChecked(false);
        return;
    }
    if (check1_->isChecked()) check3_->setChecked(false);
    view_->tickAllOnPage(check1_->isChecked());
}

void CheckListPager::rangeClicked() {
    if (view_->rowTotal() == 0) {
        check3_->setChecked(false);
        return;
    }
    view_->tickAllOnPage(false);
    if (check3_->isChecked()) {
        check1_->setChecked(false);
        enableRange(true);
        text6_->setFocus(Qt::OtherFocusReason);
    } else {
        enableRange(false);
    }
}

void CheckListPager::enableRange(bool on) {
    for (QLineEdit* b : {text6_, text7_}) {
        b->clear();
        mv::setEntryLocked(b, !on);
        b->setEnabled(on);
    }
}

// A row position of the page: empty or 0 is the first row, beyond the last
// the last.
static void normaliseRow(QLineEdit* box, int rows) {
    const int v = box->text().trimmed().toInt();
    box->setText(QString::number(v <= 0 ? 1 : std::min(v, std::max(rows, 1))));
}

bool CheckListPager::checkRangeFrom() {
    if (!text6_->isEnabled()) return true;
    normaliseRow(text6_, view_->rowTotal());
    return true;
}

bool CheckListPager::checkRangeTo() {
    if (!text7_->isEnabled() || !check3_->isChecked()) return true;
    view_->tickAllOnPage(false);
    const int rows = view_->rowTotal();
    normaliseRow(text6_, rows);
    normaliseRow(text7_, rows);
    const int a = text6_->text().toInt(), b = text7_->text().toInt();
    for (int r = std::min(a, b); r <= std::max(a, b); ++r) view_->setTickedRow(r - 1, true);
    return true;
}

QList<int> CheckListPager::tickedLines() const {
    QList<int> out;
    for (const QString& key : view_->tickedKeys()) out.append(key.toInt());
    return out;
}

// ---- Commands ---------------------------------------------------------------

std::optional<int> CheckListPager::oneTicked() const {
    const QList<int> ticked = tickedLines();
    if (ticked.size() > 1) {
        mv::info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return std::nullopt;
    }
    if (ticked.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return std::nullopt;
    }
    return ticked.first();
}

bool CheckListPager::removeTicked(const Deletion& deletion) const {
    const QList<int> ticked = tickedLines();
    if (ticked.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return false;
    }
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return false;
    bool landed = false;
    {
        mv::BusyCursor busy;
        mv::ProgressScope progress(QStringLiteral("Menghapus Data..."), ticked.size());
        mv::ActionScope scope;
        bool ok = true;
        for (int i = 0; ok && i < ticked.size(); ++i) {
            const int line = ticked[i];
            // An entry gone meanwhile stops the delete: nothing is deleted.
            const std::optional<bool> found = deletion.stored(line);
            if (!found) {  // the failed query is the action's message
                ok = false;
                break;
            }
            if (!*found) {
                scope.fail(deletion.missing(line));
                ok = false;
                break;
            }
            ok = deletion.remove(line) && progress.step(i + 1);
        }
        if (ok)
            landed = scope.commit();
        else if (!scope.failed())
            scope.rollback();  // cancelled
    }
    if (!landed) return false;
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    return true;
}

void CheckListPager::handOver(QWidget* list, std::unique_ptr<QWidget> entry) {
    list->hide();
    mv::CloseQuery::closeWindow(list);
    showWorkWindow(std::move(entry));
}
