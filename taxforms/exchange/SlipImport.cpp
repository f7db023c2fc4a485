#include "SlipImport.h"

#include <algorithm>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"

namespace {

using RowOutcome = CImporBP::RowOutcome;

class Article21 : public SlipImportArticle {
  public:
    QString taxKind() const override { return QStringLiteral("111"); }
    QString returnForm() const override { return QStringLiteral("F113201"); }
    int width(bool) const override { return 52; }
    bool build(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext& run) override {
        return imp.pBuildSPTPPh21(p.npwp, p.month, p.year, p.correction, &run);
    }
    RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p, bool,
                   CImporBP::RowContext& run) override {
        return imp.pImporPPh21(fields, p.npwp, p.month, p.year, p.correction, &run);
    }
    bool update(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext&) override {
        return imp.pUpdateSPTPPh21(p.npwp, p.month, p.year, p.correction);
    }
};

const mv::Registration<SlipImportArticles> kArticle21(QStringLiteral("21"),
                                                      [] { return std::make_unique<Article21>(); });

// PPh 23/26: each new slip is added into the return as it is stored, on the
// return loaded once after the header build and stored after the last row.
class Article23 : public SlipImportArticle {
  public:
    QString taxKind() const override { return QStringLiteral("114"); }
    QString returnForm() const override { return QStringLiteral("F113203"); }
    bool twoLayouts() const override { return true; }
    int width(bool layout2009) const override { return layout2009 ? 68 : 56; }
    bool build(CImporBP& imp, const SlipImport::Period& p, bool layout2009,
               CImporBP::RowContext& run) override {
        if (!imp.pBuildSPTPPh23(p.npwp, p.month, p.year, p.correction, layout2009, &run)) return false;
        batch_ = std::make_unique<ImportAccumulation23::Batch>(run.who->npwp, p.month, p.year, p.correction);
        if (!batch_->begin()) return false;
        run.batch = batch_.get();
        return true;
    }
    RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p, bool layout2009,
                   CImporBP::RowContext& run) override {
        return layout2009 ? imp.pImporPPh23PER42(fields, p.npwp, p.month, p.year, p.correction, &run)
                          : imp.pImporPPh23(fields, p.npwp, p.month, p.year, p.correction, &run);
    }
    bool update(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext& run) override {
        run.batch = nullptr;
        return batch_->finish() && imp.pUpdateSPTPPh23(p.npwp, p.month, p.year, p.correction);
    }

  private:
    std::unique_ptr<ImportAccumulation23::Batch> batch_;
};

const mv::Registration<SlipImportArticles> kArticle23(QStringLiteral("23"),
                                                      [] { return std::make_unique<Article23>(); });

// PPh 4(2): the exchanges the file names are added before the headers; the
// return is recomputed through the class of the layout decided.
class Article4 : public SlipImportArticle {
  public:
    QString taxKind() const override { return QStringLiteral("113"); }
    QString returnForm() const override { return QStringLiteral("F113204"); }
    bool twoLayouts() const override { return true; }
    int width(bool) const override { return 59; }
    void setLists(const SlipImport::Lists& lists) override { exchanges_ = lists.exchanges; }
    bool build(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext& run) override {
        return imp.pCreateNewBursa(exchanges_) &&
               imp.pBuildSPTPPh4(p.npwp, p.month, p.year, p.correction, exchanges_, &run);
    }
    RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p, bool,
                   CImporBP::RowContext& run) override {
        return imp.pImporPPh4(fields, p.npwp, p.month, p.year, p.correction, &run);
    }
    bool update(CImporBP& imp, const SlipImport::Period& p, bool layout2009, CImporBP::RowContext&) override {
        return layout2009 ? imp.pUpdateSPTPPh4_per42(p.npwp, p.month, p.year, p.correction, exchanges_)
                          : imp.pUpdateSPTPPh4(p.npwp, p.month, p.year, p.correction, exchanges_);
    }

  private:
    QStringList exchanges_;
};

const mv::Registration<SlipImportArticles> kArticle4(QStringLiteral("4"),
                                                     [] { return std::make_unique<Article4>(); });

// PPh 22: the commodities the file names are added before the headers; the
// collector flag places the parties of the oil and gas and import payments.
class Article22 : public SlipImportArticle {
  public:
    QString taxKind() const override { return QStringLiteral("112"); }
    QString returnForm() const override { return QStringLiteral("F113202"); }
    int width(bool) const override { return 39; }
    void setLists(const SlipImport::Lists& lists) override { lists_ = lists; }
    bool build(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext& run) override {
        return imp.pCreateNewKomoditi(lists_.commodities) &&
               imp.pBuildSPTPPh22(p.npwp, p.month, p.year, p.correction, lists_.commodities, lists_.collector,
                                  &run);
    }
    RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p, bool,
                   CImporBP::RowContext& run) override {
        return imp.pImporPPh22(fields, p.npwp, p.month, p.year, p.correction, lists_.collector, &run);
    }
    bool update(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext&) override {
        return imp.pUpdateSPTPPh22(p.npwp, p.month, p.year, p.correction, lists_.commodities);
    }

  private:
    SlipImport::Lists lists_;
};

const mv::Registration<SlipImportArticles> kArticle22(QStringLiteral("22"),
                                                      [] { return std::make_unique<Article22>(); });

class Article15 : public SlipImportArticle {
  public:
    QString taxKind() const override { return QStringLiteral("118"); }
    QString returnForm() const override { return QStringLiteral("F113205"); }
    int width(bool) const override { return 15; }
    bool build(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext& run) override {
        return imp.pBuildSPTPPh15(p.npwp, p.month, p.year, p.correction, &run);
    }
    RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p, bool,
                   CImporBP::RowContext& run) override {
        return imp.pImporPPh15(fields, p.npwp, p.month, p.year, p.correction, &run);
    }
    bool update(CImporBP& imp, const SlipImport::Period& p, bool, CImporBP::RowContext&) override {
        return imp.pUpdateSPTPPh15(p.npwp, p.month, p.year, p.correction);
    }
};

const mv::Registration<SlipImportArticles> kArticle15(QStringLiteral("15"),
                                                      [] { return std::make_unique<Article15>(); });

QString periodText(const SlipImport::Period& p) {
    return QStringLiteral("%1/%2").arg(p.month).arg(p.year);
}

// The set-up's refusals of a correction it would not open for writing.
std::optional<QString> correctionRefusal(const SlipImport::Period& p, int latest) {
    const int c = p.correction;
    if (c == latest || (latest < 0 && c == 0)) return std::nullopt;
    if (c < latest)
        return QStringLiteral(
                   "Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : "
                   "%1), Data Tidak Diimpor")
            .arg(latest);
    if (c == latest + 1)
        return QStringLiteral(
                   "SPT PPh Untuk Zuvu Pajak: %1 & Pembetulan Ke: %2 Belum Ada. Pembetulan Dibuat "
                   "Melalui Menu Setting SPT, Data Tidak Diimpor")
            .arg(periodText(p))
            .arg(c);
    return QStringLiteral(
               "SPT PPh Untuk Zuvu Pajak: %1 & Pembetulan Ke: %2 Belum Ada. \r\nUntuk Dapat Membuat "
               "SPT PPh Dengan Pembetulan Ke: %3, Anda Harus Membuat SPT PPh Dengan Pembetulan ke: %2 "
               "Terlebih Dahulu")
        .arg(periodText(p))
        .arg(c - 1)
        .arg(c);
}

QString layoutText(const SlipImport::Period& p) {
    return QStringLiteral(
               "SPT Zuvu PPh Pasal 23/26 %1 Pembetulan Ke-%2 Tidak Sesuai Dengan Format Bukti "
               "Potong, Data Tidak Disimpan")
        .arg(periodText(p))
        .arg(p.correction);
}

}  // namespace

namespace SlipImport {

std::optional<Admission> admit(const QString& article, const Period& period, std::optional<bool> layout2009) {
    const auto entry = SlipImportArticles::instance().create(article);
    if (!entry) {
        mv::showError(QStringLiteral("Impor Bukti Potong PPh Pasal %1 Belum Tersedia").arg(article));
        return std::nullopt;
    }
    Admission a;
    try {
        a.who = CImporBP::readProfile(period.month, period.year, period.correction);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
    if (a.who.npwp.isEmpty()) {
        mv::showError(QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        return std::nullopt;
    }
    if (a.who.npwp != period.npwp.trimmed()) {
        mv::showError(
            QStringLiteral("NPWP SPT Tidak Sama Dengan NPWP Profile Wajib Pajak, Data Tidak Diimpor"));
        return std::nullopt;
    }
    CGeneralClass general;
    const int latest = general.aMaxKdPembetulan(period.npwp, entry->taxKind(), period.month,
                                                entry->returnForm(), period.year);
    if (latest == CGeneralClass::kQueryFailed) return std::nullopt;
    if (const auto refusal = correctionRefusal(period, latest)) {
        mv::showError(*refusal);
        return std::nullopt;
    }
    if (entry->twoLayouts()) {
        // The stored return's layout, else the period's. IsNewSchema reports
        // a failure by its message and false: it runs inside a scope of its
        // own to tell the two apart.
        bool failed = false;
        if (latest >= 0) {
            mv::ActionScope probe;
            a.layout2009 =
                general.IsNewSchema(QString::number(period.month), QString::number(period.year),
                                    QString::number(period.correction), period.npwp, entry->returnForm());
            failed = probe.failed();
            (void)probe.commit();
        } else {
            a.layout2009 =
                CodeSets::isLayout2009(entry->returnForm(), period.month, period.year, std::nullopt);
        }
        if (failed) return std::nullopt;
        // A file whose rows are as wide in both layouts fits either.
        const bool fileLayout = entry->width(true) != entry->width(false);
        if (fileLayout && layout2009 && a.layout2009 != *layout2009) {
            mv::showError(layoutText(period));
            return std::nullopt;
        }
    }
    return a;
}

Result run(const QString& article, const Period& period, const QList<Row>& rows, bool layout2009,
           const Lists& lists) {
    Result r;
    const std::optional<Admission> admitted = admit(article, period, layout2009);
    if (!admitted) {
        r.kind = Result::Kind::Refused;
        return r;
    }
    const auto entry = SlipImportArticles::instance().create(article);
    entry->setLists(lists);
    CImporBP imp;
    CImporBP::RowContext ctx;
    ctx.who = admitted->who;
    const bool layout = admitted->layout2009;

    mv::ActionScope scope;
    const auto fail = [&] {
        // A member answers its failure after its message; should one not
        // have given it, nothing must land all the same.
        if (!scope.failed()) scope.fail(QStringLiteral("Impor Bukti Potong Gagal, Data Tidak Diimpor"));
        (void)scope.commit();  // rolls back and shows the one message
        r = Result{};
        r.kind = Result::Kind::Failed;
        return r;
    };
    const auto cancel = [&] {
        scope.rollback();
        r = Result{};
        r.kind = Result::Kind::Cancelled;
        return r;
    };
    if (!entry->build(imp, period, layout, ctx) || scope.failed()) return fail();
    {
        const qint64 total = rows.size();
        const qint64 every = std::max<qint64>(1, total / 100);
        mv::ProgressScope progress(QStringLiteral("Proses Impor Bukti Potong ......."), total);
        for (qint64 i = 0; i < total; ++i) {
            ctx.line = rows[i].line;
            switch (entry->row(imp, rows[i].fields, period, layout, ctx)) {
                case RowOutcome::Stored:
                    ++r.stored;
                    break;
                case RowOutcome::LineAdded:
                    ++r.lineAdded;
                    break;
                case RowOutcome::AlreadyStored:
                    ++r.alreadyStored;
                    break;
                case RowOutcome::NotImported:
                    ++r.notImported;
                    break;
                case RowOutcome::Failed:
                    return fail();
            }
            if (scope.failed()) return fail();
            if (((i + 1) % every == 0 || i + 1 == total) && !progress.step(i + 1)) return cancel();
        }
    }
    {
        mv::ProgressScope progress(QStringLiteral("Proses Update Daftar dan SPT ......."), 1);
        if (!entry->update(imp, period, layout, ctx) || scope.failed()) return fail();
        if (!progress.step(1)) return cancel();
    }
    if (!scope.commit()) {
        r = Result{};
        r.kind = Result::Kind::Failed;
        return r;
    }
    r.kind = Result::Kind::Landed;
    return r;
}

bool updatePartners(const QList<QStringList>& records) {
    mv::ActionScope scope;
    CImporBP imp;
    for (const QStringList& rec : records) {
        if (rec.value(0).trimmed().isEmpty() || rec.value(1).trimmed().isEmpty() ||
            rec.value(2).trimmed().isEmpty())
            continue;
        if (!imp.pUpdateDataWP(rec)) break;
    }
    return scope.commit();
}

}  // namespace SlipImport
