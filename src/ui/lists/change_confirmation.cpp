#include "ui/lists/change_confirmation.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "texts/texts.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

ChangeConfirmationWindow::ChangeConfirmationWindow(const Texts& tx, QWidget* parent) : QDialog(parent), tx_(tx) {
    setObjectName("Form26");
    const ChangeConfirmationTexts& t = tx.changeConfirmation;
    setWindowTitle(q(t.sarlavha));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(q(t.sinfSarlavhasi1), this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(q(t.sinfSarlavhasi2), this);
    Label3->setObjectName("Label3");
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->viewport()->setAutoFillBackground(false);  // in the window's colour
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setFixedHeight(2 * Memo2->fontMetrics().lineSpacing() + 8);
    Memo2->hide();
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.bekor), this);
    Button2->setObjectName("Button2");

    sinfSarlavhasi_ = new QWidget(this);
    auto* birinchi = new QHBoxLayout;
    birinchi->setSpacing(0);
    birinchi->addWidget(Label1);
    birinchi->addWidget(Label2);
    birinchi->addStretch();
    auto* sarlavha = new QVBoxLayout(sinfSarlavhasi_);
    sarlavha->setContentsMargins(0, 0, 0, 0);
    sarlavha->addLayout(birinchi);
    sarlavha->addWidget(Label3);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch();
    tugmalar->addWidget(Button1);
    tugmalar->addWidget(Button2);
    tugmalar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sinfSarlavhasi_);
    layout->addWidget(Memo2);
    layout->addWidget(Memo1, 1);
    layout->addLayout(tugmalar);
    // The Russian edition's window has no heading: the list takes its place.
    sinfSarlavhasi_->setVisible(t.sarlavhaBor);
    resize(620, 360);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ChangeConfirmationWindow::sinfSarlavhasi(const QString& sinf) {
    Label1->setText(sinf);
    Memo2->hide();
    sinfSarlavhasi_->setVisible(tx_.changeConfirmation.sarlavhaBor);
}

void ChangeConfirmationWindow::ustozSarlavhasi(const QString& familiya) {
    Memo2->setPlainText(familiya + q(tx_.changeConfirmation.ustozSarlavhasi));
    sinfSarlavhasi_->hide();
    Memo2->setVisible(tx_.changeConfirmation.sarlavhaBor);
}

void ChangeConfirmationWindow::darsSarlavhasi(const QString& dars) {
    Memo2->setPlainText(dars + q(tx_.changeConfirmation.darsSarlavhasi));
    sinfSarlavhasi_->hide();
    Memo2->setVisible(tx_.changeConfirmation.sarlavhaBor);
}

void ChangeConfirmationWindow::ruyxat(const std::vector<std::string>& qatorlar) {
    QStringList l;
    for (const std::string& x : qatorlar) l << q(x);
    Memo1->setPlainText(l.join('\n'));
}

bool ChangeConfirmationWindow::tasdiqlash() {
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    return exec() == QDialog::Accepted;
}

void ChangeConfirmationWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Button1->setFocus();
}

}  // namespace zenkora
