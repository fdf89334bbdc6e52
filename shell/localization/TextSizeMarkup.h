#pragma once
// TextSizeMarkup: the size suffix a localised text may end with.
//   "Stop~40"    shown as "Stop" at size 40
//   "Stop~150m"  shown as "Stop" at 150 % of the label's authored size
// Anything else after the last "~" (not a positive integer, with or without "m") is malformed:
// the text before "~" is still shown, and the size is left to the caller's default. A text
// without "~" has no markup.

#include <string>
#include <string_view>

class TextSizeMarkup {
public:
    enum class Kind { None, Absolute, Percent, Malformed };

    Kind kind = Kind::None;
    std::string text;  // what is shown
    int value = 0;     // the size (Absolute) or the percent (Percent)

    static TextSizeMarkup Parse(std::string_view s);

    // The size to use on a label of `defaultSize`: the markup's, else defaultSize x multiplier;
    // truncated to an integer and never below 1.
    int SizeFor(int defaultSize, float multiplier) const;
    // size x multiplier, truncated, at least 1 (float noise does not lose a whole point).
    static int Scale(int size, float multiplier);
};
