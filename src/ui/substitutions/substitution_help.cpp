/*
 * Builds a read-only note dialog from the school's substitution texts. The constructor joins the
 * help lines into one text view and puts an OK button under it that accepts the dialog.
 * openOverOwner hands the dialog to openOver. Each time the dialog is shown it plays a sound, but
 * only when a platform was given.
 */
#include "ui/substitutions/substitution_help.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

SubstitutionHelp::SubstitutionHelp(const School& school, Platform* platform, QWidget* owner)
    : QDialog(owner), platform_(platform) {
    setObjectName("Form29");
    const SubstitutionsTexts& t = school.tx().substitutions;
    setWindowTitle(q(t.yordamSarlavha));
    textView = new QPlainTextEdit(this);
    textView->setObjectName("Memo1");
    textView->setReadOnly(true);
    QStringList satrlar;
    // Each stored help line becomes one line of the view, so an empty list leaves the view empty.
    for (const std::string& satr : t.yordamMatni) satrlar << q(satr);
    textView->setPlainText(satrlar.join('\n'));
    textView->setMinimumWidth(430);
    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textView);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void SubstitutionHelp::openOverOwner() { openOver(this); }

void SubstitutionHelp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The platform pointer may be null, and then the dialog opens silently; the base handler
    // always runs first.
    if (platform_) platform_->sounds.play(Sound::oynachiq);
}

}  // namespace zenkora
