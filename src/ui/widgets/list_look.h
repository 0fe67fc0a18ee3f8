#pragma once
// The look the user gives the program's lists: the font and its colour from the main
// window's font menu, the background and the striped rows from the colours window. The
// list appearance hands it to the main window, which hands it to each page, and each page
// applies it to its own lists through these helpers.
#include <QColor>
#include <QFont>
#include <optional>

class QAbstractItemView;

namespace zenkora {

struct ListFont {
    QFont font;
    QColor textColour;  // invalid: the window-text colour
};

// A change of the lists' colours: a part not given stays as it is.
struct ListColours {
    std::optional<QColor> background;
    std::optional<QColor> stripe;  // every second row's colour, shown while `striped`
    bool striped = false;
};

// Which parts of the list font a list takes: a few lists keep their own colour, size or
// style, as their pages say.
struct ListFontParts {
    bool colour = true;
    bool size = true;
    bool style = true;   // bold, italic, underline, strike-out
    bool family = true;
};

void applyListFont(QAbstractItemView* list, const ListFont& font, ListFontParts parts = {});
void applyListColours(QAbstractItemView* list, const ListColours& colours);

}  // namespace zenkora
