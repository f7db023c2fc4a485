/*
 * Runs one plain handler whenever a check box, radio button or drop-down changes, whether the user
 * or the program changed it.
 */
#include "mv/Click.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace mv {

QMetaObject::Connection onClick(QCheckBox* box, std::function<void()> handler) {
    return QObject::connect(box, &QCheckBox::stateChanged, box, [h = std::move(handler)](int) { h(); });
}

QMetaObject::Connection onClick(QRadioButton* button, std::function<void()> handler) {
    return QObject::connect(button, &QRadioButton::toggled, button, [h = std::move(handler)](bool on) {
        // Moving a group's choice toggles two buttons; only the one switched on calls its handler.
        if (on) h();
    });
}

QMetaObject::Connection onClick(QComboBox* box, std::function<void()> handler) {
    return QObject::connect(box, &QComboBox::currentIndexChanged, box,
                            [h = std::move(handler)](int) { h(); });
}

}  // namespace mv
