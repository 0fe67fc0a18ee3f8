#pragma once
// The unsaved-changes window: shown (not modal) when the main window is closed while the
// school has changed since it was last written. Save writes the document and ends the
// program, don't-save ends it, back returns to the work. Enter and Escape both save.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace zenkora {

struct Platform;
struct ShellTexts;

class UnsavedChangesPrompt : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window, which waits while it is shown (see open_over.h).
    UnsavedChangesPrompt(const ShellTexts& texts, Platform& platform, QWidget* owner);

signals:
    // The user's answer; the document commands act on it. Nothing written (a cancelled
    // Save dialog, a failed write) leaves the window open.
    void saqlabTugatish();
    void saqlamayTugatish();

public slots:
    // Escape acts as the save button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void saveAndExit();
    void exitWithoutSaving();
    void goBack();

    Platform& platform_;
    QFrame* frame_ = nullptr;  // the sky-blue frame with its blue edge
    QWidget* body_ = nullptr;
    QWidget* messagePanel_ = nullptr;  // picture and text
    QWidget* buttonPanel_ = nullptr;
    QLabel* warningPicture_ = nullptr;
    QLabel* firstLine_ = nullptr;
    QLabel* secondLine_ = nullptr;
    QLabel* questionLine_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* dontSaveButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;  // outside the visible area: default and cancel button
};

}  // namespace zenkora
