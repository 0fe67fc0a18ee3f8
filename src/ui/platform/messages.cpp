/*
 * Turns a std::string message into a MessageDialog. It converts the captions and the edition's
 * texts to Qt strings, picks an owner window and gives every button the hand-slot cursor. It then
 * places the dialog and runs it modally, returning the result of exec.
 */
#include "ui/platform/messages.h"

#include <QApplication>
#include <QPushButton>
#include <array>

#include "texts/shell_texts.h"
#include "ui/platform/cursor_slots.h"
#include "ui/platform/window_place.h"

namespace zenkora {

int Messages::show(const std::string& message, DialogKind kind, Buttons buttons,
                   const std::vector<std::string>& captions) const {
    std::array<QString, buttonKindCount> standard;
    // Without texts, the standard captions and the title stay empty.
    if (texts_)
        for (std::size_t k = 0; k < standard.size(); ++k)
            standard[k] = QString::fromStdString(texts_->standartTugmalar[k]);
    QStringList labels;
    for (const std::string& c : captions) labels << QString::fromStdString(c);
    QWidget* owner = QApplication::activeWindow();
    // A disabled active window is skipped; the fallback owner is used only when it is enabled,
    // else the dialog has no parent.
    if (!owner || !owner->isEnabled())
        owner = fallbackOwner_ && fallbackOwner_->isEnabled() ? fallbackOwner_ : nullptr;
    MessageDialog dialog(texts_ ? QString::fromStdString(texts_->dialogSarlavhasi) : QString(),
                         QString::fromStdString(message), kind, buttons, labels, standard,
                         cursors_.cursor(cursors_.handSlot()), owner);
    // Every button gets the hand slot, so it steps when that slot animates; the constructor sets a
    // cursor only on captioned buttons.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) cursors_.setControlSlot(b, cursors_.handSlot());
    placeBeforeShowing(&dialog);
    // exec returns the value passed to done(), which is a DialogResult.
    return dialog.exec();
}

}  // namespace zenkora
