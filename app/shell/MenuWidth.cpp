/*
 * Wraps menu captions too wide for their submenu by giving the menu a style of its own.
 * wrapLongCaptions measures the actions already in the menu, so it belongs after they are added;
 * if one is too wide, it stores the limit as a property of the menu and installs the style. The
 * style reads that property back both when it sizes an item and when it paints it. Both steps cut
 * the caption with the same function and limit, so the height reserved matches the lines drawn.
 */
#include "MenuWidth.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>

namespace MenuWidth {

namespace {

constexpr char kTextWidth[] = "mvMenuTextWidth";

// The caption of an item, its shortcut after the tab, cut into lines of at
// most `width`, at the blanks; a word longer than that stands on its own line.
QStringList captionLines(const QString& text, const QFontMetrics& metrics, int width) {
    // With room for "Daftar Bukti" only, "Daftar Bukti Potong", tab, "Ctrl+L" becomes "Daftar
    // Bukti", tab, "Ctrl+L" and then "Potong".
    const qsizetype tab = text.indexOf(u'\t');
    const QString caption = tab < 0 ? text : text.left(tab);
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The test for an empty line lets an overlong word start a line without an empty one being
        // stored before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // An empty caption still yields one line: the shortcut is added to lines[0], and drawControl
    // divides by the number of lines.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    if (tab >= 0) lines[0] += text.mid(tab);
    return lines;
}

// An item that takes a caption: a window's, or a submenu's.
bool wrapsIn(const QStyleOptionMenuItem& item) {
    return item.menuItemType == QStyleOptionMenuItem::Normal ||
           item.menuItemType == QStyleOptionMenuItem::SubMenu;
}

// The style of a menu whose long captions wrap: each line is drawn as an item
// of its own would be, one under the other, in the item's place.
class WrappedCaptions : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const int width = widget ? widget->property(kTextWidth).toInt() : 0;
        // A widget without the property reads as width 0 and gets the base style's size.
        if (type != CT_MenuItem || !item || width <= 0 || !wrapsIn(*item))
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QStringList lines = captionLines(item->text, item->fontMetrics, width);
        if (lines.size() < 2) return QProxyStyle::sizeFromContents(type, option, size, widget);
        QStyleOptionMenuItem first(*item);
        first.text = lines[0];
        const int caption = item->fontMetrics.horizontalAdvance(item->text.section(u'\t', 0, 0));
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, item->fontMetrics.horizontalAdvance(line.section(u'\t', 0, 0)));
        // The incoming width counts the caption on one line, so the widest wrapped line takes its
        // place: 700 with a caption of 600 and a widest line of 350 gives 700 - 600 + 350 = 450.
        const QSize one = QProxyStyle::sizeFromContents(
            type, &first, QSize(size.width() - caption + widest, size.height()), widget);
        return {one.width(), one.height() * static_cast<int>(lines.size())};
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const int width = widget ? widget->property(kTextWidth).toInt() : 0;
        if (element != CE_MenuItem || !item || width <= 0 || !wrapsIn(*item)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QStringList lines = captionLines(item->text, item->fontMetrics, width);
        const int count = static_cast<int>(lines.size());
        const int height = item->rect.height() / count;
        for (int i = 0; i < count; ++i) {
            QStyleOptionMenuItem line(*item);
            line.text = lines[i];
            // A submenu's arrow beside its first line only.
            if (i > 0) line.menuItemType = QStyleOptionMenuItem::Normal;
            // The last line takes what the division leaves over, so no strip of the item stays
            // unpainted: 50 pixels for three lines are 16, 16 and 18.
            line.rect = QRect(item->rect.x(), item->rect.y() + i * height, item->rect.width(),
                              i + 1 < count ? height : item->rect.height() - i * height);
            QProxyStyle::drawControl(element, &line, painter, widget);
        }
    }
};

}  // namespace

int textWidth(const QMenu* menu) {
    // Without any screen the result is 0, which the style takes as "do not wrap". A screen 1920
    // pixels wide gives 768.
    const QScreen* screen = menu->screen() ? menu->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() * 2 / 5 : 0;
}

void wrapLongCaptions(QMenu* menu) {
    const int width = textWidth(menu);
    const QFontMetrics metrics(menu->font());
    bool wraps = false;
    for (const QAction* a : menu->actions())
        wraps = wraps || metrics.horizontalAdvance(a->text().section(u'\t', 0, 0)) > width;
    if (!wraps) return;
    // The limit is stored before the style is set, so that any measuring the change of style sets
    // off already finds it.
    menu->setProperty(kTextWidth, width);
    auto* style = new WrappedCaptions;
    // setStyle does not take ownership; as a child of the menu the style is deleted with it.
    style->setParent(menu);
    menu->setStyle(style);
}

}  // namespace MenuWidth
