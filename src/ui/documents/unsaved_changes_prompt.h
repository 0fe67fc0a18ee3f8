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

class MainWindow;

class UnsavedChangesPrompt : public QDialog {
    Q_OBJECT
public:
    // A window of its own, never owned by the main window: the main window is disabled
    // while this one is shown, and a child would be disabled with it.
    explicit UnsavedChangesPrompt(MainWindow& mainWindow);

    QFrame* Shape1 = nullptr;       // the sky-blue frame with its blue edge
    QWidget* TabControl1 = nullptr;
    QWidget* Panel1 = nullptr;      // upper panel: picture and text
    QWidget* Panel2 = nullptr;      // lower panel: the three buttons
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // save
    QToolButton* SpeedButton2 = nullptr;  // don't save
    QToolButton* SpeedButton3 = nullptr;  // back
    QPushButton* Button1 = nullptr;       // outside the visible area: default and cancel button

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Button1Click() { SpeedButton1Click(); }
    // Escape acts as the save button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MainWindow& mainWindow_;
};

}  // namespace zenkora
