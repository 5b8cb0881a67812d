/*
 * Changes the case of UTF-8 text by way of QString, so letters beyond ASCII are converted too.
 */
#include "runtime/text/TextCase.h"

#include <QString>

namespace rt {

std::string upperCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUpper().toStdString();
}

std::string lowerCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

}  // namespace rt
