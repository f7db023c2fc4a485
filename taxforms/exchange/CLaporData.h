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

#include "CodeSets.h"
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

    // The member of an article's return in its layout (the 2009 layout only
    // for PPh 23/26 and PPh 4(2)); the agent kind is PPh 22's.
    bool pEksporDataSPT(int article, CodeSets::Layout layout, const QString& sMsPjk, const QString& sThPjk,
                        qint16 iKdPembetulan, const QString& strFileName, const QString& strJenisWP,
                        quint8 btStatusSPT, const QString& sNPWP, double dJmlNKLB);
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

  private:
    // The member of an article's return, in the layout given.
    bool run(int article, CodeSets::Layout layout, const QString& sMsPjk, const QString& sThPjk,
             qint16 iKdPembetulan, const QString& strFileName, const QString& strJenisWP, quint8 btStatusSPT,
             const QString& sNPWP, double dJmlNKLB);

    mv::Connection cn_;
    mv::Progress* progress_ = nullptr;
};
