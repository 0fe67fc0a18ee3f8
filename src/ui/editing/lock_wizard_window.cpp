/*
 * Runs a frameless two-step wizard over the school's timetable. start sets the mode and title and
 * opens the window, and the first step picks one of six scopes. For every scope but
 * UstaDoirasi::hammasi, a second step lists names to tick, and their ticks are copied into a
 * chosen list. forward either moves to that step or calls run, which gathers the choice into an
 * UstaTanlovi, asks, hands it to ustaniBajarish and emits placementsChanged. Both steps are tab
 * widgets at the same place, shown one at a time. Each hiding resets the window to step one with
 * the first scope chosen.
 */
#include "ui/editing/lock_wizard_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include "engine/grid/cells.h"
#include "ui/platform/message_dialog.h"
#include "ui/platform/plain_message.h"
#include "ui/platform/platform.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

// The title strip: pressing on it moves the frameless window.
class TitleStrip : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Left presses hand the move to the window system, and only when the window has a native
    // handle; other presses are ignored.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
    }
};

// A bottom-row button at y 290, 110 wide: at 16, 134 and 252 the three buttons leave 8 pixels
// between them.
QPushButton* tugma(QWidget* parent, const char* name, const std::string& caption, int x) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(name);
    b->setGeometry(x, 290, 110, 25);
    return b;
}

}  // namespace

// Both steps share the 364×236 place under the title strip; the closing reset leaves only the
// scope step showing.
LockWizard::LockWizard(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form23");
    const EditingTexts& t = school.tx().editing;
    setWindowTitle(q(t.ustaSarlavha));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(380, 330);
    setStyleSheet(QStringLiteral("#Form23 { background: rgb(166,202,240); border: 4px solid blue; }"));

    titleStrip = new TitleStrip(this);
    titleStrip->setObjectName("Panel1");
    titleStrip->setGeometry(8, 8, 330, 30);
    // The title's starting font; start shrinks it per mode to fit the strip.
    QFont f(QStringLiteral("Lucida Calligraphy"));
    f.setBold(true);
    f.setPixelSize(21);
    titleStrip->setFont(f);
    closeButton = new QToolButton(this);
    closeButton->setObjectName("SpeedButton1");
    closeButton->setGeometry(342, 10, 28, 26);
    closeButton->setText(QStringLiteral("X"));
    closeButton->setIcon(windowCloseIcon());
    closeButton->setToolTip(q(t.oynaniYopish));
    // The close button and the Exit button both reject, and either hiding resets the wizard.
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);

    scopeStep = new QTabWidget(this);
    scopeStep->setObjectName("TabControl1");
    scopeStep->setGeometry(8, 44, 364, 236);
    auto* scopeBox = new QGroupBox(q(t.quyidagilardan));
    scopeBox->setObjectName("RadioGroup1");
    scopeStep->addTab(scopeBox, q(t.variantlar));
    // Radio button i (1 to 6) is stored at scopeButtons[i], so index 0 stays unused; scope() maps
    // button i to UstaDoirasi value i - 1.
    for (int i = 1; i <= 6; ++i) {
        auto* r = new QRadioButton(q(t.ustaDoiralari[static_cast<std::size_t>(i - 1)]), scopeBox);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        // One under another across the page's width: side by side, the longer Uzbek choices
        // ("Bir nechta ustoz darslarini") ran into the choice beside them.
        r->setGeometry(8, 24 + (i - 1) * 30, 340, 24);
        // Only the newly checked button acts. Button 1 runs at once, so forward reads bajarish;
        // any other leads to the list step, so it reads olga.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            const EditingTexts& tx = school_.tx().editing;
            forwardButton->setText(q(i == 1 ? tx.bajarish : tx.olga));
        });
        scopeButtons[static_cast<std::size_t>(i)] = r;
    }

    itemsStep = new QTabWidget(this);
    itemsStep->setObjectName("TabControl2");
    itemsStep->setGeometry(8, 44, 364, 236);
    auto* tanlov = new QWidget;
    itemsStep->addTab(tanlov, q(t.tanlov));
    allItemsBox = new QCheckBox(tanlov);
    allItemsBox->setObjectName("CheckBox1");
    allItemsBox->setGeometry(8, 6, 160, 20);
    itemList = new QListWidget(tanlov);
    itemList->setObjectName("CheckListBox1");
    itemList->setGeometry(8, 30, 160, 170);
    arrowLabel = new QLabel(QStringLiteral(">"), tanlov);
    arrowLabel->setObjectName("Label1");
    arrowLabel->setGeometry(172, 100, 12, 20);
    chosenLabel = new QLabel(q(t.tanlanganlar), tanlov);
    chosenLabel->setObjectName("Label2");
    chosenLabel->setGeometry(188, 6, 160, 20);
    chosenList = new QListWidget(tanlov);
    chosenList->setObjectName("ListBox1");
    chosenList->setGeometry(188, 30, 160, 170);
    // Every tick change, from the user or from code not blocked, rebuilds the chosen list through
    // itemTicked.
    connect(itemList, &QListWidget::itemChanged, this, [this] { itemTicked(); });
    // Only the user's click ticks all or none; a tick set from code does nothing further.
    connect(allItemsBox, &QCheckBox::clicked, this, [this] { tickAll(); });

    backButton = tugma(this, "Button3", t.ortga, 16);
    forwardButton = tugma(this, "Button1", t.bajarish, 134);
    exitButton = tugma(this, "Button2", t.chiqish, 252);
    connect(forwardButton, &QPushButton::clicked, this, &LockWizard::forward);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(backButton, &QPushButton::clicked, this, &LockWizard::back);
    reset();
}

// The title text is indexed by the mode, so UstaRejimi values must stay within ustaRejimlari.
void LockWizard::start(UstaRejimi rejim) {
    mode_ = rejim;
    titleStrip->setText(q(school_.tx().editing.ustaRejimlari[static_cast<std::size_t>(rejim)]));
    // The longer titles of the Russian edition take a smaller letter rather than run under
    // the close button.
    QFont f = titleStrip->font();
    // Shrinks the font one pixel at a time from 21 while the title is wider than the strip's
    // contents. It stops at 10 even if the title still does not fit.
    for (f.setPixelSize(21); f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(titleStrip->text()) > titleStrip->contentsRect().width();)
        f.setPixelSize(f.pixelSize() - 1);
    titleStrip->setFont(f);
    openOver(this);
}

// The first checked button of 1 to 6 gives UstaDoirasi(i - 1); with none checked, the scope falls
// back to hammasi.
UstaDoirasi LockWizard::scope() const {
    for (int i = 1; i <= 6; ++i)
        if (scopeButtons[static_cast<std::size_t>(i)]->isChecked()) return static_cast<UstaDoirasi>(i - 1);
    return UstaDoirasi::hammasi;
}

// Returns the window to step one with button 1 checked; its toggled handler sets the same bajarish
// caption.
void LockWizard::reset() {
    scopeStep->show();
    itemsStep->hide();
    backButton->hide();
    scopeButtons[1]->setChecked(true);
    forwardButton->setText(q(school_.tx().editing.bajarish));
    chosenList->clear();
}

void LockWizard::forward() {
    // From step one with any scope but hammasi, forward goes to the list step; from the list step,
    // or with hammasi, it runs.
    if (!scopeStep->isHidden() && scope() != UstaDoirasi::hammasi) {
        showItemsStep();
        return;
    }
    run();
}

void LockWizard::showItemsStep() {
    const School& s = school_;
    const EditingTexts& t = s.tx().editing;
    const UstaDoirasi d = scope();
    scopeStep->hide();
    itemsStep->show();
    backButton->show();
    QStringList nomlar;
    // Days run from 1 to ishKunlari; index 0 of ustaKunlari is unused.
    if (d == UstaDoirasi::kunlar) {
        for (int kun = 1; kun <= ishKunlari; ++kun) nomlar << q(t.ustaKunlari[static_cast<std::size_t>(kun)]);
    } else {
        // The rows of the lists page in their present order; while that list is not filled
        // yet (nothing shown so far) the table order stands in.
        const int n = d == UstaDoirasi::sinflar    ? sigim(s.sinfsoni, s.sinfbaza.size())
                      : d == UstaDoirasi::ustozlar ? sigim(s.ustozsoni, s.ustozbaza.size())
                      : d == UstaDoirasi::xonalar  ? sigim(s.xonasoni, s.xonabaza.size())
                                                   : sigim(s.fansoni, s.fanbaza.size());
        // The callback, when set, gives the names in the lists page's order. With no callback or
        // an empty answer, the table's rows 1 to n are used.
        if (const QStringList listed = listedNames_ ? listedNames_(d, n) : QStringList(); !listed.isEmpty()) {
            nomlar = listed;
        } else {
            for (int i = 1; i <= n; ++i) {
                const auto k = static_cast<std::size_t>(i);
                // The school's tables are read from index 1, matching the loop's range.
                nomlar << q(d == UstaDoirasi::sinflar    ? s.sinfbaza[k].nomi
                            : d == UstaDoirasi::ustozlar ? s.ustozbaza[k].familiya
                            : d == UstaDoirasi::xonalar  ? s.xonabaza[k].nomi
                                                         : s.fanbaza[k].nomi);
            }
        }
    }
    // Blocking itemList keeps each new item's setCheckState from running itemTicked while the list
    // is filled.
    const QSignalBlocker quiet(itemList);
    itemList->clear();
    for (const QString& nom : nomlar) {
        auto* item = new QListWidgetItem(nom, itemList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The all box takes its caption from the scope and starts unticked, and the chosen list is
    // emptied.
    allItemsBox->setText(q(t.ustaRoyxatSarlavhalari[static_cast<std::size_t>(d)]));
    allItemsBox->setChecked(false);
    chosenList->clear();
    forwardButton->setText(q(t.bajarish));
}

void LockWizard::back() {
    scopeStep->show();
    itemsStep->hide();
    backButton->hide();
    chosenList->clear();
    forwardButton->setText(q(school_.tx().editing.olga));
}

// Rebuilds the chosen list from the ticked items in list order. The all box is ticked whenever at
// least one item is ticked. Setting it from code emits no clicked, so tickAll does not run.
void LockWizard::itemTicked() {
    bool bor = false;
    chosenList->clear();
    for (int i = 0; i < itemList->count(); ++i)
        if (itemList->item(i)->checkState() == Qt::Checked) {
            bor = true;
            chosenList->addItem(itemList->item(i)->text());
        }
    allItemsBox->setChecked(bor);
}

void LockWizard::tickAll() {
    const bool hammasi = allItemsBox->isChecked();
    {
        // itemChanged is blocked so itemTicked does not run once per item; the chosen list is
        // filled below in one pass.
        const QSignalBlocker quiet(itemList);
        for (int i = 0; i < itemList->count(); ++i)
            itemList->item(i)->setCheckState(hammasi ? Qt::Checked : Qt::Unchecked);
    }
    chosenList->clear();
    if (hammasi)
        for (int i = 0; i < itemList->count(); ++i) chosenList->addItem(itemList->item(i)->text());
}

void LockWizard::run() {
    School& s = school_;
    const EditingTexts& t = s.tx().editing;
    UstaTanlovi tanlov;
    tanlov.doira = scope();
    if (tanlov.doira == UstaDoirasi::kunlar) {
        // For days, item i sets kunlari[i + 1], and no more than ishKunlari items are read. The
        // other scopes take their names from the chosen list.
        for (int i = 0; i < itemList->count() && i < ishKunlari; ++i)
            tanlov.kunlari[static_cast<std::size_t>(i + 1)] = itemList->item(i)->checkState() == Qt::Checked;
    } else {
        for (int i = 0; i < chosenList->count(); ++i) tanlov.nomlar.push_back(chosenList->item(i)->text().toStdString());
    }
    const auto d = static_cast<std::size_t>(tanlov.doira);
    // Any scope but hammasi with nothing chosen beeps, shows the scope's warning and leaves the
    // wizard on its step.
    if (tanlov.doira != UstaDoirasi::hammasi && chosenList->count() == 0) {
        platform_.sounds.beep();
        showPlainMessage(this, QApplication::applicationName(), q(t.ustaOgohlantirishlari[d]));
        return;
    }
    if (tanlov.doira == UstaDoirasi::hammasi && mode_ != UstaRejimi::ochish) platform_.sounds.beep();
    // The question is indexed by scope, then mode; any answer but OK leaves the school unchanged
    // and the window open.
    const int javob = platform_.messages.show(t.ustaSavollari[d][static_cast<std::size_t>(mode_)],
                                              DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq});
    if (javob != mrOk) return;
    ustaniBajarish(s, mode_, tanlov);
    // accept hides the window, so hideEvent resets it before placementsChanged is emitted.
    accept();
    // The school overview shows the new locks and the erased lessons.
    emit placementsChanged();
}

void LockWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

void LockWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The reset runs on every hiding: accept, Exit, the close button or Escape.
    reset();
    platform_.sounds.play(Sound::ciqish);
}

}  // namespace zenkora
