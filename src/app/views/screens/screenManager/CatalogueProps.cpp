/*
 * Translates between the typed members of three catalogue screens and the named, loosely typed
 * properties used by the routes. Both directions find the screen's class by dynamic_cast; read
 * returns all its properties at once, write changes one by name. Null has a fixed meaning on the
 * way in: an empty string for a context, an unset optional for a token.
 */
#include "views/screens/screenManager/CatalogueProps.h"

#include "views/screens/team/AddProduct.h"
#include "views/screens/team/ProductList.h"
#include "views/screens/team/SelectProduct.h"

namespace catalogueProps {

namespace {

// Null has to be caught first, to become an empty string and not the text of a null value.
std::string textOf(const rt::Record& value)
{
    return value.is_null() ? std::string() : rt::toText(value);
}

// A token the navigation may leave unset: null stays unset.
std::optional<std::string> optionalText(const rt::Record& value)
{
    return value.is_null() ? std::nullopt : std::optional<std::string>(rt::toText(value));
}

// The inverse of optionalText: an unset token is read back as null, so a value that was read can
// be written again unchanged.
rt::Record recordOf(const std::optional<std::string>& value)
{
    return value ? rt::Record(*value) : rt::Record(nullptr);
}

bool writeList(ProductList& list, const std::string& name, const rt::Record& value)
{
    if (name == "context")
        list.context = textOf(value);
    else if (name == "teamToken")
        list.teamToken = optionalText(value);
    else if (name == "circleToken")
        list.circleToken = optionalText(value);
    else if (name == "groupToken")
        list.groupToken = optionalText(value);
    else
        return false;
    return true;
}

}  // namespace

std::optional<rt::Record> read(const Screen& screen)
{
    // The keys must match the names accepted by write, or a property could be read but not set.
    if (const auto* catalogue = dynamic_cast<const SelectProduct*>(&screen))
        return rt::Record{{"context", catalogue->context}};
    if (const auto* form = dynamic_cast<const AddProduct*>(&screen))
        return rt::Record{{"context", form->context}, {"updatingData", form->updatingData}};
    if (const auto* list = dynamic_cast<const ProductList*>(&screen))
        return rt::Record{{"context", list->context},
                          {"teamToken", recordOf(list->teamToken)},
                          {"circleToken", recordOf(list->circleToken)},
                          {"groupToken", recordOf(list->groupToken)}};
    return std::nullopt;
}

bool write(Screen& screen, const std::string& name, const rt::Record& value)
{
    // Any name other than "context" falls through to the casts below and ends in false.
    if (auto* catalogue = dynamic_cast<SelectProduct*>(&screen); catalogue && name == "context") {
        catalogue->context = textOf(value);
        return true;
    }
    if (auto* form = dynamic_cast<AddProduct*>(&screen)) {
        if (name == "context")
            form->context = textOf(value);
        else if (name == "updatingData")
            form->updatingData = value.is_object() ? value : rt::Record(nullptr);
        else
            return false;
        return true;
    }
    if (auto* list = dynamic_cast<ProductList*>(&screen))
        return writeList(*list, name, value);
    return false;
}

}  // namespace catalogueProps
