/*
 * Exports one stored return as a compressed and enciphered file. The export members settle the
 * article, the layout and the agent kind and end in run(), which checks the return and the target
 * directory before it reads a document. run() then makes the same lines twice: the first pass adds
 * up their bytes, and the second feeds them to the final form writer, which needs that total at
 * its start. A content object registered for the form and layout supplies the document lines, and
 * the SSP and PBK lines follow where it asks for them. Failures inside run() travel as mv::Error
 * to its closing catch, except a failed key, which has its own message.
 */
#include "CLaporData.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "CodeSets.h"
#include "PaymentCodes.h"
#include "ReportingContent.h"
#include "ReportingFile.h"
#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/OwnerOnlyFile.h"
#include "mv/Progress.h"
#include "mv/StoredText.h"

namespace {

// Marks a missing target directory: run() throws it, and its catch tells by this number that the
// plain information box is due instead of the error display.
constexpr long kPathNotFound = 76;
const QString kTitle = QStringLiteral("INFORMASI");

// Built at the first call and then kept; the throw and the message box in run() both take their
// words from here.
const QString& pathNotFoundText() {
    static const QString text =
        QStringLiteral("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan");
    return text;
}

// "<head> Untuk :", the period and correction, and the closing line.
QString periodMessage(const QString& head, const ReportingRequest& r, const QString& closing) {
    // The period goes in as the caller's text, not as the parsed number, so a month given as "03"
    // is shown as "03".
    return head + QStringLiteral(" Untuk :\r\n\r\n* Zuvu Pajak  : ") + r.sMsPjk +
           QStringLiteral("\r\n* Tahun Pajak : ") + r.sThPjk + QStringLiteral("\r\n* Pembetulan  : ") +
           QString::number(r.iKdPembetulan) + QStringLiteral("\r\n\r\n") + closing;
}

// Blanks around the number are dropped first. Text that is no integer throws, so the calls have to
// stay inside the try of run(), where the error becomes a message.
int periodNumber(const QString& text) {
    const std::optional<qint32> n = mv::stored::parseInteger(text.trimmed());
    if (!n) throw mv::typeMismatchError();
    return *n;
}

// A finished line without its CR LF pairs, in the code page, with its line
// end. A character the code page lacks would reach the tax office changed.
void appendLine(QByteArray& plain, QString line) {
    // A CR LF inside a field would end the record early for whoever reads the file line by line,
    // so the pairs go before the line's own end is added.
    line.remove(QStringLiteral("\r\n"));
    bool ascii = true;
    // One character from 0x80 upwards is enough to need the encoder, so the search stops there.
    // Below that the code page is taken to agree with ASCII.
    for (QChar c : std::as_const(line))
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {  // the usual line: its bytes are its characters
        plain += line.toLatin1();
        plain += "\r\n";
        return;
    }
    mv::ansi::Unencodable bad;
    const std::optional<QByteArray> bytes = mv::ansi::tryEncode(line, &bad);
    // Thrown before anything is added to `plain`, so the buffer holds whole lines only. For a
    // document line, run() adds which document it was.
    if (!bytes) throw mv::Error(mv::err::StoredTextInvalid, bad.description());
    plain += *bytes;
    plain += "\r\n";
}

// The type the database hands back decides the form. Null gives an empty text, which leaves the
// field empty but keeps its semicolon, so the fields after it stay in place.
QString valueText(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return mv::stored::dateText(v.toDateTime());
    if (v.typeId() == QMetaType::QDate) return mv::stored::dateText(v.toDate());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return mv::stored::numberText(v.toDouble());
    return ReportingLines::trimBlanks(v.toString());
}

// Adds the slips first, then the transfers. It runs once in each pass of run(), and both passes
// must yield the same bytes, so the two queries end their ordering with rowid: slips of one date
// would otherwise have no fixed order.
void appendPaymentLines(QByteArray& plain, const mv::Connection& cn, int article, const ReportingRequest& r) {
    const CodeSets::Family* family = CodeSets::familyOfArticle(article);
    const QString taxKind = family ? QString(family->taxKind) : QString(CodeSets::TaxKind::PPh15);
    const QString period =
        QString::number(article) + u';' + QString::number(r.month) + u';' + QString::number(r.year) + u';';

    // The values stand in the order of the query's first three placeholders. codeFilter takes the
    // list too, and its SQL is joined on behind them, so values it adds have to follow these. It
    // must run before the cursor call, whose arguments are evaluated in no fixed order.
    mv::Params params{r.sNPWP, PaymentCodes::periodText(r.month, r.year), article};
    const QString filter = PaymentCodes::codeFilter(article, params, PaymentCodes::Kjs390::Included);
    // The columns are read by position below: 0 to 2 are the number, date and amount, 3 the
    // account code expression and 4 KdJnsStr. A column added in the middle shifts them.
    mv::Cursor ssp = cn.cursor(
        QStringLiteral("SELECT NTPP, TglSSP, JmlByr, ") +
            PaymentCodes::newAccountCodeSql(QLatin1StringView{"KdMAP"}, QLatin1StringView{"KdJnsStr"},
                                            QLatin1StringView{"KdMAP"}) +
            QStringLiteral(", KdJnsStr FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND "
                           "KODEPASAL = ?") +
            filter + QStringLiteral(" ORDER BY TglSSP, rowid"),
        params);
    // For article number 23 and period 3/2009, `period` is "23;3;2009;" and the head is the tax
    // kind followed by ";SSP23;3;2009;". No semicolon stands between the record mark and the
    // article, and the month has no leading zero.
    const QString sspHead = taxKind + QStringLiteral(";SSP") + period;
    while (ssp.next()) {
        // KdJnsStr goes last although it is read here first. The account code in column 3 bypasses
        // valueText, so it is written as its text and never formatted as a number or date.
        const QString kjs = valueText(ssp.value(4));
        appendLine(plain, sspHead + valueText(ssp.value(0)) + u';' + valueText(ssp.value(1)) + u';' +
                              valueText(ssp.value(2)) + u';' +
                              ReportingLines::trimBlanks(ssp.value(3).toString()) + u';' + kjs + u';');
    }

    // A PBK numbered "-" is the return's provisional one, never reported.
    mv::Cursor pbk = cn.cursor(QStringLiteral("SELECT NoBuktiPBK, TanggalBerlaku, JumlahPBK FROM datGorvine "
                                              "WHERE NPWPTertuju = ? AND PASAL = ? AND MsPjkPBK = ? "
                                              "AND ThPjkPBK = ? AND NoBuktiPBK <> ? ORDER BY rowid"),
                               {r.sNPWP, article, r.month, r.year, QStringLiteral("-")});
    // Same head with PBK as the mark, but only three values follow it; a transfer line has no
    // account or kind code.
    const QString pbkHead = taxKind + QStringLiteral(";PBK") + period;
    while (pbk.next())
        appendLine(plain, pbkHead + valueText(pbk.value(0)) + u';' + valueText(pbk.value(1)) + u';' +
                              valueText(pbk.value(2)) + u';');
}

}  // namespace

// A failure is shown and not thrown, so the object still comes into being. run() tests isOpen()
// and turns the closed connection into an error of its own.
CLaporData::CLaporData() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        mv::showError(QStringLiteral("%1: Class_Initialize Sub: %2").arg(e.number()).arg(e.description()));
    }
}

CLaporData::~CLaporData() = default;

namespace {

// The layout the members named after it write.
CodeSets::Layout divided(int article) {
    return CodeSets::layoutNamed(CodeSets::familyOfArticle(article), CodeSets::k2009);
}

}  // namespace

// Answers true only once the file has landed. The checks run from cheap to costly: content class,
// open connection, period numbers, stored return, target directory; the first that fails ends the
// call before a document is read.
bool CLaporData::run(int article, CodeSets::Layout layout, const QString& sMsPjk, const QString& sThPjk,
                     qint16 iKdPembetulan, const QString& strFileName, const QString& strJenisWP,
                     quint8 btStatusSPT, const QString& sNPWP, double dJmlNKLB) {
    // Dereferenced without a test, so the article must have a family. pEksporDataSPT looks that up
    // first; the other members pass constants of CodeSets::Article.
    const CodeSets::Family& family = *CodeSets::familyOfArticle(article);
    const QString contentKey =
        CodeSets::registeredKey(ReportingContents::instance(), family.returnForm, layout);
    // Filled by position, so the order has to match the fields of ReportingRequest. Month and year
    // stay 0 until they are parsed inside the try, where a bad period can be reported.
    ReportingRequest r{sMsPjk,
                       sThPjk,
                       0,
                       0,
                       iKdPembetulan,
                       sNPWP,
                       strJenisWP,
                       btStatusSPT,
                       dJmlNKLB,
                       family.taxKind,
                       family.returnForm,
                       layout};
    const QString articleText = family.captions.text;
    // Set as the last step of the try and shown after it, when the cursors, the content object and
    // the progress guard are already gone.
    QString success;
    try {
        const std::unique_ptr<ReportingContent> content = ReportingContents::instance().create(contentKey);
        // Has to come before the first use of `content`, which already words the message for a
        // missing return.
        if (!content)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Isi file pelaporan \"%1\" tidak tersedia").arg(contentKey));
        if (!cn_.isOpen())
            throw mv::Error(mv::err::ObjectClosed, QStringLiteral("Koneksi database tidak terbuka"));
        r.month = periodNumber(sMsPjk);
        r.year = periodNumber(sThPjk);

        const QVariant found = cn_.scalar(
            QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? "
                           "AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM = ?"),
            {sNPWP, iKdPembetulan, r.year, r.month, r.taxKind, r.returnForm});
        // A return that is not stored is an ordinary outcome, not an error: the user gets an
        // information box. The correction number is part of the search, so another correction of
        // the same period does not count.
        if (found.toLongLong() == 0) {
            mv::msgBox(
                periodMessage(content->missingHead(r, articleText), r,
                              QStringLiteral("Tidak Ada Pada DataBase, Proses Pelaporan Data Dibatalkan")),
                mv::Buttons::Ok, mv::Icon::Information, kTitle);
            return false;
        }
        const QFileInfo target(strFileName);
        // Tested before the first pass, so a wrong folder does not cost a full reading of the
        // documents.
        if (!target.absoluteDir().exists()) throw mv::Error(kPathNotFound, pathNotFoundText());

        // The plain form never touches the disk, and is never held whole: its
        // length opens the compressed form, so a first reading of the lines
        // counts their bytes, and a second makes them again and hands them on
        // through the compressor and the cipher to the file as they come.
        const ReportingContent::Query query = content->documentQuery(r);
        const qint64 total = cn_.scalar(query.countSql, query.params).toLongLong();
        mv::Progress& progress = progress_ ? *progress_ : mv::progress();
        // Closes the bar on each way out from here: the user's stop, an exception or success. It
        // is declared before start(), so it also covers a start that throws.
        struct Finish {
            mv::Progress& p;
            ~Finish() { p.finish(); }
        } finish{progress};
        progress.start(content->successHead(r, articleText), total);

        // Each document is read twice: the bar moves half a step at each.
        qint64 read = 0;
        // Every line in turn, handed to `take` a step's worth at a time;
        // false when the user stops or `take` does.
        const auto eachPiece = [&](const std::function<bool(QByteArrayView)>& take) {
            // A piece is cut after a whole line, so it may run past kStep by part of a line; the
            // extra 4096 bytes leave room for that.
            constexpr qsizetype kStep = 64 * 1024;
            QByteArray plain;
            plain.reserve(kStep + 4096);
            const auto eachRow = [&](mv::Cursor rows) {
                while (rows.next()) {
                    try {
                        appendLine(plain, content->line(rows, r));
                    } catch (const mv::Error& e) {
                        // Keeps the error number and adds the document in brackets, so the user
                        // can find the record. The rows of the content's queries therefore have to
                        // carry KD_FORM and NOBUKTI.
                        throw mv::Error(e.number(),
                                        e.description() + QStringLiteral(" [") +
                                            rows.value(QStringLiteral("KD_FORM")).toString() + u' ' +
                                            rows.value(QStringLiteral("NOBUKTI")).toString() + u']');
                    }
                    // `read` runs on through both passes. With 3 documents the steps are 0, 1, 1
                    // in the first and 2, 2, 3 in the second, which ends at the total.
                    if (!progress.step(++read / 2)) return false;
                    if (plain.size() >= kStep) {
                        // `take` gets a view into `plain`, which is cleared right after, so it
                        // must be done with the bytes when it returns.
                        if (!take(plain)) return false;
                        plain.clear();
                    }
                }
                return true;
            };
            if (query.kindsSql.isEmpty()) {
                if (!eachRow(cn_.cursor(query.sql, query.params))) return false;
            } else {
                // A period holds documents of a few kinds only.
                QVariantList kinds;
                // The kinds are collected first, so this cursor is closed before those of the
                // single kinds open. Their order sets the order of the lines and has to be the
                // same in both passes.
                for (mv::Cursor k = cn_.cursor(query.kindsSql, query.params); k.next();) kinds << k.value(0);
                // The kind is bound after the shared parameters, so it belongs to the last
                // placeholder of kindSql.
                for (const QVariant& kind : kinds)
                    if (!eachRow(cn_.cursor(query.kindSql, mv::Params(query.params) << kind))) return false;
            }
            // The payment lines join the rest of the document lines in the final piece. They are
            // not counted in the progress.
            if (content->paymentLines(r)) appendPaymentLines(plain, cn_, family.article, r);
            return take(plain);
        };
        qint64 plainSize = 0;
        // This `take` never refuses, so false can only mean that the user stopped.
        if (!eachPiece([&](QByteArrayView piece) {
                plainSize += piece.size();
                return true;
            }))
            return false;

        QString key;
        try {
            // The key is derived from the file name without its directory. It is made before the
            // target is opened, so a failure here leaves an existing file as it was.
            key = ReportingFile::reportKey(target.fileName());
        } catch (const mv::Error& e) {
            mv::msgBox(e.description(), mv::Buttons::Ok, mv::Icon::Critical, QStringLiteral("Hashing Error"));
            return false;
        }
        // The file is whole or not there: a stop, a failed write or lines
        // that changed between the readings leave no file behind.
        QString why;
        const bool written = mv::writeOwnerOnly(
            strFileName,
            [&](const mv::PieceWriter& write) {
                // The writer is told the length from the first pass, so the second has to bring
                // exactly that many bytes.
                ReportingFile::FinalFormWriter out(plainSize, key, write);
                if (!eachPiece([&](QByteArrayView piece) { return out.add(piece); })) return false;
                // The last point at which the user can stop; after it the writer is finished and
                // the file takes its place.
                if (!progress.step(read / 2)) return false;
                return out.finish();
            },
            &why);
        if (!written) {
            if (why.isEmpty()) return false;  // stopped by the user
            throw mv::Error(mv::err::DataError, why);
        }
        success = periodMessage(content->successHead(r, articleText), r,
                                QStringLiteral("Berhasil Diekspor Ke File : [") + strFileName + u']');
    } catch (const mv::Error& e) {
        // Goes by the number alone: an error 76 raised by a deeper call gets the same fixed text,
        // and its own description is not shown.
        if (e.number() == kPathNotFound)
            mv::msgBox(pathNotFoundText(), mv::Buttons::Ok, mv::Icon::Information, kTitle);
        else
            mv::showError(e.description());
        return false;
    }
    mv::msgBox(success, mv::Buttons::Ok, mv::Icon::Information, kTitle);
    return true;
}

bool CLaporData::pEksporDataSPT(int article, CodeSets::Layout layout, const QString& sMsPjk,
                                const QString& sThPjk, qint16 iKdPembetulan, const QString& strFileName,
                                const QString& strJenisWP, quint8 btStatusSPT, const QString& sNPWP,
                                double dJmlNKLB) {
    const CodeSets::Family* family = CodeSets::familyOfArticle(article);
    // The article comes from the caller here, so it is checked before run() relies on its family.
    if (!family) {
        mv::showError(mv::Error(mv::err::DataError, QStringLiteral("Pasal %1 tidak dikenal.").arg(article)));
        return false;
    }
    // An agent kind given for a family without collector status is replaced by an empty text, so
    // the request equals the one the named members make with {}.
    const bool collectorStatus = family->collectorStatus;
    return run(article, layout, sMsPjk, sThPjk, iKdPembetulan, strFileName,
               collectorStatus ? strJenisWP : QString(), btStatusSPT, sNPWP, dJmlNKLB);
}

// The named members fix the article and layout. Layout{} stands for the layout without a name of
// its own, and the {} after the file name is the empty agent kind.
bool CLaporData::pEksporDataSPT21(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                  const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                  double dJmlNKLB) {
    return run(CodeSets::Article::PPh21, CodeSets::Layout{}, sMsPjk, sThPjk, iKdPembetulan, strFileName, {},
               btStatusSPT, sNPWP, dJmlNKLB);
}

bool CLaporData::pEksporDataSPT23(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                  const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                  double dJmlNKLB) {
    return run(CodeSets::Article::PPh23, CodeSets::Layout{}, sMsPjk, sThPjk, iKdPembetulan, strFileName, {},
               btStatusSPT, sNPWP, dJmlNKLB);
}

// Differs from pEksporDataSPT23 in the layout alone, which leads run() to another registered
// content key.
bool CLaporData::pEksporDataSPT23_2009(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                       const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                       double dJmlNKLB) {
    return run(CodeSets::Article::PPh23, divided(CodeSets::Article::PPh23), sMsPjk, sThPjk, iKdPembetulan,
               strFileName, {}, btStatusSPT, sNPWP, dJmlNKLB);
}

bool CLaporData::pEksporDataSPT15(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                  const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                  double dJmlNKLB) {
    return run(CodeSets::Article::PPh15, CodeSets::Layout{}, sMsPjk, sThPjk, iKdPembetulan, strFileName, {},
               btStatusSPT, sNPWP, dJmlNKLB);
}

// The one named member that hands on strJenisWP.
bool CLaporData::pEksporDataSPT22(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                  const QString& strFileName, const QString& strJenisWP, quint8 btStatusSPT,
                                  const QString& sNPWP, double dJmlNKLB) {
    return run(CodeSets::Article::PPh22, CodeSets::Layout{}, sMsPjk, sThPjk, iKdPembetulan, strFileName,
               strJenisWP, btStatusSPT, sNPWP, dJmlNKLB);
}

bool CLaporData::pEksporDataSPT4(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                 const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                 double dJmlNKLB) {
    return run(CodeSets::Article::PPh4_2, CodeSets::Layout{}, sMsPjk, sThPjk, iKdPembetulan, strFileName, {},
               btStatusSPT, sNPWP, dJmlNKLB);
}

bool CLaporData::pEksporDataSPT4_2009(const QString& sMsPjk, const QString& sThPjk, qint16 iKdPembetulan,
                                      const QString& strFileName, quint8 btStatusSPT, const QString& sNPWP,
                                      double dJmlNKLB) {
    return run(CodeSets::Article::PPh4_2, divided(CodeSets::Article::PPh4_2), sMsPjk, sThPjk, iKdPembetulan,
               strFileName, {}, btStatusSPT, sNPWP, dJmlNKLB);
}
