#include "ui/widgets/menu_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace zenkora {

namespace {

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
    QAction* entryOf(const QKeyEvent* key) const {
        if (!menu_) return nullptr;
        const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        if (pressed.key() == Qt::Key_unknown) return nullptr;
        const QKeySequence keys(pressed);
        for (QAction* a : menu_->actions())
            // Qt counts a hidden entry as disabled too; whether it acts is `acts_`'s to say.
            if (!a->isSeparator() && !a->shortcut().isEmpty() &&
                a->shortcut().matches(keys) == QKeySequence::ExactMatch && (acts_ ? acts_(a) : a->isVisible()))
                return a;
        return nullptr;
    }

    QPointer<QMenu> menu_;
    std::function<bool(const QAction*)> acts_;
};

}  // namespace

void menuKeysFirst(QWidget* list, QMenu* menu, std::function<bool(const QAction*)> acts) {
    list->installEventFilter(new MenuKeys(menu, std::move(acts), list));
}

}  // namespace zenkora
