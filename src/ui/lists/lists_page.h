#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "engine/reports/report_request.h"
#include "texts/texts.h"
#include "ui/widgets/page_options.h"

class QAbstractItemView;
class QComboBox;
class QFrame;
class QLabel;
class QStackedLayout;
class QTabBar;
class QToolButton;
class QTreeWidget;

namespace zenkora {

class ListSorting;
class School;

struct ListColours;
struct ListFont;
// The lists page of the main window: the toolbar, the pupil filter strip, the five
// reference lists (one shown at a time) and the tab set that chooses among them. Others
// read and write the lists' rows through the commands below, a tab naming the list.
class ListsPage : public QWidget {
    Q_OBJECT
public:
    enum Varaq { sinflar = 0, fanlar = 1, xonalar = 2, ustozlar = 3, uquvchilar = 4 };

    ListsPage(const Texts& tx, QWidget* parent = nullptr);

    // A tab's rows replaced by these, handed to the list at once; the rows of every tab
    // removed.
    void setRows(int tab, const QList<QStringList>& rows);
    void clearRows();
    // A row added at the end; the rows named `name` (column 1) given these texts from
    // column 1 on; one cell written.
    void appendRow(int tab, const QStringList& texts);
    void rewriteRows(int tab, const QString& name, const QStringList& texts);
    void setCell(int tab, int row, int column, const QString& text);

    // How many rows a tab has, and the text of one cell (empty past the rows).
    int rowCount(int tab) const;
    QString cell(int tab, int row, int column) const;
    // The names (column 1) of the first `count` rows, in the order shown.
    QStringList names(int tab, int count) const;
    // The rows as shown, top to bottom, each with its first `columns` columns.
    KuringanQatorlar shownRows(int tab, int columns) const;

    // The selected rows of a tab, top to bottom; the current row while it is selected
    // (-1 otherwise); a row made current.
    std::vector<int> selectedRows(int tab) const;
    int selectedCurrentRow(int tab) const;
    void setCurrentRow(int tab, int row);
    // Gives the chosen tab's list the keys and selects every row.
    void selectAllRows();

    // A click on a column header sorts that list from now on; the school's record counts
    // bound the renumbering. Until then sortByName does nothing.
    void enableSorting(const School& school);
    // A tab's rows ascending by name; the subjects end ordered by their field of education.
    void sortByName(int tab);
    // The tab's rows in the order sortByName would leave them, the list left as it stands;
    // as shown until sorting is enabled.
    std::vector<int> rowsInNameOrder(int tab) const;

    // The lists carry a context menu of another page: `share` gives it to each list.
    void useListMenu(const std::function<void(QAbstractItemView*)>& share);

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

    // The settings in force on this page's own controls; the start-up cursors of its
    // buttons, tab sets and lists; the status hints of its controls.
    void setPageOptions(const PageOptions& o);
    void useStartupCursors(const CursorSlots& cursors);
    void installStatusHints(const ListsPageHints& hints, const std::function<void(const QString&)>& show);
    // The list font and colours the user chose, for this page's own lists.
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);

signals:
    void tabChosen(int tab);
    void addRequested();
    // The change button, a double click on a row or Enter in a list.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepFilter(int step);
    QTreeWidget* list(int tab) const;
    void sortByColumn(int tab, int column);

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
    ListSorting* sorting_ = nullptr;
};

}  // namespace zenkora
