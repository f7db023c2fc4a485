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
#include "DueLines.h"
#include "FamilyDescriptor.h"
#include "ListClasses.h"
#include "MenuTree.h"
#include "PaymentCodes.h"
#include "PaymentFacts.h"
#include "Printout.h"
#include "Quillet.h"
#include "ReportingAmounts.h"
#include "ReportingContent.h"
#include "ReturnClasses.h"
#include "SetupFixture.h"
#include "Shell.h"
#include "SlipDocument.h"
#include "SlipExportArticle.h"
#include "SlipImport.h"
#include "SlipImportParts.h"
#include "SlipRowChecks.h"
#include "frmEksporSSPPBK.h"
#include "frmImporSSPPBK.h"
#include "frmLaporData.h"
#include "frmSettingSPT.h"
#include "mv/Error.h"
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
        registry<SlipImportTables>("SlipImportTables"),
        registry<SlipRowFamilies>("SlipRowFamilies"),
        registry<SlipImportTitleSets>("SlipImportTitleSets"),
        registry<PrintoutClasses>("PrintoutClasses"),
        registry<PaymentFamilies>("PaymentFamilies"),
        // The shell's period of each family's return.
        {"ShellPeriods", [](const QString& key) { return shell().findPeriod(key) != nullptr; },
         [](const QString& key) -> std::function<void()> {
             const Shell::Period p = *shell().findPeriod(key);
             shell().periods.erase(key);
             return [key, p] { shell().periods[key] = p; };
         }},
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

// The registries a family's slip import part is registered in.
const QStringList& importParts() {
    static const QStringList parts{QStringLiteral("SlipImportArticles"), QStringLiteral("SlipImportTables"),
                                   QStringLiteral("SlipRowFamilies"), QStringLiteral("SlipImportTitleSets")};
    return parts;
}

// What a family's payments and return period are registered in.
const QStringList& paymentParts() {
    static const QStringList parts{QStringLiteral("PaymentFamilies"), QStringLiteral("ShellPeriods")};
    return parts;
}

// What a family needs registered, read from its record.
QList<Need> needsOf(const FamilyDescriptor& f) {
    const QString ret = f.returnForm->form;
    QList<Need> needs;
    QStringList returnKeys{CodeSets::formKey(ret)};
    if (CodeSets::hasLayouts(ret)) returnKeys << CodeSets::formKey(ret, CodeSets::k2009);
    for (const QString& k : returnKeys) {
        needs << Need{QStringLiteral("ReturnClasses"), k} << Need{QStringLiteral("ReportingContents"), k};
    }
    needs << Need{QStringLiteral("ReportingAmounts"), CodeSets::formKey(ret)};
    for (const CodeSets::FormCode* l : f.listForms)
        needs << Need{QStringLiteral("ListClasses"), CodeSets::formKey(l->form)};
    for (const QString& slip : f.slipFormCodes())
        needs << Need{QStringLiteral("SlipClasses"), CodeSets::formKey(slip)};
    needs << Need{QStringLiteral("SlipExportArticles"), CodeSets::articleKey(f.article)};
    // The import part: its phases, column table, row checks and titles.
    for (const QString& part : importParts()) needs << Need{part, CodeSets::articleKey(f.article)};
    // Its payment facts and the period of its return.
    for (const QString& part : paymentParts()) needs << Need{part, CodeSets::articleKey(f.article)};
    // Only the forms that have a printout: payment inputs and the PPh 24
    // entries have none.
    QStringList printed{ret};
    for (const CodeSets::FormCode* l : f.listForms)
        if (l->printed) printed << QString(l->form);
    for (const SlipForm& s : f.slipForms)
        if (s.code->printed) printed << s.form();
    for (const QString& form : printed) {
        needs << Need{QStringLiteral("PrintoutClasses"), CodeSets::formKey(form)};
        if (CodeSets::hasLayouts(form))
            needs << Need{QStringLiteral("PrintoutClasses"), CodeSets::formKey(form, CodeSets::k2009)};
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

// A built family needs something of every registry, among it these
// printouts and menu windows.
void expectWhollyNeeded(QLatin1StringView taxKind, std::initializer_list<const char*> printouts,
                        std::initializer_list<const char*> windows) {
    SCOPED_TRACE(QString(taxKind).toStdString());
    const FamilyDescriptor& f = FamilyDescriptor::of(QString(taxKind));
    ASSERT_TRUE(f.built());
    QSet<QString> used, printed, opened;
    for (const Need& n : needsOf(f)) {
        used << n.registry;
        if (n.registry == u"PrintoutClasses") printed << n.key;
        if (n.registry == u"WindowRegistry") opened << n.key;
    }
    EXPECT_EQ(used.size(), registries().size());
    for (const char* form : printouts)
        EXPECT_TRUE(printed.contains(CodeSets::formKey(QLatin1String(form)))) << form;
    for (const char* window : windows) EXPECT_TRUE(opened.contains(QLatin1String(window))) << window;
}

TEST_F(FamilyRegistration, EveryBuiltFamilyIsWhollyRegistered) {
    EXPECT_TRUE(missing().isEmpty()) << missing().join(u'\n').toStdString();
    expectWhollyNeeded(CodeSets::TaxKind::PPh2126, {}, {});
    // PPh 4(2): its eleven printouts and its rent and construction slip
    // windows among them.
    expectWhollyNeeded(CodeSets::TaxKind::PPh4_2,
                       {"F113204", "F113204_2009", "D113206", "D113207", "D113208", "DSewaTnhBgn",
                        "DJasaKonstruksi", "F113309", "F113310", "F113311", "F113312", "F113316", "F113317"},
                       {"frmF113312", "frmF113316"});
    // PPh 22: its eight printouts and its list windows.
    expectWhollyNeeded(
        CodeSets::TaxKind::PPh22,
        {"F113202", "F113303", "F113304", "F113305", "D113202", "D113203", "D113204", "DImporDbyrSdr"},
        {"frmF113202", "frmD113204", "frmD113202", "frmD113203", "frmDPPh22DbyrSdr"});
    // PPh 15: its seven printouts (the PPh 24 entries print none) and its
    // self-paid lists; the windows opened from its lists are there too.
    expectWhollyNeeded(
        CodeSets::TaxKind::PPh15,
        {"F113205", "F113313", "F113314", "F113315", "D113209", "DImblnPelPenLN", "DWklDagang"},
        {"frmF113205", "frmD113209", "frmF113313", "frmF113314", "frmF113315", "frmDImbalanPelPenLN",
         "frmDWklDagang"});
    for (const char* window : {"frmPPhPs24", "frmFImbalanPelPenLN", "frmFWklDagang"})
        EXPECT_TRUE(mv::WindowRegistry::contains(QLatin1String(window))) << window;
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

// Takes each part of each built family out in turn: the one failure names
// the family and the part, and `works` (true with the part there) says the
// family has lost what the part gives it.
void expectEachMissingPartNamed(const QStringList& parts,
                                const std::function<bool(const QString&, const FamilyDescriptor&)>& works) {
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        if (!f->built()) continue;
        const QString key = CodeSets::articleKey(f->article);
        for (const QString& part : parts) {
            const QString text = describe(*f, Need{part, key});
            SCOPED_TRACE(text.toStdString());
            const std::function<void()> putBack = registryNamed(part).take(key);
            const QStringList found = missing();
            const bool working = works(part, *f);
            putBack();
            EXPECT_EQ(found, QStringList{text});
            EXPECT_TRUE(text.contains(QString(f->record->captions.picker)) && text.contains(part));
            EXPECT_FALSE(working);
            EXPECT_TRUE(works(part, *f));
        }
    }
}

// Each piece of a family's import part missing in turn is named with the
// family, and the family's files are then refused as a whole rather than
// each row being taken for an unknown form.
TEST_F(FamilyRegistration, EachMissingImportPartFailsNamingFamilyAndPart) {
    expectEachMissingPartNamed(importParts(), [](const QString&, const FamilyDescriptor& f) {
        return SlipImport::registered(CodeSets::articleKey(f.article));
    });
}

// The family's payment facts or its period missing in turn are named with
// the family, and the family then has no payments to list (no payment
// codes, no due lines) or no period to work in, rather than those of
// another family.
TEST_F(FamilyRegistration, EachMissingPaymentPartFailsNamingFamilyAndPart) {
    expectEachMissingPartNamed(paymentParts(), [](const QString& part, const FamilyDescriptor& f) {
        if (part == u"PaymentFamilies")
            return !PaymentCodes::mapCodes(f.article).isEmpty() &&
                   !DueLines::of(f.returnForm->form, {}).lines.empty();
        try {
            return !shell().period(f.article).year.isEmpty();
        } catch (const mv::Error&) {
            return false;
        }
    });
}

// Each window that offers families offers a family exactly when it is
// built; now that every family is, each offers all five.
TEST_F(FamilyRegistration, AFamilyNotBuiltIsNotOffered) {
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
