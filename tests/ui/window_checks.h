#pragma once
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialog>
#include <QString>
#include <QtTest>
#include <QWidget>

// True when `window` is open over `owner` as the program opens it: it is the window that
// takes the keys and clicks, and the owner waits behind Qt's modality without being
// disabled (disabling the owner would disable its own windows with it).
inline bool waitsOver(QWidget* owner, QWidget* window) {
    return window->isVisible() && window->isEnabled() && window->windowModality() != Qt::NonModal &&
           QApplication::activeModalWidget() == window && owner->isEnabled();
}

// Nothing is waited for any more and the owner takes keys again.
inline bool backTo(QWidget* owner) {
    return owner->isEnabled() && QApplication::activeModalWidget() == nullptr;
}

// Delivers what the windows queued for the next turn of the event loop (a page's refill,
// a focus move after a hide): posted events, so no time needs to pass. Twice, so that what
// the first delivery queued in turn is delivered too.
inline void deliverQueued() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The window a command left open over the program: its objectName, after closing it as
// Escape would (with " (still open)" when it does not close); empty when none is open.
inline QString closeOpenedWindow() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return {};
    QString name = w->objectName();
    w->close();
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    if (!QTest::qWaitFor([w] { return !w->isVisible(); })) name += " (still open)";
    return name;
}

// The control of `window` that carries this objectName (its form-designer name). A test
// that names a control the window does not have stops at once with that name, rather
// than crashing later on a null pointer.
template <class T>
T* named(const QObject* window, const char* objectName) {
    T* child = window->findChild<T*>(QString::fromLatin1(objectName));
    if (!child) qFatal("%s has no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(), objectName);
    return child;
}

// The note a refusal shows in `window`, when one is shown.
inline QLabel* shownRefusalNote(const QWidget* window) {
    auto* note = window->findChild<QLabel*>("refusalNote");
    return note && note->isVisible() ? note : nullptr;
}

// The boxes of `window` the user may type into next that `note` covers, by objectName
// (a grid's or memo's whole area included): none when the note keeps off them all.
inline QStringList boxesCovered(const QLabel* note) {
    QWidget* window = note->parentWidget();
    QStringList covered;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        const bool inBox = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget());
        auto* line = qobject_cast<QLineEdit*>(w);
        auto* grid = qobject_cast<QAbstractItemView*>(w);
        auto* memo = qobject_cast<QPlainTextEdit*>(w);
        const bool types = (line && !inBox && !line->isReadOnly()) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QComboBox*>(w) || (memo && !memo->isReadOnly()) ||
                           (grid && !inBox && grid->editTriggers() != QAbstractItemView::NoEditTriggers);
        if (types && note->geometry().intersects(QRect(w->mapTo(window, QPoint()), w->size()))) covered << w->objectName();
    }
    return covered;
}
