#include "ui/widgets/frame_controls.h"

#include "ui/platform/qt_translations.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/cached_size_delegate.h"

#include <QHBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QFontMetrics>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

void ustunkengligi(QTableWidget* grid, int column, int width) {
    if (!grid) return;
    const int lineWidth = grid->showGrid() ? 1 : 0;
    grid->setColumnWidth(column, width + lineWidth);
}

namespace {

// Keeps the last shown column of a list that sizes it to its longest text reaching the
// view's right edge without ever being narrower than that text: stretched by the header
// alone, it would take only what the other columns leave, and a larger font cuts it.
class LastColumnFill : public QObject {
public:
    LastColumnFill(QTreeView* list, int column) : QObject(list), list_(list), column_(column) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        viewport_ = list->viewport();
        viewport_->installEventFilter(this);
        list->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int section) {
            if (section != column_) fill();
        });
        connect(header, &QHeaderView::geometriesChanged, this, &LastColumnFill::fill);
    }
    void watch(QAbstractItemModel* model) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &LastColumnFill::later);
        connect(model, &QAbstractItemModel::dataChanged, this, &LastColumnFill::later);
        connect(model, &QAbstractItemModel::modelReset, this, &LastColumnFill::later);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only compares: the list may be in its destructor already.
        if ((watched == viewport_ && event->type() == QEvent::Resize) ||
            (watched == list_ && (event->type() == QEvent::FontChange || event->type() == QEvent::Show)))
            later();
        return false;
    }

private:
    void later() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] { fill(); }, Qt::QueuedConnection);
    }
    void fill() {
        pending_ = false;
        if (filling_) return;
        filling_ = true;
        QHeaderView* header = list_->header();
        int others = 0;
        for (int c = 0; c < header->count(); ++c)
            if (c != column_ && !header->isSectionHidden(c)) others += header->sectionSize(c);
        const int text = std::max(static_cast<QAbstractItemView*>(list_)->sizeHintForColumn(column_), header->sectionSizeHint(column_));
        header->resizeSection(column_, std::max(text, list_->viewport()->width() - others));
        filling_ = false;
    }

    QTreeView* list_;
    QObject* viewport_ = nullptr;
    int column_;
    bool filling_ = false, pending_ = false;
};

class CaptionButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.font = captionFont(option.font);
        p.drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    // What the style leaves the caption: the button inside its frame; it elides more.
    int captionRoom() const { return width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this); }

    // One size for every toolbar caption of the window, the largest in which each shows
    // whole: a caption smaller than its neighbours looks like another kind of button. The
    // hidden ones count too, so the size stays as views show and hide buttons.
    QFont captionFont(QFont font) const {
        for (QToolButton* b : window()->findChildren<QToolButton*>())
            if (const auto* caption = dynamic_cast<const CaptionButton*>(b))
                font = fittingFont(font, caption->text(), caption->captionRoom());
        return font;
    }
};

}  // namespace

QFont fittingFont(QFont font, const QString& text, int width) {
    if (font.pointSizeF() <= 0) return font;  // a pixel-sized font is left as set
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

QToolButton* speedButton(QWidget* parent, const char* name, const std::string& caption, ToolIcon icon) {
    auto* b = new CaptionButton(parent);
    b->setObjectName(name);
    b->setText(q(caption));
    b->setIcon(toolIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(72, 62);
    return b;
}

QTreeWidget* listView(QWidget* parent, const char* name, const std::vector<std::string>& captions,
                      std::initializer_list<int> widths) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformRowHeights(true);
    list->setItemDelegate(new CachedSizeDelegate(list));
    QStringList headers;
    for (const std::string& c : captions) headers << q(c);
    list->setColumnCount(headers.size());
    list->setHeaderLabels(headers);
    QHeaderView* header = list->header();
    // What is left of the view's width goes to the last column shown.
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(0);
    int column = 0;
    for (int width : widths) {
        if (column >= headers.size()) break;
        if (width == 0) {
            list->setColumnHidden(column, true);
        } else if (width < 0) {
            // Sized to its longest text, header included, again whenever rows or the font change.
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        } else {
            list->setColumnWidth(column, width);
        }
        ++column;
    }
    int last = int(headers.size()) - 1;
    while (last > 0 && list->isColumnHidden(last)) --last;
    if (last >= 0 && header->sectionResizeMode(last) == QHeaderView::ResizeToContents)
        (new LastColumnFill(list, last))->watch(list->model());
    return list;
}

QWidget* strip(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

QComboBox* comboBox(QWidget* parent, const char* name, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    if (width > 0) c->setMinimumWidth(width);
    limitPopupRows(c);
    return c;
}

namespace {

// Fusion and its kin open the list over the box at its full height, ignoring the limit
// (60 teachers run off the screen); this style asks for the scrolling list instead. One
// serves every drop-down: a style sheet per box would give each a style of its own with
// rule caches for the box and every part of its list, megabytes over the program's boxes.
class ScrollingPopupStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QStyle* scrollingPopupStyle() {
    // Owned by the application, so that it outlives every box.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScrollingPopupStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

void limitPopupRows(QComboBox* box) {
    box->setMaxVisibleItems(15);
    box->setStyle(scrollingPopupStyle());
}

void readableWhenDisabled(QWidget* frame) {
    QPalette p = frame->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window,
                                           QPalette::Base, QPalette::Button, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    frame->setPalette(p);
}

namespace {

// The popup calendar is a whole month view with its menus and buttons, which the picker
// makes when first asked for it. It is put into the edition's form on the first press or
// focus in the picker, before the picker can open it, rather than made for every picker
// of every window at the start.
class CalendarInEditionForm final : public QObject {
public:
    CalendarInEditionForm(QDateEdit* picker, const QLocale& locale) : QObject(picker), picker_(picker), locale_(locale) {
        picker->installEventFilter(this);
        for (QLineEdit* text : picker->findChildren<QLineEdit*>()) text->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            setUp();
            break;
        default: break;
        }
        return false;
    }

private:
    void setUp() {
        if (done_) return;
        done_ = true;
        if (QCalendarWidget* calendar = picker_->calendarWidget()) {
            calendar->setLocale(locale_);
            calendar->setFirstDayOfWeek(Qt::Monday);
        }
    }

    QDateEdit* picker_;
    QLocale locale_;
    bool done_ = false;
};

}  // namespace

void editionDatePicker(QDateEdit* picker, bool russian) {
    const QLocale locale = editionLocale(russian);
    picker->setLocale(locale);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    new CalendarInEditionForm(picker, locale);
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace zenkora

namespace zenkora {

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

OkCancelRow okCancelRow(QWidget* window, const QString& okText, const QString& cancelText) {
    OkCancelRow r;
    r.ok = new QPushButton(okText, window);
    r.ok->setObjectName("Button1");
    r.ok->setDefault(true);
    r.cancel = new QPushButton(cancelText, window);
    r.cancel->setObjectName("Button2");
    r.cancel->setAutoDefault(false);
    r.layout = buttonRow({r.ok, r.cancel});
    return r;
}

TitleRow titleRow(QWidget* window, const QString& title, const char* titleName, const char* closeName,
                  const QString& closeHint) {
    TitleRow row;
    auto* icon = new QLabel(window);
    icon->setObjectName("Image1");
    auto* titleLabel = new QLabel(title, window);
    titleLabel->setObjectName(titleName);
    row.close = new QToolButton(window);
    row.close->setObjectName(closeName);
    row.close->setText(QStringLiteral("x"));
    row.close->setIcon(windowCloseIcon());
    row.close->setToolTip(closeHint);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(icon);
    row.layout->addWidget(titleLabel, 1);
    moveWindowByPressing(icon);
    moveWindowByPressing(titleLabel);
    row.layout->addWidget(row.close);
    return row;
}

}  // namespace zenkora
