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
    // A new opening: nothing edited yet.
    void forget() { edited_.clear(); }

    // While one is alive, the values the program puts in the fields are no edit of the
    // user's: the opening's own fills, the settings window, one bound limiting another.
    class ProgramSets {
    public:
        explicit ProgramSets(UserEdits& e) : e_(e) { ++e_.programSets_; }
        ~ProgramSets() { --e_.programSets_; }
        ProgramSets(const ProgramSets&) = delete;
        ProgramSets& operator=(const ProgramSets&) = delete;

    private:
        UserEdits& e_;
    };

private:
    void mark(const QObject* field);

    QSet<const QObject*> edited_;
    int programSets_ = 0;
};

}  // namespace zenkora
