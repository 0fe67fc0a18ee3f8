#pragma once
#include <QWidget>

#include "texts/texts.h"

class QComboBox;
class QFrame;
class QTabBar;
class QToolButton;
class QTreeWidget;

namespace zenkora {

// The substitutions page of the main window: a tab control framing the toolbar, the
// teacher filter strip and the substitution list.
class SubstitutionsPage : public QWidget {
    Q_OBJECT
public:
    SubstitutionsPage(const Texts& tx, QWidget* parent = nullptr);

    QWidget* TabControl3 = nullptr;
    QWidget* Panel12 = nullptr;
    QToolButton* SpeedButton46 = nullptr;  // add
    QToolButton* SpeedButton47 = nullptr;  // change
    QToolButton* SpeedButton48 = nullptr;  // delete
    QToolButton* SpeedButton49 = nullptr;  // print
    QWidget* Panel14 = nullptr;  // teacher filter strip
    QWidget* Panel15 = nullptr;
    QFrame* Shape7 = nullptr;
    QToolButton* UpDown12 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QToolButton* UpDown11 = nullptr;
    QTreeWidget* zamenlist = nullptr;
};

}  // namespace zenkora
