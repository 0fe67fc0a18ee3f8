#pragma once
#include <QWidget>
#include <array>

#include "texts/texts.h"

class QComboBox;
class QFrame;
class QLabel;
class QStackedLayout;
class QTabBar;
class QToolButton;
class QTreeWidget;

namespace zenkora {

struct ListColours;
struct ListFont;
// The lists page of the main window: the toolbar, the pupil filter strip, the five
// reference lists (one shown at a time) and the tab set that chooses among them.
class ListsPage : public QWidget {
    Q_OBJECT
public:
    enum Varaq { sinflar = 0, fanlar = 1, xonalar = 2, ustozlar = 3, uquvchilar = 4 };

    ListsPage(const Texts& tx, QWidget* parent = nullptr);

    // The list of a tab.
    QTreeWidget* list(int tab) const;
    QTreeWidget* currentList() const;
    // Shows the list of a tab and arranges the toolbar for it.
    void showTab(int tab);
    // The tab whose list is shown: until a switch has shown the new one, the tab being left.
    int shownTab() const;
    // The tab chosen in the tab set: while a switch runs, the tab being switched to.
    int currentTab() const;
    // Chooses a tab as a click on it would, announced by tabChosen.
    void chooseTab(int tab);
    // Chooses a tab without announcing it: no switch runs.
    void chooseTabSilently(int tab);

    // The pupil filter: the entry shown, whether it has any entries yet, its entries
    // replaced (the first one shown, without announcing it), and an entry shown by name.
    QString classFilter() const;
    bool hasClassFilterEntries() const;
    void setClassFilterEntries(const QStringList& entries);
    void showInClassFilter(const QString& entry);
    // The widths the window's width leaves the filter strip and its frame.
    void setClassFilterWidths(int strip, int frame);

    // The toolbar's buttons, its bare panel and the lists announce a hint while the mouse
    // moves over them: the text of the current tab for the buttons, nothing elsewhere.
    void installHints(const ListsTexts& t);

    // The list font and colours the user chose, for this page's own lists.
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);

signals:
    void tabChosen(int tab);
    void addRequested();
    void changeRequested();
    void deleteRequested();
    void printRequested();
    void standardSubjectsRequested();
    void vacancyTeacherRequested();
    // The user chose a filter entry, or an arrow moved the filter: the pupil list is to
    // show the new choice.
    void classFilterChanged();
    // The status bar's hint panel is to show this text.
    void statusHint(const QString& text);

private:
    void stepFilter(int step);

    QWidget* toolbarPanel = nullptr;
    QToolButton* addButton = nullptr;
    QToolButton* changeButton = nullptr;
    QToolButton* deleteButton = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* standardSubjectsButton = nullptr;
    QToolButton* vacancyTeacherButton = nullptr;
    QWidget* classFilterPanel = nullptr;  // shown on the pupils tab only
    QWidget* classFilterInnerPanel = nullptr;
    QFrame* classFilterFrame = nullptr;
    QLabel* classFilterLabel = nullptr;
    QComboBox* classFilterCombo = nullptr;
    QToolButton* previousClassButton = nullptr;
    QToolButton* nextClassButton = nullptr;
    QTreeWidget* classList = nullptr;
    QTreeWidget* subjectList = nullptr;
    QTreeWidget* roomList = nullptr;
    QTreeWidget* teacherList = nullptr;
    QTreeWidget* pupilList = nullptr;
    QTabBar* listTabs = nullptr;
    QTabBar* topListTabs = nullptr;  // the same tabs at the top, when the settings say so

    std::array<QTreeWidget*, 5> lists_{};
    QStackedLayout* stack_ = nullptr;
};

}  // namespace zenkora
