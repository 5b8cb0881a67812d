#pragma once

// Internal to the runtime: a whole file's bytes.

#include <QFile>
#include <QString>

#include <optional>
#include <string>

namespace rt::detail {

// The file's bytes, or nothing when it cannot be opened or read to its end.
inline std::optional<std::string> readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace rt::detail
