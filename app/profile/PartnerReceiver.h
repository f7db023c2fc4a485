#pragma once
// How a chosen partner reaches the slip or payment window that asked for it.
// The window sets shell().gKdFormPemanggil to its own code and opens the
// partner picker or the new partner dialog; those set gNPWPPartner,
// gNamaPartner and gAlamatPartner and call deliver(), which hands the
// partner to the open window of that code. Each such window derives from
// PartnerReceiver and writes the partner into its own boxes: its rows of
// the hand-off table (which boxes, which NPWP form, tab stops) are its code,
// built with the helpers below.

#include <QString>

class QLineEdit;
class QWidget;

struct PartnerPick {
    QString npwp;  // as stored (normally 15 digits)
    QString nama;
    QString alamat;
};

class PartnerReceiver {
  public:
    // Which partner window delivers: the new partner dialog writes some
    // boxes differently from the picker.
    enum class Source { Picker, NewPartnerDialog };

    PartnerReceiver();
    virtual ~PartnerReceiver();
    PartnerReceiver(const PartnerReceiver&) = delete;
    PartnerReceiver& operator=(const PartnerReceiver&) = delete;

    // The code this window puts into gKdFormPemanggil ("F113301", "D113202",
    // "frmPPh22Impor", ...), compared exactly.
    virtual QString partnerCode() const = 0;
    // Writes the partner into the window's boxes (the variant variables of
    // the shell pick the row). A box that refuses the value raises; what was
    // written before stays written.
    virtual void receivePartner(const PartnerPick& partner, Source source) = 0;

    // Hands the partner to the most recently opened window whose code is
    // shell().gKdFormPemanggil. False when no open window has that code
    // (nothing is written then).
    static bool deliver(const PartnerPick& partner, Source source);

  protected:
    // The NPWP as the box's whole text, put in as if typed over the whole
    // box: the box's mask places the digits.
    static void putMasked(QLineEdit* box, const QString& npwp);
    // The same with the NPWP laid into "@@.@@@.@@@.@-@@@.@@@" first.
    static void putMaskedFormatted(QLineEdit* box, const QString& npwp);
    // The formatted NPWP as the whole text of a plain box.
    static void putPlainFormatted(QLineEdit* box, const QString& npwp);
    // Empties a masked box down to its bare mask, so that a selected text
    // given next is all it holds.
    static void resetMask(QLineEdit* box);
    // Name and address as the boxes' whole texts; with `tabStopsOff` Tab
    // then skips both (a click still reaches them).
    static void putNameAddress(QWidget* nameBox, QWidget* addressBox, const PartnerPick& partner,
                               bool tabStopsOff);
};
