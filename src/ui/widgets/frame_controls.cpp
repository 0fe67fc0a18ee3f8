#include "ui/widgets/frame_controls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

void ustunkengligi(QTableWidget* grid, int column, int width) {
    if (!grid) return;
    const int lineWidth = grid->showGrid() ? 1 : 0;
    grid->setColumnWidth(column, width + lineWidth);
}

QToolButton* speedButton(QWidget* parent, const char* name, const std::string& caption, ToolIcon icon) {
    auto* b = new QToolButton(parent);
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
    QStringList headers;
    for (const std::string& c : captions) headers << q(c);
    list->setColumnCount(headers.size());
    list->setHeaderLabels(headers);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    const QFontMetrics metrics(header->font());
    int column = 0;
    for (int width : widths) {
        if (column >= headers.size()) break;
        if (width == 0) {
            list->setColumnHidden(column, true);
        } else if (width < 0) {
            list->setColumnWidth(column, metrics.horizontalAdvance(headers[column]) + 24);
        } else {
            list->setColumnWidth(column, width);
        }
        ++column;
    }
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
    return c;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace zenkora
