#pragma once
// Small steps that every window's constructor takes when it lays out its
// controls: a labelled control in a row, a named push button in a row.

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace mv {

// A label whose access key reaches `buddy`, then `buddy`, at the end of `row`.
inline QLabel* addLabelled(QBoxLayout* row, QWidget* parent, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    row->addWidget(label);
    row->addWidget(buddy);
    return label;
}

// A push button named `name` at the end of `row`. Buttons are never the
// window's default: Enter belongs to the window's own next-focus rules.
inline QPushButton* addButton(QBoxLayout* row, QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

}  // namespace mv
