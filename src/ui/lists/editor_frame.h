#pragma once
// What the subject, room and pupil editors share of their look: the caption strip with its
// close button, the small list button beside the name box, and the column of strip, form
// and OK / Cancel buttons.
#include <QString>

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;

namespace zenkora {

// The caption strip across the top of an editor.
QLabel* captionStrip(QDialog* editor, const QString& text);
// The close button at the strip's end.
QToolButton* closeButton(QDialog* editor, const QString& hint);
// The list button that opens the list entry dialog.
QToolButton* listButton(QDialog* editor, const QString& hint);
// Strip and close button, then the form, then the two buttons at the right.
void editorLayout(QDialog* editor, QLabel* strip, QToolButton* close, QLayout* form, QPushButton* ok,
                  QPushButton* cancel);

}  // namespace zenkora
