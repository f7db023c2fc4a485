#pragma once
// The withholding agent's own profile for the printouts: its name, address,
// city and the signers of each return, read from PROFILE.

#include <QString>
#include <optional>

#include "mv/Database.h"

class CprofileWP {
public:
    CprofileWP();

    mv::Recordset rsWPdetail() const { return rsWPdetail_; }
    void rsWPdetail(mv::Recordset rs) { rsWPdetail_ = std::move(rs); }

    // Every row of PROFILE; no object when the database cannot be read.
    mv::Recordset listWP();
    void getWPDetails(const QString& kdNPWP);

    void Requery();
    void AddNew();
    void Delete(const QString& kdNPWP);
    void Update();
    void MoveLast();
    void Cancel();

private:
    const mv::Connection& connection() const;
    template <typename F>
    void editing(F&& step);

    std::optional<mv::Connection> conn_;
    std::optional<mv::Error> openError_;
    mv::Recordset rsWPdetail_;
};
