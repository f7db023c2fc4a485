#pragma once
// Entering a slip's payee as a user does: the NPWP typed and the box left
// by Enter, Tab or a click into another box, or the payee picked in the
// partner picker ("Tabel &WP"); a new NPWP answered in the new-partner
// dialog. The payee kinds every slip window's tax rule tells apart.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "mv/Validation.h"
#include "mv/test/Windows.h"

namespace mv::test {

// Who the payee is: a partner of the partner table, a valid NPWP the table
// lacks (the new-partner dialog adds it), or a payee without NPWP.
enum class Payee { Registered, New, None };
// How the NPWP box is left.
enum class Leave { Enter, Tab, Click, Pick };

// Every payee with every way of leaving the box; a new NPWP cannot be
// picked (the picker lists the partner table).
inline std::vector<std::pair<Payee, Leave>> everyPayeeAndLeave() {
    std::vector<std::pair<Payee, Leave>> out;
    for (Payee p : {Payee::Registered, Payee::New, Payee::None})
        for (Leave l : {Leave::Enter, Leave::Tab, Leave::Click, Leave::Pick})
            if (!(p == Payee::New && l == Leave::Pick)) out.emplace_back(p, l);
    return out;
}
// "registered, Tab": a case's trace.
inline std::string caseName(Payee p, Leave l);

inline const char* nameOf(Payee p) {
    switch (p) {
        case Payee::Registered:
            return "registered";
        case Payee::New:
            return "new";
        case Payee::None:
            return "without NPWP";
    }
    return "";
}
inline const char* nameOf(Leave l) {
    switch (l) {
        case Leave::Enter:
            return "Enter";
        case Leave::Tab:
            return "Tab";
        case Leave::Click:
            return "a click into the gross";
        case Leave::Pick:
            return "a pick in Tabel WP";
    }
    return "";
}

inline std::string caseName(Payee p, Leave l) {
    return std::string(nameOf(p)) + ", " + nameOf(l);
}

// Answers the new-partner dialog about to open with a name and an address,
// and saves the partner.
inline void answerNewPartner(const QString& name, const QString& address) {
    whenModal([name, address](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        auto* nameBox = child<QLineEdit>(dialog, "txtfld_1");
        auto* addressBox = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtfld_2"));
        ASSERT_TRUE(nameBox && addressBox);
        nameBox->setText(name);
        mv::Validation::validate(nameBox);
        addressBox->setPlainText(address);
        mv::Validation::validate(addressBox);
        child<QPushButton>(dialog, "Command1")->click();
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the new-partner dialog stayed open";
            dialog->close();
        }
    });
}

// Picks the partner of `npwp` (its digits) in the partner picker about to
// open.
inline void pickPartner(const QString& npwp) {
    whenModal([npwp](QWidget* picker) {
        ASSERT_TRUE(picker);
        auto* grid = child<QTableWidget>(picker, "TabelData1");
        ASSERT_TRUE(grid);
        int row = -1;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (cellText(grid, r, 0).remove(QRegularExpression(QStringLiteral("[^0-9]"))) == npwp) row = r;
        if (row < 0) {
            ADD_FAILURE() << "no partner " << npwp.toStdString() << " in the picker";
            picker->close();
            return;
        }
        grid->selectRow(row);
        child<QPushButton>(picker, "cmdOK")->click();
    });
}

// The NPWP `digits` typed into `npwp` and the box left by `how`: Enter or
// Tab pressed in it, or a click into `other`. A pick presses `tableButton`
// and picks the partner of those digits instead. A new NPWP (`added`) has
// its dialog answered with a name and an address, and the box, which then
// keeps the focus, is left the same way again.
inline void leaveNpwpBox(QLineEdit* npwp, const QString& digits, Leave how, QWidget* other,
                         QAbstractButton* tableButton, bool added = false) {
    if (how == Leave::Pick) {
        pickPartner(digits);
        QTest::mouseClick(tableButton, Qt::LeftButton, {}, tableButton->rect().center());
        // The same when the picker closes.
        if (!QApplication::activeWindow()) {
            EXPECT_TRUE(showActive(*npwp->window()));
        }
        return;
    }
    if (added) answerNewPartner(QStringLiteral("PT BARU"), QStringLiteral("JL BARU 1"));
    npwp->setFocus(Qt::TabFocusReason);
    npwp->selectAll();
    QTest::keyClick(npwp, Qt::Key_Delete);
    QTest::keyClicks(npwp, digits);
    for (int times = added ? 2 : 1; times > 0; --times) {
        switch (how) {
            case Leave::Enter:
                QTest::keyClick(npwp, Qt::Key_Return);
                break;
            case Leave::Tab:
                QTest::keyClick(npwp, Qt::Key_Tab);
                break;
            case Leave::Click:
                QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
                break;
            case Leave::Pick:
                break;
        }
        QApplication::processEvents();
        // The offscreen platform gives the slip no activation back when the
        // dialog closes, as a window manager does.
        if (added && !QApplication::activeWindow()) {
            EXPECT_TRUE(showActive(*npwp->window()));
        }
    }
}

// A payee without NPWP once his NPWP box was left by `how`: his name and
// address typed, each with Enter. Enter and Tab have brought the focus to
// the name box (a click keeps it where it went); one picked in the picker
// has the NPWP box left by Enter first.
inline void typeNameAndAddress(QLineEdit* npwp, Leave how, QLineEdit* name, QLineEdit* address) {
    if (how == Leave::Pick) QTest::keyClick(npwp, Qt::Key_Return);
    if (how != Leave::Click) {
        EXPECT_EQ(focusName(), name->objectName());
    }
    typeInto(name, QStringLiteral("TOKO A"));
    typeInto(address, QStringLiteral("PASAR A"));
}

}  // namespace mv::test
