#pragma once
// The cell names a class's members write as literals, known before the
// program starts. A member names its cell as `named<"B13">()`, each class
// answering `named` for itself (a member of its own, over cells::used), so
// every literal name of a class is noted with the class as the libraries
// load, whether or not the member is ever called; a test holds each class's
// names to its form's table, as the windows' maps of boxes are held, and a
// name no table holds fails there, never in a user's hands. A name that
// comes from data (a box's map, an imported column) still goes to the
// class's `set` as a text, refused there as before (cells::noCell).
//
// What the member hands on is the literal's own characters (one copy in the
// program's read-only data, shared by every class that names the cell), as
// the plain literal was: the cell access finds its field by that address as
// it did, and nothing here is read again after start-up.

#include <QStringView>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace cells {

// A cell name written as a template argument: its characters, and the same
// in UTF-16 for the members that take a QStringView. Cell names are ASCII.
// Hidden from the dynamic linker, as are the notes below: each is a symbol
// of its own per name, which every start of the program would otherwise
// look up by its long mangled name. A library that includes a class's
// header holds its own notes and its own characters of each name.
template <std::size_t Size>
struct __attribute__((visibility("hidden"))) Literal {
    char chars[Size]{};
    char16_t wide[Size]{};

    consteval Literal(const char (&name)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            if (static_cast<unsigned char>(name[i]) > 0x7f) throw "a cell name is ASCII";
            chars[i] = name[i];
            wide[i] = char16_t(name[i]);
        }
    }
    operator const char*() const { return chars; }
    operator QStringView() const { return QStringView(wide, qsizetype(Size - 1)); }
};

// What a literal name is held to.
enum class Held {
    // A cell of each table the class may take.
    Cell,
    // A member the forms keep over a field its record lacks, which fails as
    // a missing field does: a cell of none of the class's tables, so that a
    // table that gains the cell tells the member to change.
    Lacked,
};

// One literal name of a class, as noted at start-up.
struct NamedCell {
    const std::type_info* owner;
    const char* name;
    Held held;
};

// Notes a class's name (at start-up only); the names noted, each once, in
// the order first noted (asked after main, when every library has loaded).
bool noteName(const std::type_info& owner, const char* name, Held held);
const std::vector<NamedCell>& namedCells();

// The note of one class's name: its initialiser runs as the library loads,
// for every name a member's body writes.
template <class Owner, Literal Name, Held held>
struct __attribute__((visibility("hidden"))) Used {
    static inline const bool noted = noteName(typeid(Owner), Name.chars, held);
};

// The name as a member of Owner writes it, noted for Owner.
template <class Owner, Literal Name, Held held = Held::Cell>
inline const auto& used() {
    (void)&Used<Owner, Name, held>::noted;
    return Name;
}

}  // namespace cells

// A class's own `named`, over cells::used with the class as owner: written
// once in its private part, `MV_CELL_NAMES(CF113201)`, so that a class
// without it does not compile where a member names a cell, rather than
// noting its names under a base.
#define MV_CELL_NAMES(Owner)                                                \
    template <cells::Literal Name, cells::Held held = cells::Held::Cell> \
    static const auto& named() {                                         \
        return cells::used<Owner, Name, held>();                         \
    }
