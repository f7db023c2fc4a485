#pragma once
// The regulations that name the other services of Pasal 23 and their net
// incomes or rates, one row each in the order they took effect: which one
// applies on a day, the digit a services list stores after a service code
// of its list, the reference table of its services, and what each window
// and printout writes for it. Windows, printouts and classes ask this table
// for the regulation of a date; none of them holds a regulation's date.

#include <QChar>
#include <QDate>
#include <QString>
#include <span>

#include "CodeSets.h"

namespace services {

struct Regulation {
    // The first day it applies; the first row applies to every earlier day
    // too.
    QDate from;
    // The digit a services list of a period from April 2007 stores after a
    // service code of this regulation's list.
    QChar tag;
    // Its number as the slip window keeps it.
    const char* name;
    // The reference table of its services.
    const char* table;
    // The service kinds its list numbers: the slots a period under it fills
    // by number, and the highest code a slip of it may carry.
    int services;
    // Whether a period under it keeps its services by their number in the
    // list (no digit stored), rather than by code and digit.
    bool numbered;
    // Whether the older layout's forms know it: they were replaced before
    // the last regulation took effect and stay with the one before.
    bool older;

    // ---- What the windows and printouts write for it.
    // The summary line of the return's other services.
    const char* returnCaption;
    // The other-services row of the older slip and return windows.
    const char* slipCaption;
    // The services-list window's title.
    const char* listCaption;
    // The return window's button that opens the services list.
    const char* listButton;
    // The title of the services-list attachment printout.
    const char* attachmentTitle;
    // The title of the printed list of service kinds.
    const char* kindsTitle;
    // The two lines of the other-services caption on the older return and
    // slip printouts.
    const char* returnPrint[2];
    const char* slipPrint[2];
    // The rate settings' button that opens its services' rates.
    const char* settingsCaption;
};

// Every regulation, in the order they took effect.
std::span<const Regulation> regulations();

// Which regulations a form knows: the older layout's forms stop at the
// last one before the 2009 layout.
enum class Forms { All, Older };
Forms formsOf(CodeSets::Layout layout);

// The regulation in force on a day; a day that is not a date comes before
// every regulation and takes the first.
const Regulation& regulationOn(const QDate& day, Forms forms = Forms::All);
// The last regulation the forms know: a slip without a withholding date
// takes it.
const Regulation& latest(Forms forms = Forms::All);
// The regulation of a tax period, the one in force on the ninth day of its
// month.
const Regulation& regulationOfPeriod(int month, int year, Forms forms = Forms::All);
// The regulation whose lists a return of a tax year names its services
// from, when its period keeps them by code: the last coded one that took
// effect in that year or before (the first coded one for an earlier year).
const Regulation& regulationOfYear(int taxYear, Forms forms = Forms::All);
// The regulation whose list the digit after a stored service code names in
// a return of the tax year, or null for a digit that names none.
const Regulation* regulationTagged(QChar tag, int taxYear);

// The reference list of a regulation as a lister of services lists gives
// it (CGeneralClass, CListJasaPs23: `rsListJasa(day, month, year)`).
template <class Lister>
auto listOf(Lister& lister, const Regulation& r) {
    return lister.rsListJasa(r.from.day(), r.from.month(), r.from.year());
}

}  // namespace services
