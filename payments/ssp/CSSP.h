#pragma once
// The payment slips (SSP) of every return family and the payment-code
// reference table that turns the older four-digit account codes into the
// new six-digit ones. Each object holds its own connection.

#include <QString>

#include "mv/Database.h"

class CSSP {
  public:
    // Opens the connection; without one every member answers false.
    CSSP();
    ~CSSP();
    CSSP(const CSSP&) = delete;
    CSSP& operator=(const CSSP&) = delete;

    // ---- Payment-code reference table ------------------------------------
    // These show nothing and answer only through their result.
    // True when the table exists, whether or not it holds rows.
    bool CheckNewRefSSP();
    // True when the table was created (false when it exists already).
    bool CreateNewRefSSP();
    // One line of the reference file: old code;new code;payment type;name of
    // the payment type;name of the account[;...]. True when the line's row
    // is in the table afterwards: stored now, or skipped because its key
    // (new code and payment type) is already there.
    bool InsertDataNewRefSSP(const QString& strData);

  private:
    mv::Connection cn_;
};
