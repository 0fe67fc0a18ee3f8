#pragma once
#include <QWidget>
#include <functional>

#include "engine/reports/report_request.h"
#include "engine/school/school.h"
#include "ui/widgets/page_options.h"

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QToolButton;
class QTreeWidget;

namespace zenkora {

struct ListColours;
struct ListFont;
class LoadPage;
struct Platform;
struct SubstitutionsPageHints;

// The substitutions page of the main window: a tab control framing the toolbar, the
// teacher filter strip and the substitution list, with the page's commands.
class SubstitutionsPage : public QWidget {
    Q_OBJECT
public:
    SubstitutionsPage(School& school, Platform& platform, QWidget* parent = nullptr);

    // Refills the list from the table under the teacher filter; returns the rows shown.
    int refillList();
    // Empties the list.
    void clearList();
    // Gives the list the keys and selects every row.
    void selectAllRows();
    // The rows as shown, top to bottom, without the hidden record number.
    KuringanQatorlar shownRows() const;

    // Fills the teacher filter with "all" and the teachers' names; no change is reported.
    void setTeachers(const QStringList& names);
    // Sets the widths of the teacher filter strip, of the filter in it and of its frame.
    void resizeTeacherFilter(int stripWidth, int filterWidth, int frameWidth);

    // The list shares the loads page's context menu; its add, change, delete and print
    // entries press this page's buttons while `pageShown()` says the page is the one shown.
    void useListMenu(LoadPage& menuOwner, std::function<bool()> pageShown);

    // The hidden column holding the record number of a row.
    static constexpr int recordColumn = 8;

    // The settings in force on this page's own controls; the start-up cursors of its
    // buttons, tab sets and lists; the status hints of its controls.
    void setPageOptions(const PageOptions& o);
    void useStartupCursors(const CursorSlots& cursors);
    void installStatusHints(const SubstitutionsPageHints& hints, const std::function<void(const QString&)>& show);
    // The list font and colours the user chose, for this page's own lists.
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);

signals:
    // The teacher filter shows another teacher (or all of them).
    void teacherFilterChanged();
    // The print button was pressed.
    void printRequested();
    // The add button shows where substitutions are entered: the substitution help.
    void helpRequested();
    // Stored substitution `zamen` is to be changed in the substitution editor.
    void changeRequested(int zamen);
    // Rows were deleted from the table, or an arrow of the teacher filter was pressed at
    // its end: the list is to be refilled, with its count.
    void refillRequested();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void addSubstitution();  // shows where substitutions are entered
    void changeSelected();
    void deleteSelected();
    void previousTeacher();
    void nextTeacher();
    void sortByColumn(int column);
    void numberRows();
    void warn(const std::string& text);

    School& school_;
    Platform& platform_;
    int sortColumn_ = -1;
    bool descending_ = false;

    QFrame* pageFrame = nullptr;
    QWidget* toolbarPanel = nullptr;
    QToolButton* addButton = nullptr;
    QToolButton* changeButton = nullptr;
    QToolButton* deleteButton = nullptr;
    QToolButton* printButton = nullptr;
    QWidget* teacherFilterStrip = nullptr;
    QWidget* teacherFilterPanel = nullptr;
    QFrame* teacherFilterFrame = nullptr;
    QToolButton* previousTeacherButton = nullptr;
    QComboBox* teacherFilterCombo = nullptr;
    QToolButton* nextTeacherButton = nullptr;
    QTreeWidget* substitutionList = nullptr;
};

}  // namespace zenkora
