#pragma once
#include <QApplication>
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
