#pragma once
// Which fields of an editor the user edited in one opening: typed into, spun or picked,
// whatever value each ends with. An editor opened on several records gives each record
// only these, so a value typed again over the one shown still reaches them all.
#include <QObject>
#include <QSet>

class QComboBox;

namespace zenkora {

class StoredNumberBox;

class UserEdits : public QObject {
    Q_OBJECT
public:
    explicit UserEdits(QObject* parent) : QObject(parent) {}

    // A number box counts as edited when typed into, or when its value changes other than
    // while the program sets it; a pick list only when the user picks an item.
    void watch(StoredNumberBox* box);
    void watch(QComboBox* box);

    bool edited(const QObject* field) const { return edited_.contains(field); }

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
    // edit, and when it ends nothing is edited yet.
    class Opening {
    public:
        explicit Opening(UserEdits& e) : e_(e), fills_(e) {}
        ~Opening() { e_.edited_.clear(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        UserEdits& e_;
        ProgramSets fills_;
    };

private:
    void mark(const QObject* field);

    QSet<const QObject*> edited_;
    int programSets_ = 0;
};

}  // namespace zenkora
