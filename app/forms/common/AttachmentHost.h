#pragma once
// The slip window that a bond-interest attachment belongs to, as the
// attachment dialog meets it: the slip's attachment object, the article the
// slip withholds under (Pasal 23 or Pasal 26), and the one call that takes
// the attachment's total into the slip's bond-interest gross (the slip is
// recomputed and its words refreshed).
//
// The dialog is registered as "frmF113318" and created with the host window
// as its parent; it finds its host with `AttachmentHost::of(parent)`.

#include <QString>
#include <QVariant>

class CF113318;
class QWidget;

class AttachmentHost {
  public:
    enum class Article { Pasal23, Pasal26 };

    virtual CF113318& attachment() = 0;
    virtual Article article() const = 0;
    virtual void takeAttachmentTotal(double total) = 0;

    // The host of a dialog created with `parent`; null when the parent is
    // no slip window.
    static AttachmentHost* of(QWidget* parent);

    // Whether the attachment dialog is registered (its button is enabled only
    // then).
    static bool dialogAvailable();
    // Opens the attachment dialog (a QDialog) over `hostWindow`, which must
    // be an AttachmentHost, and waits until it closes. False when no dialog
    // is registered.
    static bool openDialog(QWidget* hostWindow);

    static const QString kDialog;  // "frmF113318"

  protected:
    ~AttachmentHost() = default;

    // Files the attachment the user opened with the slip's payee and number,
    // inside the save's action: an attachment not loaded yet is loaded under
    // the slip's current number (`gNoBukti`) first. The period is the slip's.
    bool stampAttachment(int month, int year, int correction, const QString& payeeNpwp,
                         const QString& payeeName, const QString& payeeAddress, const QVariant& slipNumber);
};
