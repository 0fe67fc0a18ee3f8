#include "ui/widgets/word_list_box.h"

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
    if (isEditable() && currentText() != (i >= 0 ? itemText(i) : QString())) return s(currentText());
    return wordToStore(edition_, list_, stored_, i);
}

}  // namespace zenkora
