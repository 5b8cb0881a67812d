#include "runtime/crypto/Digest.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace rt {
namespace {

std::string hexDigest(std::string_view bytes, QCryptographicHash::Algorithm algorithm)
{
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, algorithm).toHex().toStdString();
}

}  // namespace

std::string sha256Hex(std::string_view bytes) { return hexDigest(bytes, QCryptographicHash::Sha256); }

std::string sha1Hex(std::string_view bytes) { return hexDigest(bytes, QCryptographicHash::Sha1); }

}  // namespace rt
