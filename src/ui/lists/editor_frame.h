#pragma once
// What the subject, room and pupil editors share of their look: the caption strip with its
// close button, the small list button beside the name box, and the column of strip, form
// and OK / Cancel buttons.
#include <QString>
#include <cstddef>
#include <string>

#include "ui/widgets/editor_mode.h"

class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

struct Platform;
struct Texts;

// The caption strip across the top of an editor.
QLabel* captionStrip(QDialog* editor, const QString& text);
// The close button at the strip's end.
QToolButton* closeButton(QDialog* editor, const QString& hint);
// The list button that opens the list entry dialog.
QToolButton* listButton(QDialog* editor, const QString& hint);
// Strip and close button, then the form, then the two buttons at the right.
void editorLayout(QDialog* editor, QLabel* strip, QToolButton* close, QLayout* form, QPushButton* ok,
                  QPushButton* cancel);

// The name of the comma-separated `text` too long for a field of `capacity` characters, or
// the whole text when it names one record; refused with a warning naming it and the limit,
// after which the name box has the keys with its text selected, so that the next letter
// typed replaces it rather than pressing OK again. False when a name was refused.
bool namesFit(const Texts& tx, Platform& platform, QLineEdit* nameBox, std::size_t capacity, bool oneRecord);

}  // namespace zenkora
