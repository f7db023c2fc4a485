#pragma once
// The help viewer: a window of the program that shows the help pages of one
// folder, with "Contents" (index.html) and a keyword "Search" over the
// pages' texts.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace mv {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(const QString& folder, QWidget* parent = nullptr);

    // Shows `fileName` of the folder; false, with a message and nothing
    // shown, when it does not exist.
    bool showPage(const QString& fileName);
    bool showContents();
    // Opens the search with `keyword` and lists the pages that hold it.
    void showSearch(const QString& keyword);

    // The file names of the pages whose text (or title) holds `keyword`,
    // letter case aside, in the order of their titles.
    QStringList search(const QString& keyword) const;

    // Puts the viewer, about to be shown, over the middle of `from` (or of
    // the screen), wholly inside the screen's free area; once the window
    // manager has framed it, the frame is brought inside as well. So each
    // time it is shown, however often.
    void placeOver(QWidget* from);

    // Where the frame `outer` that the window manager reports around a
    // window's contents `inner` goes to lie wholly inside `area`, centred on
    // `centre` as far as it can. Nothing while the report is no frame around
    // the contents, as when a window shown again is being framed anew (a
    // frame of one pixel, or one whose corner is still the contents' own).
    static std::optional<QRect> onScreen(const QRect& inner, const QRect& outer, const QRect& area,
                                         const QPoint& centre);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchBox() const { return searchBox_; }
    QListWidget* results() const { return results_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void fitOnScreen(const QRect& inner, const QRect& outer, const QPoint& centre);

    struct Page {
        QString file;
        QString title;
        QString text;
    };
    const QList<Page>& pages() const;
    QList<Page> matches(const QString& keyword) const;
    void runSearch();

    QString folder_;
    QTextBrowser* browser_;
    QWidget* searchPanel_;
    QLineEdit* searchBox_;
    QListWidget* results_;
    mutable std::optional<QList<Page>> pages_;
    std::optional<QPoint> placing_;  // the centre asked for, until the frame is known
    std::optional<QMargins> frame_;  // the window manager's frame, once it was seen around the viewer
};

}  // namespace mv
