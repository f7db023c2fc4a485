#pragma once
// The entry rules every withholding-slip window shares: the payee's NPWP
// check with its partner lookup, the completion of a typed slip number and
// whether it is free, the partner row of a payee without NPWP after a save
// and the key filter of the text boxes; the words line and the dates are the
// rules of every entry window (EntryRules). None of it needs a widget, so
// the windows call it from their handlers and the tests call it alone.
//
// Refusals are told to the user here, each in its box ("INFORMASI",
// information icon), so every window words them alike.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "mv/Database.h"
#include "mv/KeyFilter.h"

class SlipEntry {
  public:
    // ---- Payee NPWP ----------------------------------------------------
    struct Payee {
        enum Kind {
            WithoutNpwp,   // nil NPWP: name and address are typed freely
            Registered,    // found in the partner table: name and address are the partner's
            Unregistered,  // valid but unknown: the new-partner dialog follows
            Refused,       // told why (or the lookup failed): the box keeps the focus
        } kind = Refused;
        QString npwp;  // the digits, or the partner's NPWP when registered
        QString name;
        QString address;
    };
    // Checks the digits of the payee's NPWP box (without the mask's
    // literals), in this order: a nil NPWP (fifteen zeros, or nine zeros and
    // an office code other than "000"); "Data NPWP Harus Diisi", "Data NPWP
    // Harus 15 Karakter", "Kode KPP Tidak Valid", "NPWP Tersebut Tidak
    // Valid"; then the partner table. An unknown NPWP is told "NPWP Tersebut
    // Tidak Terdaftar, Silahkan Input Data Baru". A failed lookup refuses.
    static Payee checkPayeeNpwp(const QString& digits);
    static bool isWithoutNpwp(const QString& digits);

    // ---- Slip number ---------------------------------------------------
    struct Number {
        QString text;
        bool proposed = false;  // the slip class's proposal: free when proposed
    };
    // The number a slip-number box holds once left: empty gives `propose`,
    // the slip class's proposal (the next number from the counter that no
    // slip of the family's year and correction bears); up to six digits are
    // zero-padded to six and given the suffix of the article's counter ("7"
    // becomes "000007/PPH21"); anything else stays as typed, trimmed.
    // Nothing when the counter cannot be read (after its message).
    static std::optional<Number> completeNumber(const QString& typed, int article,
                                                const std::function<std::optional<QString>()>& propose);
    // Whether a number is free, from the rows the slip class's number lookup
    // found: none found, or, while a stored slip is edited, the first row is
    // the slip's own number. A failed lookup (no record set) is not free.
    static bool numberFree(const mv::Recordset& found, bool editing, const QString& ownNumber);
    // "Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti".
    static void showNumberTaken();

    // ---- After a save --------------------------------------------------
    // A payee without NPWP becomes a partner: one row per NPWP, name and
    // address (trimmed), kind 2, invoice code "-". Any other NPWP adds
    // nothing. Runs inside the caller's action scope; false when the row
    // could not be read or written (after the message).
    static bool addPartnerWithoutNpwp(const QString& digits, const QString& name, const QString& address);

    // ---- Keys ----------------------------------------------------------
    // The text boxes (payee name and address, slip number, remarks): capitals
    // only, and none of ";" ' * + ! " # $ % : < = > ? @ [ \ ] ^ _ ` ~ nor DEL.
    static mv::KeyFilter textFilter(int maxLength = 0);
    // The text boxes of the return windows (service codes, descriptions) and
    // the slip list's keyword: capitals only, and none of the characters 33
    // to 44, 58 to 64, 91 to 96 and 123 to 127, so the blank, the hyphen, the
    // full stop and the slash pass.
    static mv::KeyFilter returnTextFilter(int maxLength = 0);
};
