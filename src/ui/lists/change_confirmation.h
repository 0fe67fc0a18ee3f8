#pragma once
// The change-confirmation window: before an edit of a class, a teacher or a lesson takes
// placed lessons out of the timetable, it lists them, and only "Ok" lets the edit go on.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zenkora {

struct Texts;

class ChangeConfirmationWindow : public QDialog {  // objectName "Form26"
    Q_OBJECT
public:
    explicit ChangeConfirmationWindow(const Texts& tx, QWidget* parent = nullptr);

    // What a class edit changed, for its heading: unnamed, the planned pupils raised, the
    // working time closed, or both.
    enum class SinfSababi { nomsiz, uquvchi, vaqt, ikkalasi };

    // The heading of a class edit (the class name, then the two heading lines; where the
    // edition's window shows no heading, the list's first line), or of a teacher edit (one
    // sentence naming the teacher's stored name).
    void sinfSarlavhasi(const QString& sinf, SinfSababi sabab = SinfSababi::nomsiz);
    void ustozSarlavhasi(const QString& familiya);
    // The heading of a lesson edit: one sentence naming the lesson (class and subject).
    void darsSarlavhasi(const QString& dars);
    // The list: its lines replace what the last confirmation showed.
    void ruyxat(const std::vector<std::string>& qatorlar);
    // Shows the window and waits: true only for "Ok"; closing by the frame is a cancel.
    bool tasdiqlash();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Texts& tx_;
    QWidget* sinfSarlavhasi_ = nullptr;
    QLabel* classNameLabel = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* secondHeadingLabel = nullptr;
    QPlainTextEdit* sentenceView = nullptr;  // the heading of a teacher or lesson edit
    QPlainTextEdit* changesView = nullptr;
    QString ruyxatBoshi_;  // the class heading, where the window shows none
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

}  // namespace zenkora
