/*
 * A modal dialog that lists what an edit would change and returns the user's yes or no. A caller
 * sets one heading first: sinfSarlavhasi for a class edit, which fills the two label rows, or
 * ustozSarlavhasi or darsSarlavhasi, which fill one read-only sentence. The caller then passes the
 * lines to ruyxat and calls tasdiqlash. The order matters because ruyxat reads ruyxatBoshi_, which
 * the heading calls set or clear. Where the texts' sarlavhaBor is false, no heading widget is
 * shown: a class heading moves into the top of the list, and a teacher or lesson sentence is not
 * shown at all.
 */
#include "ui/lists/change_confirmation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/texts.h"
#include "ui/platform/window_place.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

// The texts are held by reference, so they must outlive the window.
ChangeConfirmationWindow::ChangeConfirmationWindow(const Texts& tx, QWidget* parent) : QDialog(parent), tx_(tx) {
    setObjectName("Form26");
    const ChangeConfirmationTexts& t = tx.changeConfirmation;
    setWindowTitle(q(t.sarlavha));
    classNameLabel = new QLabel(this);
    classNameLabel->setObjectName("Label1");
    headingLabel = new QLabel(q(t.sinfSarlavhasi1), this);
    headingLabel->setObjectName("Label2");
    secondHeadingLabel = new QLabel(q(t.sinfSarlavhasi2), this);
    secondHeadingLabel->setObjectName("Label3");
    sentenceView = new QPlainTextEdit(this);
    sentenceView->setObjectName("Memo2");
    sentenceView->setReadOnly(true);
    sentenceView->setFrameShape(QFrame::NoFrame);
    sentenceView->viewport()->setAutoFillBackground(false);  // in the window's colour
    sentenceView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height fits two text lines plus 8 pixels. With a line spacing of 16 that gives 40
    // pixels.
    sentenceView->setFixedHeight(2 * sentenceView->fontMetrics().lineSpacing() + 8);
    // The sentence view stays hidden until a teacher or lesson heading shows it.
    sentenceView->hide();
    changesView = new QPlainTextEdit(this);
    changesView->setObjectName("Memo1");
    changesView->setReadOnly(true);
    changesView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long change lines are not wrapped, so each entry stays on one row.
    changesView->setLineWrapMode(QPlainTextEdit::NoWrap);
    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    // As the default button, OK is chosen by Enter. showEvent also gives it focus.
    okButton->setDefault(true);
    cancelButton = new QPushButton(q(t.bekor), this);
    cancelButton->setObjectName("Button2");

    // One container holds both heading rows, so a single setVisible call shows or hides the whole
    // class heading.
    sinfSarlavhasi_ = new QWidget(this);
    auto* birinchi = new QHBoxLayout;
    // With zero spacing the class name and its continuation read as one phrase, as they do when
    // joined in ruyxatBoshi_.
    birinchi->setSpacing(0);
    birinchi->addWidget(classNameLabel);
    birinchi->addWidget(headingLabel);
    birinchi->addStretch();
    auto* sarlavha = new QVBoxLayout(sinfSarlavhasi_);
    sarlavha->setContentsMargins(0, 0, 0, 0);
    sarlavha->addLayout(birinchi);
    sarlavha->addWidget(secondHeadingLabel);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch();
    tugmalar->addWidget(okButton);
    tugmalar->addWidget(cancelButton);
    tugmalar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sinfSarlavhasi_);
    layout->addWidget(sentenceView);
    // The stretch factor gives all extra height to the change list.
    layout->addWidget(changesView, 1);
    layout->addLayout(tugmalar);
    // The Russian edition's window has no heading: the list takes its place.
    sinfSarlavhasi_->setVisible(t.sarlavhaBor);
    resize(620, 360);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ChangeConfirmationWindow::sinfSarlavhasi(const QString& sinf, SinfSababi sabab) {
    const ChangeConfirmationTexts& t = tx_.changeConfirmation;
    // An unnamed reason (nomsiz) falls back to the first heading line the constructor set.
    const std::string& davomi = sabab == SinfSababi::uquvchi    ? t.sinfUquvchiOshdi
                                : sabab == SinfSababi::vaqt     ? t.sinfVaqtYopildi
                                : sabab == SinfSababi::ikkalasi ? t.sinfIkkalasi
                                                                : t.sinfSarlavhasi1;
    classNameLabel->setText(sinf);
    headingLabel->setText(q(davomi));
    sentenceView->hide();
    // The heading is shown again on every call, because the teacher and lesson headings hide it.
    sinfSarlavhasi_->setVisible(t.sarlavhaBor);
    // Without a heading the list itself says why the lessons go, in the heading's two lines.
    ruyxatBoshi_ = t.sarlavhaBor ? QString() : (sinf + q(davomi)).trimmed() + '\n' + q(t.sinfSarlavhasi2);
}

void ChangeConfirmationWindow::ustozSarlavhasi(const QString& familiya) {
    sentenceView->setPlainText(familiya + q(tx_.changeConfirmation.ustozSarlavhasi));
    // This is cleared so a class heading from an earlier call does not head this list.
    ruyxatBoshi_.clear();
    sinfSarlavhasi_->hide();
    sentenceView->setVisible(tx_.changeConfirmation.sarlavhaBor);
}

void ChangeConfirmationWindow::darsSarlavhasi(const QString& dars) {
    sentenceView->setPlainText(dars + q(tx_.changeConfirmation.darsSarlavhasi));
    ruyxatBoshi_.clear();
    sinfSarlavhasi_->hide();
    sentenceView->setVisible(tx_.changeConfirmation.sarlavhaBor);
}

void ChangeConfirmationWindow::ruyxat(const std::vector<std::string>& qatorlar) {
    QStringList l;
    // For example, with a heading and lines {"Maths"}, the text is the heading, an empty line,
    // then "Maths". With lines {"", "Rooms"}, no extra empty line is added. With no heading, only
    // the lines appear.
    if (!ruyxatBoshi_.isEmpty()) l << ruyxatBoshi_;
    // One empty line after the heading; a rooms section alone brings its own.
    if (!ruyxatBoshi_.isEmpty() && (qatorlar.empty() || !qatorlar.front().empty())) l << QString();
    for (const std::string& x : qatorlar) l << q(x);
    // The whole text is replaced, so nothing from an earlier confirmation remains.
    changesView->setPlainText(l.join('\n'));
}

bool ChangeConfirmationWindow::tasdiqlash() {
    // The window is placed before exec runs its modal loop. Each call blocks until OK, Cancel or
    // the frame closes it.
    placeBeforeShowing(this);
    return exec() == QDialog::Accepted;
}

void ChangeConfirmationWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to OK on every showing, after the base class has handled the event.
    okButton->setFocus();
}

}  // namespace zenkora
