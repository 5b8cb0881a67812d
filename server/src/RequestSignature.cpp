#include "RequestSignature.h"

#include <QCryptographicHash>

namespace server {

namespace {

QByteArray hexDigest(QByteArrayView data, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(data, algorithm).toHex();
}

QByteArray editionDigest(Edition edition, QByteArrayView data)
{
    return edition == Edition::Tolvane ? sha256Hex(data) : sha1Hex(data);
}

}  // namespace

QByteArray sha1Hex(QByteArrayView data)
{
    return hexDigest(data, QCryptographicHash::Sha1);
}

QByteArray sha256Hex(QByteArrayView data)
{
    return hexDigest(data, QCryptographicHash::Sha256);
}

QByteArray accessCodeDigest(Edition edition, const QString& accessCode)
{
    return editionDigest(edition, accessCode.toUtf8());
}

QByteArray signedInSigningValue(const QString& accessCode, const QString& strongHash)
{
    return strongHash.isEmpty() ? sha1Hex(accessCode.toUtf8()) : strongHash.toUtf8();
}

QByteArray requestHash(Edition edition, const QString& action, const QString& userToken,
                       QByteArrayView signingValue)
{
    QByteArray signedText = action.toUtf8() + userToken.toUtf8();
    signedText.append(signingValue);
    return editionDigest(edition, signedText);
}

bool sameHash(QByteArrayView expected, QByteArrayView given)
{
    if (expected.size() != given.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

}  // namespace server
