#pragma once
#include <QCursor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <string>

class QPushButton;
class QLabel;

namespace zenkora {

// The kind chooses the icon.
enum class DialogKind { warning = 0, error = 1, information = 2, confirmation = 3, custom = 4 };

// Button kinds; a dialog shows the kinds of its set in this order.
enum Button : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using Buttons = unsigned;
constexpr int buttonKindCount = 11;

// The result of a dialog names the kind of the pressed button, whatever its caption.
enum DialogResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// The program's message dialog. Buttons are 75 pixels wide; two or three captioned
// buttons are centred 80 pixels apart; Enter presses OK, else Yes, else Retry; Escape and
// the close box give Cancel, else No, else OK.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    // standardCaptions: the edition's captions of the eleven kinds, in kind order.
    // captions relabel the dialog's buttons in their order; a shorter list leaves the rest
    // with their standard captions, surplus captions are ignored.
    MessageDialog(const QString& title, const QString& message, DialogKind kind, Buttons buttons,
                  const QStringList& captions, const std::array<QString, buttonKindCount>& standardCaptions,
                  const QCursor& buttonCursor, QWidget* parent = nullptr);

    const QList<QPushButton*>& buttons() const { return buttons_; }
    // Lays the buttons out for the dialog's present width.
    void placeButtons();
    int cancelResult() const { return cancelResult_; }

    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QPushButton*> buttons_;
    QList<int> standardWidths_;
    int captioned_ = 0;
    int cancelResult_ = mrCancel;
    QLabel* text_ = nullptr;
};

// N(x): the integer nearest to x, a half going to the even neighbour.
int roundHalfEven(double x);

}  // namespace zenkora
