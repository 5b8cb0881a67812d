/*
 * Gives the routes by-name access to the state of two screens, AddChallenge and
 * SelectProductChallenge. Both entry points find the concrete screen by dynamic_cast and answer
 * nullopt or false for another one, so a caller can try them on whatever screen it holds. The
 * names handled by read and by writeForm have to stay the same set, or a property could be read
 * but not written back.
 */
#include "views/screens/screenManager/ChallengeProps.h"

#include "views/screens/addChallenge/AddChallenge.h"
#include "views/screens/addChallenge/SelectProductChallenge.h"

#include <cstdint>
#include <vector>

namespace challengeProps {

namespace {

// A value that is not a string becomes empty text, so a null clears the property.
std::string textOf(const rt::Record& value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::int64_t numberOf(const rt::Record& value)
{
    return value.is_number() ? value.get<std::int64_t>() : 0;
}

// The texts of an array; anything else is none.
std::vector<std::string> tokensOf(const rt::Record& value)
{
    std::vector<std::string> tokens;
    if (value.is_array())
        for (const rt::Record& token : value)
            if (token.is_string())
                tokens.push_back(token.get<std::string>());
    return tokens;
}

// The result tells only whether the name is known: a known name with a value of the wrong type
// still writes empty text, 0 or an empty list and returns true. The context goes through its
// setter, as the form exposes it by methods and not as a plain field.
bool writeForm(AddChallenge& form, const std::string& name, const rt::Record& value)
{
    if (name == "teamType")
        form.teamType = textOf(value);
    else if (name == "points")
        form.points = numberOf(value);
    else if (name == "actions")
        form.actions = numberOf(value);
    else if (name == "groseilles")
        form.groseilles = numberOf(value);
    else if (name == "context")
        form.setContext(textOf(value));
    else if (name == "selectedProducts")
        form.selectedProducts = tokensOf(value);
    else if (name == "circleToken")
        form.circleToken = textOf(value);
    else if (name == "teamToken")
        form.teamToken = textOf(value);
    else if (name == "destUserToken")
        form.destUserToken = textOf(value);
    else
        return false;
    return true;
}

}  // namespace

std::optional<rt::Record> read(const Screen& screen)
{
    if (const auto* form = dynamic_cast<const AddChallenge*>(&screen))
        return rt::Record{{"teamType", form->teamType},
                          {"points", form->points},
                          {"actions", form->actions},
                          {"groseilles", form->groseilles},
                          {"context", form->context()},
                          {"selectedProducts", form->selectedProducts},
                          {"circleToken", form->circleToken},
                          {"teamToken", form->teamToken},
                          {"destUserToken", form->destUserToken}};
    if (const auto* step = dynamic_cast<const SelectProductChallenge*>(&screen))
        return rt::Record{{"selectedProductsArray", step->selectedProductsArray}};
    return std::nullopt;
}

bool write(Screen& screen, const std::string& name, const rt::Record& value)
{
    if (auto* form = dynamic_cast<AddChallenge*>(&screen))
        return writeForm(*form, name, value);
    // The product step has this one property; another name falls through to false.
    if (auto* step = dynamic_cast<SelectProductChallenge*>(&screen); step && name == "selectedProductsArray") {
        step->selectedProductsArray = tokensOf(value);
        return true;
    }
    return false;
}

}  // namespace challengeProps
