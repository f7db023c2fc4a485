/*
 * Reads PROFILE over one connection opened at construction and edits the recordset held in
 * rsWPdetail_, which getWPDetails or the setter must fill first. An mv::Error raised on the way
 * ends in a message box and does not reach the caller; the editing methods share one wrapper for
 * this, and Cancel stays silent.
 */
#include "CprofileWP.h"

#include "mv/MessageService.h"

namespace {

// Description followed by the number in parentheses.
void report(const mv::Error& e) { mv::showError(QStringLiteral("%1(%2)").arg(e.description()).arg(e.number())); }

// Thrown inside an editing step when no recordset has been set, so that editing() shows it like a
// database error.
mv::Error noDetails() { return mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required")); }

}  // namespace

CprofileWP::CprofileWP() {
    try {
        conn_ = mv::Connection::open();
    } catch (const mv::Error& e) {
        // Kept so that the object can exist without a connection and later calls can still give
        // the reason.
        openError_ = e;
        report(e);
    }
}

const mv::Connection& CprofileWP::connection() const {
    // Repeats the error from the opening and makes no new attempt to connect.
    if (!conn_) throw openError_ ? *openError_ : mv::Error(mv::err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return *conn_;
}

mv::Recordset CprofileWP::listWP() {
    try {
        return connection().query(QStringLiteral("SELECT * FROM PROFILE"));
    } catch (const mv::Error& e) {
        report(e);
        return {};
    }
}

void CprofileWP::getWPDetails(const QString& kdNPWP) {
    try {
        // When the query throws, the assignment is not reached and the earlier recordset stays in
        // place.
        rsWPdetail_ = connection().query(QStringLiteral("SELECT * FROM PROFILE WHERE NPWP = ?"), {kdNPWP});
    } catch (const mv::Error& e) {
        report(e);
    }
}

template <typename F>
void CprofileWP::editing(F&& step) {
    try {
        step();
    } catch (const mv::Error& e) {
        mv::showError(QStringLiteral("%1 Requery Sub: %2").arg(e.number()).arg(e.description()));
    }
}

void CprofileWP::Requery() {
    editing([&] {
        if (rsWPdetail_.isNull()) throw noDetails();
        rsWPdetail_.requery();
    });
}

void CprofileWP::AddNew() {
    editing([&] {
        if (rsWPdetail_.isNull()) throw noDetails();
        rsWPdetail_.addNew();
    });
}

void CprofileWP::Delete(const QString& kdNPWP) {
    editing([&] { connection().execute(QStringLiteral("DELETE FROM refWP WHERE NPWP = ?"), {kdNPWP}); });
}

void CprofileWP::Update() {
    editing([&] {
        if (rsWPdetail_.isNull()) throw noDetails();
        // Worked out before updateBatch, while the edit is still pending. With three records, an
        // edit at position 2 counts as adding, and moveLast then keeps that record current after
        // the save.
        const bool adding = rsWPdetail_.editing() && rsWPdetail_.position() == rsWPdetail_.recordCount() - 1;
        rsWPdetail_.updateBatch();
        if (adding) rsWPdetail_.moveLast();
    });
}

void CprofileWP::MoveLast() {
    editing([&] {
        if (rsWPdetail_.isNull()) throw noDetails();
        rsWPdetail_.moveLast();
    });
}

void CprofileWP::Cancel() {
    try {
        if (!rsWPdetail_.isNull()) rsWPdetail_.cancelUpdate();
    } catch (const mv::Error&) {
        // Dropping nothing is not worth a message.
    }
}
