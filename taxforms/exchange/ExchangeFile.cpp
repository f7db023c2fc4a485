#include "ExchangeFile.h"

#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/OwnerOnlyFile.h"
#include "mv/StoredText.h"

namespace ExchangeFile {

QString value(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
        case QMetaType::QDate:
            return mv::stored::dateText(v.toDate());
        case QMetaType::QDateTime:
            return mv::stored::dateText(v.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float:
            return mv::stored::numberText(v.toDouble());
        default:
            return v.toString().trimmed();
    }
}

int wholeNumber(const QString& text) {
    const auto n = mv::stored::parseInteger(text.trimmed());
    if (!n) throw mv::typeMismatchError();
    return *n;
}

void showBadFolder() {
    mv::showError(
        QStringLiteral("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan"),
        QStringLiteral("INFORMASI"), mv::Icon::Information);
}

bool write(const QString& path, const QString& text) {
    // A character the code page lacks raises here, before any byte is down.
    const QByteArray bytes = mv::ansi::encode(text);
    QString why;
    if (!mv::writeOwnerOnly(path, bytes, &why)) {
        mv::showError(why);
        return false;
    }
    return true;
}

OwnConnection::OwnConnection() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        openError_ = e;
    }
}

const mv::Connection& OwnConnection::get() const {
    if (!cn_.isOpen()) {
        if (openError_) throw *openError_;
        throw mv::Error(mv::err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
    }
    return cn_;
}

}  // namespace ExchangeFile
