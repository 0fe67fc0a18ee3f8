/*
 * Copies one class's curriculum hours or lessons, chosen by the mode, to the classes ticked in the
 * target list. setClasses fills both lists, and openToCopy sets the mode and the class copied from
 * before showing the wizard. copy gathers the ticked targets, asks about each one, and hands the
 * accepted classes to the engine. The all-classes box and the target ticks follow each other
 * through two slots, and signal blockers keep each slot from answering the other's changes. The
 * ticks are cleared after every copy attempt and on reject, so each opening starts with none
 * ticked.
 */
#include "ui/load/copy_wizard.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <utility>
#include <vector>

#include "engine/load/curriculum.h"
#include "engine/load/lesson_copy.h"
#include "engine/load/name_lookup.h"
#include "engine/load/small_rooms.h"
#include "ui/load/wizard_frame.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

CopyWizard::CopyWizard(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form10");
    const LoadWizardsTexts& t = school.tx().loadWizards;
    setWindowTitle(q(t.nusxaOyna));
    kokRamka(this, QSize(400, 320));

    sarlavhaTasmasi(this, "Panel1", q(t.nusxaUsta), 354);
    QToolButton* closeButton = yopishTugmasi(this, q(t.oynaniYopish));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);

    auto* sourceLabel = new QLabel(q(t.sinfdan), this);
    sourceLabel->setObjectName("Label1");
    sourceLabel->setGeometry(16, 48, 150, 20);
    sourceList = new QListWidget(this);
    sourceList->setObjectName("ListBox1");
    sourceList->setGeometry(16, 70, 150, 196);

    // Three arrows from the class copied from to the classes copied to.
    for (int i = 0; i < 3; ++i) {
        auto* arrow = new QLabel(QStringLiteral("→"), this);
        arrow->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        arrow->setAlignment(Qt::AlignCenter);
        QFont f = arrow->font();
        f.setPixelSize(22);
        f.setBold(true);
        arrow->setFont(f);
        arrow->setGeometry(170, 110 + i * 36, 60, 28);
    }

    allTargetsCheck = new QCheckBox(q(t.sinflarga), this);
    allTargetsCheck->setObjectName("CheckBox1");
    allTargetsCheck->setGeometry(234, 48, 150, 20);
    targetList = new QListWidget(this);
    targetList->setObjectName("CheckListBox1");
    targetList->setGeometry(234, 70, 150, 196);
    // The all-classes box turns on when any target is ticked and off only when none is.
    connect(targetList, &QListWidget::itemChanged, this, [this] { followTargetTicks(); });
    // Only the user's click ticks all or none; a tick set from code does nothing further.
    connect(allTargetsCheck, &QCheckBox::clicked, this, [this] { tickAllTargets(); });

    auto* copyButton = new QPushButton(q(t.nusxalash), this);
    copyButton->setObjectName("Button1");
    copyButton->setGeometry(94, 280, 100, 26);
    copyButton->setDefault(true);
    auto* exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button2");
    exitButton->setGeometry(206, 280, 100, 26);
    connect(copyButton, &QPushButton::clicked, this, &CopyWizard::copy);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CopyWizard::setClasses(const QStringList& names) {
    // Only the target list gets check boxes, and blocking its signals keeps the refill from
    // reaching followTargetTicks.
    for (auto [list, checkable] : {std::pair{sourceList, false}, {targetList, true}}) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const QString& name : names) {
            auto* item = new QListWidgetItem(name, list);
            if (checkable) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
        // With no row current, copy warns until the user picks a source.
        list->setCurrentRow(-1);
    }
}

void CopyWizard::openToCopy(Mode mode, const QString& source) {
    mode_ = mode;
    // When several items share the name, the last one is chosen.
    const QList<QListWidgetItem*> found = sourceList->findItems(source, Qt::MatchExactly);
    // The lesson list's " [Hammasi]" names no class: the first one stands in. On the
    // curriculum a column that names no class leaves the choice as it was.
    if (!found.isEmpty()) sourceList->setCurrentItem(found.last());
    else if (mode == Mode::lessons && sourceList->count() > 0) sourceList->setCurrentRow(0);
    openOver(this);
}

void CopyWizard::tickAllTargets() {
    // Without the blocker each tick set here would run followTargetTicks in the middle of the
    // loop.
    const QSignalBlocker quiet(targetList);
    const Qt::CheckState state = allTargetsCheck->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < targetList->count(); ++i) targetList->item(i)->setCheckState(state);
}

void CopyWizard::followTargetTicks() {
    bool any = false;
    for (int i = 0; i < targetList->count(); ++i) any = any || targetList->item(i)->checkState() == Qt::Checked;
    allTargetsCheck->setChecked(any);
}

void CopyWizard::belgilarniOchir() {
    {
        const QSignalBlocker quiet(targetList);
        for (int i = 0; i < targetList->count(); ++i) targetList->item(i)->setCheckState(Qt::Unchecked);
    }
    // setChecked emits no clicked signal, so tickAllTargets does not run again here.
    allTargetsCheck->setChecked(false);
}

void CopyWizard::copy() {
    School& s = school_;
    const ShellTexts& sh = s.tx().shell;
    QListWidgetItem* manbaItem = sourceList->currentItem();
    // Without a selected class to copy from, the user is warned and nothing is copied.
    if (!manbaItem || !manbaItem->isSelected()) {
        platform_.sounds.beep();
        platform_.messages.show(s.tx().loadWizards.nusxaSinfYuq, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    const bool darslar = mode_ == Mode::lessons;
    const int manba = sinfNomidan(s, manbaItem->text().toStdString());

    // The class copied from is no target of itself: replacing its lessons first would
    // leave nothing to copy.
    std::vector<int> belgilangan;
    // nomlar runs parallel to belgilangan, one name for each target at the same index.
    std::vector<QString> nomlar;
    for (int i = 0; i < targetList->count(); ++i) {
        QListWidgetItem* item = targetList->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const int maqsad = sinfNomidan(s, item->text().toStdString());
        // A target whose name gives 0 names no class and is dropped.
        if (maqsad == 0 || maqsad == manba) continue;
        belgilangan.push_back(maqsad);
        nomlar.push_back(item->text());
    }

    const std::size_t n = belgilangan.size();
    bool hammasi = false;
    std::vector<int> maqsadlar;
    QString oxirgi;
    // Once "Ha hammasi" is chosen, the rest are taken without asking. With three targets answered
    // "Yo'q" and then "Ha hammasi", the second and third are copied and the third is never asked
    // about.
    for (std::size_t i = 0; i < n; ++i) {
        bool ha = hammasi;
        if (!ha) {
            platform_.sounds.beep();
            const std::string savol = nusxaSavoli(s, belgilangan[i], manba, darslar);
            // Buttons in their kinds' order: Yes "Ha", No "Ha hammasi", Cancel "Yo'q", so the
            // close box and Escape skip the class.
            const int javob = n > 1 ? platform_.messages.show(savol, DialogKind::confirmation, mbYes | mbNo | mbCancel,
                                                              {sh.tugmaHa, sh.tugmaHaHammasi, sh.tugmaYuq})
                                    : platform_.messages.show(savol, DialogKind::confirmation, mbYes | mbCancel,
                                                              {sh.tugmaHa, sh.tugmaYuq});
            // "Ha hammasi" exists only among several targets, so with one target mrNo cannot mean
            // all.
            hammasi = n > 1 && javob == mrNo;
            ha = javob == mrYes || hammasi;
        }
        if (ha) {
            maqsadlar.push_back(belgilangan[i]);
            // oxirgi ends as the last accepted class, which lessonsChanged passes on.
            oxirgi = nomlar[i];
        }
    }
    // The ticks are cleared whatever was answered; with every class declined, the copy below still
    // runs with an empty target list.
    belgilarniOchir();

    if (!darslar) {
        // Hours need no further check: the owner is told and the wizard accepts below.
        soatlarniNusxalash(s, manba, maqsadlar);
        emit curriculumChanged();
    } else {
        const NusxaNatija natija = darslarniNusxalash(s, manba, maqsadlar);
        // A refusal text leaves the wizard open after the warning, though the ticks are already
        // cleared.
        if (!natija.rad.empty()) {
            platform_.sounds.beep();
            platform_.messages.show(natija.rad, DialogKind::warning, mbOK, {sh.tugmaOk});
            return;
        }
        emit lessonsChanged(oxirgi);
        // Accepting first lets the small-rooms message appear after the wizard has closed.
        accept();
        // The copies keep the rooms of the lessons they copy; the user hears which seat too few.
        const std::string xabar = kichikXonalarXabari(s, kichikXonalar(s, natija.darslar));
        if (!xabar.empty()) platform_.messages.show(xabar, DialogKind::information, mbOK, {sh.tugmaOk});
        return;
    }
    accept();
}

void CopyWizard::reject() {
    // Clearing the ticks here too means no close path leaves a tick for the next opening.
    belgilarniOchir();
    QDialog::reject();
}

void CopyWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // Focus starts on the targets, since ticking them is the wizard's main step.
    targetList->setFocus();
}

void CopyWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    platform_.sounds.play(Sound::ciqish);
}

}  // namespace zenkora
