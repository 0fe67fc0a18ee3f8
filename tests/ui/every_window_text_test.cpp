// Every text of every window shows whole: each window of the program's window set, and
// each page and tab of it, opened as the program opens it, in both editions, at the size
// it starts with and again with the lists' font at 14 points. A label, button, tool
// button, tab, group title, header section, status panel or list cell whose text is wider
// than the room its widget gives it (elided tabs and "…" included) is reported, one
// message per window naming the widget, its text and the widths needed and given.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/school/school.h"
#include "ui/builder/search_window.h"
#include "ui/documents/document_commands.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/grid/cell_delegate.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/hours_popup.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/settings_window.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "ui/widgets/frame_controls.h"
#include "ui/reports/print_wizard.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Reaches the option fillers that Qt keeps for the widgets' own painting.
// What a tab asks for and how a view lays out its items are protected: reached through
// member pointers named in a subclass, which call them on the real object (a cast to the
// subclass would be a downcast to a type the object is not).
struct TabBarOption : QTabBar {
    static constexpr auto sizeHint = &TabBarOption::tabSizeHint;
};
struct ViewOption : QAbstractItemView {
    static constexpr auto itemOption = &ViewOption::initViewItemOption;
};

QString shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The part of `w` its ancestors let be seen, in its own coordinates.
QRect seen(const QWidget* w) {
    QRect r = w->rect();
    QPoint offset(0, 0);
    for (const QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        offset += p->pos();
        r &= p->parentWidget()->rect().translated(-offset);
    }
    return r;
}

QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) name = p->objectName() + QStringLiteral(">") + QLatin1String(w->metaObject()->className());
    return name;
}

struct Findings {
    std::map<QString, QStringList> byWindow;  // window: one line per cut text
    // ZENKORA_WINDOW_SHOTS=<dir>: each window and page looked at is also saved as a
    // picture in this folder, to be read by eye; empty takes none.
    QString pictures;
    int picturesTaken = 0;
    std::set<QByteArray> picturesSeen;  // a page walked again looks the same: saved once
    void add(const QString& window, const QString& widget, const QString& text, int need, int given) {
        const QString line = QStringLiteral("  %1 \"%2\": needs %3, has %4").arg(widget, text).arg(need).arg(given);
        QStringList& lines = byWindow[window];
        if (!lines.contains(line)) lines << line;
    }
};

void label(Findings& f, const QString& win, QLabel* l) {
    const QString text = l->text();
    if (text.trimmed().isEmpty()) return;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin()) & seen(l);
    const QFontMetrics fm(l->font());
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        if (need > std::min(l->height(), seen(l).height()) + 1) f.add(win, nameOf(l), text, need, l->height());
        return;
    }
    int need = 0;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        need = int(doc.idealWidth());
    } else {
        need = widest(fm, l->buddy() ? shown(text) : text);
    }
    int given = room.width();
    if (l->indent() > 0) given -= l->indent();
    else if (l->indent() < 0 && l->frameWidth() > 0) given -= fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (need > given) f.add(win, nameOf(l), text, need, given);
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const int height = fm.height() + (lines - 1) * fm.lineSpacing();
    if (height > room.height() + 3) f.add(win, nameOf(l), text, height, room.height());
}

void button(Findings& f, const QString& win, QAbstractButton* b) {
    const QString text = shown(b->text());
    const QFontMetrics fm(b->font());
    if (auto* t = qobject_cast<QToolButton*>(b)) {
        if (t->arrowType() != Qt::NoArrow) return;
        if (t->icon().isNull() && text.isEmpty()) {
            f.add(win, nameOf(t), t->toolTip() + QStringLiteral(" (no picture, no caption)"), 1, 0);
            return;
        }
        if (text.isEmpty() || (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())) return;
        // The label is drawn inside the button's frame and margin.
        const int frame = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        const int given = std::min(t->width(), seen(t).width()) - 2 * frame;
        // The toolbar's caption buttons draw a caption wider than themselves smaller.
        const bool shrinks = std::string(typeid(*t).name()).find("CaptionButton") != std::string::npos;
        int need = widest(shrinks ? QFontMetrics(fittingFont(t->font(), text, t->width() - 8)) : fm, text);
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) need += t->iconSize().width() + 4;
        if (need > given) f.add(win, nameOf(t), text, need, given);
        return;
    }
    if (text.isEmpty()) return;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = text;
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    QRect room = b->style()->subElementRect(contents, &o, b) & seen(b);
    int need = widest(fm, text) + (o.icon.isNull() ? 0 : o.iconSize.width() + 4);
    if (contents != QStyle::SE_PushButtonContents) need += 1;
    if (need > room.width()) f.add(win, nameOf(b), text, need, room.width());
}

// A tab is cut when the strip gives it less than it asks for its whole text. A strip of
// pages shows all its tabs; on a strip of many (classes, teachers) the tabs scrolled off
// are reached by its scroll buttons and not counted.
void tabs(Findings& f, const QString& win, QTabBar* bar) {
    const QRect strip = seen(bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect tab = bar->tabRect(i);
        if (!strip.contains(tab) && bar->usesScrollButtons() && bar->count() > 8) continue;
        const int need = (bar->*TabBarOption::sizeHint)(i).width();
        const int given = (tab & strip).width();
        if (need > given) f.add(win, nameOf(bar) + QStringLiteral("[%1]").arg(i), bar->tabText(i), need, given);
    }
}

void groupTitle(Findings& f, const QString& win, QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const int need = QFontMetrics(g->font()).horizontalAdvance(shown(g->title()));
    const int given = std::min(g->width(), seen(g).right() + 1) - label.left() - 2;
    if (need > given) f.add(win, nameOf(g), g->title(), need, given);
}

void header(Findings& f, const QString& win, QHeaderView* h) {
    const QAbstractItemModel* m = h->model();
    if (!m) return;
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int n = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
    for (int i = 0; i < n && i < 80; ++i) {
        if (h->isSectionHidden(i)) continue;
        const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QFont font = h->font();
        const QVariant own = m->headerData(i, h->orientation(), Qt::FontRole);
        if (own.canConvert<QFont>()) font = own.value<QFont>();
        int need = widest(QFontMetrics(font), text) + margin;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            need += h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
        const int given = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
        if (need > given) f.add(win, nameOf(h) + QStringLiteral("[%1]").arg(i), text, need, given);
    }
}

// The cells of a list or grid, the first rows of each column.
void cells(Findings& f, const QString& win, QAbstractItemView* v) {
    const QAbstractItemModel* m = v->model();
    if (!m) return;
    auto* table = qobject_cast<QTableView*>(v);
    auto* tree = qobject_cast<QTreeView*>(v);
    if (!table && !tree) return;
    QStyleOptionViewItem base;
    (v->*ViewOption::itemOption)(&base);
    for (int c = 0; c < m->columnCount() && c < 60; ++c) {
        const int width = table ? table->columnWidth(c) : tree->columnWidth(c);
        if (width <= 0 || (table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c))) continue;
        // Columns outside the view's own viewport are another view's (a frozen strip's).
        const int x = table ? table->columnViewportPosition(c) : tree->columnViewportPosition(c);
        if (x >= v->viewport()->width() || x + width <= 0) continue;
        for (int r = 0; r < m->rowCount() && r < 60; ++r) {
            const QModelIndex idx = m->index(r, c);
            const QString text = idx.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) continue;
            QStyleOptionViewItem o = base;
            o.rect = v->visualRect(idx);
            const QSize hint = v->itemDelegateForIndex(idx)->sizeHint(o, idx);
            // A table draws a cell inside its grid line.
            int given = table && table->showGrid() ? width - 1 : width;
            if (tree && c == 0 && tree->rootIsDecorated()) given -= tree->indentation();
            if (hint.width() > given) {
                f.add(win, nameOf(v) + QStringLiteral("[%1]").arg(c), text, hint.width(), given);
                break;
            }
            // A table wraps a long text inside the cell's width: the lines below its row's
            // height are cut off.
            if (table && table->wordWrap() && hint.height() > o.rect.height() + 1 &&
                typeid(*v->itemDelegateForIndex(idx)) == typeid(QStyledItemDelegate)) {
                f.add(win, nameOf(v) + QStringLiteral("[%1]").arg(c), text, hint.height(), o.rect.height());
                break;
            }
        }
    }
}

// A short read-only note that needs a scroll bar to be read.
void note(Findings& f, const QString& win, QAbstractScrollArea* a) {
    QString text;
    if (auto* e = qobject_cast<QTextEdit*>(a); e && e->isReadOnly()) text = e->toPlainText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(a); p && p->isReadOnly()) text = p->toPlainText();
    else return;
    if (text.trimmed().isEmpty() || text.count(QLatin1Char('\n')) > 4) return;
    if (a->verticalScrollBar()->maximum() > 0)
        f.add(win, nameOf(a), text.left(40), a->viewport()->height() + a->verticalScrollBar()->maximum(), a->viewport()->height());
}

// The entries of a drop-down, each as it shows once chosen.
void chooser(Findings& f, const QString& win, QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.frame = c->hasFrame();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c) & seen(c);
    // A typed entry keeps the line's own margins; a chosen one is written from a pixel in.
    const int given = field.width() - (c->isEditable() ? 4 : 1);
    const QFontMetrics fm(c->font());
    for (int i = 0; i < c->count() && i < 200; ++i) {
        const QString text = c->itemText(i);
        int need = fm.horizontalAdvance(text);
        if (!c->itemIcon(i).isNull()) need += c->iconSize().width() + 4;
        if (need > given) {
            f.add(win, nameOf(c), text, need, given);
            return;
        }
    }
}

// A list of single entries (a list widget, a check list): each entry within the width.
void entries(Findings& f, const QString& win, QListView* v) {
    const QAbstractItemModel* m = v->model();
    if (!m || v->viewMode() != QListView::ListMode) return;
    QStyleOptionViewItem base;
    (v->*ViewOption::itemOption)(&base);
    const int given = std::min(v->viewport()->width(), seen(v).width());
    for (int r = 0; r < m->rowCount() && r < 200; ++r) {
        const QModelIndex idx = m->index(r, v->modelColumn());
        const QString text = idx.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty() || v->isRowHidden(r)) continue;
        QStyleOptionViewItem o = base;
        o.rect = v->visualRect(idx);
        const int need = v->itemDelegateForIndex(idx)->sizeHint(o, idx).width();
        if (need > given) {
            f.add(win, nameOf(v), text, need, given);
            return;
        }
    }
}

// A field the program writes and the user only reads (a status line, a lesson's facts),
// and the value a spin box or a typed drop-down shows (a half hour, "4,5").
void shownLine(Findings& f, const QString& win, QLineEdit* e) {
    const bool shows = e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ||
                       qobject_cast<QComboBox*>(e->parentWidget());
    if (!shows || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e) & seen(e);
    const QMargins m = e->textMargins();
    const int given = room.width() - m.left() - m.right() - 4;  // the line's own side margins
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > given) f.add(win, nameOf(e), e->text(), need, given);
}

// A table whose rows carry labels in a header of their own, under a column header of
// titles, leaves the labels' column without a title.
void untitledLabels(Findings& f, const QString& win, QTableView* t) {
    const QAbstractItemModel* m = t->model();
    if (!m || t->verticalHeader()->isHidden() || t->horizontalHeader()->isHidden()) return;
    bool titled = false, labelled = false;
    for (int c = 0; c < m->columnCount() && !titled; ++c)
        titled = !m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty();
    for (int r = 0; r < m->rowCount() && !labelled; ++r)
        labelled = !m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString().isEmpty();
    if (titled && labelled) f.add(win, nameOf(t->verticalHeader()), QStringLiteral("(a column of labels without a title)"), 1, 0);
}

void choosersAndLines(Findings& f, const QString& win, QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) chooser(f, win, c);
    else if (auto* l = qobject_cast<QListView*>(w)) entries(f, win, l);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) shownLine(f, win, e);
    else if (auto* s = qobject_cast<QStatusBar*>(w); s && !s->currentMessage().isEmpty()) {
        const int need = s->fontMetrics().horizontalAdvance(s->currentMessage());
        if (need > s->width() - 8) f.add(win, nameOf(s), s->currentMessage(), need, s->width() - 8);
    }
    if (auto* t = qobject_cast<QTableView*>(w)) untitledLabels(f, win, t);
}

void check(Findings& f, const QString& win, QWidget* root) {
    QCoreApplication::processEvents();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // A widget kept outside its window's visible part (a default button that only
        // takes Enter) shows no text to cut.
        if (!w->isVisible() || w->window() != root->window() || seen(w).isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) label(f, win, l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) button(f, win, b);
        else if (auto* t = qobject_cast<QTabBar*>(w)) tabs(f, win, t);
        else if (auto* h = qobject_cast<QHeaderView*>(w)) header(f, win, h);
        if (auto* g = qobject_cast<QGroupBox*>(w)) groupTitle(f, win, g);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w)) cells(f, win, v);
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) note(f, win, a);
        choosersAndLines(f, win, w);
    }
}

// The loads page's choosers that show only on demand: the lesson list's filter under each
// of its groupings, and the hours editor over each kind of curriculum cell.
void loadPageChoosers(Findings& f, Dastur& d) {
    const QString win = QStringLiteral("main window, loads page");
    LoadPage* load = d.mainWindow.loadPage();
    d.mainWindow.showPage(MainWindow::yuklamalar);
    const int shown = named<QTabBar>(load, "TabSet2")->currentIndex();
    named<QTabBar>(load, "TabSet2")->setCurrentIndex(LoadPage::darslar);
    for (int grouping = 0; grouping < 3; ++grouping) {
        QTest::mouseClick(named<QPushButton>(load, "Panel10"), Qt::LeftButton);
        deliverQueued();
        check(f, win, load);
    }
    named<QTabBar>(load, "TabSet2")->setCurrentIndex(LoadPage::reja_);
    deliverQueued();
    auto* grid = named<QTableWidget>(load, "reja");
    std::set<QString> kinds;  // a whole and a half hour, each once
    for (int r = 2; r < grid->rowCount(); ++r)
        for (int c = 4; c < grid->columnCount(); ++c) {
            const QString text = grid->item(r, c) ? grid->item(r, c)->text().trimmed() : QString();
            const QString kind = text.contains(QLatin1Char(',')) ? QStringLiteral("half") : QStringLiteral("whole");
            if (text.isEmpty() || !kinds.insert(kind).second) continue;
            grid->setCurrentCell(r, c);
            deliverQueued();
            check(f, win, load);
        }
    if (kinds.size() < 2) f.add(win, grid->objectName(), QStringLiteral("(no whole and half hour to edit)"), 1, 0);
    named<QTabBar>(load, "TabSet2")->setCurrentIndex(shown);
    d.mainWindow.showPage(MainWindow::ruyxatlar);
}

// Checks the window, then every page of every tab strip of few tabs on it, one strip
// inside another as deep as they go. Strips of many tabs choose data (a class, a
// letter) rather than a page: only their tabs are checked.
// The window as it is now, named by its number, the window and the page of each of its
// tab strips of few tabs: <nnn>-<window>-<page>.png.
void picture(Findings& f, const QString& win, QWidget* root) {
    if (f.pictures.isEmpty()) return;
    const QImage image = root->window()->grab().toImage();
    const QByteArray sum = QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
    if (!f.picturesSeen.insert(sum).second) return;
    QStringList pages;
    for (QTabBar* bar : root->findChildren<QTabBar*>())
        if (bar->isVisible() && bar->window() == root->window() && bar->count() <= 8 && bar->currentIndex() >= 0)
            pages << shown(bar->tabText(bar->currentIndex())).trimmed();
    QString name = QStringLiteral("%1-%2-%3").arg(++f.picturesTaken, 3, 10, QLatin1Char('0')).arg(win, pages.join(QLatin1Char('+')));
    name.replace(QRegularExpression(QStringLiteral("[^\\w+-]+"), QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("_"));
    QDir().mkpath(f.pictures);
    image.save(f.pictures + QLatin1Char('/') + name.left(120) + QStringLiteral(".png"));
}

void walk(Findings& f, const QString& win, QWidget* root, std::set<QTabBar*>& open) {
    check(f, win, root);
    picture(f, win, root);
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisible() || open.count(bar) || bar->count() > 8) continue;
        open.insert(bar);
        const int was = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) || i == was) continue;
            bar->setCurrentIndex(i);
            deliverQueued();
            walk(f, win, root, open);
        }
        bar->setCurrentIndex(was);
        deliverQueued();
        open.erase(bar);
    }
}

// The lesson cells of a timetable grid: every line a cell writes lies inside the cell and
// inside the room its segment leaves it, in the font it is written in (the letters' height
// counted to their baseline: a descender may touch the grid line). A grid that writes no
// text at all is reported too, so an empty school cannot pass for a fitting one.
void gridCells(Findings& f, const QString& win, QTableWidget* grid, const QString& shows) {
    const auto* cells = dynamic_cast<const CellDelegate*>(grid->itemDelegate());
    if (!cells) {
        f.add(win, grid->objectName(), QStringLiteral("(not painted by the cell painter)"), 1, 0);
        return;
    }
    int written = 0, cut = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QModelIndex idx = grid->model()->index(r, c);
            const QRect cell = grid->visualRect(idx);
            for (const CellLine& line : cells->cellLines(idx, cell)) {
                ++written;
                const QFontMetrics fm(line.font);
                const QRect text(line.at, QSize(fm.horizontalAdvance(line.text), fm.ascent()));
                const QRect room = line.room & cell;
                if (room.contains(text) || ++cut > 12) continue;  // a dozen tell the fault
                f.add(win, QStringLiteral("%1 %2 [%3,%4]").arg(grid->objectName(), shows).arg(r).arg(c), line.text,
                      text.width(), room.right() + 1 - line.at.x());
            }
        }
    if (written == 0) f.add(win, grid->objectName() + QLatin1Char(' ') + shows, QStringLiteral("(no lesson text)"), 1, 0);
}

// Every class, teacher and room on its week grid, chosen by its tab as the user does, and
// the school overview for each shift and kind, rooms hidden and shown.
void everyGrid(Findings& f, const QString& win, TimetablePage& grids) {
    struct WeekGrid {
        TimetablePage::Sahifa page;
        QTabBar* names;
        QTableWidget* grid;
    };
    for (const WeekGrid& g : {WeekGrid{TimetablePage::sinflar, named<QTabBar>(&grids, "TabControl4"), named<QTableWidget>(&grids, "sinfr")},
                              WeekGrid{TimetablePage::ustozlar, named<QTabBar>(&grids, "TabControl5"), named<QTableWidget>(&grids, "ustozr")},
                              WeekGrid{TimetablePage::xonalar, named<QTabBar>(&grids, "TabSet5"), named<QTableWidget>(&grids, "xonar")}}) {
        named<QTabWidget>(&grids, "TabbedNotebook2")->setCurrentIndex(g.page);
        for (int i = 0; i < g.names->count(); ++i) {
            g.names->setCurrentIndex(i);
            deliverQueued();  // the grid is refilled and laid out as the user sees it
            gridCells(f, win, g.grid, g.names->tabText(i).trimmed());
        }
    }
    named<QTabWidget>(&grids, "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
    for (QAction* rooms : {named<QAction>(&grids, "Xonalarnikorsatish1"), named<QAction>(&grids, "Xonalarniberkitish1")}) {
        rooms->trigger();
        for (int shift = 0; shift < named<QComboBox>(&grids, "ComboBox3")->count(); ++shift)
            for (int kind = 0; kind < named<QComboBox>(&grids, "ComboBox6")->count(); ++kind) {
                named<QComboBox>(&grids, "ComboBox3")->setCurrentIndex(shift);
                grids.showChosenShift();
                named<QComboBox>(&grids, "ComboBox6")->setCurrentIndex(kind);
                grids.refreshOverview();
                deliverQueued();
                gridCells(f, win, named<QTableWidget>(&grids, "umumiyr"),
                          QStringLiteral("%1/%2/%3").arg(named<QComboBox>(&grids, "ComboBox3")->currentText(), named<QComboBox>(&grids, "ComboBox6")->currentText(),
                                                         grids.xonalarKurinadi ? QStringLiteral("rooms") : QString()));
            }
    }
    named<QTabWidget>(&grids, "TabbedNotebook2")->setCurrentIndex(TimetablePage::sinflar);
}

// Every window the user can open, opened as its command opens it.
struct Opener {
    const char* name;
    std::function<QWidget*(Dastur&)> open;
    // The states the window goes through after opening (a wizard's steps, a hover over
    // each choice), each looked at by calling `look`.
    std::function<void(QWidget*, const std::function<void()>& look)> steps = {};
};

const std::vector<Opener> openers() {
    auto page = [](Dastur& d, int p) { d.mainWindow.showPage(p); };
    // The menu command of this objectName, as its key or a click on it runs it.
    auto keys = [](Dastur& d, const char* command) {
        auto* a = d.mainWindow.findChild<QAction*>(QString::fromLatin1(command));
        if (a) a->trigger();
        return QApplication::activeModalWidget();
    };
    return {
        {"settings", [=](Dastur& d) { return keys(d, "Sozlash2"); }},
        {"lesson times", [=](Dastur& d) { return keys(d, "Vaqt1"); }},
        {"about", [=](Dastur& d) { return keys(d, "Dasturhaqida1"); }},
        {"colours", [=](Dastur& d) -> QWidget* { keys(d, "Fonrangi1"); return d.windows.coloursWindow; }},
        {"unsaved changes", [=](Dastur& d) { d.school.uzgardi = 1; return keys(d, "Chiqish1"); }},
        {"class editor", [=](Dastur& d) -> QWidget* {
             d.windows.classEditor->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1);
             return d.windows.classEditor;
         }},
        {"class name picker", [=](Dastur& d) -> QWidget* {
             d.windows.classEditor->openToChange({QString::fromStdString(d.school.sinfbaza[1].nomi)}, 1);
             d.windows.classEditor->findChild<QAbstractButton*>("SpeedButton5")->click();
             return d.windows.classNamePicker;
         }},
        {"teacher editor", [=](Dastur& d) -> QWidget* { d.windows.teacherEditor->openToChange(1); return d.windows.teacherEditor; }},
        {"list entry", [=](Dastur& d) -> QWidget* { d.windows.listEntryDialog->openFor(ListEntryDialog::ustozlar); return d.windows.listEntryDialog; }},
        {"lesson editor", [=](Dastur& d) -> QWidget* { page(d, MainWindow::yuklamalar); d.windows.lessonEditor->openToChange(1); return d.windows.lessonEditor; }},
        {"lesson class picker", [=](Dastur& d) -> QWidget* { d.windows.lessonClassPicker->openToPick(false); return d.windows.lessonClassPicker; }},
        {"room picker", [=](Dastur& d) -> QWidget* { d.windows.roomPicker->openToPick({}, d.windows.lessonEditor); return d.windows.roomPicker; }},
        {"copy wizard", [=](Dastur& d) -> QWidget* { page(d, MainWindow::yuklamalar); return keys(d, "Nusxalash1"); }},
        {"check report", [=](Dastur& d) -> QWidget* { page(d, MainWindow::yuklamalar); return keys(d, "ekshirish1"); }},
        {"curriculum update", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::yuklamalar);
             named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::reja_);
             return keys(d, "Yaratish2");
         }},
        {"standard curriculum", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::yuklamalar);
             named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::reja_);
             keys(d, "Yaratish2");
             d.windows.curriculumUpdate->openStandardEditor();
             return d.windows.standardCurriculumEditor;
         }},
        {"hours popup", [=](Dastur& d) -> QWidget* { openOver(d.windows.hoursPopup); return d.windows.hoursPopup; }},
        {"change confirmation", [=](Dastur& d) -> QWidget* {
             ChangeConfirmationWindow* c = d.windows.changeConfirmation;
             c->sinfSarlavhasi(QStringLiteral("9-V"));
             c->ruyxat({"1", "2"});
             openOver(c);
             return c;
         }},
        {"search", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::darsJadvali);
             named<QToolButton>(d.mainWindow.timetablePage(), "SpeedButton28")->click();
             return d.windows.builderWindow;
         }},
        {"lock wizard", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::darsJadvali);
             d.windows.lockWizard->start(UstaRejimi::qulflash);
             return d.windows.lockWizard;
         }},
        {"room choice", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::darsJadvali);
             d.windows.roomChoiceWindow->chooseRoom(1, 1, 1, 1, 3);
             return d.windows.roomChoiceWindow;
         }},
        {"substitution editor", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::almashtirishlar);
             d.windows.substitutionEditor->openToAdd(1, 1, 2, 3, 3);
             return d.windows.substitutionEditor;
         }},
        {"substitution help", [=](Dastur& d) -> QWidget* { d.windows.substitutionHelp->openOverOwner(); return d.windows.substitutionHelp; }},
        {"print wizard", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::ruyxatlar);
             d.mainWindow.printList();
             return d.windows.printWizard;
         }},
    };
}

// The row of a list of the lists page opened for editing, as its edit button does.
QWidget* editFromLists(Dastur& d, int tab, QWidget* editor) {
    d.mainWindow.showPage(MainWindow::ruyxatlar);
    named<QTabBar>(d.mainWindow.listsPage(), "TabSet1")->setCurrentIndex(tab);
    QTreeWidget* list = listOfTab(d.mainWindow.listsPage(), tab);
    if (list->topLevelItemCount() == 0) return nullptr;
    list->setCurrentItem(list->topLevelItem(0));
    d.mainWindow.changeListEntry();
    return editor;
}

// Clicks `next` for as long as it is shown and takes the window on, looking at each step.
void throughSteps(QAbstractButton* next, const std::function<void()>& look) {
    for (int i = 0; i < 8 && next->isVisible() && next->isEnabled(); ++i) {
        next->click();
        deliverQueued();
        if (QApplication::activeModalWidget() != next->window()) break;  // a question, or the run
        look();
    }
}

// The print wizard opened by a timetable page's print button, walked through every step.
Opener printSteps(const char* name, TimetablePage::Sahifa page, const char* button) {
    return {name,
            [=](Dastur& d) -> QWidget* {
                d.mainWindow.showPage(MainWindow::darsJadvali);
                named<QTabWidget>(d.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(page);
                named<QToolButton>(&d.mainWindow, button)->click();
                return d.windows.printWizard;
            },
            [](QWidget* w, const std::function<void()>& look) {
                auto* next = w->findChild<QPushButton*>(QStringLiteral("Button2"));
                auto* everything = w->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
                // The choice step goes on only with something chosen: everything is.
                for (int i = 0; i < 8 && next->isVisible(); ++i) {
                    if (everything->isVisible() && !everything->isChecked()) QTest::mouseClick(everything, Qt::LeftButton);
                    throughSteps(next, look);
                }
            }};
}

// The lists' editors, the transfer wizard, and the steps behind the first page of the
// wizards and choosers.
const std::vector<Opener> openersWithSteps() {
    auto page = [](Dastur& d, int p) { d.mainWindow.showPage(p); };
    return {
        {"subject editor", [](Dastur& d) { return editFromLists(d, ListsPage::fanlar, d.windows.subjectEditor); }},
        {"room editor", [](Dastur& d) { return editFromLists(d, ListsPage::xonalar, d.windows.roomEditor); }},
        {"pupil editor", [](Dastur& d) { return editFromLists(d, ListsPage::uquvchilar, d.windows.pupilEditor); }},
        {"transfer wizard", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::yuklamalar);
             QTreeWidget* lessons = named<QTreeWidget>(d.mainWindow.loadPage(), "syuk");
             for (int i = 0; i < lessons->topLevelItemCount(); ++i)
                 if (lessons->topLevelItem(i)->data(0, Qt::UserRole).toInt() > 0) {
                     lessons->setCurrentItem(lessons->topLevelItem(i));
                     break;
                 }
             named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton44")->click();
             return d.windows.transferWizard;
         }},
        {"lock wizard, each choice", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::darsJadvali);
             d.windows.lockWizard->start(UstaRejimi::qulflash);
             return d.windows.lockWizard;
         },
         [](QWidget* w, const std::function<void()>& look) {
             auto* wizard = static_cast<LockWizard*>(w);
             for (int choice = 2; choice <= 6; ++choice) {
                 if (named<QPushButton>(wizard, "Button3")->isVisible()) named<QPushButton>(wizard, "Button3")->click();
                 named<QRadioButton>(wizard, ("RadioButton" + std::to_string(choice)).c_str())->setChecked(true);
                 named<QPushButton>(wizard, "Button1")->click();
                 deliverQueued();
                 look();
             }
         }},
        // The wizard keeps its width from one report to the next: the teacher timetable's
        // steps first, then the class timetable's and the room timetable's, each page as it
        // is reached after the one before.
        printSteps("print wizard, each step of a teacher timetable", TimetablePage::ustozlar, "SpeedButton29"),
        printSteps("print wizard, each step of a class timetable after a teacher timetable", TimetablePage::sinflar, "SpeedButton19"),
        printSteps("print wizard, each step of a room timetable after a class timetable", TimetablePage::xonalar, "SpeedButton50"),
        {"room choice, each room", [=](Dastur& d) -> QWidget* {
             page(d, MainWindow::darsJadvali);
             d.windows.roomChoiceWindow->chooseRoom(1, 1, 1, 1, 3);
             return d.windows.roomChoiceWindow;
         },
         [](QWidget* w, const std::function<void()>& look) {
             // The pointer over a room writes its state on the status line.
             QTableWidget* rooms = named<QTableWidget>(w, "StringGrid1");
             for (int r = 0; r < rooms->rowCount(); ++r)
                 for (int c = 0; c < rooms->columnCount(); ++c)
                     if (rooms->item(r, c) && !rooms->item(r, c)->text().isEmpty()) {
                         QTest::mouseMove(rooms->viewport(), rooms->visualRect(rooms->model()->index(r, c)).center());
                         QCoreApplication::processEvents();
                         look();
                     }
         }},
    };
}

void closeAll(Dastur& d) {
    for (int i = 0; i < 10; ++i) {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) break;
        if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->reject();
        else top->hide();
        QCoreApplication::processEvents();
    }
    for (QWidget* w : d.windows.all())
        if (w != d.windows.mainWindow && w != d.windows.splashWindow && w->isVisible()) w->hide();
}

// The example school opened as the command line opens it, its lists' font set to
// `listFont` points (0: as it starts).
void openExample(Dastur& d, int listFont) {
    // A copy: the unsaved-changes prompt, closed as Escape closes it, saves the document,
    // and the hours editor writes the cells it leaves.
    static QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("maktab.kvt"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"), copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    d.mainWindow.finishStartup();
    d.boshlash({copy});
    QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
    QTRY_VERIFY(d.school.sinfsoni > 0);
    if (!listFont) return;
    ListAppearance* lists = d.mainWindow.listAppearance();
    QVERIFY(lists);
    lists->writePreferences = nullptr;  // the test leaves the preferences file alone
    lists->listFont.setPointSize(listFont);
    lists->requestRefresh(true, false, 1);
    QTRY_COMPARE(lists->appliedFontSize(), listFont);
}

}  // namespace

class EveryWindowTextTest : public QObject {
    Q_OBJECT
private slots:
    // Every window's texts, with the lists' font as the program starts and at 14 points:
    // two long walks, each a test of its own.
    void everyTextWhole_data() { editionColumn(); }
    void everyTextWhole() {
        QFETCH(bool, russian);
        textsWhole(russian, 0);
    }
    void everyTextWholeWithListsAt14_data() { editionColumn(); }
    void everyTextWholeWithListsAt14() {
        QFETCH(bool, russian);
        textsWhole(russian, 14);
    }
    // Qt's own file dialog, as the Open and Save As commands show it, on a folder that
    // holds a document: its side panel, its file list with our document's type name, its
    // header and its choosers.
    void fileDialogTextWhole_data() { editionColumn(); }
    void fileDialogTextWhole() {
        QFETCH(bool, russian);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString document = folder.filePath(QStringLiteral("maktab.kvt"));
        QVERIFY(QFile::copy(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"), document));
        Dastur d(russian ? Edition::ru : Edition::uz);
        d.mainWindow.finishStartup();
        d.boshlash({document});
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
        QTRY_VERIFY(d.school.sinfsoni > 0);
        Findings f;
        std::set<QTabBar*> open;
        for (const char* command : {"Ochish1", "Qandaysaqlash1"}) {
            d.mainWindow.documentCommands().ochishNomi = document;
            auto* action = d.mainWindow.findChild<QAction*>(QString::fromLatin1(command));
            QVERIFY2(action, command);
            // The dialog runs its own loop: it is looked at and closed from inside it.
            bool looked = false, listed = false;
            QTimer inside;
            connect(&inside, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog || looked) return;
                looked = true;
                // The file list fills from a thread of its own.
                auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
                listed = files && QTest::qWaitFor([files] { return files->model()->rowCount(files->rootIndex()) > 0; }, 20000);
                deliverQueued();
                const QString name = QStringLiteral("file dialog of ") + QLatin1String(command);
                walk(f, name, dialog, open);
                // The columns are read side by side, without scrolling the list sideways.
                if (auto* tree = qobject_cast<QTreeView*>(files); tree && tree->header()->length() > tree->viewport()->width())
                    f.add(name, tree->objectName(), QStringLiteral("(columns past the list's right edge)"),
                          tree->header()->length(), tree->viewport()->width());
                dialog->reject();
            });
            inside.start(20);
            action->trigger();
            inside.stop();
            QVERIFY2(looked, command);
            QVERIFY2(listed, "the folder with the document was not listed");
        }
        QStringList windows;
        for (const auto& [window, lines] : f.byWindow) {
            qWarning().noquote() << QStringLiteral("%1:\n").arg(window) + lines.join(QLatin1Char('\n'));
            windows << window;
        }
        QVERIFY2(f.byWindow.empty(), qPrintable(QStringLiteral("cut texts in: ") + windows.join(QStringLiteral(", "))));
    }

    // The texts the timetable grids write into their lesson cells, with the lists' font as
    // the program starts and at 14 points.
    void everyGridCellWhole_data() { editionColumn(); }
    void everyGridCellWhole() {
        QFETCH(bool, russian);
        gridCellsWhole(russian, 0);
    }
    void everyGridCellWholeWithListsAt14_data() { editionColumn(); }
    void everyGridCellWholeWithListsAt14() {
        QFETCH(bool, russian);
        gridCellsWhole(russian, 14);
    }

private:
    static void editionColumn() {
        QTest::addColumn<bool>("russian");
        for (Edition ed : editionsOfThisRun()) QTest::newRow(ed == Edition::ru ? "ru" : "uz") << (ed == Edition::ru);
    }

    // The texts of every window the user can open, in one edition, the lists' font set to
    // `listFont` points (0: as it starts).
    void textsWhole(bool russian, int listFont) {
        Dastur d(russian ? Edition::ru : Edition::uz);
        openExample(d, listFont);
        if (QTest::currentTestFailed()) return;
        // A question a command asks on the way is declined: the windows are what is checked.
        QTimer decline;
        connect(&decline, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<MessageDialog*>(QApplication::activeModalWidget())) m->reject();
        });
        decline.start(50);
        Findings f;
        if (!listFont && qEnvironmentVariableIsSet("ZENKORA_WINDOW_SHOTS"))
            f.pictures = qEnvironmentVariable("ZENKORA_WINDOW_SHOTS") + (russian ? QStringLiteral("/ru") : QStringLiteral("/uz"));
        std::set<QTabBar*> open;
        const QSize start = d.mainWindow.size();
        // The week grids as the user meets them: a class and a teacher chosen, their day
        // headings carrying the day's hours.
        TimetablePage& grids = *d.mainWindow.timetablePage();
        d.mainWindow.showPage(MainWindow::darsJadvali);
        for (QTabBar* names : {named<QTabBar>(&grids, "TabControl4"), named<QTabBar>(&grids, "TabControl5")}) {
            named<QTabWidget>(&grids, "TabbedNotebook2")->setCurrentIndex(names == named<QTabBar>(&grids, "TabControl4") ? TimetablePage::sinflar : TimetablePage::ustozlar);
            names->setCurrentIndex(1);
            names->setCurrentIndex(0);
        }
        named<QTabWidget>(&grids, "TabbedNotebook2")->setCurrentIndex(TimetablePage::sinflar);
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        walk(f, QStringLiteral("main window"), &d.mainWindow, open);
        // Maximised: what a wider window shows, such as the count panel, still fits.
        const QString pictures = std::exchange(f.pictures, QString());
        d.mainWindow.resize(1600, 1000);
        deliverQueued();
        walk(f, QStringLiteral("main window, maximised"), &d.mainWindow, open);
        f.pictures = pictures;
        d.mainWindow.resize(start);
        deliverQueued();
        loadPageChoosers(f, d);
        std::vector<Opener> all = openers();
        for (const Opener& o : openersWithSteps()) all.push_back(o);
        std::set<QWidget*> opened;
        for (const Opener& o : all) {
            d.mainWindow.showPage(MainWindow::ruyxatlar);
            QWidget* w = o.open(d);
            if (!w || !w->isVisible()) {
                f.byWindow[QString::fromLatin1(o.name)] << QStringLiteral("  did not open");
                closeAll(d);
                continue;
            }
            opened.insert(w);
            deliverQueued();
            walk(f, QString::fromLatin1(o.name), w, open);
            if (o.steps) o.steps(w, [&] { walk(f, QString::fromLatin1(o.name), w, open); });
            closeAll(d);
        }
        // A window added to the program is added here too.
        for (QWidget* w : d.windows.all())
            if (w != d.windows.mainWindow && w != d.windows.splashWindow && !opened.count(w))
                f.byWindow[w->objectName()] << QStringLiteral("  no opener here opens it");
        // One message per window, each whole: Qt Test cuts a failure message short.
        QStringList windows;
        for (const auto& [window, lines] : f.byWindow) {
            qWarning().noquote() << QStringLiteral("%1:\n").arg(window) + lines.join(QLatin1Char('\n'));
            windows << window;
        }
        QVERIFY2(f.byWindow.empty(), qPrintable(QStringLiteral("cut texts in: ") + windows.join(QStringLiteral(", "))));
    }

    // The lesson cells of every timetable grid, in one edition, at the start size and
    // maximised, the lists' font set to `listFont` points (0: as it starts).
    void gridCellsWhole(bool russian, int listFont) {
        Dastur d(russian ? Edition::ru : Edition::uz);
        openExample(d, listFont);
        if (QTest::currentTestFailed()) return;
        Findings f;
        d.mainWindow.showPage(MainWindow::darsJadvali);
        everyGrid(f, QStringLiteral("timetable grids"), *d.mainWindow.timetablePage());
        d.mainWindow.resize(1600, 1000);
        deliverQueued();
        everyGrid(f, QStringLiteral("timetable grids, maximised"), *d.mainWindow.timetablePage());
        QStringList windows;
        for (const auto& [window, lines] : f.byWindow) {
            qWarning().noquote() << QStringLiteral("%1:\n").arg(window) + lines.join(QLatin1Char('\n'));
            windows << window;
        }
        QVERIFY2(f.byWindow.empty(), qPrintable(QStringLiteral("cut cell texts in: ") + windows.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(EveryWindowTextTest)
#include "every_window_text_test.moc"
