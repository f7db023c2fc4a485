// An error that a window's handler does not expect, of any kind, ends that
// handler with one message; the window and the program go on. A message
// service that fails on its first box stands in for the unexpected error: it
// is raised in the middle of a handler, where a real one would be.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <stdexcept>

#include "Shell.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

const char* const kUnexpected = "Kesalahan Yang Tidak Terduga";

// Once armed, fails the first box it is asked to show; records every other.
class FailingFirstBox : public mv::MessageService {
  public:
    mv::Answer show(const mv::Message& m) override {
        if (armed_) {
            armed_ = false;
            throw std::runtime_error(kUnexpected);
        }
        return told_.show(m);
    }
    void arm() { armed_ = true; }
    QStringList texts() const { return told_.texts(); }
    void clear() { told_ = mv::ScriptedMessages(); }

  private:
    bool armed_ = false;
    mv::ScriptedMessages told_;
};

void click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(QLatin1StringView(button));
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    b->click();
}

struct Case {
    const char* window;
    // Runs a handler of the window that shows a box on its way.
    std::function<void(QWidget&)> handler;
};

class HandlerGuard : public ::testing::TestWithParam<Case> {};

TEST_P(HandlerGuard, AnUnexpectedErrorGivesOneMessageAndTheWindowGoesOn) {
    mv::test::TempDatabase db;
    shell() = Shell{};
    auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    mv::setFileDialogs(dialogs);
    auto messages = std::make_shared<FailingFirstBox>();
    const auto previous = mv::setMessageService(messages);

    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(QString::fromLatin1(GetParam().window));
    ASSERT_TRUE(w);
    ASSERT_TRUE(mv::test::showActive(*w));

    messages->clear();
    messages->arm();
    dialogs->answer(QString());  // the import's Browse: a name left empty
    EXPECT_NO_THROW(GetParam().handler(*w));
    EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(kUnexpected)});

    // The same handler runs again as it always does.
    dialogs->answer(QString());
    EXPECT_NO_THROW(GetParam().handler(*w));
    EXPECT_GT(messages->texts().size(), 1);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());

    mv::setMessageService(previous);
    mv::setFileDialogs(std::make_shared<mv::ScriptedFileDialogs>());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HandlerGuard,
    ::testing::Values(Case{"frmSettingSPT",
                           [](QWidget& w) {
                               // The lookup of the latest correction fails and says so.
                               mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
                               click(w, "cmdLanjutkan");
                               mv::FaultInjection::clear();
                               w.findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
                           }},
                      Case{"frmTabelWP", [](QWidget& w) { click(w, "cmdHapus"); }},
                      Case{"FrmProfile",
                           [](QWidget& w) {
                               auto* modify = w.findChild<QPushButton*>(QStringLiteral("cmdModify"));
                               if (modify && modify->isEnabled()) modify->click();
                               click(w, "cmdSave");
                           }},
                      Case{"frmImporSSPPBK", [](QWidget& w) { click(w, "cmdBrowse"); }},
                      Case{"frmEksportWP", [](QWidget& w) { click(w, "cmdLoad"); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.window); });

}  // namespace
