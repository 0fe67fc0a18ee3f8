#pragma once
// A pick list of one of the fixed word lists. It shows a stored word of either edition as
// the item it names, in the edition's own word, and gives the stored word back until the
// user picks another item, so that opening a record and pressing OK changes nothing.
#include <QComboBox>
#include <string>

#include "engine/school/word_lists.h"

namespace zenkora {

class WordListBox : public QComboBox {
    Q_OBJECT
public:
    WordListBox(WordList list, QWidget* parent = nullptr);

    // Fills the box with the edition's items, none of them chosen.
    void setEdition(Edition e);
    // The record's stored word. A word no item names is kept: a list shows it greyed with no
    // item chosen, an editable box as its text.
    void showStored(const std::string& stored);
    // Item `i`, with no stored word behind it, as for a new record.
    void showItem(int i);
    // What the record stores: the stored word while its item is still chosen, the edition's
    // word for another item, or the text typed into an editable box.
    std::string toStore() const;

private:
    WordList list_;
    Edition edition_ = Edition::uz;
    std::string stored_;
};

}  // namespace zenkora
