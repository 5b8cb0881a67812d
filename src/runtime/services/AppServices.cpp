/*
 * Answers what the app asks of its surroundings: version, language, screen density, orientation,
 * active state and links to other programs. The version is read once, at construction; the other
 * answers come from Qt or from state kept between calls. Requests that are refused get logged and
 * return false.
 */
#include "runtime/services/AppServices.h"

#include "runtime/core/Log.h"
#include "runtime/events/EventTypes.h"
#include "runtime/xml/XmlParser.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace rt {
namespace {

// Gives an empty string, after logging the reason, when the file cannot be read, does not parse or
// lacks the expected elements; construction still goes on.
std::string readVersion(const std::string& descriptorPath)
{
    constexpr std::string_view place = "AppServices: app descriptor";
    QFile file(QString::fromStdString(descriptorPath));
    if (!file.open(QIODevice::ReadOnly)) {
        log::error(place, "cannot read " + descriptorPath);
        return {};
    }
    const XmlParseResult parsed = parseXml(file.readAll().toStdString());
    if (!parsed.root) {
        log::error(place, "does not parse: " + parsed.error);
        return {};
    }
    const XmlElement* version = parsed.root->child("versionNumber");
    if (parsed.root->localName() != "application" || !version) {
        log::error(place, "has no application version number");
        return {};
    }
    return QString::fromStdString(version->text()).trimmed().toStdString();
}

std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool twoLetters(const std::string& code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

AppServices::AppServices(const std::string& descriptorPath, bool handLinksToDesktop)
    : version_(readVersion(descriptorPath)), handLinksToDesktop_(handLinksToDesktop)
{
}

std::string AppServices::deviceLanguage() const
{
    if (!languageOverride_.empty())
        return languageOverride_;
    // A system language without a two-letter code fails the check below and falls back to "en".
    const std::string system =
        QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part1).toStdString();
    return twoLetters(system) ? lowerCase(system) : "en";
}

bool AppServices::setLanguageOverride(const std::string& code)
{
    // An empty code is accepted and clears the override, so deviceLanguage follows the system
    // again. A refused code leaves the earlier override in place.
    if (!code.empty() && !twoLetters(code)) {
        log::warn("AppServices::setLanguageOverride", "not a two-letter language code; ignored");
        return false;
    }
    languageOverride_ = lowerCase(code);
    return true;
}

double AppServices::screenDpi() const
{
    // Screens exist only under a QGuiApplication. With a plain QCoreApplication, or no
    // application, the cast gives null and the answer is 96.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->physicalDotsPerInch() : 96.0;
}

bool AppServices::setOrientation(const std::string& requested)
{
    // Recorded before the comparison, so refused requests are kept as well.
    orientationRequests_.push_back(requested);
    if (requested == orientation())
        return true;
    log::info("AppServices::setOrientation", "the window stays in portrait; \"" + requested + "\" refused");
    return false;
}

void AppServices::setActive(bool active)
{
    if (active == active_)
        return;
    // Stored before dispatching, so a listener that calls setActive with the same value returns at
    // once and no second event goes out.
    active_ = active;
    Event event(active ? events::ACTIVATE : events::DEACTIVATE);
    dispatchEvent(event);
}

bool AppServices::openUrl(const std::string& url)
{
    static constexpr std::array<std::string_view, 3> kSchemes = {"tel:", "sms:", "mailto:"};
    // Seven characters hold the longest scheme, "mailto:", and lower case lets "TEL:123" match
    // "tel:".
    const std::string lower = lowerCase(url.substr(0, 7));
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) { return lower.starts_with(s); });
    // The link itself stays out of the log: it holds a phone number or an address.
    if (scheme == kSchemes.end()) {
        log::warn("AppServices::openUrl", "refused a link that is not tel:, sms: or mailto:");
        return false;
    }
    openedUrls_.push_back(url);
    log::info("AppServices::openUrl", "opening a " + std::string(*scheme) + " link");
    if (handLinksToDesktop_ && !QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        log::warn("AppServices::openUrl", "the desktop has no handler for the link");
    // True means the link was accepted, even if the desktop found no handler or was not asked.
    return true;
}

std::string AppServices::runtimeVersion() const { return std::string("Qt ") + qVersion(); }

}  // namespace rt
