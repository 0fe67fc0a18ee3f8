/*
 * Creates the controls the list editors share, each parented to the editor it is made for, and
 * stacks them in one column with the OK and Cancel buttons at the bottom right. namesFit checks a
 * name box's text against a field's capacity, and on a refusal it beeps, warns and hands the keys
 * back to the box.
 */
#include "ui/lists/editor_frame.h"
#include "ui/widgets/tool_icons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/document/document_format.h"
#include "engine/lists/names.h"
#include "texts/texts.h"
#include "ui/platform/platform.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

QLabel* captionStrip(QDialog* editor, const QString& text) {
    auto* strip = new QLabel(text, editor);
    strip->setObjectName("Panel2");
    // The selector names the strip's object name, so the rule styles the strip alone and reaches
    // no other widget.
    strip->setStyleSheet(
        QStringLiteral("#%1 { background: rgb(166,202,240); font-weight: bold; padding: 4px 6px; }").arg(strip->objectName()));
    return strip;
}

QToolButton* closeButton(QDialog* editor, const QString& hint) {
    auto* b = new QToolButton(editor);
    b->setObjectName("SpeedButton2");
    b->setIcon(windowCloseIcon());
    b->setAutoRaise(true);
    b->setToolTip(hint);
    return b;
}

QToolButton* listButton(QDialog* editor, const QString& hint) {
    auto* b = new QToolButton(editor);
    b->setObjectName("SpeedButton1");
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    // With NoFocus, clicking the button leaves the keys in the name box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void editorLayout(QDialog* editor, QLabel* strip, QToolButton* close, QLayout* form, QPushButton* ok,
                  QPushButton* cancel) {
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(strip, 1);
    top->addWidget(close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Passing the editor makes this column the editor's layout; the strip row and the button row
    // are added into it.
    auto* column = new QVBoxLayout(editor);
    column->addLayout(top);
    column->addLayout(form);
    // When the editor grows, the stretch takes the extra height, keeping the form at the top and
    // the buttons at the bottom.
    column->addStretch();
    column->addLayout(buttons);
}

bool namesFit(const Texts& tx, Platform& platform, QLineEdit* nameBox, std::size_t capacity, bool oneRecord) {
    // An empty result means every name fits; otherwise it is the name to report in the warning.
    const std::string tooLong = sigmaydiganNom(s(nameBox->text()), capacity, oneRecord);
    if (tooLong.empty()) return true;
    platform.sounds.beep();
    platform.messages.show(xabarTuzish(tx.lists.nomUzun, tooLong, std::to_string(capacity)), DialogKind::warning, mbOK,
                     {tx.shell.tugmaOk});
    nameBox->setFocus();
    nameBox->selectAll();
    return false;
}

}  // namespace zenkora
