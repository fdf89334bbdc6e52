#pragma once
// LabelText: puts a text key on a label. A label with a LocText shows the key's text in the
// current language (and follows language changes); a plain label shows the text as given.

#include <string>

namespace engine::ui {
class Text;
}

class LabelText {
public:
    LabelText() = delete;
    static void Show(engine::ui::Text* label, const std::string& key);
};
