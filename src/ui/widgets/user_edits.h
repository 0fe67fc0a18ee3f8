#pragma once
// Which fields of an editor the user edited in one opening: typed into, spun or picked,
// whatever value each ends with. An editor opened on several records gives each record
// only these, so a value typed again over the one shown still reaches them all. A number
// box the user leaves empty is no edit: it shows again what it showed at the opening.
#include <QHash>
#include <QObject>
#include <QSet>
#include <optional>
#include <vector>

#include "ui/widgets/stored_values.h"

class QComboBox;

namespace zenkora {

class UserEdits : public QObject {
    Q_OBJECT
public:
    explicit UserEdits(QObject* parent) : QObject(parent) {}

    // A number box counts as edited when typed into, or when its value changes other than
    // while the program sets it; a pick list only when the user picks an item.
    void watch(StoredNumberBox* box);
    void watch(QComboBox* box);

    bool edited(const QObject* field) const { return edited_.contains(field); }

    // Ends the typing in every number box, as OK does before it reads them: false when a
    // box refused the number typed (it shows what it holds instead, and OK waits).
    bool endTyping();

    // While one is alive, the values the program puts in the fields are no edit of the
    // user's: the settings window, one bound limiting another.
    class ProgramSets {
    public:
        explicit ProgramSets(UserEdits& e) : e_(e) { ++e_.programSets_; }
        ~ProgramSets() { --e_.programSets_; }
        ProgramSets(const ProgramSets&) = delete;
        ProgramSets& operator=(const ProgramSets&) = delete;

    private:
        UserEdits& e_;
    };

    // An opening of the editor, held while it fills its fields: what it fills in is no
    // edit, and when it ends nothing is edited yet and each number box shows the number
    // it goes back to when the user leaves it empty.
    class Opening {
    public:
        explicit Opening(UserEdits& e) : e_(e), fills_(e) {}
        ~Opening() { e_.opened(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        UserEdits& e_;
        ProgramSets fills_;
    };

signals:
    // A number the user gave a number box, as it happens: typed (even the one it showed) or
    // spun; none when the box goes back to each record's own number (left empty, or a
    // refused number in a box the user had not edited).
    void numberGiven(const StoredNumberBox* box, std::optional<int> number);

private:
    void mark(const QObject* field);
    void opened();
    void typingEnded(StoredNumberBox* box, StoredNumberBox::Typing how);

    QSet<const QObject*> edited_;
    std::vector<StoredNumberBox*> numberBoxes_;
    QHash<const StoredNumberBox*, int> shownAtOpening_;
    // The boxes being typed into, and whether each was edited before the typing began.
    QHash<const StoredNumberBox*, bool> editedBeforeTyping_;
    int programSets_ = 0;
};

}  // namespace zenkora
