#pragma once
// A slip window that carries a bond-interest attachment (frmF113318): the
// PPh 23 slips and the PPh 26 slip of the PPh 23/26 return. The attachment
// dialog works on the host's attachment object and gives its total back
// through the host; it never looks the host up by form code.
//
// The host creates its attachment object together with its slip object and
// releases both together. Its attachment button, in this order:
//   1. sets its "attachment used" flag and gKdFormPemanggil to its form code;
//   2. creates the attachment row (pCreateF113318HdrInduk) in an ActionScope
//      of its own;
//   3. calls AttachmentHost::openAttachment(*this), which shows the dialog
//      modally over the host and returns when it closes;
//   4. puts the focus back on the button.
// Its save, when the flag is set, calls restamp() inside the save's scope
// before the slip's own store.
//
// The dialog loads the stored row into the attachment object at its first
// opening for the object (while the object holds no record yet); a later
// opening shows the object as the user left it.

#include <QString>

class CF113318;
class QWidget;

class AttachmentHost {
  public:
    enum class Article { Pasal23, Pasal26 };

    virtual ~AttachmentHost() = default;

    // The slip's attachment object (objF113318).
    virtual CF113318& attachmentObject() = 0;
    // The article of the slip: the dialog selects its option, and a Pasal 26
    // slip hides the not-withheld tick.
    virtual Article attachmentArticle() const = 0;
    // Takes the attachment's total into the slip: the bond-interest gross
    // (A33 of a PPh 23 slip, A22 of a PPh 26 slip), then the slip's
    // recomputation and its amount in words. A PPh 23 slip whose attachment
    // is not withheld is given 0.
    virtual void takeAttachmentTotal(double total) = 0;
    // The host's help page, which has a section on the attachment.
    virtual int attachmentHelpContext() const = 0;
    // The host window: the dialog's parent, placed over it.
    virtual QWidget* hostWindow() = 0;

    // Opens the dialog registered as "frmF113318" modally over the host.
    // False when no dialog is registered.
    static bool openAttachment(AttachmentHost& host);

    // The attachment's save beside its slip's, inside the caller's action:
    // the slip's payee and number into the attachment, then its store. False
    // when it did not land (the class has said why).
    static bool restamp(CF113318& attachment, const QString& payeeNpwp, const QString& payeeName,
                        const QString& payeeAddress, const QString& number);
};
