/*
 * Checks the loads against the curriculum for the whole school or one class and reports the
 * result. tekshirish resolves the filter to a class number, with 0 standing for the whole school,
 * and builds the report text. A match is only told in a message and the window stays closed;
 * mismatches fill the read-only text, one line each, and the window opens over its owner.
 * sinfJadvaliniTekshir checks one class's timetable and reports it in a single message.
 */
#include "ui/load/check_report_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/grid/cells.h"
#include "engine/load/load_check.h"
#include "engine/load/name_lookup.h"
#include "engine/load/timetable_check.h"
#include "ui/platform/platform.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

CheckReportWindow::CheckReportWindow(const School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form25");
    setWindowTitle(q(school.tx().loadWizards.diqqat));
    resize(520, 360);
    reportTextEdit = new QPlainTextEdit(this);
    reportTextEdit->setObjectName("Memo1");
    reportTextEdit->setReadOnly(true);
    reportTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    okButton = new QPushButton(q(school.tx().loadWizards.ok), this);
    okButton->setObjectName("Button1");
    okButton->setFixedWidth(90);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(reportTextEdit, 1);
    column->addWidget(okButton, 0, Qt::AlignHCenter);
}

void CheckReportWindow::tekshirish(const QString& sinfFiltri) {
    const School& s = school_;
    reportTextEdit->clear();
    platform_.sounds.beep();
    int sinf = 0;
    // Any filter other than the all-classes entry is read as a class name.
    if (sinfFiltri != q(s.tx().shell.barchasi)) {
        sinf = sinfNomidan(s, sinfFiltri.toStdString());
        // A name no class has gives 0, and stopping here keeps that 0 from being taken as the
        // whole school.
        if (sinf == 0) return;
    }
    const TekshiruvMatni matn = tekshiruvMatni(s, sinf, yuklamaniTekshirish(s, sinf), ',');  // the editions' comma, whatever the system says
    if (matn.mos) {
        // A match needs no list, so the report window is not opened.
        platform_.messages.show(matn.xabar, DialogKind::information, mbOK, {s.tx().shell.tugmaOk});
        return;
    }
    QStringList satrlar;
    for (const std::string& satr : matn.satrlar) satrlar << q(satr);
    reportTextEdit->setPlainText(satrlar.join(QLatin1Char('\n')));
    openOver(this);
}

void CheckReportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // OK takes the keys first, so the report can be closed without the mouse.
    okButton->setFocus();
}

void sinfJadvaliniTekshir(const School& s, Platform& platform, int sinf) {
    // A number that sinfi rejects is checked for nothing and sounds nothing.
    if (!sinfi(s, sinf)) return;
    platform.sounds.beep();
    const JadvalTekshiruvi natija = sinfJadvaliniTekshirish(s, sinf);
    // Only the orderly state is information; any other outcome is shown as a warning.
    platform.messages.show(natija.matn,
                           natija.holat == JadvalHolati::tartibli ? DialogKind::information : DialogKind::warning,
                           mbOK, {s.tx().shell.tugmaOk});
}

}  // namespace zenkora
