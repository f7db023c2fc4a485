// The toolkit's own texts in Indonesian: what a user reads on the buttons of
// every message box, in the file dialogs and in the help viewer.

#include "mv/Translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "mv/HelpViewer.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

// Counts on running before the Indonesian test below, which installs its texts for the whole
// program and does not take them out again.
TEST(TranslationsTest, OnlyIndonesianHasATranslation) {
    EXPECT_FALSE(mv::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

TEST(TranslationsTest, BoxesDialogsAndHelpSpeakIndonesian) {
    ASSERT_TRUE(mv::installTranslations(QLocale(QLocale::Indonesian, QLocale::Indonesia)));
    // A repeated call still answers true, so callers need not remember whether the texts are in.
    EXPECT_TRUE(mv::installTranslations(QLocale(QLocale::Indonesian, QLocale::Indonesia)));  // once is enough

    struct Button {
        QMessageBox::StandardButton button;
        const char* text;
    };
    // The texts are compared whole, with the ampersand that marks the access key: Yes and No carry
    // one, the other three do not.
    const Button buttons[]{
        {QMessageBox::Yes, "&Ya"}, {QMessageBox::No, "&Tidak"},       {QMessageBox::Cancel, "Batal"},
        {QMessageBox::Ok, "OK"},   {QMessageBox::Retry, "Coba Lagi"},
    };
    QMessageBox box;
    // A button takes its text when it is added, so the translation has to be installed before
    // this.
    for (const Button& b : buttons) EXPECT_EQ(box.addButton(b.button)->text(), QLatin1StringView(b.text));

    QFileDialog dialog;
    // A native dialog would have no Qt labels or buttons inside to look up by name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // These object names are the ones Qt gives the parts of its own file dialog, not names set in
    // this program.
    EXPECT_EQ(child<QLabel>(&dialog, "lookInLabel")->text(), QStringLiteral("Lihat di:"));
    EXPECT_EQ(child<QLabel>(&dialog, "fileNameLabel")->text(), QStringLiteral("&Nama file:"));
    EXPECT_EQ(child<QLabel>(&dialog, "fileTypeLabel")->text(), QStringLiteral("Jenis file:"));
    auto* dialogButtons = child<QDialogButtonBox>(&dialog, "buttonBox");
    ASSERT_NE(dialogButtons, nullptr);
    EXPECT_EQ(dialogButtons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Batal"));

    // Built after the installation as well, so its buttons come up in Indonesian.
    mv::HelpViewer viewer(QStringLiteral("."));
    EXPECT_EQ(child<QPushButton>(&viewer, "cmdContents")->text(), QStringLiteral("Daftar Isi"));
    EXPECT_EQ(child<QPushButton>(&viewer, "cmdSearch")->text(), QStringLiteral("Cari"));
}

}  // namespace
