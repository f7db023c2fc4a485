#pragma once
// The reporting file of one stored return: the file the withholding agent
// hands to its tax office. One member per return family and layout; each
// takes the family's lines from ReportingContents, adds the period's SSP and
// PBK lines, compresses and enciphers them, and writes the file once: it
// lands whole, replacing any file of that name, or nothing changes.
//
// Each member shows its own messages (the success text only after the file
// has landed) and answers whether the file was written.

#include <QString>

#include "mv/Database.h"

namespace mv {
class Progress;
}

class CLaporData {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and every member then fails with its message.
    CLaporData();
    ~CLaporData();
    CLaporData(const CLaporData&) = delete;
    CLaporData& operator=(const CLaporData&) = delete;

    // The progress of the long members (the service in force when none).
    void setProgress(mv::Progress* progress) { progress_ = progress; }

    bool pEksporDataSPT21(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                          const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                          double dJmlNKLB);
    bool pEksporDataSPT23(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                          const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                          double dJmlNKLB);
    bool pEksporDataSPT23_2009(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                               const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                               double dJmlNKLB);
    bool pEksporDataSPT15(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                          const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                          double dJmlNKLB);
    // strJenisWP: the profile's collector status ("Pemungut" or not).
    bool pEksporDataSPT22(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                          const QString& strFileName, const QString& strJenisWP, quint8 btStatusSPT,
                          const QString& sNPWP, double dJmlNKLB);
    bool pEksporDataSPT4(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                         const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                         double dJmlNKLB);
    bool pEksporDataSPT4_2009(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                              const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                              double dJmlNKLB);

    // The members, in slot order: the content key, the tax-kind code (the
    // lines' prefix), the return form code, the article text of the
    // messages and the article code of the payment lines.
    struct Member {
        QLatin1StringView content;
        QLatin1StringView taxKind;
        QLatin1StringView returnForm;
        QLatin1StringView articleText;
        int paymentArticle;
    };
    static const Member kMembers[7];

  private:
    bool run(const Member& member, const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
             const QString& strFileName, const QString& strJenisWP, quint8 btStatusSPT, const QString& sNPWP,
             double dJmlNKLB);

    mv::Connection cn_;
    mv::Progress* progress_ = nullptr;
};
