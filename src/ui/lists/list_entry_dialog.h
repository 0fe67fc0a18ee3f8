#pragma once
// The list entry dialog: names typed or pasted one a line, handed to the name box of the
// editor that opened it, joined by commas, so that the editor adds them in one pass.
#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

struct Platform;
struct Texts;

class ListEntryDialog final : public QDialog {  // objectName "Form8"
    Q_OBJECT
public:
    // The editors it serves, in the order of the texts' captions.
    enum Kim { ustozlar = 0, fanlar = 1, xonalar = 2, uquvchilar = 3 };

    ListEntryDialog(const Texts& tx, Platform& platform, QWidget* owner);

    // Shows the dialog for an editor; that editor waits until it closes.
    void openFor(Kim kim);
    Kim kim() const { return kim_; }
    // Empties the memo (the editors do after adding and when they close).
    void clearNames();
    // Appends the clipboard's text, on a line of its own.
    void pasteClipboard();

signals:
    // OK with at least one line: the lines for the editor `kim`'s name box.
    void linesEntered(int kim, const QStringList& qatorlar);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handOverLines();
    bool mayType(const QString& belgi) const;

    const Texts& tx_;
    Platform& platform_;
    Kim kim_ = fanlar;
    QGroupBox* namesGroup = nullptr;
    QPlainTextEdit* namesEdit = nullptr;
    QPlainTextEdit* noticeView = nullptr;
    QToolButton* pasteButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;
};

}  // namespace zenkora
