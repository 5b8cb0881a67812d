#include "views/textFieldTool/TextFieldTool.h"

#include "toolkit/system/AppStage.h"

#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>

namespace {

// Whole pixels, cut towards zero; what is not a finite number counts as 0.
double wholePixels(double value)
{
    return std::isfinite(value) ? std::trunc(value) : 0;
}

}  // namespace

TextFieldTool::TextFieldTool()
{
    field_ = rt::SymbolLibrary::instance().create(SYMBOL)->text(FIELD);
}

void TextFieldTool::pos(double x, double y)
{
    rt::TextField& field = textField();
    field.setX(wholePixels(x));
    field.setY(wholePixels(y));
}

void TextFieldTool::size(double w, double h)
{
    rt::TextField& field = textField();
    field.setWidth(wholePixels(w));
    field.setHeight(wholePixels(h));
}

void TextFieldTool::text(const std::string& html)
{
    textField().setHtmlText(html);
}

void TextFieldTool::autoSize(const std::string& mode)
{
    rt::TextField& field = textField();
    if (mode == "none")
        field.setAutoSize(rt::TextAutoSize::None);
    else if (mode == "left")
        field.setAutoSize(rt::TextAutoSize::Left);
    else if (mode == "center")
        field.setAutoSize(rt::TextAutoSize::Center);
    else if (mode == "right")
        field.setAutoSize(rt::TextAutoSize::Right);
    else
        rt::log::warn("TextFieldTool::autoSize", "unknown mode \"" + mode + "\": unchanged");
}

void TextFieldTool::fontSize(double size)
{
    rt::TextField& field = textField();
    // The text is laid out again from its HTML over a default of that size, so
    // its bold, italic and colour runs stay; the default format itself is kept.
    const rt::TextFormat kept = field.defaultTextFormat();
    rt::TextFormat sized = kept;
    sized.size = wholePixels(size);
    field.setDefaultTextFormat(sized);
    field.setHtmlText(field.htmlText());
    field.setDefaultTextFormat(kept);
}

rt::TextField& TextFieldTool::textField()
{
    return *SingleInstance<TextFieldTool>::instance().field_;
}

void TextFieldTool::show()
{
    rt::TextField& field = textField();
    if (rt::Stage* stage = AppStage::stage())
        stage->addChild(field.shared_from_this());
}

void TextFieldTool::hide()
{
    rt::TextField& field = textField();
    if (auto* parent = field.parent())
        parent->removeChild(field);
}
