#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The characters that typing into a text entry may add, written like a character
// class: "0-9a-z" takes digits and lower-case letters. A "^" takes out what follows
// it and the next "^" puts back in ("^0-9" is all but digits, "A-Z^Q" capitals but
// Q); a "\" makes the next "-", "^" or "\" plain. Empty takes everything.
class TextEntryRestrict {
public:
    explicit TextEntryRestrict(std::string_view pattern = {});

    const std::string& pattern() const { return pattern_; }
    bool accepts(char32_t c) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool taken;
    };
    std::string pattern_;
    std::vector<Range> ranges_;  // the last range that holds a character decides
    bool takenByDefault_ = true;
};

}  // namespace rt
