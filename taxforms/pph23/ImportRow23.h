#pragma once
// What the two PPh 23/26 return classes share of the slip import's
// accumulation (cf113203_2009_Import.cpp, cf113203_Import.cpp): an imported
// slip row read by the exchange file's column table (SlipRows2326), the
// services-list members over the services-list home (ServicesList), and the
// final PPh 23 and PPh 26 lines. The PPh 23 lines and the other services go
// through the return update's engine (ReturnUpdate2326).
//
// Everything here raises mv::Error, or answers nothing or false after the
// failure has been shown (or recorded on the caller's ActionScope).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "ReturnUpdate2326.h"
#include "ServicesList.h"
#include "Slip2326.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace ImportRow23 {

inline constexpr int kColumns2009 = 68;
inline constexpr int kColumnsOlder = 56;

// The return's cells the import's lines write by name, noted under this
// owner and held to the tables of both layouts of the return.
struct ReturnCells {
    MV_CELL_NAMES(ReturnCells)
};

// The form code of a row: position 0, trimmed.
QString formCode(const QStringList& row);

// One imported slip row (positions counted from 0) as the engine reads a
// slip: added, without old values.
class Row final : public ReturnUpdate::Source {
  public:
    // `form` is the trimmed form code ("F113306", "F113307", "F113308").
    Row(const QStringList& row, const QString& form, CodeSets::Layout layout);
    // vb::CDbl of the trimmed text in the stored form; an empty or other
    // text is error 13, a missing position or a cell the row has not
    // error 9.
    double amount(const char* cell) const override;
    // The trimmed text, "00" when empty.
    QString code(const char* cell) const override;
    double oldAmount(const char*) const override { return 0; }
    QString oldCode(const char*) const override { return QStringLiteral("00"); }
    QVariant payeeNpwp() const override;
    QVariant oldPayeeNpwp() const override { return {}; }
    // The withholding date, strictly "DD/MM/YYYY" (else error 13).
    QVariant tglPotong() const override;
    QVariant oldTglPotong() const override { return {}; }
    bool added() const override { return true; }
    bool edited() const override { return false; }
    bool deleted() const override { return false; }

  private:
    const QString& text(int position) const;
    int positionOf(const char* cell) const;

    const QStringList& row_;
    const QHash<QLatin1StringView, int>& positions_;
};

// The final PPh 23 slip into line 3 (B133, B135, B136) and C5.
bool addFinal(const mv::Recordset& record, const Row& row, ReturnUpdate::RateAccess& rates);
// The PPh 26 slip into section 2 in the order 1 to 7, 10, 8, 9, and C4.
bool add26(const mv::Recordset& record, const Row& row, ReturnUpdate::RateAccess& rates);

// ---- The services list of a return period, under the NPWP given.
std::optional<bool> listExists(const QString& npwp, int month, int year, int corr);
// A new list: header items 1 and 2 from PROFILE (empty when it has none),
// both record dates today.
bool insertList(const QString& npwp, int month, int year, int corr);
mv::Recordset getList(const QString& npwp, int month, int year, int corr);
bool updList(const Slip2326::ServicesRows& rows, const QString& npwp, int month, int year, int corr);
bool deleteList(const QString& npwp, int month, int year, int corr);

// The engine's view of a return class's services-list members and rates.
template <class Face>
class FaceList final : public ReturnUpdate::ListAccess {
  public:
    FaceList(Face& face, QString npwp, int month, int year, int corr)
        : face_(face), npwp_(std::move(npwp)), month_(month), year_(year), corr_(corr) {}
    std::optional<bool> exists() override { return face_.IsListJasaExist(npwp_, month_, year_, corr_); }
    mv::Recordset read() override { return face_.pGetListJasa(npwp_, month_, year_, corr_); }
    bool create() override { return face_.pCreateListJasa(npwp_, month_, year_, corr_); }
    bool remove() override { return face_.pDeleteListJasa(npwp_, month_, year_, corr_); }
    bool write(const Slip2326::ServicesRows& rows) override {
        return face_.pUpdListJasa(rows, npwp_, month_, year_, corr_);
    }

  private:
    Face& face_;
    QString npwp_;
    int month_, year_, corr_;
};

// The period's services list held through an import's batch: read from the
// store once, rewritten in memory row after row and stored once (store()),
// so that a file of many rows does not load, rebuild and store the list for
// each. A list the rows create or remove is inserted or deleted at once, as
// the per-row members do it: the stored rows come out the same. Between
// rows the slots are kept as numbers, each as its stored text reads back,
// and put into the list's record when it is read, stored or rewritten from
// texts.
class HeldList final : public ReturnUpdate::ListAccess {
  public:
    HeldList(QString npwp, int month, int year, int corr);
    std::optional<bool> exists() override;
    mv::Recordset read() override;
    bool create() override;
    bool remove() override;
    bool write(const Slip2326::ServicesRows& rows) override;
    std::optional<ReturnUpdate::Slots> readSlots() override;
    bool writeSlots(const ReturnUpdate::Slots& values) override;
    // Stores the list as the rows left it (nothing when they wrote nothing);
    // false after the message of a failure.
    bool store();

  private:
    // Reads the list unless it is held already (again: anew); false after
    // the message.
    bool loadOnce(bool again);
    // The kept slots into the list's record; false after the message.
    bool settle();

    QString npwp_;
    int month_, year_, corr_;
    mv::Connection cn_;
    CSPTBuilder builder_;
    std::optional<ServicesList::Loaded> list_;
    // The slots the rows last wrote, not yet in the list's record.
    std::optional<ReturnUpdate::Slots> slots_;
    bool written_ = false;
};

template <class Face>
class FaceRates final : public ReturnUpdate::RateAccess {
  public:
    explicit FaceRates(Face& face) : face_(face) {}
    std::optional<double> defaultRate(int article, const QString& item) override {
        return face_.pGetDefaultTaxRate(article, item);
    }
    std::optional<double> servicesRate(int article, const QString& code) override {
        if constexpr (requires { face_.pGetDefaultTaxRateTeknik(article, code); })
            return face_.pGetDefaultTaxRateTeknik(article, code);
        else
            throw mv::Error(mv::err::DataError, QStringLiteral("Tarif Jasa Tidak Tersedia"));
    }

  private:
    Face& face_;
};

// A PPh 23 row's lines and other services into the face's loaded record
// through the engine, the services list under the record's NPWP.
template <class Face>
bool carry23(Face& face, const QStringList& row, const ReturnUpdate::Config& config, int month, int year,
             int corr) {
    try {
        const mv::Recordset record = face.rs2326Form();
        const Row r(row, QStringLiteral("F113306"), ReturnUpdate::layoutOf(config));
        FaceList<Face> stored(face, mv::vb::CStr(record.value(QStringLiteral("NPWP"))), month, year, corr);
        ReturnUpdate::ListAccess& list =
            face.heldList() ? static_cast<ReturnUpdate::ListAccess&>(*face.heldList()) : stored;
        FaceRates<Face> rates(face);
        return ReturnUpdate::carry(config, r, list, rates, record, month, year);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// A final PPh 23 or PPh 26 row into the face's loaded record; true for a row
// of another form code, which adds nothing.
template <class Face>
bool carryOther(Face& face, const QStringList& row, const QString& form, CodeSets::Layout layout) {
    try {
        if (form != u"F113307" && form != u"F113308") return true;
        const Row r(row, form, layout);
        FaceRates<Face> rates(face);
        return form == u"F113307" ? addFinal(face.rs2326Form(), r, rates)
                                  : add26(face.rs2326Form(), r, rates);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

}  // namespace ImportRow23
