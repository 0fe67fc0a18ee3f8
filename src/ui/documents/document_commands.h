#pragma once
// The document in the program: reading the document named on the command line at the
// main window's first showing, New, Open (a second instance), Save, Save as, the two
// file dialogs, and closing with unsaved changes. The window that owns it hands it the
// work of its document commands and learns through signals when its windows are to
// follow the document.
//
// The school's document state changes only after the engine reports success: a document
// that fails to read leaves the untitled empty school, and a save that fails leaves the
// name, the caption and the changed flag as they were, so Exit still asks.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "engine/document/document_stamp.h"

class QWidget;

namespace zenkora {

struct Platform;
class UnsavedChangesPrompt;
class School;

class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // The commands of the program's main window `window`: the file dialogs open over it,
    // its caption names the document, and closing it ends the program.
    DocumentCommands(School& school, Platform& platform, QWidget* window);
    ~DocumentCommands() override;

    // The program's command line; its argument 1 names the document read at first showing.
    QStringList buyruqQatori;
    // Ends the program; by default lets the main window close and closes it.
    std::function<void()> dasturniTugatish;
    // The file names the Open and Save dialogs hold between runs.
    QString ochishNomi;
    QString saqlashNomi;

    // First showing of the main window: reads the document named on the command line.
    void firstShow();
    // Reads the file `jadvalfayli` into the (empty) school and brings every window up to
    // date. On failure shows the reason with its line, leaves the school as it was and
    // returns false.
    bool jadvalniochish();
    // Writes the school into `jadvalfayli`; clears `uzgardi` on success. On failure shows
    // the error and returns false, changing nothing. When another program (a second
    // instance) saved the document after this one last read or wrote it, asks first:
    // replace it, save under another name (the Save dialog), or cancel (false, nothing
    // changed).
    bool jadvalnisaqlash();
    // Saves as a titled document is saved, or through the Save dialog when untitled;
    // true when the document was written.
    bool saqlash();
    // The unsaved-changes prompt's answers: save, then end; end without saving.
    void exitAfterSaving();
    void exitUnsaved();
    // Runs the Save dialog; true when it ended by writing the document.
    bool saqlashDialogi();
    // The Save dialog's save button was pressed on `name`: true lets the dialog close.
    bool saveDialogMayClose(const QString& name);

    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    // False keeps the main window open and shows the unsaved-changes window.
    bool mayClose();

    // The unsaved-changes window (the window set's, or one of this object's own).
    UnsavedChangesPrompt* unsavedChangesPrompt();
    // The window set's unsaved-changes window, shown in place of one of this object's own.
    void usePrompt(UnsavedChangesPrompt* prompt);

    // Empties the database and every list and pick list: the work of New after its question.
    void bushatish();

signals:
    // A document was read into the school: every window is to show it.
    void documentRead();
    // New emptied the school's tables: every list and pick list is to be emptied.
    void schoolEmptied();
    // New made the untitled document: the pages are to show their first views.
    void untitledDocumentMade();
    // The document's name changed: the main window's caption is to name it.
    void nameChanged();

private:
    void xatoniKursat(const std::string& message);
    // The caption after Save as: the document's name and the program's caption.
    void saqlanganSarlavha();

    School& school_;
    Platform& platform_;
    QWidget* window_;
    QPointer<UnsavedChangesPrompt> sharedPrompt_;
    UnsavedChangesPrompt* ownPrompt_ = nullptr;
    bool chiqishMumkin_ = false;
    // What this instance last read from or wrote to `jadvalfayli`.
    HujjatIzi izi_;
};

}  // namespace zenkora
