// The message boxes of the running program.

#include "mv/GuiServices.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

#include "mv/KeptTyping.h"
#include "mv/Translations.h"
#include "mv/test/Windows.h"

namespace {

// A short text gave a box so narrow that the window manager cut its title
// ("INF... ASI"); a long text keeps the width it needs.
TEST(MessageBoxTest, WideEnoughForItsWholeTitle) {
    struct Case {
        QString title, text;
    } cases[] = {
        {QStringLiteral("INFORMASI"), QStringLiteral("Data Tersimpan")},
        {QStringLiteral("KONFIRMASI"), QStringLiteral("Hapus?")},
        {QString(), QStringLiteral("OK")},  // the program's own title
        {QStringLiteral("PERINGATAN"),
         QStringLiteral("Tabel PTKP Untuk Tanggal 30/11/2026 Belum Ada, Silahkan Lengkapi Tabel PTKP")},
    };
    for (const Case& c : cases) {
        QMessageBox box;
        mv::Message m;
        m.title = c.title;
        m.text = c.text;
        m.icon = mv::Icon::Information;
        mv::WidgetMessages::prepareBox(box, m);
        box.addButton(QMessageBox::Ok);
        ASSERT_TRUE(mv::test::showActive(box));
        const QString shown = c.title.isEmpty() ? mv::kApplicationTitle : c.title;
        EXPECT_EQ(box.windowTitle(), shown);
        EXPECT_EQ(box.text(), c.text);
        EXPECT_GE(box.width(), mv::WidgetMessages::titleWidth(shown)) << shown.toStdString();
        EXPECT_GT(mv::WidgetMessages::titleWidth(shown), box.fontMetrics().horizontalAdvance(shown));
    }
}

// Each button of a question answers its own access key, "Batal" too.
TEST(MessageBoxTest, EveryButtonOfAQuestionHasItsAccessKey) {
    ASSERT_TRUE(mv::installTranslations(QLocale(QLocale::Indonesian, QLocale::Indonesia)));
    struct Case {
        Qt::Key key;
        mv::Answer answer;
    } cases[] = {{Qt::Key_Y, mv::Answer::Yes}, {Qt::Key_T, mv::Answer::No}, {Qt::Key_B, mv::Answer::Cancel}};
    for (const Case& c : cases) {
        QStringList shown;
        mv::test::whenModal([&shown, key = c.key](QWidget* w) {
            ASSERT_TRUE(w);
            for (const QPushButton* b : w->findChildren<QPushButton*>()) shown << b->text();
            QTest::keyClick(w, key, Qt::AltModifier);
        });
        mv::WidgetMessages messages;
        const mv::Answer answer =
            messages.show({QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                           mv::Icon::Question, QStringLiteral("KONFIRMASI"), 0});
        EXPECT_EQ(answer, c.answer) << c.key;
        shown.sort();
        EXPECT_EQ(shown,
                  (QStringList{QStringLiteral("&Batal"), QStringLiteral("&Tidak"), QStringLiteral("&Ya")}));
    }
}

// A note that comes up as the user types: without the keeping, what is
// typed while it is up is lost; with it, the characters land in the box the
// user was typing in once Enter has closed the note.
TEST(MessageBoxTest, CharactersTypedWhileANoteIsUpReachTheBoxAfterIt) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        QWidget window;
        auto* box = new QLineEdit(&window);
        ASSERT_TRUE(mv::test::showActive(window));
        box->setFocus();
        mv::test::whenModal([](QWidget* note) {
            ASSERT_TRUE(note);
            QWidget* keys = note->focusWidget() ? note->focusWidget() : note;
            QTest::keyClicks(keys, QStringLiteral("15,5"));
            QTest::keyClick(keys, Qt::Key_Return);
        });
        std::optional<mv::KeptTyping> typing;
        if (keep) typing.emplace();
        const mv::Answer answer =
            mv::WidgetMessages().show({QStringLiteral("Tarif Dapat Diubah"), mv::Buttons::Ok,
                                       mv::Icon::Information, QStringLiteral("INFORMASI"), 0});
        typing.reset();
        EXPECT_EQ(answer, mv::Answer::Ok);
        EXPECT_EQ(box->text(), keep ? QStringLiteral("15,5") : QString());
    }
}

}  // namespace
