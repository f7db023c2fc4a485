#pragma once
// A collector's period 3/2009 holding documents saved through the slip and
// SSP-input classes, for the tests of the readers of every stored PPh 22
// document: the return's rebuild, the reporting file and the slip export.

#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "FormSchema.h"
#include "SspFixture22.h"

#include <type_traits>

namespace fixture22 {

class Documents22Fixture : public Ssp22Fixture {
  protected:
    struct Party {
        QString npwp = kBuyer;
        QString name = QStringLiteral("PT IMPORTIR");
        QString address = QStringLiteral("JL PELABUHAN 2");
    };
    // A slip of one of the three forms, started as its window starts it.
    template <class Slip>
    static bool begin(Slip& slip, const char* form, const char* kind, int corr) {
        const auto create = [&](auto&&... a) {
            if constexpr (std::is_same_v<Slip, CF113303>) return slip.pCreateF113303Hdr(a...);
            if constexpr (std::is_same_v<Slip, CF113304>) return slip.pCreateF113304Hdr(a...);
            if constexpr (std::is_same_v<Slip, CF113305>) return slip.pCreateF113305Hdr(a...);
        };
        const auto get = [&](auto&&... a) {
            if constexpr (std::is_same_v<Slip, CF113303>) return slip.pGetF113303(a...);
            if constexpr (std::is_same_v<Slip, CF113304>) return slip.pGetF113304(a...);
            if constexpr (std::is_same_v<Slip, CF113305>) return slip.pGetF113305(a...);
        };
        if (!create(kNpwp, q(form), q(kind), 3, 2009, corr, q("-"), q("112"), kName, kAddress,
                    QDate(2009, 4, 1)) ||
            !get(kNpwp, q(form), q(kind), 3, 2009, corr, q("-"), q("112")) || !slip.getTaxRate())
            return false;
        slip.pAssignStatus(true, false, false);
        return slip.pAssignOldValues();
    }
    static bool compute(CF113303& s) { return s.pHitPjk(1); }
    static bool compute(CF113304& s) { return s.pHitPjk3304(1); }
    static bool compute(CF113305& s) { return s.pHitPjk(); }
    static const char* formOf(const CF113303&) { return "F113303"; }
    static const char* formOf(const CF113304&) { return "F113304"; }
    static const char* formOf(const CF113305&) { return "F113305"; }
    static const char* kindOf(const CF113303&) { return "02"; }
    static const char* kindOf(const CF113304&) { return "03"; }
    static const char* kindOf(const CF113305&) { return "04"; }

    // Saves a slip numbered `number` with the cells given (set as the bound
    // window boxes set them); "-" leaves it provisional, unsaved.
    template <class Slip>
    bool saveSlip(const QString& number, const QVariantMap& values, const QDate& date = kSlipDay,
                  const Party& party = {}, int corr = 0) {
        Slip slip;
        if (!begin(slip, formOf(slip), kindOf(slip), corr) || !compute(slip)) return false;
        if (number == q("-")) return true;
        slip.aNoBukti(number);
        slip.aNPWPLT(party.npwp);
        slip.aNMWPLT(party.name);
        slip.aALMLT(party.address);
        mv::Recordset r = slip.rs22Form();
        if constexpr (std::is_same_v<Slip, CF113305>)
            slip.aTglRekam(date);
        else
            slip.aTGL_POTONG(date);
        for (auto it = values.cbegin(); it != values.cend(); ++it) r.setValue(it.key(), it.value());
        if (!compute(slip)) return false;
        mv::ActionScope scope;
        const bool saved = slip.pUpdate(3, q("2009"), QString::number(corr));
        return scope.commit() && saved;
    }
    bool saveImportSlip(const QString& number, double base, double tax, int corr = 0) {
        return saveSlip<CF113303>(number, {{q("B3a3"), base}, {q("B3a5"), tax}}, kSlipDay, {}, corr);
    }

    // An oil and gas input of `bruto` (the tax from the commodity's rate);
    // ntpp "-" leaves it provisional.
    template <class Input>
    bool saveOilGasInput(double bruto, const QString& ntpp = kNtpp) {
        Input ssp;
        if (!start(ssp, q("SOLAR"))) return false;
        if (ntpp == q("-")) return true;
        return saveOilGas(ssp, true, q("SOLAR"), bruto, bruto * 0.003, ntpp);
    }
    // A collected or self-paid import input, saved as its window saves it.
    template <class Input>
    bool saveImportInput(const QString& ntpp, const QDate& paid, double bruto, double pph,
                         const QString& remark, const QString& kind = kCollector) {
        Input ssp;
        if (!ssp.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1),
                            {}, kind) ||
            !ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1), 0))
            return false;
        ssp.pAssignStatus(true, false, false);
        if (!ssp.pAssignOldValues() || !ssp.pHitPjk(1)) return false;
        ssp.aTGL_PUNGUT(paid);
        ssp.aNTTP(ntpp);
        if constexpr (std::is_same_v<Input, CInputPPh22Impor>) {
            ssp.aNPWPLT(kBuyer);
            ssp.aNMWPLT(q("PT IMPORTIR"));
            ssp.aALMLT(q("JL PELABUHAN 2"));
            ssp.aKeterangan(remark);
        } else {
            ssp.aNoPIB(remark);
        }
        ssp.ajmlBruto(bruto);
        ssp.aPPH(pph);
        const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, 0);
        if (!seq) return false;
        ssp.aSEQ(*seq);
        return ssp.pUpdate();
    }

    // Writes one item of a stored text (the row of that form and number in
    // that table), its items in the order of `schema`.
    void setItem(const QString& table, const QString& form, const QString& schema, const QString& number,
                 const QString& cell, const QString& value) {
        const QList<mv::Field> fields = FormSchema::fields(cn, schema);
        qsizetype at = -1;
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(cell, Qt::CaseInsensitive) == 0) at = i;
        ASSERT_GE(at, 0) << cell.toStdString();
        const QString sql = q("SELECT DAT_FORM FROM %1 WHERE KD_FORM = ? AND NOBUKTI = ?").arg(table);
        QStringList items = cn.scalar(sql, {form, number}).toString().split(u';');
        ASSERT_LT(at, items.size());
        items[at] = value;
        cn.execute(q("UPDATE %1 SET DAT_FORM = ? WHERE KD_FORM = ? AND NOBUKTI = ?").arg(table),
                   {items.join(u';'), form, number});
    }
    // Empties one item of a stored document's text (a damaged row).
    void emptyItem(const QString& table, const QString& form, const QString& number, const QString& cell) {
        setItem(table, form, form, number, cell, QString());
    }

    // Sets cells of the stored return 3/2009 (typed on the return window).
    void setReturn(const QVariantMap& values, int corr = 0) {
        CF113202 ret;
        ASSERT_TRUE(Family22Fixture::load(ret, 3, 2009, corr));
        mv::Recordset r = ret.rs22Form();
        for (auto it = values.cbegin(); it != values.cend(); ++it) r.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pUpdate());
    }
    QString told() { return messages->texts().join(u'\n'); }

    static inline const QDate kSlipDay{2009, 3, 15};
};

}  // namespace fixture22
