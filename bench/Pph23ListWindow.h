#pragma once
// The PPh 23/26 slip list window (frmD113205) of a period as a user makes it
// ready to delete: the period opened in the shell, the window shown and
// activated, a page of `ticked` rows, and every row of it ticked with
// "Pilih Semua".

#include <QCheckBox>
#include <QLineEdit>

#include "Shell.h"
#include "forms/pph23/frmD113205.h"
#include "mv/Validation.h"

namespace bench {

inline void openTicked(frmD113205& w, const QString& npwp, int month, int year, int ticked) {
    Shell& s = shell();
    s.gNPWP = npwp;
    s.period(CodeSets::Article::PPh23).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    s.period(CodeSets::Article::PPh23).year = QString::number(year);
    s.period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh23).active = true;
    w.show();
    w.activate();
    auto* size = w.findChild<QLineEdit*>(QStringLiteral("txtDataFinal"));
    size->setText(QString::number(ticked));
    mv::Validation::validate(size);
    w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
}

}  // namespace bench
