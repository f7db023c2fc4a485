// After the profile is renamed, each window and printout names the agent
// from where its form takes the name: a return's or list's window and a
// list's printout show the name the document was made under, kept in its own
// header; a return's printout and a slip show the profile's current name. A
// period set up after the rename takes the new name everywhere.

#include "PeriodDocuments.h"

namespace {

const QString kOld = QStringLiteral("PT MAJU JAYA");
const QString kNew = QStringLiteral("PT PELAYARAN NUSANTARA");

class RenamedProfile : public PeriodDocuments {
  protected:
    RenamedProfile() : PeriodDocuments(kOld) {}

    // What the profile window's save does to the name.
    void rename() {
        cn.execute(QStringLiteral("UPDATE PROFILE SET NAMA_WP_PROFILE = ?"), {kNew});
        shell().gNamaWP = kNew;
    }
    // `text` shows `name`, and never the other one.
    static void expectOnly(const QString& text, const QString& name) {
        EXPECT_TRUE(text.contains(name)) << text.toStdString();
        EXPECT_FALSE(text.contains(name == kOld ? kNew : kOld)) << text.toStdString();
    }
    // The window of the period shows `stored`; its printout shows `stored`
    // too, or `current` where it names the agent from the profile.
    void expectNames(const PeriodForm& d, int month, const QString& stored, const QString& current) {
        SCOPED_TRACE(std::string(d.window) + " " + std::to_string(month));
        openPeriod(d.article, month);
        {
            SCOPED_TRACE("window");
            expectOnly(shown(d.window), stored);
        }
        SCOPED_TRACE("printout");
        expectOnly(printed(d.form, month), d.printsProfileName ? current : stored);
    }
};

}  // namespace

TEST_F(RenamedProfile, WindowsAndListsKeepTheDocumentsNameAndReturnsPrintTheProfiles) {
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 5);
    for (const PeriodForm& d : kPeriodForms) expectNames(d, 5, kOld, kOld);
    rename();
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 6);
    for (const PeriodForm& d : kPeriodForms) {
        expectNames(d, 5, kOld, kNew);
        expectNames(d, 6, kNew, kNew);
    }
}

// A slip names its agent as its printout does, from the profile: after the
// rename its window and its paper both show the new name, also on a slip
// stored under the old one.
TEST_F(RenamedProfile, ASlipShowsTheProfilesNameInItsWindowAndOnPaper) {
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 5);
    storeSlips(5, kOld);
    rename();
    for (const PeriodSlip& d : kPeriodSlips) {
        SCOPED_TRACE(d.window);
        openPeriod(d.article, 5);
        expectOnly(shown(d.window, kSlipNumber), kNew);
        expectOnly(printed(d.form, 5, kSlipNumber), kNew);
    }
}
