/*
 * Keeps the stored word beside the shown index so that toStore() can give it back unchanged.
 * setEdition refills the items and forgets the stored word, and showItem forgets it too.
 */
#include "ui/widgets/word_list_box.h"

#include <QLineEdit>

#include "ui/widgets/qt_text.h"

namespace zenkora {

WordListBox::WordListBox(WordList list, QWidget* parent) : QComboBox(parent), list_(list) {}

void WordListBox::setEdition(Edition e) {
    edition_ = e;
    stored_.clear();
    clear();
    for (const std::string& word : wordListItems(e, list_)) addItem(q(word));
    setCurrentIndex(-1);
}

void WordListBox::showStored(const std::string& stored) {
    stored_ = stored;
    const int i = wordListIndex(edition_, list_, stored);
    // A non-editable list shows a word that no item names as placeholder text with no item chosen.
    // An editable box shows it as its edit text instead.
    setPlaceholderText(i >= 0 || isEditable() ? QString() : q(stored));
    setCurrentIndex(i);
    if (i < 0 && isEditable()) setEditText(q(stored));
}

void WordListBox::showItem(int i) {
    stored_.clear();
    setPlaceholderText(QString());
    setCurrentIndex(i);
}

std::string WordListBox::toStore() const {
    const int i = currentIndex();
    const QString shown = currentText();
    // Typed text counts only when it differs from the chosen item's text, or from empty when no
    // item is chosen.
    if (isEditable() && shown != (i >= 0 ? itemText(i) : QString())) {
        // A line holds at most maxLength characters: a longer stored word nobody edited
        // still shows just its start, and is kept whole.
        const QString whole = q(stored_);
        const int room = lineEdit()->maxLength();
        // Example: with room 10, a stored word of 15 characters is shown as its first 10; if those
        // are unchanged, the whole stored word is returned.
        if (i < 0 && whole.size() > room && shown == whole.left(room)) return stored_;
        return s(shown);
    }
    return wordToStore(edition_, list_, stored_, i);
}

}  // namespace zenkora
