#include "CSSP.h"

CSSP::CSSP() {
    try {
        cn_ = mv::Connection::open();
    } catch (const mv::Error&) {
        // Every member then answers false: the caller reports it.
    }
}

CSSP::~CSSP() = default;

bool CSSP::CheckNewRefSSP() {
    if (!cn_.isOpen()) return false;
    try {
        cn_.scalar(QStringLiteral("SELECT COUNT(KDMAP_BARU) AS CntNewMAP FROM REF_SSP_NEW"));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

bool CSSP::CreateNewRefSSP() {
    if (!cn_.isOpen()) return false;
    try {
        // The widths are enforced: a code too long for its column is refused,
        // as the line that carries it must be.
        cn_.execute(QStringLiteral(
            "CREATE TABLE REF_SSP_NEW("
            "KDMAP_LAMA varchar(4) CHECK (length(KDMAP_LAMA) <= 4), "
            "KDMAP_BARU varchar(6) NOT NULL COLLATE NOCASE CHECK (length(KDMAP_BARU) <= 6), "
            "KD_JNS_BYR varchar(255) NOT NULL COLLATE NOCASE CHECK (length(KD_JNS_BYR) <= 255), "
            "NMJNSBYR varchar(255) CHECK (length(NMJNSBYR) <= 255), "
            "NMMAP varchar(255) CHECK (length(NMMAP) <= 255), "
            "CONSTRAINT PkTable PRIMARY KEY (KDMAP_BARU, KD_JNS_BYR))"));
        cn_.execute(QStringLiteral("CREATE INDEX REF_SSP_NEW_LAMA ON REF_SSP_NEW (KDMAP_LAMA)"));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

bool CSSP::InsertDataNewRefSSP(const QString& strData) {
    if (!cn_.isOpen() || strData.isEmpty()) return false;
    const QStringList f = strData.split(u';');
    if (f.size() < 3) return false;
    try {
        const QVariant found = cn_.scalar(
            QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE KDMAP_BARU = ? AND KD_JNS_BYR = ?"),
            {f[1], f[2]});
        if (found.toInt() > 0) return true;
        if (f.size() < 5) return false;
        cn_.execute(
            QStringLiteral("INSERT INTO REF_SSP_NEW (KDMAP_LAMA, KDMAP_BARU, KD_JNS_BYR, NMJNSBYR, NMMAP) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {f[0], f[1], f[2], f[3], f[4]});
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}
