#include "mv/report/Report.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <tuple>

#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"
#include "mv/report/Fonts.h"

namespace mv::report {

Report::Report(const QString& layoutFile) : layout_(Layout::load(layoutFile)) {}

Report::Report(Layout layout) : layout_(std::move(layout)) {}

Report::~Report() = default;

Control& Report::ofKind(const QString& name, ControlKind kind) {
    Control* c = layout_.find(name);
    if (!c || c->kind != kind)
        throw mv::Error(
            mv::err::ItemNotFound,
            QStringLiteral("The %1 %2 is not in the layout %3").arg(kindName(kind), name, layout_.name));
    return *c;
}

Control& Report::control(const QString& name) {
    Control* c = layout_.find(name);
    if (!c)
        throw mv::Error(mv::err::ItemNotFound,
                        QStringLiteral("The control %1 is not in the layout %2").arg(name, layout_.name));
    return *c;
}
Control& Report::field(const QString& name) {
    return ofKind(name, ControlKind::Field);
}
Control& Report::label(const QString& name) {
    return ofKind(name, ControlKind::Label);
}
Control& Report::checkBox(const QString& name) {
    return ofKind(name, ControlKind::Check);
}
Control& Report::line(const QString& name) {
    return ofKind(name, ControlKind::Line);
}
Control& Report::subReport(const QString& name) {
    return ofKind(name, ControlKind::SubReport);
}

QString imageSource(const QString& text) {
    static const QString emblem = QStringLiteral(":/report/emblem.png");
    if (text.isEmpty() || text == emblem) {
        const QString own = QDir(mv::Settings::applicationFolder()).filePath(QStringLiteral("emblem.png"));
        return QFileInfo::exists(own) ? own : emblem;
    }
    return text;
}

namespace {

// A control laid out in its band: its box relative to the block's top-left.
struct Placed {
    Control* control = nullptr;  // null: already drawn into `item` (sub-reports)
    Item item;
};

// A piece of a band that is placed whole: a band without sub-reports or
// page breaks is one block.
struct Block {
    int height = 0;
    bool breakBefore = false;
    std::vector<Placed> placed;
};

// The height a growing field needs for its lines: it keeps the room that
// its box as designed leaves around one line, so the last line stands as
// far from the rule below as a single line does.
int grownHeight(const QStringList& lines, const QFont& font, int designed) {
    const double own = linesHeight(font, 1);
    return static_cast<int>(std::ceil(linesHeight(font, lines.size()) + std::max(designed - own, 0.0)));
}

void showEventError(const QString& description) {
    mv::msgBox(description);
}

// What a control's style is found by in a run: its layout, its kind and the
// style it names. Every control of every row asks, so the key is made of
// the texts as they are, with no text joined of them.
struct StyleKey {
    QString layout;
    ControlKind kind;
    QString style;
    friend bool operator==(const StyleKey&, const StyleKey&) = default;
};

size_t qHash(const StyleKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.layout, int(k.kind), k.style);
}

}  // namespace

class Engine {
  public:
    explicit Engine(Report& r) : r_(r), L_(r.layout_) {}

    Document run() {
        data_ = std::make_shared<DocumentData>();
        data_->title = L_.name;
        guarded([&] { r_.reportStart(); });
        data_->page = L_.page;
        const PageSetup& ps = data_->page;
        contentHeight_ = ps.contentHeight();
        startPage();
        runDetail(r_, 0, nullptr);
        if (Section* s = L_.section(SectionKind::ReportFooter)) printBand(r_, *s, 0);
        endPage();
        guarded([&] { r_.reportEnd(); });
        return Document(data_);
    }

  private:
    template <typename F>
    static bool guarded(F&& f) {
        try {
            f();
            return true;
        } catch (const mv::Error& e) {
            showEventError(e.description());
        } catch (const std::exception& e) {
            showEventError(QString::fromUtf8(e.what()));
        }
        return false;
    }

    int footerHeight() const {
        const Section* f = L_.section(SectionKind::PageFooter);
        return f ? f->height : 0;
    }
    int room() const { return contentHeight_ - footerHeight() - y_; }

    void startPage() {
        ++page_;
        data_->pages.emplace_back();
        y_ = 0;
        if (page_ == 1)
            if (Section* s = L_.section(SectionKind::ReportHeader)) printBand(r_, *s, 0);
        if (Section* s = L_.section(SectionKind::PageHeader)) printBand(r_, *s, 0);
        topOfPage_ = y_;
    }

    void endPage() {
        if (Section* s = L_.section(SectionKind::PageFooter)) {
            y_ = contentHeight_ - s->height;
            inFooter_ = true;
            printBand(r_, *s, 0);
            inFooter_ = false;
        }
    }

    void newPage() {
        endPage();
        startPage();
    }

    // Format, lay out, place, print one band of `rep` (the host or a
    // sub-report). `out` collects the blocks of a sub-report instead of
    // placing them on the page.
    bool printBand(Report& rep, Section& s, int xOffset, std::vector<Block>* out = nullptr,
                   bool formatted = false) {
        SectionEvent ev(s.kind, page_);
        if (!formatted && !guarded([&] { rep.format(ev); })) return false;
        std::vector<Block> blocks = layoutBand(rep, s, xOffset);
        if (out) {
            guarded([&] { rep.beforePrint(ev); });
            for (Block& b : blocks) {
                materialise(rep, b);
                out->push_back(std::move(b));
            }
            guarded([&] { rep.afterPrint(ev); });
            return true;
        }
        const bool header = s.kind == SectionKind::PageHeader || s.kind == SectionKind::ReportHeader;
        if (!header && !inFooter_ && blocks.size() == 1 && blocks.front().height > room() && y_ > topOfPage_)
            newPage();
        SectionEvent pev(s.kind, page_);
        guarded([&] { rep.beforePrint(pev); });
        for (Block& b : blocks) {
            if (!header && !inFooter_ && b.breakBefore)
                newPage();
            else if (!header && !inFooter_ && blocks.size() > 1 && b.height > room() && y_ > topOfPage_)
                newPage();
            materialise(rep, b);
            place(b);
        }
        guarded([&] { rep.afterPrint(pev); });
        return true;
    }

    // The detail of `rep`: once, or row by row while format asks for more.
    void runDetail(Report& rep, int xOffset, std::vector<Block>* out) {
        Section* d = rep.layout_.section(SectionKind::Detail);
        if (!d) return;
        if (!d->repeat) {
            printBand(rep, *d, xOffset, out);
            return;
        }
        for (;;) {
            SectionEvent ev(SectionKind::Detail, page_);
            if (!guarded([&] { rep.format(ev); })) return;
            if (!ev.printAgainRequested()) return;
            printBand(rep, *d, xOffset, out, true);
        }
    }

    const Style& styleOf(const Layout& l, const Control& c) {
        const StyleKey key{l.name, c.kind, c.styleName};
        if (const auto it = styles_.constFind(key); it != styles_.cend()) return *it;
        return *styles_.insert(key, l.styleOf(c));
    }

    std::vector<Block> layoutBand(Report& rep, Section& s, int xOffset) {
        // Sub-reports and page breaks split the band into blocks.
        std::vector<Control*> splitters;
        for (Control& c : s.controls)
            if (c.kind == ControlKind::PageBreak || (c.kind == ControlKind::SubReport && c.visible))
                splitters.push_back(&c);
        std::stable_sort(splitters.begin(), splitters.end(),
                         [](Control* a, Control* b) { return a->top < b->top; });

        std::vector<Block> blocks;
        int from = 0;  // band top of the current segment
        bool breakBefore = false;
        auto segment = [&](int to, bool last) {
            Block b;
            b.breakBefore = breakBefore;
            std::vector<Control*> cs;
            for (Control& c : s.controls) {
                if (c.kind == ControlKind::PageBreak || c.kind == ControlKind::SubReport) continue;
                if (c.top >= from && (last || c.top < to)) cs.push_back(&c);
            }
            if (from == 0)  // controls above the band's top belong to its first block
                for (Control& c : s.controls)
                    if (c.top < 0 && c.kind != ControlKind::PageBreak && c.kind != ControlKind::SubReport)
                        cs.push_back(&c);
            b.height = layoutControls(rep, cs, from, (last ? s.height : to) - from, xOffset, b);
            blocks.push_back(std::move(b));
        };
        for (Control* sp : splitters) {
            if (sp->kind == ControlKind::PageBreak) {
                segment(sp->top, false);
                from = sp->top;
                breakBefore = true;
                continue;
            }
            segment(sp->top, false);
            breakBefore = false;
            // Controls beside the sub-report stand at its top.
            const int end = sp->top + sp->height;
            from = sp->top;
            Block beside;
            std::vector<Control*> cs;
            for (Control& c : s.controls)
                if (&c != sp && c.kind != ControlKind::PageBreak && c.kind != ControlKind::SubReport &&
                    c.top >= sp->top && c.top < end)
                    cs.push_back(&c);
            layoutControls(rep, cs, sp->top, 0, xOffset, beside);
            beside.height = 0;
            blocks.push_back(std::move(beside));
            int flowed = 0;
            if (sp->report) {
                std::vector<Block> sub = runSub(*sp->report, xOffset + sp->left);
                for (Block& b : sub) {
                    flowed += b.height;
                    blocks.push_back(std::move(b));
                }
            }
            if (flowed < sp->height) {
                Block pad;
                pad.height = sp->height - flowed;
                blocks.push_back(std::move(pad));
            }
            from = end;
        }
        segment(s.height, true);
        return blocks;
    }

    std::vector<Block> runSub(Report& sub, int xOffset) {
        std::vector<Block> out;
        if (!guarded([&] { sub.reportStart(); })) return out;
        Engine inner(sub);
        inner.data_ = data_;
        inner.page_ = page_;
        if (Section* s = sub.layout_.section(SectionKind::ReportHeader))
            inner.printBand(sub, *s, xOffset, &out);
        inner.runDetail(sub, xOffset, &out);
        if (Section* s = sub.layout_.section(SectionKind::ReportFooter))
            inner.printBand(sub, *s, xOffset, &out);
        guarded([&] { sub.reportEnd(); });
        return out;
    }

    // The inner margins of a text: a side of its box along which a rule or
    // a box's border runs, on the box's edge or near it (inside, or outside
    // so near that its ink comes within kTextInset of the edge), keeps
    // kTextInset clear of that rule's ink; a free side keeps its place as
    // designed.
    std::pair<int, int> insetsOf(Report& rep, const Control& c, const std::vector<Control*>& cs) {
        const int left = c.kind == ControlKind::Check ? c.left + kCheckTextLeft : c.left;
        const int right = c.left + c.width, top = c.top, bottom = c.top + c.height;
        int insetLeft = 0, insetRight = 0;
        auto rule = [&](int x, int y1, int y2, int width) {
            if (std::min(y1, y2) >= bottom || std::max(y1, y2) <= top) return;
            const int clear = kTextInset + (width + 1) / 2;  // from the rule's middle
            if (c.kind != ControlKind::Check && x > left - clear && x < left + clear)
                insetLeft = std::max(insetLeft, x + clear - left);
            if (x < right + clear && x > right - clear) insetRight = std::max(insetRight, right - x + clear);
        };
        for (const Control* o : cs) {
            if (!o->visible) continue;
            const Style& st = styleOf(rep.layout_, *o);
            if (o->kind == ControlKind::Line && o->left == o->x2())
                rule(o->left, o->top, o->y2(), st.lineWidth);
            if (o->kind == ControlKind::Shape && st.outline) {
                rule(o->left, o->top, o->top + o->height, st.lineWidth);
                rule(o->left + o->width, o->top, o->top + o->height, st.lineWidth);
            }
        }
        return {insetLeft, insetRight};
    }

    // Lays out controls of one segment [from, from + height): growing fields
    // push the controls below them down; the segment grows by the largest
    // growth; stretched lines end at its bottom. Returns its height.
    int layoutControls(Report& rep, const std::vector<Control*>& cs, int from, int height, int xOffset,
                       Block& b) {
        struct Grow {
            int bottom;
            int growth;
        };
        std::vector<Grow> grows;
        std::vector<QStringList> lines(cs.size());
        for (size_t i = 0; i < cs.size(); ++i) {
            Control& c = *cs[i];
            if (c.kind != ControlKind::Field || !c.canGrow || !c.visible) continue;
            const Style& st = styleOf(rep.layout_, c);
            const QFont f = reportFont(st.font, st.size, st.bold, st.italic);
            const auto [left, right] = insetsOf(rep, c, cs);
            lines[i] = breakLines(c.text, f, std::max(c.width - left - right, 1), true, true);
            const int need = grownHeight(lines[i], f, c.height);
            if (need > c.height) grows.push_back({c.top + c.height, need - c.height});
        }
        int maxGrowth = 0;
        for (const Grow& g : grows) maxGrowth = std::max(maxGrowth, g.growth);
        const int segHeight = height + maxGrowth;
        for (size_t i = 0; i < cs.size(); ++i) {
            Control& c = *cs[i];
            int shift = 0;
            for (const Grow& g : grows)
                if (c.top >= g.bottom) shift = std::max(shift, g.growth);
            Placed p;
            p.control = &c;
            p.item.name = c.name;
            p.item.kind = c.kind;
            p.item.style = styleOf(rep.layout_, c);
            if (c.kind == ControlKind::Label || c.kind == ControlKind::Field || c.kind == ControlKind::Check)
                std::tie(p.item.insetLeft, p.item.insetRight) = insetsOf(rep, c, cs);
            const int top = c.top - from + shift;
            if (c.kind == ControlKind::Line) {
                int y2 = c.y2() - from + shift;
                if (c.stretch) y2 = segHeight;
                p.item.line = QLine(xOffset + c.left, top, xOffset + c.x2(), y2);
            } else {
                int h = c.height;
                if (!lines[i].isEmpty() || (c.canGrow && c.kind == ControlKind::Field)) {
                    const Style& st = p.item.style;
                    const int need =
                        grownHeight(lines[i], reportFont(st.font, st.size, st.bold, st.italic), c.height);
                    h = std::max(h, need);
                    p.item.lines = lines[i];
                }
                p.item.rect = QRect(xOffset + c.left, top, c.width, h);
            }
            b.placed.push_back(std::move(p));
        }
        return segHeight;
    }

    // Reads what the events left in the controls: visibility and text.
    void materialise(Report& rep, Block& b) {
        std::vector<Placed> kept;
        kept.reserve(b.placed.size());
        for (Placed& p : b.placed) {
            if (!p.control) {
                kept.push_back(std::move(p));
                continue;
            }
            Control& c = *p.control;
            if (!c.visible) continue;
            Item& it = p.item;
            it.checked = c.checked;
            switch (c.kind) {
                case ControlKind::Label:
                case ControlKind::Check:
                case ControlKind::Field: {
                    const bool grows = c.kind == ControlKind::Field && c.canGrow;
                    if (!grows && !c.text.isEmpty()) {
                        // Fitted to the box as laid out: a text never runs
                        // past its box, it wraps or draws smaller.
                        const Style& st = it.style;
                        const int w = c.kind == ControlKind::Check ? c.width - kCheckTextLeft : c.width;
                        const auto [keptLeft, keptRight] = keptInsets(it);
                        FittedText fit =
                            fitText(c.text, st.font, st.size, st.bold, st.italic, w, it.rect.height(),
                                    it.insetLeft + it.insetRight, keptLeft + keptRight);
                        it.lines = std::move(fit.lines);
                        it.shrunkTo = fit.shrunk ? fit.size : 0;
                    } else if (!grows) {
                        it.lines.clear();
                    }
                    break;
                }
                case ControlKind::Image:
                    it.image = imageSource(c.text);
                    break;
                default:
                    break;
            }
            (void)rep;
            // Read once: a sub-report's rows are read as each is laid out,
            // and the host that places them later must not read the
            // controls again (they hold the last row by then).
            p.control = nullptr;
            kept.push_back(std::move(p));
        }
        b.placed = std::move(kept);
    }

    void place(Block& b) {
        const PageSetup& ps = data_->page;
        auto& page = data_->pages.back();
        for (Placed& p : b.placed) {
            Item it = std::move(p.item);
            it.page = page_;
            const QPoint d(ps.marginLeft, ps.marginTop + y_);
            if (it.kind == ControlKind::Line) {
                it.line.translate(d);
                it.rect = QRect(it.line.p1(), it.line.p2()).normalized();
            } else {
                it.rect.translate(d);
            }
            page.push_back(std::move(it));
        }
        y_ += b.height;
    }

    Report& r_;
    Layout& L_;
    std::shared_ptr<DocumentData> data_;
    QHash<StyleKey, Style> styles_;
    int page_ = 0;
    int y_ = 0;
    int contentHeight_ = 0;
    int topOfPage_ = 0;
    bool inFooter_ = false;
};

Document Report::run() {
    registerReportFonts();
    Engine e(*this);
    return e.run();
}

}  // namespace mv::report
