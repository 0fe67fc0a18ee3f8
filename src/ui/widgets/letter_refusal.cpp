/*
 * Refuses letters the document cannot hold without repeating the refusal. A typed letter is told
 * once per box and letter within one pass of the event loop. A paste is told once, on the next
 * pass, after the box has undone it. The state each function keeps is cleared from a zero-delay
 * timer on the application object.
 */
#include "ui/widgets/letter_refusal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "engine/document/document_format.h"
#include "texts/document_texts.h"

namespace zenkora {

namespace {

// One beep for one refused key, however often the box's rule looks at the change.
struct Told {
    QPointer<QWidget> box;
    std::string letter;
};
Told& toldThisTurn() {
    static Told told;
    return told;
}

}  // namespace

void typedLetterRefused(QWidget* box, const DocumentTexts& t, const std::string& letter) {
    if (!box) return;
    Told& told = toldThisTurn();
    // The same box refusing the same letter again in this pass stays silent; another letter or
    // another box is told.
    if (told.box == box && told.letter == letter) return;
    const bool first = !told.box;
    told = {box, letter};
    // Only the first refusal of a pass arms the reset, so the record lives until the event loop
    // next runs.
    if (first) QTimer::singleShot(0, qApp, [] { toldThisTurn() = {}; });
    refusalTold(box, QString::fromStdString(xabarTuzish(t.belgiSigmaydi, letter)));
}

void pasteRefused(QWidget* box, const DocumentTexts& t, const std::string& letter) {
    const std::string message = xabarTuzish(t.quyishRad, letter);
    // One message for one paste, however often the box validates it.
    static bool waiting = false;
    // A paste that the box validates several times in one pass gives one message; the flag clears
    // only when the deferred message has run.
    if (waiting) return;
    waiting = true;
    QPointer<QWidget> target(box);
    QTimer::singleShot(0, qApp, [target, message] {
        if (target) {
            if (refusalServices().tell) {
                if (refusalServices().beep) refusalServices().beep();
                refusalServices().tell(message);
            } else {
                refusalTold(target, QString::fromStdString(message));
            }
        }
        waiting = false;
        // The focus goes back to the box after the message, whose dialog may have taken it.
        if (target) target->setFocus();
    });
}

}  // namespace zenkora
