#pragma once
// A window's boxes and the cells of its form they show: each window writes
// its map once, by cell name, and finds a box's cell and a cell's box
// through it. A test holds every map to its form's table (the cell exists,
// and the box's kind fits the cell's display).

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

struct BoxCell {
    int box;           // the box's index among the window's boxes
    const char* cell;  // the cell's name as the form's schema spells it
};

class BoxCells {
  public:
    BoxCells() = default;
    BoxCells(std::initializer_list<BoxCell> boxes) : boxes_(boxes) {}

    // The cell a box shows; null for a box that shows none.
    const char* cellAt(int box) const {
        for (const BoxCell& b : boxes_)
            if (b.box == box) return b.cell;
        return nullptr;
    }
    // The box that shows a cell (its name without regard to case); -1 for none.
    int boxOf(QAnyStringView cell) const {
        for (const BoxCell& b : boxes_)
            if (QAnyStringView::compare(cell, QLatin1StringView(b.cell), Qt::CaseInsensitive) == 0)
                return b.box;
        return -1;
    }
    const std::vector<BoxCell>& all() const { return boxes_; }

    // Another layout's map made from this one: the boxes added, each named
    // cell shown in another box, or the boxes of a run of cells (in the
    // map's order) numbered further on. A change that names a cell the map
    // lacks is a fault of the map, thrown at its building.
    BoxCells with(std::initializer_list<BoxCell> added) const {
        BoxCells out = *this;
        for (const BoxCell& b : added) out.boxes_.push_back(b);
        return out;
    }
    BoxCells moved(std::initializer_list<BoxCell> moves) const {
        BoxCells out = *this;
        for (const BoxCell& m : moves) out.at(m.cell).box = m.box;
        return out;
    }
    BoxCells shifted(const char* first, const char* last, int by) const {
        BoxCells out = *this;
        const auto from = &out.at(first) - out.boxes_.data();
        const auto to = &out.at(last) - out.boxes_.data();
        if (to < from) throw std::logic_error(std::string(last) + " stands before " + first);
        for (auto i = from; i <= to; ++i) out.boxes_[size_t(i)].box += by;
        return out;
    }
    BoxCells without(std::initializer_list<const char*> cells) const {
        BoxCells out = *this;
        for (const char* c : cells) out.boxes_.erase(out.boxes_.begin() + (&out.at(c) - out.boxes_.data()));
        return out;
    }

  private:
    BoxCell& at(const char* cell) {
        for (BoxCell& b : boxes_)
            if (QLatin1StringView(b.cell) == QLatin1StringView(cell)) return b;
        throw std::logic_error(std::string("no box shows ") + cell);
    }

    std::vector<BoxCell> boxes_;
};

}  // namespace forms
