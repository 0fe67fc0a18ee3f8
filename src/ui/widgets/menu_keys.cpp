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
    MenuKeys(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {}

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
        entry->trigger();
        return true;
    }

private:
    QAction* entryOf(const QKeyEvent* key) const {
        if (!menu_) return nullptr;
        const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        if (pressed.key() == Qt::Key_unknown) return nullptr;
        const QKeySequence keys(pressed);
        for (QAction* a : menu_->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->shortcut().isEmpty() &&
                a->shortcut().matches(keys) == QKeySequence::ExactMatch)
                return a;
        return nullptr;
    }

    QPointer<QMenu> menu_;
};

}  // namespace

void menuKeysFirst(QWidget* list, QMenu* menu) { list->installEventFilter(new MenuKeys(menu, list)); }

}  // namespace zenkora
