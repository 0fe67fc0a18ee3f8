#include "ui/widgets/menu_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace zenkora {

namespace {

// The entry of `menu` with the pressed key that `acts` lets act (by default: a shown one).
QAction* entryWithKey(const QMenu* menu, const QKeyEvent* key, const std::function<bool(const QAction*)>& acts) {
    if (!menu) return nullptr;
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    if (pressed.key() == Qt::Key_unknown) return nullptr;
    const QKeySequence keys(pressed);
    for (QAction* a : menu->actions())
        // Qt counts a hidden entry as disabled too; whether it acts is `acts`'s to say.
        if (!a->isSeparator() && !a->shortcut().isEmpty() && a->shortcut().matches(keys) == QKeySequence::ExactMatch &&
            (acts ? acts(a) : a->isVisible()))
            return a;
    return nullptr;
}

class MenuKeys : public QObject {
public:
    MenuKeys(QMenu* menu, std::function<bool(const QAction*)> acts, QObject* parent)
        : QObject(parent), menu_(menu), acts_(std::move(acts)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QAction* entry = entryOf(key);
        if (!entry) return false;
        // Taking the override keeps the window's item of the same key from firing; the key
        // then arrives here as a press.
        key->accept();
        if (event->type() == QEvent::ShortcutOverride) return true;
        // A hidden entry, being disabled, ignores trigger(): its work is run directly.
        emit entry->triggered(false);
        return true;
    }

private:
    QAction* entryOf(const QKeyEvent* key) const { return entryWithKey(menu_, key, acts_); }

    QPointer<QMenu> menu_;
    std::function<bool(const QAction*)> acts_;
};

// An open menu takes every key itself, and Qt runs its entries' keys only for a menu that
// hangs from a menu bar: a context menu's keys are run here.
class OpenMenuKeys : public QObject {
public:
    explicit OpenMenuKeys(QMenu* menu) : QObject(menu), menu_(menu) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QAction* entry = entryWithKey(menu_, key, [](const QAction* a) { return a->isVisible() && a->isEnabled(); });
        if (!entry) return false;
        key->accept();
        if (event->type() == QEvent::ShortcutOverride) return true;
        menu_->close();
        entry->trigger();
        return true;
    }

private:
    QMenu* menu_;
};

}  // namespace

void menuKeysWhileOpen(QMenu* menu) { menu->installEventFilter(new OpenMenuKeys(menu)); }

void menuKeysFirst(QWidget* list, QMenu* menu, std::function<bool(const QAction*)> acts) {
    list->installEventFilter(new MenuKeys(menu, std::move(acts), list));
}

}  // namespace zenkora
