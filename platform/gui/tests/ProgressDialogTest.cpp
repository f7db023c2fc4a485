#include "mv/ProgressDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QProgressDialog>

namespace {

TEST(ProgressDialogTest, ShowsTheCountAndAnswersFalseOnceCancelled) {
    mv::DialogProgress progress;
    progress.start(QStringLiteral("Membaca File"), 5000000000LL);  // beyond the dialog's int range
    QProgressDialog* dialog = progress.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(progress.step(5000000000LL));
    EXPECT_EQ(dialog->value(), dialog->maximum());
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Membaca File\n5000000000 dari 5000000000"));

    dialog->cancel();
    EXPECT_FALSE(progress.step(1));
    EXPECT_FALSE(progress.step(2));
    progress.finish();
    EXPECT_FALSE(progress.dialog());

    // A new run starts uncancelled.
    progress.start(QStringLiteral("Lagi"), 3);
    EXPECT_TRUE(progress.step(1));
    progress.finish();
}

// Started right after a question box closed, when no window is active, the
// dialog still belongs to the main window (and is placed over it).
TEST(ProgressDialogTest, WithoutAnActiveWindowTheDialogBelongsToTheMainWindow) {
    QMainWindow main;
    main.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(QApplication::activeWindow());
    mv::DialogProgress progress;
    progress.start(QStringLiteral("Proses Impor"), 10);
    ASSERT_TRUE(progress.dialog());
    EXPECT_EQ(progress.dialog()->parentWidget(), &main);
    progress.finish();
}

}  // namespace
