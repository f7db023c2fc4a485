#pragma once
// The program's context for the whole run: who the withholding agent is,
// the period and correction current for each return family,
// which document the next work window opens and how, and who is logged in.
// One object for the process, reached through shell(); every window reads
// and writes its members directly, on the user-interface thread only.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "CodeSets.h"

// The 61 rights flags, one per menu name of the rights catalogue, in their
// fixed order. All false until a login sets them.
class HakMenu {
  public:
    static constexpr int kCount = 61;
    // The menu names, in the order of the flags.
    static const QStringList& names();
    // Position of a name (exact, letter case counts); -1 for any other text.
    static int indexOf(const QString& menuName);

    bool operator[](int i) const { return flags_.at(static_cast<size_t>(i)); }
    bool operator[](const QString& menuName) const;
    void set(int i, bool value) { flags_.at(static_cast<size_t>(i)) = value; }
    // False when the name is none of the 61 (nothing is set then).
    bool set(const QString& menuName, bool value);
    void clear() { flags_.fill(false); }
    bool any() const;

  private:
    std::array<bool, kCount> flags_{};
};

struct Shell {
    Shell();

    // Taxpayer, from the profile.
    QString gNPWP;  // 15 digits, no punctuation
    QString gNamaWP;
    QString gAlamatWP;
    QString gJenisWP;  // "Pemungut" or "Bukan Pemungut"

    // The period context of a family's return: month "MM", year "YYYY",
    // correction as typed ("0" for the first filing), and whether the return
    // may be edited.
    struct Period {
        QString month;
        QString year;
        QString correction;
        bool active = false;
    };
    // One period for each family of the records, by the family's key
    // (CodeSets::articleKey).
    std::map<QString, Period> periods;

    // Layout and dates of the last return set-up.
    CodeSets::Layout gSkema2009;
    QDate gTglSetor;
    QDate gTglBulanBerikut;
    QString gSetupMode;  // "New" or "Open"

    // Which document the next work window opens, and how.
    QString gKdForm;
    QString gNoBukti;     // "-" for none
    int gModeBaru = 1;    // 1: a new document; 0: the one named by gNoBukti
    int gModeDaftar = 0;  // 1: opened from its list screen
    int gModeUbah = 0;    // 1: an existing document is being changed
    int gJenisBP = 0;     // slip variant (F113310, F113312, F113313)
    int gJenisBP2 = 0;    // slip variant (F113314, F113316)

    // The partner picked for a slip window.
    QString gKdFormPemanggil;
    QString gNPWPPartner, gNamaPartner, gAlamatPartner;
    QString gNPWPBaru;
    std::array<int, 2> gModeInputWP{0, 0};

    // Login.
    QString gUserName;
    HakMenu gHakMenu;

    // The period of a family's key; null for a key without one.
    Period* findPeriod(const QString& familyKey);
    const Period* findPeriod(const QString& familyKey) const;
    // The period of the family of an article (21, 22, 23, 4 or 15); raises
    // mv::Error for an article without one.
    Period& period(int article);
    const Period& period(int article) const;
};

Shell& shell();
