// Every family marked built in its record must be wholly reachable: each
// registration its return, lists, slips, reporting, export, printouts and
// menu windows need is there, under the key the key rule makes. A family
// that is not built is offered nowhere.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <stdexcept>

#include "CodeSets.h"
#include "FamilyDescriptor.h"
#include "ListClasses.h"
#include "MenuTree.h"
#include "Printout.h"
#include "Quillet.h"
#include "ReportingAmounts.h"
#include "ReportingContent.h"
#include "ReturnClasses.h"
#include "SetupFixture.h"
#include "SlipDocument.h"
#include "SlipExportArticle.h"
#include "SlipImport.h"
#include "frmEksporSSPPBK.h"
#include "frmImporSSPPBK.h"
#include "frmLaporData.h"
#include "frmSettingSPT.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

// One registration a family needs: the registry and the key.
struct Need {
    QString registry;
    QString key;
};

// The registries by name: whether a key is there, and taking it out for a
// while (the returned function puts it back).
struct Registry {
    const char* name;
    std::function<bool(const QString&)> contains;
    std::function<std::function<void()>(const QString&)> take;
};

template <typename R>
Registry registry(const char* name) {
    return {name, [](const QString& key) { return R::instance().contains(key); },
            [](const QString& key) -> std::function<void()> {
                auto f = R::instance().remove(key);
                return [key, f] { R::instance().add(key, f); };
            }};
}

const QList<Registry>& registries() {
    static const QList<Registry> all{
        registry<ReturnClasses>("ReturnClasses"),
        registry<ListClasses>("ListClasses"),
        registry<SlipClasses>("SlipClasses"),
        registry<ReportingContents>("ReportingContents"),
        registry<ReportingAmounts>("ReportingAmounts"),
        registry<SlipExportArticles>("SlipExportArticles"),
        registry<SlipImportArticles>("SlipImportArticles"),
        registry<PrintoutClasses>("PrintoutClasses"),
        {"WindowRegistry", [](const QString& key) { return mv::WindowRegistry::contains(key); },
         [](const QString& key) -> std::function<void()> {
             auto f = mv::WindowRegistry::remove(key);
             return [key, f] { mv::WindowRegistry::add(key, f); };
         }},
    };
    return all;
}

const Registry& registryNamed(const QString& name) {
    for (const Registry& r : registries())
        if (name == QLatin1StringView(r.name)) return r;
    throw std::logic_error("no such registry");
}

// What a family needs registered, read from its record.
QList<Need> needsOf(const FamilyDescriptor& f) {
    const QString ret = f.returnForm->form;
    QList<Need> needs;
    QStringList returnKeys{CodeSets::formKey(ret)};
    if (f.record->items2009 != 0) returnKeys << CodeSets::formKey(ret, true);
    for (const QString& k : returnKeys) {
        needs << Need{QStringLiteral("ReturnClasses"), k} << Need{QStringLiteral("ReportingContents"), k};
    }
    needs << Need{QStringLiteral("ReportingAmounts"), CodeSets::formKey(ret)};
    for (const CodeSets::FormCode* l : f.listForms)
        needs << Need{QStringLiteral("ListClasses"), CodeSets::formKey(l->form)};
    for (const QString& slip : f.slipFormCodes())
        needs << Need{QStringLiteral("SlipClasses"), CodeSets::formKey(slip)};
    needs << Need{QStringLiteral("SlipExportArticles"), CodeSets::articleKey(f.article)};
    needs << Need{QStringLiteral("SlipImportArticles"), CodeSets::articleKey(f.article)};
    QStringList printed{ret};
    for (const CodeSets::FormCode* l : f.listForms) printed << QString(l->form);
    printed << f.slipFormCodes();
    for (const QString& form : printed) {
        needs << Need{QStringLiteral("PrintoutClasses"), CodeSets::formKey(form)};
        if (CodeSets::has2009Layout(form))
            needs << Need{QStringLiteral("PrintoutClasses"), CodeSets::formKey(form, true)};
    }
    for (const MenuEntry& e : menuTree()) {
        const CodeSets::Family* of = CodeSets::familyOfForm(e.formCode);
        if (e.kind != MenuEntry::Item || !of || of->taxKind != f.taxKind) continue;
        for (const QString& w : {e.window, e.olderWindow})
            if (!w.isEmpty()) needs << Need{QStringLiteral("WindowRegistry"), w};
    }
    return needs;
}

QString describe(const FamilyDescriptor& f, const Need& n) {
    return QStringLiteral("%1 (%2): %3 %4")
        .arg(QString(f.record->captions.picker), f.taxKind, n.registry, n.key);
}

// The registrations a built family lacks, each naming the family and the
// registry.
QStringList missing() {
    QStringList out;
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        if (!f->built()) continue;
        for (const Need& n : needsOf(*f))
            if (!registryNamed(n.registry).contains(n.key)) out << describe(*f, n);
    }
    out.removeDuplicates();
    return out;
}

class FamilyRegistration : public SetupFixture {
  protected:
    FamilyRegistration() {
        Quillet::init();
        logIn({"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15", "mnuLaporData"});
    }
};

TEST_F(FamilyRegistration, EveryBuiltFamilyIsWhollyRegistered) {
    EXPECT_TRUE(missing().isEmpty()) << missing().join(u'\n').toStdString();
    // PPh 21/26 is the built one, and it needs something of every registry.
    const FamilyDescriptor& pph21 = FamilyDescriptor::of(QString(CodeSets::TaxKind::PPh2126));
    ASSERT_TRUE(pph21.built());
    QSet<QString> used;
    for (const Need& n : needsOf(pph21)) used << n.registry;
    EXPECT_EQ(used.size(), registries().size());
    // So does PPh 4(2), its eleven printouts and its rent and construction
    // slip windows among them.
    const FamilyDescriptor& pph4 = FamilyDescriptor::of(QString(CodeSets::TaxKind::PPh4_2));
    ASSERT_TRUE(pph4.built());
    QSet<QString> used4, printouts, windows;
    for (const Need& n : needsOf(pph4)) {
        used4 << n.registry;
        if (n.registry == u"PrintoutClasses") printouts << n.key;
        if (n.registry == u"WindowRegistry") windows << n.key;
    }
    EXPECT_EQ(used4.size(), registries().size());
    for (const char* form :
         {"F113204", "F113204_2009", "D113206", "D113207", "D113208", "DSewaTnhBgn", "DJasaKonstruksi",
          "F113309", "F113310", "F113311", "F113312", "F113316", "F113317"})
        EXPECT_TRUE(printouts.contains(CodeSets::formKey(QLatin1String(form)))) << form;
    for (const char* window : {"frmF113312", "frmF113316"})
        EXPECT_TRUE(windows.contains(QLatin1String(window))) << window;
    // So does PPh 22, its eight printouts and its list windows among them.
    const FamilyDescriptor& pph22 = FamilyDescriptor::of(QString(CodeSets::TaxKind::PPh22));
    ASSERT_TRUE(pph22.built());
    QSet<QString> used22, printouts22, windows22;
    for (const Need& n : needsOf(pph22)) {
        used22 << n.registry;
        if (n.registry == u"PrintoutClasses") printouts22 << n.key;
        if (n.registry == u"WindowRegistry") windows22 << n.key;
    }
    EXPECT_EQ(used22.size(), registries().size());
    for (const char* form :
         {"F113202", "F113303", "F113304", "F113305", "D113202", "D113203", "D113204", "DImporDbyrSdr"})
        EXPECT_TRUE(printouts22.contains(CodeSets::formKey(QLatin1String(form)))) << form;
    for (const char* window : {"frmF113202", "frmD113204", "frmD113202", "frmD113203", "frmDPPh22DbyrSdr"})
        EXPECT_TRUE(windows22.contains(QLatin1String(window))) << window;
}

// A class registered under a form's key is that form's class.
TEST_F(FamilyRegistration, EachFormKeyCreatesTheClassOfItsForm) {
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        if (!f->built()) continue;
        SCOPED_TRACE(f->taxKind.toStdString());
        const QString ret = f->returnForm->form;
        const auto r = ReturnClasses::instance().create(CodeSets::formKey(ret));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->formCode(), ret);
        for (const CodeSets::FormCode* l : f->listForms) {
            const auto list = ListClasses::instance().create(CodeSets::formKey(l->form));
            ASSERT_TRUE(list) << QString(l->form).toStdString();
            EXPECT_EQ(list->formCode(), QString(l->form));
        }
        for (const QString& form : f->slipFormCodes()) {
            const auto slip = SlipClasses::instance().create(CodeSets::formKey(form));
            ASSERT_TRUE(slip) << form.toStdString();
            EXPECT_EQ(slip->slipForm().form(), form);
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A registration several built families need (a shared window) is missing
// for each of them.
QStringList missingWithout(const Need& n) {
    QStringList out;
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        if (!f->built()) continue;
        for (const Need& m : needsOf(*f))
            if (m.registry == n.registry && m.key == n.key) out << describe(*f, m);
    }
    out.removeDuplicates();
    return out;
}

TEST_F(FamilyRegistration, EachMissingRegistrationFailsNamingFamilyAndRegistry) {
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        if (!f->built()) continue;
        // A window several menu items open is one registration.
        QSet<QString> seen;
        for (const Need& n : needsOf(*f)) {
            const QString text = describe(*f, n);
            if (seen.contains(text)) continue;
            seen << text;
            SCOPED_TRACE(text.toStdString());
            const std::function<void()> putBack = registryNamed(n.registry).take(n.key);
            const QStringList found = missing();
            putBack();
            EXPECT_EQ(found, missingWithout(n));
            EXPECT_TRUE(found.contains(text));
            for (const QString& m : found) EXPECT_TRUE(m.contains(n.registry)) << m.toStdString();
        }
    }
    EXPECT_TRUE(missing().isEmpty());
}

// The families that are not built, by the windows that would offer them.
TEST_F(FamilyRegistration, AFamilyNotBuiltIsNotOffered) {
    QStringList unbuilt;
    for (const FamilyDescriptor* f : FamilyDescriptor::all())
        if (!f->built()) unbuilt << QString(f->record->captions.picker);
    ASSERT_FALSE(unbuilt.isEmpty());

    struct Case {
        const char* window;
        std::function<QStringList()> offered;
    };
    frmEksporSSPPBK exports;
    frmImporSSPPBK import;
    menu->item(QStringLiteral("mnuLaporData"))->trigger();
    QApplication::processEvents();
    auto* reporting = menu->findChild<frmLaporData*>();
    ASSERT_TRUE(reporting);
    menu->item(QStringLiteral("MnuSettingSPT"))->trigger();
    QApplication::processEvents();
    auto* setup = menu->findChild<frmSettingSPT*>();
    ASSERT_TRUE(setup);
    const auto items = [](QComboBox* box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        return l;
    };
    const auto enabledOptions = [](QWidget* w) {
        QStringList l;
        for (QRadioButton* o : w->findChildren<QRadioButton*>())
            if (o->isEnabled() && o->property("article").isValid())
                l << QString::number(o->property("article").toInt());
        return l;
    };
    // Every article's menu asked to open, as a finished set-up asks.
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) mCommon::SetArticleMenu(f->article, true);
    const auto menus = [&] {
        QStringList l;
        for (const FamilyDescriptor* f : FamilyDescriptor::all())
            if (menu->item(QStringLiteral("mnuPPh%1").arg(f->article))->isEnabled())
                l << QString::number(f->article);
        return l;
    };
    const std::vector<Case> cases{
        {"menus", menus},
        {"set-up", [&] { return enabledOptions(setup); }},
        {"exports", [&] { return items(child<QComboBox>(&exports, "cmbSPT")); }},
        {"reporting", [&] { return items(child<QComboBox>(reporting, "cmbSPT")); }},
        {"import", [&] { return enabledOptions(&import); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const QStringList offered = c.offered();
        for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
            const bool shown = offered.contains(QString(f->record->captions.picker)) ||
                               offered.contains(QString::number(f->article));
            EXPECT_EQ(shown, f->built()) << f->taxKind.toStdString();
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    child<QPushButton>(setup, "cmdCancelWizard")->click();
}

}  // namespace
