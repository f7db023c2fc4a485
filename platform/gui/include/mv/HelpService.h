#pragma once
// Help: every window carries a help context number, and its Help button (and
// F1) opens the help page of that number; the Help menu opens the contents
// and the keyword search. The pages are "<application folder>/Help
// File/<context>.html" with "index.html" as the contents. Windows call
// `mv::Help`; the program shows the pages in its own viewer, tests record
// the calls.

#include <QList>
#include <QString>
#include <memory>

class QWidget;

namespace mv {

class HelpService {
  public:
    virtual ~HelpService() = default;
    virtual void showTopic(int context) = 0;
    virtual void showContents() = 0;
    // The search with `keyword` filled in (may be empty).
    virtual void showSearch(const QString& keyword) = 0;
    // A page of the folder by its file name, for a window without a context
    // number of its own.
    virtual void showPage(const QString& page) = 0;
};

// The service in force; without one installed, the help viewer.
HelpService& help();
// Installs a service (null: the help viewer again); returns the one replaced.
std::shared_ptr<HelpService> setHelpService(std::shared_ptr<HelpService> service);

// What windows call.
struct Help {
    static void show(int context);
    static void contents();
    static void search(const QString& keyword = {});
    static void showPage(const QString& page);
    // F1 anywhere in `window` shows the page of `context`.
    static void bindKey(QWidget* window, int context);
    static void bindPageKey(QWidget* window, const QString& page);
};

// The help pages of the application folder in the program's help viewer;
// a missing page is reported through the message service.
class ViewerHelp : public HelpService {
  public:
    ViewerHelp();
    ~ViewerHelp() override;
    void showTopic(int context) override;
    void showContents() override;
    void showSearch(const QString& keyword) override;
    void showPage(const QString& page) override;

    // "<application folder>/Help File".
    static QString folder();
    // The viewer window, once one of the calls above has opened it.
    QWidget* viewer() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Records every call (tests).
class RecordingHelp : public HelpService {
  public:
    struct Call {
        enum Kind { Topic, Contents, Search, Page } kind;
        int context = 0;
        QString keyword;
    };
    void showTopic(int context) override { calls.append({Call::Topic, context, {}}); }
    void showContents() override { calls.append({Call::Contents, 0, {}}); }
    void showSearch(const QString& keyword) override { calls.append({Call::Search, 0, keyword}); }
    // The page's file name in `keyword`.
    void showPage(const QString& page) override { calls.append({Call::Page, 0, page}); }
    QList<Call> calls;
};

}  // namespace mv
