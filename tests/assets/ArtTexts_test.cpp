// The texts of the app's art: every text field that stands on a light surface is
// readable there (4.5 to 1 at least, read from the art's own colours), and no symbol
// draws as fixed art a text that changes with the language: those come from the
// labels, written by the code into fields.

#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"
#include "runtime/xml/XmlParser.h"

#include "assets/AppSymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

rt::SymbolLibrary& appSymbols()
{
    return appArt::symbols();
}

using appArt::kScale;
constexpr double kLeastContrast = 4.5;
// A surface at least this luminous counts as light (#DDDDDD is 0.72; the accent
// #FC7727, on which white text stands, 0.34).
constexpr double kLightSurface = 0.5;

std::vector<std::string> symbolClasses()
{
    return appArt::classes();
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- colours

double channel(std::uint32_t rgb, int shift)
{
    const double c = ((rgb >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb)
{
    return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}

double contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` at `alpha` (0 to 1) over `under`, both 0xRRGGBB.
std::uint32_t blend(std::uint32_t top, double alpha, std::uint32_t under)
{
    std::uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const double value = ((top >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * (1 - alpha);
        rgb |= static_cast<std::uint32_t>(std::lround(value)) << shift;
    }
    return rgb;
}

std::string hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

// ---- the surfaces under the texts

// Symbols whose art leaves the ground under their texts transparent and that the
// app sets on a light page: the page's art and the point of it under the symbol.
// Every other symbol stands on the app's dark background.
struct Ground {
    const char* page;
    int x, y;  // design units
};

const std::map<std::string, Ground> kLightGrounds = {
    {"MessageAreaGraph", {"SendMessageBgBmpData", 320, 300}},
    {"RankingDashboardGraph", {"DashboardDcGraph", 320, 900}},
    {"HistogramGraph", {"BgDashboardCeoGraph", 320, 760}},
    {"MyPositionGraph", {"BgDashboardTlGraph", 320, 898}},
    {"RepsInTeamsGraph", {"BgDashboardCeoGraph", 320, 898}},
    {"ActionBadgeGraph", {"RankingBodyBmpData", 320, 500}},
    {"HeaderBadgeGraph", {"RankingBodyBmpData", 320, 500}},
    {"UserBadgeGraph", {"RankingBodyBmpData", 320, 500}},
};

std::uint32_t pixelOf(const std::string& className, int x, int y)
{
    auto page = appSymbols().create(className);
    auto bitmap = rt::BitmapData::create(static_cast<int>(std::ceil(page->width())), static_cast<int>(std::ceil(page->height())),
                                         false, 0xFF000000);
    bitmap->draw(*page);
    return bitmap->getPixel32(x, y) & 0xFFFFFF;
}

std::uint32_t groundOf(const std::string& className)
{
    const auto ground = kLightGrounds.find(className);
    if (ground == kLightGrounds.end())
        return pixelOf("AppBackgroundGraph", 320, 568);
    return pixelOf(ground->second.page, ground->second.x, ground->second.y);
}

struct FieldPlace {
    std::string path;  // "selector_mc.text1_txt"
    rt::TextFieldPtr field;
};

void collectFields(const rt::DisplayObjectContainer& container, const std::string& prefix, std::vector<FieldPlace>& fields)
{
    for (const auto& child : container.children()) {
        const std::string path = prefix + child->name();
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(child))
            fields.push_back({path, field});
        else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
            collectFields(*inner, path + ".", fields);
    }
}

// The colour that covers most of the field's box once its text is hidden, the
// transparent parts showing `ground`; its share of the box, 0 to 1.
std::pair<std::uint32_t, double> surfaceUnder(const rt::BitmapData& drawn, const rt::Rect& box, std::uint32_t ground)
{
    std::map<std::uint32_t, int> counts;
    int total = 0;
    const int left = std::max(0, static_cast<int>(std::floor(box.x * kScale)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y * kScale)));
    const int right = std::min(drawn.width(), static_cast<int>(std::ceil((box.x + box.width) * kScale)));
    const int bottom = std::min(drawn.height(), static_cast<int>(std::ceil((box.y + box.height) * kScale)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint32_t pixel = drawn.getPixel32(x, y);
            const double alpha = (pixel >> 24) / 255.0;  // the colour is not premultiplied
            ++counts[blend(pixel & 0xFFFFFF, alpha, ground)];
            ++total;
        }
    if (total == 0)
        return {ground, 0};
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {most->first, static_cast<double>(most->second) / total};
}

TEST(ArtTexts, EveryTextOnALightSurfaceMeetsFourAndAHalfToOne)
{
    for (const auto& className : symbolClasses()) {
        SCOPED_TRACE(className);
        auto symbol = appSymbols().create(className);
        const std::uint32_t ground = groundOf(className);
        for (int frame = 1; frame <= symbol->totalFrames(); ++frame) {
            symbol->gotoAndStop(frame);
            std::vector<FieldPlace> fields;
            collectFields(*symbol, "", fields);
            if (fields.empty())
                continue;
            for (const auto& place : fields)
                place.field->setVisible(false);
            const int width = static_cast<int>(std::ceil(symbol->width() * kScale));
            const int height = static_cast<int>(std::ceil(symbol->height() * kScale));
            auto drawn = rt::BitmapData::create(width, height);
            drawn->draw(*symbol, rt::Matrix::scaling(kScale, kScale));
            for (const auto& place : fields) {
                place.field->setVisible(true);
                const rt::Rect box = place.field->getBounds(symbol.get());
                const auto [surface, share] = surfaceUnder(*drawn, box, ground);
                if (share == 0 || luminance(surface) < kLightSurface)
                    continue;
                const std::uint32_t text = blend(place.field->textColor(), place.field->alpha(), surface);
                EXPECT_GE(contrast(text, surface), kLeastContrast)
                    << place.path << " on frame " << frame << ": " << hex(place.field->textColor()) << " on "
                    << hex(surface);
            }
        }
    }
}

// ---- fixed texts

void collectFixedTexts(const rt::XmlElement& element, std::vector<std::string>& texts)
{
    if (element.localName() == "text" && !element.attribute("data-box")) {
        std::string content = element.text();
        for (const auto& span : element.children())
            content += " " + span.text();
        texts.push_back(content);
        return;
    }
    for (const auto& child : element.children())
        collectFixedTexts(child, texts);
}

// The words of a text, upper-cased, of three letters or more; markup and
// placeholders ("{(*name*)}") are no words.
std::set<std::string> wordsOf(const std::string& text)
{
    std::set<std::string> words;
    std::string word;
    bool inTag = false;
    const auto flush = [&] {
        if (word.size() >= 3)
            words.insert(rt::upperCase(word));
        word.clear();
    };
    for (char c : text) {
        if (c == '<') {
            flush();
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag && (std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80))) {
            word += c;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

std::set<std::string> labelWords()
{
    const auto labels = rt::parseXml(fileText(CIRCLE_LABELS_FILE));
    std::set<std::string> words;
    if (!labels.root)
        return words;
    for (const auto& label : labels.root->children())
        for (const auto& language : label.children())
            for (const auto& word : wordsOf(language.text()))
                words.insert(word);
    return words;
}

TEST(ArtTexts, NoSymbolDrawsAWordOfTheLabelsAsFixedArt)
{
    const std::set<std::string> words = labelWords();
    ASSERT_GT(words.size(), 100u) << CIRCLE_LABELS_FILE;
    for (const auto& className : symbolClasses()) {
        SCOPED_TRACE(className);
        const auto svg = rt::parseXml(fileText(std::filesystem::path(appSymbols().assetsDirectory()) / (className + ".svg")));
        ASSERT_TRUE(svg.root) << svg.error;
        std::vector<std::string> texts;
        collectFixedTexts(*svg.root, texts);
        for (const auto& text : texts)
            for (const auto& word : wordsOf(text))
                EXPECT_FALSE(words.contains(word))
                    << "\"" << text << "\" is fixed art, yet \"" << word
                    << "\" changes with the language: a field the code fills from the labels";
    }
}

}  // namespace
