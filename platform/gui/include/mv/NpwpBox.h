#pragma once
// The NPWP box: a masked box "##.###.###.#-###.###" that takes digits only;
// the stored NPWP is its digits without the mask's literals.

#include <QLineEdit>

namespace mv {

class NpwpBox : public QLineEdit {
    Q_OBJECT
  public:
    // The mask as the user sees it.
    static inline const QString kMask = QStringLiteral("##.###.###.#-###.###");

    explicit NpwpBox(QWidget* parent = nullptr);

    // The digits typed, in order, without the literals (15 when complete).
    QString digits() const;
    // Fills the box from the left; anything but digits is ignored, and so
    // are digits beyond the fifteenth.
    void setDigits(const QString& digits);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mv
