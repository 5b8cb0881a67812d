#pragma once

#include "server/Edition.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace server {

// Digests in lower-case hexadecimal, the form the app writes them in.
QByteArray sha1Hex(QByteArrayView data);
QByteArray sha256Hex(QByteArrayView data);

// What the app signs with while it sends an access code: the edition's digest of it.
QByteArray accessCodeDigest(Edition edition, const QString& accessCode);

// What the app signs with once the code was accepted: the strong hash the server
// gave it, or else the SHA-1 digest of the code, in both editions.
QByteArray signedInSigningValue(const QString& accessCode, const QString& strongHash);

// The `hash` a request must carry: the edition's digest of the action, the user
// token and the signing value joined without separator. Parameters and body are not
// signed.
QByteArray requestHash(Edition edition, const QString& action, const QString& userToken,
                       QByteArrayView signingValue);

// Equality whose duration does not tell where two hashes differ.
bool sameHash(QByteArrayView expected, QByteArrayView given);

}  // namespace server
