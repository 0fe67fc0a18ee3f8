#include "ui/substitutions/substitution_help.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

SubstitutionHelp::SubstitutionHelp(const School& school, Platform* platform, QWidget* owner)
    : QDialog(owner), platform_(platform) {
    setObjectName("Form29");
    const SubstitutionsTexts& t = school.tx().substitutions;
    setWindowTitle(q(t.yordamSarlavha));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    QStringList satrlar;
    for (const std::string& satr : t.yordamMatni) satrlar << q(satr);
    Memo1->setPlainText(satrlar.join('\n'));
    Memo1->setMinimumWidth(430);
    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void SubstitutionHelp::ochish() { openOver(this); }

void SubstitutionHelp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
}

}  // namespace zenkora
