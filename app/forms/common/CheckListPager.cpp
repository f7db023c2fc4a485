/*
 * Puts paging, tick and search controls around a check list and moves through the lines that match
 * the search. fill() is the centre: it asks the hooks for the matching lines, cuts out the current
 * page and writes the rows, and page turns, searches and new page sizes all end there. The tick
 * boxes work on the rows now in the view, and the commands read the ticks back as line numbers.
 * pagingRow() and toolsRow() create the boxes the other methods use, so both must run before
 * restart(), showAll() or fill().
 */
#include "forms/common/CheckListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "WorkWindow.h"
#include "forms/common/SlipEntry.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/Click.h"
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
    addPageSize(paging);
    addArrows(paging);
    paging->addStretch(1);
    return paging;
}

void CheckListPager::addPageSize(QHBoxLayout* row) {
    row->addWidget(new QLabel(QStringLiteral("Jumlah Data Per Halaman :"), window_));
    txtDataFinal_ = new QLineEdit(QStringLiteral("100"), window_);
    txtDataFinal_->setObjectName(QStringLiteral("txtData") + hooks_.suffix);
    txtDataFinal_->setAlignment(Qt::AlignCenter);
    txtDataFinal_->setMaximumWidth(60);
    mv::KeyFilter::digits(4).apply(txtDataFinal_);
    mv::Validation::attach(txtDataFinal_, [this] { return checkPageSize(); });
    row->addWidget(txtDataFinal_);
}

void CheckListPager::addArrows(QHBoxLayout* row) {
    const char* arrows[4] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(arrows[i]), window_);
        const bool ends = i == 0 || i == 3;
        // The ends share one name and the middle two another, with 0 for backward and 1 for
        // forward: with suffix "A", ">" becomes cmdPrevNextPgA_1.
        b->setObjectName(
            QStringLiteral("%1%2_%3")
                .arg(ends ? QStringLiteral("cmdFirstLastPg") : QStringLiteral("cmdPrevNextPg"), hooks_.suffix)
                .arg(i < 2 ? 0 : 1));
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
        connect(b, &QPushButton::clicked, this, [this, i] {
            guarded([this, i] {
                // Counted at the click, from the lines of the last fill(). With 3 pages, ">" on
                // page 3 stays on 3 but still fills the list again.
                const int pages = pageCount();
                turn(i == 0   ? 1
                     : i == 1 ? std::max(1, page_ - 1)
                     : i == 2 ? std::min(pages, page_ + 1)
                              : pages);
            });
        });
        row->addWidget(b);
        // The page box goes in after the second arrow, so it stands between "<" and ">". It is
        // locked, as fill() writes its text.
        if (i == 1) {
            txtPageFinal_ = new QLineEdit(QStringLiteral("Halaman"), window_);
            txtPageFinal_->setObjectName(QStringLiteral("txtPage") + hooks_.suffix);
            txtPageFinal_->setAlignment(Qt::AlignCenter);
            txtPageFinal_->setMinimumWidth(200);
            mv::setEntryLocked(txtPageFinal_, true);
            row->addWidget(txtPageFinal_);
        }
    }
}

QHBoxLayout* CheckListPager::toolsRow() {
    auto* tools = new QHBoxLayout;
    tools->addWidget(filterGroup());
    tools->addWidget(searchGroup(), 1);
    return tools;
}

QGroupBox* CheckListPager::filterGroup() {
    auto* filter = new QGroupBox(QStringLiteral("Filter Data"), window_);
    auto* fl = new QHBoxLayout(filter);
    check1_ = new QCheckBox(QStringLiteral("Pilih Semua"), filter);
    check1_->setObjectName(hooks_.filterNames[0]);
    fl->addWidget(check1_);
    check3_ = new QCheckBox(hooks_.rangeCaption, filter);
    check3_->setObjectName(hooks_.filterNames[1]);
    fl->addWidget(check3_);
    // `clicked` fires for the user's click but not for setChecked(), so in that mode code can
    // clear a box without running its handler. With everyChange, clearing a ticked box runs the
    // handler too, and the order of steps in the handlers below depends on that.
    const auto onTick = [this](QCheckBox* box, void (CheckListPager::*act)()) {
        const auto run = [this, act] { guarded([this, act] { (this->*act)(); }); };
        if (hooks_.everyChange)
            mv::onClick(box, run);
        else
            connect(box, &QCheckBox::clicked, this, run);
    };
    onTick(check1_, &CheckListPager::selectAll);
    onTick(check3_, &CheckListPager::rangeClicked);
    for (QLineEdit** b : {&text6_, &text7_}) {
        *b = new QLineEdit(filter);
        (*b)->setObjectName(hooks_.filterNames[b == &text6_ ? 2 : 3]);
        (*b)->setAlignment(Qt::AlignCenter);
        (*b)->setMaximumWidth(60);
        mv::KeyFilter::digits(5).apply(*b);
        fl->addWidget(*b);
        if (b == &text6_) fl->addWidget(new QLabel(QStringLiteral("s.d."), filter));
    }
    // Without this hook the first box is not checked when it is left; checkRangeTo() corrects it
    // together with the second.
    if (hooks_.rangeFromChecked) mv::Validation::attach(text6_, [this] { return checkRangeFrom(); });
    mv::Validation::enterMovesTo(text6_, text7_);
    mv::Validation::attach(text7_, [this] { return checkRangeTo(); });
    mv::Validation::enterMovesTo(text7_, view_);
    enableRange(false);
    return filter;
}

QGroupBox* CheckListPager::searchGroup() {
    auto* search = new QGroupBox(QStringLiteral("Cari Data"), window_);
    auto* sl = new QHBoxLayout(search);
    sl->addWidget(new QLabel(QStringLiteral("Kriteria"), search));
    cmbCari_ = new QComboBox(search);
    // The three search controls share this ending: with suffix "A" and no searchName they are
    // cmbCariLvA, txtCariLvA and cmdCariLvA.
    const QString name =
        QStringLiteral("Cari") +
        (hooks_.searchName.isEmpty() ? QStringLiteral("Lv") + hooks_.suffix : hooks_.searchName);
    cmbCari_->setObjectName(QStringLiteral("cmb") + name);
    mv::pickOnly(cmbCari_);
    sl->addWidget(cmbCari_);
    sl->addWidget(new QLabel(QStringLiteral("Kata Kunci"), search));
    txtCari_ = new QLineEdit(search);
    txtCari_->setObjectName(QStringLiteral("txt") + name);
    SlipEntry::returnTextFilter(100).apply(txtCari_);
    sl->addWidget(txtCari_, 1);
    cmdCari_ = new QPushButton(hooks_.searchCaption, search);
    cmdCari_->setObjectName(QStringLiteral("cmd") + name);
    cmdCari_->setAutoDefault(false);
    connect(cmdCari_, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // Otherwise the page number is kept, and fill() deals with a page that the new matches
            // no longer reach.
            if (hooks_.searchFromFirstPage) page_ = 1;
            fill();
        });
    });
    sl->addWidget(cmdCari_);
    mv::Validation::enterMovesTo(txtCari_, cmbCari_);
    mv::Validation::enterMovesTo(cmbCari_, cmdCari_);
    return search;
}

// ---- Pages ------------------------------------------------------------------

void CheckListPager::restart(const QStringList& criteria) {
    // Only the controls and the page state are reset here; the rows stay as they are until the
    // next fill().
    restartPages();
    check1_->setChecked(false);
    cmbCari_->clear();
    cmbCari_->addItems(criteria);
    cmbCari_->setCurrentIndex(0);
    txtCari_->clear();
}

void CheckListPager::restartPages() {
    // The size and the text of its box are set together, since checkPageSize() compares the two to
    // see whether the user changed anything.
    pageSize_ = 100;
    page_ = 1;
    txtDataFinal_->setText(QStringLiteral("100"));
}

void CheckListPager::showAll() {
    page_ = 1;
    cmbCari_->setCurrentIndex(0);
    txtCari_->clear();
    fill();
}

int CheckListPager::pageCount() const {
    // Rounds up: 250 lines at 100 a page give 349 / 100 = 3. An empty list still counts as one
    // page. The size must be above zero, which checkPageSize() sees to.
    return std::max<int>(1, static_cast<int>((shown_.size() + pageSize_ - 1) / pageSize_));
}

void CheckListPager::fill() {
    // An empty combo box has index -1, taken here as criterion 0. That criterion uses no keyword,
    // so any text left in the box is cleared before the query.
    const int criterion = std::max(0, cmbCari_->currentIndex());
    if (criterion == 0) txtCari_->clear();
    shown_ = hooks_.matching(criterion, txtCari_->text().trimmed());
    if (shown_.isEmpty()) page_ = 1;
    // With 200 lines at 100 a page, page 3 would begin at 200 and is out of reach. The rows are
    // left untouched here; the hook has to bring the page back into range, or a fill() it runs
    // would end up here again.
    if (!shown_.isEmpty() && (page_ - 1) * pageSize_ >= shown_.size()) {
        // The page begins beyond the last line: the list afresh.
        hooks_.reload();
        return;
    }
    QList<mv::CheckListView::Row> rows;
    const int first = (page_ - 1) * pageSize_;
    // Page 2 of 130 lines at 100 a page runs from 100 up to 130, so it has 30 rows.
    const int last = std::min<int>(static_cast<int>(shown_.size()), first + pageSize_);
    pageLines_ = shown_.mid(first, last - first);
    // The first column starts again at 1 on each page, and the range boxes count rows the same
    // way. The key, not this number, leads from a ticked row back to its line.
    for (int i = first; i < last; ++i)
        rows.append({hooks_.key ? hooks_.key(shown_[i]) : QString::number(shown_[i]),
                     QStringList{QString::number(i - first + 1)} << hooks_.cells(shown_[i])});
    view_->setRows(rows);
    txtPageFinal_->setText(QStringLiteral("Halaman %1 Dari %2 Halaman").arg(page_).arg(pageCount()));
    // A window with this hook takes over what follows a fill, so the tick boxes are not cleared
    // for it.
    if (hooks_.filled) {
        hooks_.filled();
        return;
    }
    check1_->setChecked(false);
    check3_->setChecked(false);
    enableRange(false);
}

void CheckListPager::turn(int to) {
    // Only the lower bound is held here; a page past the end is caught in fill().
    page_ = std::max(1, to);
    fill();
}

bool CheckListPager::checkPageSize() {
    // Empty or unreadable text gives 0 and is refused like zero, and the box goes back to the size
    // in use.
    const int size = txtDataFinal_->text().trimmed().toInt();
    if (size <= 0) {
        mv::info(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
        txtDataFinal_->setText(QString::number(pageSize_));
        return false;
    }
    // Leaving the box with the size unchanged keeps the page and its ticks, unless sizeRestarts
    // asks for a fresh first page every time.
    if (size != pageSize_ || hooks_.sizeRestarts) {
        pageSize_ = size;
        page_ = 1;
        fill();
    }
    return true;
}

// ---- Ticks ------------------------------------------------------------------

void CheckListPager::release() {
    check1_->setChecked(false);
    check3_->setChecked(false);
    enableRange(false);
    for (int r = 0; r < view_->rowTotal(); ++r) view_->setTickedRow(r, false);
}

void CheckListPager::rowClicked(int row) {
    if (hooks_.others) hooks_.others();
    // Boxes that act on every change untick their rows as they clear: a row
    // ticked by "Pilih Semua" is then clicked from unticked.
    if (hooks_.everyChange) {
        check1_->setChecked(false);
        check3_->setChecked(false);
    }
    // Read before release(), which unticks every row. At most one row stays ticked: with 2 and 5
    // ticked, a click on 3 leaves only 3, and a click on 5 leaves none when the boxes do not act
    // on every change.
    const bool was = view_->isTickedRow(row);
    release();
    view_->setTickedRow(row, !was);
}

void CheckListPager::selectAll() {
    if (hooks_.others) hooks_.others();
    enableRange(false);
    if (view_->rowTotal() == 0) {
        check1_->setChecked(false);
        return;
    }
    // Must come before the ticking: where boxes act on every change, clearing check3_ runs
    // rangeClicked(), which unticks the whole page.
    if (check1_->isChecked()) check3_->setChecked(false);
    view_->tickAllOnPage(check1_->isChecked());
}

void CheckListPager::rangeClicked() {
    if (hooks_.others) hooks_.others();
    if (view_->rowTotal() == 0) {
        check3_->setChecked(false);
        return;
    }
    // Earlier ticks go at once; the rows of the range are ticked only when checkRangeTo() runs on
    // the second box.
    view_->tickAllOnPage(false);
    if (check3_->isChecked()) {
        // Cleared before the range boxes open, because on every change this runs selectAll(),
        // which locks them again. They must also be enabled before text6_ can take the focus.
        check1_->setChecked(false);
        enableRange(true);
        text6_->setFocus(Qt::OtherFocusReason);
    } else {
        enableRange(false);
    }
}

void CheckListPager::enableRange(bool on) {
    for (QLineEdit* b : {text6_, text7_}) {
        // Both boxes are emptied whether they open or close, so an old range is not carried into
        // the next one.
        b->clear();
        mv::setEntryLocked(b, !on);
        b->setEnabled(on);
    }
}

// A row position of the page: empty or 0 is the first row, beyond the last
// the last.
static void normaliseRow(QLineEdit* box, int rows) {
    const int v = box->text().trimmed().toInt();
    // On a page of 30 rows, "" and "0" become 1 and "45" becomes 30. A page without rows gives 1.
    box->setText(QString::number(v <= 0 ? 1 : std::min(v, std::max(rows, 1))));
}

bool CheckListPager::checkRangeFrom() {
    if (!text6_->isEnabled()) return true;
    normaliseRow(text6_, view_->rowTotal());
    return true;
}

bool CheckListPager::checkRangeTo() {
    if (!text7_->isEnabled() || !check3_->isChecked()) return true;
    // Unticked first, so that narrowing a range from 1-9 to 1-4 does not leave rows 5 to 9 ticked.
    view_->tickAllOnPage(false);
    const int rows = view_->rowTotal();
    normaliseRow(text6_, rows);
    normaliseRow(text7_, rows);
    const int a = text6_->text().toInt(), b = text7_->text().toInt();
    // The ends may stand in either order: 7 and 3 tick rows 3 to 7. The boxes count from 1 and the
    // view from 0.
    for (int r = std::min(a, b); r <= std::max(a, b); ++r) view_->setTickedRow(r - 1, true);
    return true;
}

QList<int> CheckListPager::tickedLines() const {
    QList<int> out;
    // Keys made by hooks_.key must therefore be whole numbers in text; toInt() turns anything else
    // into 0.
    for (const QString& key : view_->tickedKeys()) out.append(key.toInt());
    return out;
}

// ---- Commands ---------------------------------------------------------------

std::optional<int> CheckListPager::oneTicked() const {
    // Both no tick and several ticks end in a message and no value, so the caller has nothing more
    // to tell the user.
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
    // Declared outside the block so that the action, the progress and the busy cursor have ended
    // before the closing message appears.
    bool landed = false;
    {
        mv::BusyCursor busy;
        mv::ProgressScope progress(QStringLiteral("Menghapus Data..."), ticked.size());
        mv::ActionScope scope(mv::ActionKind::Delete);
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
            // The step is reported only after its line was removed, and a false from either call
            // ends the loop before the next line.
            ok = deletion.remove(line) && progress.step(i + 1);
        }
        if (ok)
            landed = scope.commit();
        else if (!scope.failed())
            scope.rollback();  // cancelled
    }
    // True is returned only after a successful commit. The list is not filled again here, so the
    // deleted rows stay in view until the caller does it.
    if (!landed) return false;
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    return true;
}

void CheckListPager::handOver(QWidget* list, std::unique_ptr<QWidget> entry) {
    list->hide();
    mv::CloseQuery::closeWindow(list);
    showWorkWindow(std::move(entry));
}

void CheckListPager::keepRowsInSight(mv::CheckListView* view, int rows) {
    const QHeaderView* header = view->horizontalHeader();
    // Adds up header, rows, horizontal scroll bar and both frame edges: 24 + 5 * 20 + 16 + 2 =
    // 142. The header's minimum height counts too, so wrapTitles() has to run first for its taller
    // header to be included.
    view->setMinimumHeight(std::max(header->minimumHeight(), header->sizeHint().height()) +
                           rows * view->verticalHeader()->defaultSectionSize() +
                           view->horizontalScrollBar()->sizeHint().height() + 2 * view->frameWidth());
}

int CheckListPager::titleWidth(const mv::CheckListView* view, const QString& title) {
    const QFontMetrics metrics(view->horizontalHeader()->font());
    const QString text = title.trimmed();
    // Starts from the title on one line, which is also the result for a long title without a
    // space. If the possible breaks give lines of 60 and 45 or of 85 and 20, the title needs 60.
    int needs = metrics.horizontalAdvance(text);
    if (needs > kLongTitle) {
        // The break that leaves the longer of the two lines shortest.
        for (qsizetype at = text.indexOf(u' '); at > 0; at = text.indexOf(u' ', at + 1))
            needs = std::min(needs, std::max(metrics.horizontalAdvance(text.left(at)),
                                             metrics.horizontalAdvance(text.mid(at + 1))));
    }
    return needs + 4 * metrics.averageCharWidth();
}

void CheckListPager::wrapTitles(mv::CheckListView* view) {
    QHeaderView* header = view->horizontalHeader();
    const QFontMetrics metrics(header->font());
    bool longTitle = false;
    // One long title is enough to change the whole header, so the search stops at the first. The
    // titles must be set before this runs.
    for (int c = 0; c < view->columnCount() && !longTitle; ++c)
        if (const QTableWidgetItem* item = view->horizontalHeaderItem(c))
            longTitle = metrics.horizontalAdvance(item->text().trimmed()) > kLongTitle;
    if (!longTitle) return;
    // TextWordWrap is a text flag and not an alignment flag, so the combined value has to go
    // through fromInt().
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    // Makes room for one more line of text, matching the single break that titleWidth() reckons
    // with.
    header->setMinimumHeight(header->sizeHint().height() + metrics.lineSpacing());
}
