#include "engine/school/word_lists.h"

#include <array>
#include <utility>

#include "engine/school/fixed_text.h"

namespace zenkora {

namespace {

constexpr std::size_t listCount = 6;

// One list in both editions: what each offers and stores, which items of the two name the
// same thing, and the width older documents cut the words to.
struct ListShape {
    std::array<std::vector<std::string>, 2> shown;   // by edition: uz, ru
    std::array<std::vector<std::string>, 2> stored;  // the same but for the genders
    std::vector<std::pair<int, int>> pairs;          // uz item, ru item
    std::size_t oldWidth = 0;                        // 0: never cut
};

std::size_t side(Edition e) { return e == Edition::ru ? 1 : 0; }
int pick(const std::pair<int, int>& p, std::size_t sideOf) { return sideOf == 0 ? p.first : p.second; }

std::vector<std::pair<int, int>> sameOrder(std::size_t n) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < static_cast<int>(n); ++i) v.emplace_back(i, i);
    return v;
}

std::array<ListShape, listCount> makeShapes() {
    std::array<ListShape, listCount> shapes;
    for (Edition e : {Edition::uz, Edition::ru}) {
        const Texts& t = texts(e);
        const std::size_t k = side(e);
        auto put = [&](WordList list, std::vector<std::string> items) {
            shapes[static_cast<std::size_t>(list)].shown[k] = items;
            shapes[static_cast<std::size_t>(list)].stored[k] = std::move(items);
        };
        put(WordList::education, t.lists.malumotlar);
        ListShape& teachers = shapes[static_cast<std::size_t>(WordList::teacherGender)];
        teachers.shown[k] = {t.teacherEditor.jinslar.begin(), t.teacherEditor.jinslar.end()};
        teachers.stored[k] = {t.words.ustozErkak, t.words.ustozAyol};
        put(WordList::profile, t.lists.profillar);
        put(WordList::districtKind, {t.settings.tumanTurlari.begin(), t.settings.tumanTurlari.end()});
        put(WordList::fieldOfEducation, t.lists.taLimSoxalari);
        ListShape& pupils = shapes[static_cast<std::size_t>(WordList::pupilGender)];
        pupils.shown[k] = t.lists.uquvchiJinslari;
        pupils.stored[k] = {t.words.erkak, t.words.ayol};
    }
    for (WordList list : {WordList::education, WordList::teacherGender, WordList::pupilGender, WordList::profile})
        shapes[static_cast<std::size_t>(list)].pairs = sameOrder(shapes[static_cast<std::size_t>(list)].shown[0].size());
    // "Tuman", "Shaxar" against "Город", "Район".
    shapes[static_cast<std::size_t>(WordList::districtKind)].pairs = {{0, 1}, {1, 0}};
    // The Russian list has no "Ma'naviyat": it is counted with the social subjects there.
    shapes[static_cast<std::size_t>(WordList::fieldOfEducation)].pairs = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2},
                                                                          {5, 4}, {6, 5}, {7, 6}, {8, 7}};
    shapes[static_cast<std::size_t>(WordList::education)].oldWidth = 15;
    shapes[static_cast<std::size_t>(WordList::fieldOfEducation)].oldWidth = 20;
    return shapes;
}

const ListShape& shape(WordList list) {
    static const std::array<ListShape, listCount> shapes = makeShapes();
    return shapes[static_cast<std::size_t>(list)];
}

// Whether item i of one edition's list is the word, whole or as `width` characters cut it.
bool names(const ListShape& l, std::size_t k, int i, std::string_view word, std::size_t width) {
    const auto u = static_cast<std::size_t>(i);
    for (const std::string& item : {l.shown[k].at(u), l.stored[k].at(u)}) {
        if (width == 0 && item == word) return true;
        if (width != 0 && charCount(item) > width && fitText(item, width) == word) return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& wordListItems(Edition e, WordList list) { return shape(list).shown[side(e)]; }

int wordListIndex(Edition e, WordList list, std::string_view stored) {
    const ListShape& l = shape(list);
    const std::size_t own = side(e), other = 1 - own;
    std::vector<std::size_t> widths{0};
    if (l.oldWidth != 0 && charCount(stored) == l.oldWidth) widths.push_back(l.oldWidth);
    // The edition's own words first, so that a word both lists hold is read as its own item.
    for (std::size_t width : widths) {
        for (const auto& p : l.pairs)
            if (names(l, own, pick(p, own), stored, width)) return pick(p, own);
        for (const auto& p : l.pairs)
            if (names(l, other, pick(p, other), stored, width)) return pick(p, own);
    }
    return -1;
}

std::string shownWord(Edition e, WordList list, const std::string& stored) {
    const int i = wordListIndex(e, list, stored);
    return i < 0 ? stored : wordListItems(e, list)[static_cast<std::size_t>(i)];
}

std::string wordToStore(Edition e, WordList list, const std::string& stored, int chosen) {
    const std::vector<std::string>& words = shape(list).stored[side(e)];
    if (chosen < 0 || chosen >= static_cast<int>(words.size())) return stored;
    if (wordListIndex(e, list, stored) == chosen) return stored;
    return words[static_cast<std::size_t>(chosen)];
}

}  // namespace zenkora
