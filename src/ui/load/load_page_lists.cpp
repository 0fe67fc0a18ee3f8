// The loads page's lesson list and load statement: both rebuilt from the school at every
// refill, the rows made first and handed to the view in one go.
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "engine/load/hour_texts.h"
#include "engine/load/lesson_list.h"
#include "engine/load/load_statement.h"
#include "engine/load/name_lookup.h"
#include "ui/load/load_page.h"
#include "ui/load/view_painting.h"
#include "ui/platform/platform.h"
#include "ui/widgets/cached_size_delegate.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The busy cursor for the length of a refill, put back also when the refill ends early.
class BandKursor {
public:
    explicit BandKursor(Platform* p) : c_(p ? &p->cursors : nullptr) {
        if (!c_) return;
        eski_ = c_->screenSlot();
        c_->setScreenSlot(CursorSlots::band);
    }
    ~BandKursor() {
        if (c_) c_->setScreenSlot(eski_);
    }
    BandKursor(const BandKursor&) = delete;
    BandKursor& operator=(const BandKursor&) = delete;

private:
    CursorSlots* c_;
    int eski_ = 0;
};

// The view's rows are replaced in one step, without a repaint per row.
void qatorlarniAlmashtir(QTreeWidget* list, const QList<QTreeWidgetItem*>& items) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}

}  // namespace

// Striped rows go by lesson, not by row: every row of a lesson takes the colour of its
// running number, so the stripes alternate from lesson to lesson.
class SyukBuyogi : public CachedSizeDelegate {
public:
    using CachedSizeDelegate::CachedSizeDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
        if (list && list->alternatingRowColors() && !(option.state & QStyle::State_Selected)) {
            const bool odd = index.siblingAtColumn(nomerrUstuni).data().toInt() % 2 == 1;
            painter->fillRect(option.rect, odd ? option.palette.alternateBase() : option.palette.base());
        }
        CachedSizeDelegate::paint(painter, option, index);
    }
};

void syukQatorlariniChizish(QTreeWidget* lessonList) { lessonList->setItemDelegate(new SyukBuyogi(lessonList)); }

int LoadPage::fillLessonList() {
    if (!school_) return 0;
    const School& s = *school_;
    ++tuldirishlar_;
    if (withSound && platform_) platform_->sounds.play(Sound::mhmm);
    withSound = true;
    const BandKursor band(platform_);

    const Guruhlash g = grouping();
    QComboBox* f = filtr();
    auto topish = [&](const QString& nomi) {
        const std::string n = zenkora::s(nomi);
        return g == Guruhlash::sinf ? sinfNomidan(s, n) : g == Guruhlash::ustoz ? ustozNomidan(s, n) : fanNomidan(s, n);
    };
    std::vector<int> ruyxat;
    if (f->currentIndex() <= 0) {
        std::vector<int> tartib;
        tartib.reserve(static_cast<std::size_t>(f->count()));
        for (int i = 1; i < f->count(); ++i) tartib.push_back(topish(f->itemText(i)));
        ruyxat = ruyxatDarslari(s, g, 0, tartib);
        if (g == Guruhlash::sinf && sinftanlov_) *sinftanlov_ = 1;
    } else if (const int e = topish(f->currentText()); e != 0) {
        if (g == Guruhlash::sinf && sinftanlov_) *sinftanlov_ = e;
        if (g == Guruhlash::fan) fantanlov_ = e;
        if (g == Guruhlash::ustoz) {
            if (ustoztanlov_) *ustoztanlov_ = e;
            // The load statement follows the teacher chosen here; its list has no " [Hammasi]".
            const QSignalBlocker b(statementTeacherCombo);
            if (f->currentIndex() - 1 < statementTeacherCombo->count()) statementTeacherCombo->setCurrentIndex(f->currentIndex() - 1);
        }
        ruyxat = ruyxatDarslari(s, g, e, {});
    }

    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(ruyxat.size()));
    int nomer = 0;
    for (int L : ruyxat)
        for (const SyukQatori& r : darsqatori(s, L, ++nomer)) {
            QStringList texts;
            texts.reserve(syukUstunSoni);
            for (const std::string& m : r) texts << q(m);
            auto* item = new QTreeWidgetItem(texts);
            item->setData(0, Qt::UserRole, L);
            items << item;
        }
    qatorlarniAlmashtir(lessonList, items);
    hoursLabel->setText(q(yarimSoat(ruyxatJami(s, ruyxat)) + tx_.load.soatQushimcha[g == Guruhlash::sinf ? 0 : 1]));
    if (currentView() == darslar) emit countChanged(nomer);
    return nomer;
}

void LoadPage::showTeacherLoad() {
    if (!school_) return;
    const School& s = *school_;
    ++tuldirishlar_;
    if (const int t = ustozNomidan(s, zenkora::s(statementTeacherCombo->currentText())); t != 0 && ustoztanlov_) *ustoztanlov_ = t;
    const int ustoz = ustoztanlov_ && *ustoztanlov_ >= 1 && *ustoztanlov_ <= s.ustozsoni ? *ustoztanlov_ : 0;
    std::vector<int> sinflar;
    for (int i = 1; i < classFilterCombo->count(); ++i) sinflar.push_back(sinfNomidan(s, zenkora::s(classFilterCombo->itemText(i))));
    const std::vector<TarifQatori> rows = zenkora::tarifikatsiya(s, ustoz, s.yuklamaXaftalari.xaftalar, sinflar);
    QList<QTreeWidgetItem*> items;
    for (const TarifQatori& r : rows) items << new QTreeWidgetItem(QStringList{q(r.nomer), q(r.fan), q(r.sinf), q(r.soat)});
    // The total row and the "Eslatma:" row below it are bold.
    if (items.size() >= 4)
        for (QTreeWidgetItem* item : {items[items.size() - 4], items[items.size() - 3]})
            for (int c = 0; c < 4; ++c) {
                QFont font = item->font(c);
                font.setBold(true);
                item->setFont(c, font);
            }
    qatorlarniAlmashtir(statementList, items);
    fitStatementHours();
    if (currentView() == tarifikatsiya) emit countChanged(static_cast<int>(std::max<qsizetype>(0, items.size() - 4)));
}

void LoadPage::fitStatementHours() {
    // The style's text margin either side of an item, and a pixel of air beside each.
    const int margins = 2 * (statementList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, statementList) + 2);
    int widest = statementHoursWidth_;
    for (int i = 0; i < statementList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = statementList->topLevelItem(i);
        // A row's own font (the bold total's) takes what it leaves unset from the list's.
        const QFont font = row->font(statementHoursColumn).resolve(statementList->font());
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(row->text(statementHoursColumn)) + margins);
    }
    statementList->setColumnWidth(statementHoursColumn, widest);
}

std::vector<int> LoadPage::selectedLessons() const {
    std::vector<int> out;
    std::vector<char> seen(static_cast<std::size_t>(std::max(0, school_ ? school_->darssoni : 0)) + 1, 0);
    for (int i = 0; i < lessonList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lessonList->topLevelItem(i);
        if (!item->isSelected()) continue;
        const int L = item->data(0, Qt::UserRole).toInt();
        if (L < 1 || static_cast<std::size_t>(L) >= seen.size() || seen[static_cast<std::size_t>(L)]) continue;
        seen[static_cast<std::size_t>(L)] = 1;
        out.push_back(L);
    }
    return out;
}

std::vector<int> LoadPage::selectedRowLessons() const {
    std::vector<int> out;
    for (int i = 0; i < lessonList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lessonList->topLevelItem(i);
        if (row->isSelected()) out.push_back(row->data(0, Qt::UserRole).toInt());
    }
    return out;
}

bool LoadPage::lessonListHasCurrentRow() const { return lessonList->currentItem() != nullptr; }

bool LoadPage::lessonListEmpty() const { return lessonList->topLevelItemCount() == 0; }

void LoadPage::clearLessonList() { lessonList->clear(); }

void LoadPage::selectAllLessons() {
    lessonList->setFocus();
    lessonList->selectAll();
}

KuringanQatorlar LoadPage::lessonListRows(int columns) const {
    KuringanQatorlar out;
    for (int i = 0; i < lessonList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lessonList->topLevelItem(i);
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) row.push_back(item->text(c).toStdString());
        out.push_back(std::move(row));
    }
    return out;
}

namespace {

// Moves a list one entry up or down within [first, count-1]; true when it moved.
bool qadamla(QComboBox* c, int step, int first) {
    const int i = c->currentIndex();
    if (step < 0 && i > first) return c->setCurrentIndex(i - 1), true;
    if (step > 0 && i < c->count() - 1) return c->setCurrentIndex(i + 1), true;
    return false;
}

}  // namespace

// A move runs the filter's change handler, which refills the list; no move, no refill.
void LoadPage::previousFilterEntry() { qadamla(filtr(), -1, 0); }
void LoadPage::nextFilterEntry() { qadamla(filtr(), +1, 0); }

// The statement is rebuilt whether the teacher moved or not.
void LoadPage::previousTeacher() {
    const QSignalBlocker b(statementTeacherCombo);
    qadamla(statementTeacherCombo, -1, 0);
    showTeacherLoad();
}
void LoadPage::nextTeacher() {
    const QSignalBlocker b(statementTeacherCombo);
    qadamla(statementTeacherCombo, +1, 0);
    showTeacherLoad();
}

}  // namespace zenkora
