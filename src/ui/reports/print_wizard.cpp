/*
 * Builds the six-page print wizard and drives it. A QStackedWidget holds the pages, and the state
 * in holat_, made by ustaBoshi and moved by olga and ortga, decides which page shows and which of
 * Back, Next and Print are usable. ruyxatUchun or jadvalUchun sets the report type before a
 * showing, and jadvalUchun also fills the check list. goNext records the chosen items in
 * tanlanganlar_. runReport gathers every page into one HisobotSorovi, builds and writes the file,
 * then hands it to ReportOutput, whose answer either closes the wizard through outputFinished or
 * keeps it open through warnAndStay.
 */
#include "ui/reports/print_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/reports/report_generator.h"
#include "ui/platform/colour_dialog.h"
#include "ui/settings/preferences_file.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"
#include "ui/widgets/tool_icons.h"
#include "ui/platform/platform.h"

namespace zenkora {

namespace {

// Only a button given a name gets an objectName: the others keep Qt's empty one.
QRadioButton* radio(QWidget* parent, QLayout* layout, const std::string& text, const char* name = nullptr) {
    auto* b = new QRadioButton(q(text), parent);
    if (name) b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

// The documents folder: "Hujjatlar" beside the program while that folder is writable,
// otherwise in the user's documents folder.
QString hujjatlar() {
    return QDir(parametrlarPapkasi(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        .filePath(QStringLiteral("Hujjatlar"));
}

}  // namespace

// output_ is built on the platform's desktop services; papka_ is fixed here once and changes later
// only through setHujjatlarPapkasi.
PrintWizard::PrintWizard(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform), output_(platform.desktop),
      papka_(hujjatlar()) {
    setObjectName(QStringLiteral("Form30"));
    const ChopUstasiMatnlari& t = school_.tx().reports.usta;
    setWindowTitle(q(t.sarlavha));
    // The size is fixed from the start; fitWidthToOptions may later widen it, but it never narrows
    // it below 395 or changes its height.
    setFixedSize(395, 370);
    auto* top = new QVBoxLayout(this);

    auto* strip = new QHBoxLayout;
    titleLabel_ = new QLabel(q(t.sarlavha), this);
    titleLabel_->setObjectName(QStringLiteral("Panel2"));
    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("SpeedButton4"));
    closeButton_->setText(QStringLiteral("x"));
    closeButton_->setIcon(windowCloseIcon());
    closeButton_->setToolTip(q(t.yopish));
    // The title takes all the spare width, which keeps the close button at the right end of the
    // strip.
    strip->addWidget(titleLabel_, 1);
    strip->addWidget(closeButton_);
    top->addLayout(strip);

    pageStack_ = new QStackedWidget(this);
    top->addWidget(pageStack_, 1);
    // Pages go into slots 1..6 and slot 0 stays null, so holat_.sahifa indexes pages_ directly;
    // each page's window title is its name, and goNext later reads page 1's title for its warning.
    for (int k = 1; k <= 6; ++k) {
        pages_[static_cast<std::size_t>(k)] = new QWidget(pageStack_);
        pages_[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("TabbedNotebook%1").arg(k));
        pages_[static_cast<std::size_t>(k)]->setWindowTitle(q(t.sahifalar[static_cast<std::size_t>(k)]));
        pageStack_->addWidget(pages_[static_cast<std::size_t>(k)]);
    }

    // Page 1: what to print.
    {
        auto* l = new QVBoxLayout(pages_[1]);
        whatGroup_ = new QGroupBox(q(t.nima), pages_[1]);
        whatGroup_->setObjectName(QStringLiteral("RadioGroup1"));
        auto* g = new QVBoxLayout(whatGroup_);
        // The captions start as those of the first report type; jadvalUchun replaces them when a
        // timetable report is chosen.
        for (std::size_t i = 0; i < 3; ++i) whatRadios_[i] = radio(whatGroup_, g, t.turlar[0].nima[i]);
        whatNote_ = new QPlainTextEdit(pages_[1]);
        whatNote_->setObjectName(QStringLiteral("Memo1"));
        whatNote_->setReadOnly(true);
        l->addWidget(whatGroup_);
        l->addWidget(whatNote_);
    }
    // Page 2: layout.
    {
        auto* l = new QVBoxLayout(pages_[2]);
        layoutGroup_ = new QGroupBox(q(t.kurinish), pages_[2]);
        layoutGroup_->setObjectName(QStringLiteral("RadioGroup2"));
        auto* g = new QVBoxLayout(layoutGroup_);
        layoutRadios_[0] = radio(layoutGroup_, g, t.kurinish0);
        // Option 0 always has the fixed caption kurinish0, while options 1 and 2 take the report
        // type's kurinish[0] and kurinish[1].
        for (std::size_t i = 1; i < 3; ++i) layoutRadios_[i] = radio(layoutGroup_, g, t.turlar[0].kurinish[i - 1]);
        l->addWidget(layoutGroup_);
    }
    // Page 3: the choice.
    {
        auto* l = new QGridLayout(pages_[3]);
        choiceHeading_ = new QLabel(pages_[3]);
        choiceHeading_->setObjectName(QStringLiteral("Panel3"));
        allCheck_ = new QCheckBox(pages_[3]);
        allCheck_->setObjectName(QStringLiteral("CheckBox1"));
        // The filter tells eventFilter about mouse releases on this box, so checkAllItems can tell
        // a mouse click from any other click.
        allCheck_->installEventFilter(this);
        choiceList_ = new QListWidget(pages_[3]);
        choiceList_->setObjectName(QStringLiteral("CheckListBox1"));
        // Both lists sort themselves, so the chosen list is alphabetical whatever order the items
        // were ticked in.
        choiceList_->setSortingEnabled(true);
        auto* chosenHeading = new QLabel(q(t.tanlanganlar), pages_[3]);
        chosenHeading->setObjectName(QStringLiteral("Panel4"));
        chosenList_ = new QListWidget(pages_[3]);
        chosenList_->setObjectName(QStringLiteral("ListBox1"));
        chosenList_->setSortingEnabled(true);
        l->addWidget(choiceHeading_, 0, 0);
        l->addWidget(chosenHeading, 0, 2);
        l->addWidget(allCheck_, 1, 0);
        l->addWidget(choiceList_, 2, 0);
        l->addWidget(new QLabel(QStringLiteral("->"), pages_[3]), 2, 1);
        l->addWidget(chosenList_, 2, 2);
        // Each tick or untick of an item rebuilds the chosen list from scratch.
        connect(choiceList_, &QListWidget::itemChanged, this, &PrintWizard::showCheckedItems);
        // The release reaches eventFilter before the box emits clicked, so pressedByMouse_ is
        // already set when the click came from the mouse; any other click, such as the space bar,
        // only toggles the box. The flag is cleared after every click, so it never carries over.
        connect(allCheck_, &QCheckBox::clicked, this, [this] {
            if (pressedByMouse_) checkAllItems();
            pressedByMouse_ = false;
        });
    }
    // Page 4: options.
    {
        auto* l = new QVBoxLayout(pages_[4]);
        auto* g = new QGroupBox(q(t.parametrlar), pages_[4]);
        auto* gl = new QVBoxLayout(g);
        timesCheck_ = new QCheckBox(q(t.checkBox2), g);
        roomsCheck_ = new QCheckBox(q(t.turlar[0].checkBox3), g);
        extraCheck_ = new QCheckBox(q(t.turlar[0].checkBox4), g);
        timesCheck_->setObjectName(QStringLiteral("CheckBox2"));
        roomsCheck_->setObjectName(QStringLiteral("CheckBox3"));
        extraCheck_->setObjectName(QStringLiteral("CheckBox4"));
        for (QCheckBox* c : {timesCheck_, roomsCheck_, extraCheck_}) gl->addWidget(c);
        l->addWidget(g);
    }
    // Page 5: colours.
    {
        auto* l = new QVBoxLayout(pages_[5]);
        auto* g = new QGroupBox(q(t.ranglar), pages_[5]);
        auto* gl = new QGridLayout(g);
        // ranglar[0] is a filler, so ranglar[k] lines up with swatch k for k from 1 to 3, and each
        // swatch starts from the report's default colour.
        const HisobotRanglari boshi;
        const Rang ranglar[] = {0, boshi.sarlavxa, boshi.sarlavxaOsti, boshi.qolgan};
        for (int k = 1; k <= 3; ++k) {
            const auto u = static_cast<std::size_t>(k);
            gl->addWidget(new QLabel(q(t.rangNomlari[u - 1]), g), k, 0);
            colourSwatches_[u] = new QLabel(q(t.rangNamunalari[u - 1]), g);
            colourSwatches_[u]->setObjectName(QStringLiteral("Shape%1").arg(k));
            colourSwatches_[u]->setAlignment(Qt::AlignCenter);
            // The colour is held in the label's Window palette role, and auto-fill is needed for
            // that background to be painted at all.
            colourSwatches_[u]->setAutoFillBackground(true);
            colourSwatches_[u]->setMinimumWidth(120);
            // With this filter, pressing on a swatch opens the colour dialog just as its "..."
            // button does.
            colourSwatches_[u]->installEventFilter(this);
            setSwatchColour(k, storedColour(static_cast<int32_t>(ranglar[k])));
            colourButtons_[u] = new QToolButton(g);
            colourButtons_[u]->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
            colourButtons_[u]->setText(QStringLiteral("..."));
            connect(colourButtons_[u], &QToolButton::clicked, this, [this, k] { chooseColour(k); });
            gl->addWidget(colourSwatches_[u], k, 1);
            gl->addWidget(colourButtons_[u], k, 2);
        }
        auto* printLookGroup = new QGroupBox(q(t.chopKurinishi), pages_[5]);
        printLookGroup->setObjectName(QStringLiteral("RadioGroup3"));
        auto* rl = new QHBoxLayout(printLookGroup);
        colourRadio_ = radio(printLookGroup, rl, t.rangli);
        blackWhiteRadio_ = radio(printLookGroup, rl, t.oqQora);
        l->addWidget(g);
        l->addWidget(printLookGroup);
    }
    // Page 6: format and gauge.
    {
        auto* l = new QVBoxLayout(pages_[6]);
        auto* g = new QGroupBox(q(t.bichimTuri), pages_[6]);
        auto* gl = new QVBoxLayout(g);
        htmlRadio_ = radio(g, gl, t.html, "RadioButton1");
        wordRadio_ = radio(g, gl, t.word, "RadioButton2");
        excelRadio_ = radio(g, gl, t.excel, "RadioButton3");
        auto* formatNote = new QPlainTextEdit(q(t.memo2), pages_[6]);
        formatNote->setObjectName(QStringLiteral("Memo2"));
        formatNote->setReadOnly(true);
        progressBar_ = new QProgressBar(pages_[6]);
        progressBar_->setObjectName(QStringLiteral("Gauge1"));
        // The gauge runs from 0 to 100 and rests at 0 between runs.
        progressBar_->setRange(0, 100);
        progressBar_->setValue(0);
        l->addWidget(g);
        l->addWidget(formatNote);
        l->addWidget(progressBar_);
    }

    auto* buttons = new QHBoxLayout;
    backButton_ = new QPushButton(q(t.ortga), this);
    nextButton_ = new QPushButton(q(t.olga), this);
    printButton_ = new QPushButton(q(t.chop), this);
    exitButton_ = new QPushButton(q(t.chiqish), this);
    int n = 1;
    // The buttons are laid out in the order Back, Next, Exit, Print. With auto-default off, the
    // only default button is the one showCurrentPage picks, so Enter does only what the current
    // page means.
    for (QPushButton* b : {backButton_, nextButton_, exitButton_, printButton_}) {
        b->setObjectName(QStringLiteral("Button%1").arg(n == 4 ? 4 : n));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        ++n;
    }
    top->addLayout(buttons);
    connect(backButton_, &QPushButton::clicked, this, &PrintWizard::goBack);
    connect(nextButton_, &QPushButton::clicked, this, &PrintWizard::goNext);
    connect(printButton_, &QPushButton::clicked, this, &PrintWizard::runReport);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeButton_, &QToolButton::clicked, this, &QDialog::reject);
    // A browser or LibreOffice that gives up after the wizard has closed is still reported.
    output_.setKechXato([this](const QString& xabar) {
        platform_.messages.show(xabar.toStdString(), DialogKind::warning, mbOK, {"     &Ok     "});
    });
    // Until ruyxatUchun or jadvalUchun is called, the wizard stands at the first page of a class
    // list report.
    holat_ = ustaBoshi(chop::sinflar);
    showCurrentPage();
}

QColor PrintWizard::swatchColour(int k) const {
    // The palette is where the colour is stored: runReport reads the colours back from the
    // swatches and keeps no copy of its own.
    return colourSwatches_[static_cast<std::size_t>(k)]->palette().color(QPalette::Window);
}

void PrintWizard::setSwatchColour(int k, const QColor& c) {
    QLabel* s = colourSwatches_[static_cast<std::size_t>(k)];
    QPalette p = s->palette();
    p.setColor(QPalette::Window, c);
    s->setPalette(p);
}

void PrintWizard::chooseColour(int k) {
    const QColor eski = swatchColour(k);
    std::optional<QColor> c;
    // A set rangTanlash hook takes the place of the real dialog; in either case nullopt means the
    // choice was cancelled.
    if (rangTanlash) {
        c = rangTanlash(eski);
    } else {
        c = pickColour(eski, this);
    }
    if (c) setSwatchColour(k, *c);  // a cancelled dialog leaves the swatch as it was
}

bool PrintWizard::eventFilter(QObject* o, QEvent* e) {
    // This only raises the flag: the release is not swallowed, so the box still toggles and emits
    // clicked.
    if (o == allCheck_ && e->type() == QEvent::MouseButtonRelease) pressedByMouse_ = true;
    for (int k = 1; k <= 3; ++k)
        if (o == colourSwatches_[static_cast<std::size_t>(k)] && e->type() == QEvent::MouseButtonPress) {
            chooseColour(k);
            // The press is swallowed, so the label does nothing else with it.
            return true;
        }
    return QDialog::eventFilter(o, e);
}

void PrintWizard::warnAndStay(const std::string& xabar) {
    platform_.messages.show(xabar, DialogKind::warning, mbOK, {"     &Ok     "});
    // The run is over: the next one starts from an empty gauge. The message may have been
    // owned by no window (the wizard was not the active one when it came), so the wizard
    // takes the keys back for Enter and Escape.
    progressBar_->setValue(0);
    // A wizard that closed while its output was being handed over takes no focus and is not
    // raised.
    if (!isVisible()) return;
    activateWindow();
    raise();
    printButton_->setFocus();
}

void PrintWizard::showCurrentPage() {
    pageStack_->setCurrentWidget(pages_[static_cast<std::size_t>(holat_.sahifa)]);
    backButton_->setEnabled(holat_.orqaga);
    // Next and Print are hidden when the state does not offer them, while Back stays in view and
    // is only disabled.
    nextButton_->setVisible(holat_.keyingi);
    printButton_->setVisible(holat_.chop);
    // On the format page Enter starts the report; Escape, as on every page, is "Chiqish"
    // (the dialog's own): after a report that failed to open the user means to leave.
    nextButton_->setDefault(holat_.keyingi);
    printButton_->setDefault(holat_.chop);
}

void PrintWizard::ruyxatUchun(int chopturi, HisobotSorovi rows) {
    // The rows are moved in and kept for every run of this list report; jadvalUchun empties them
    // again.
    qatorlar_ = std::move(rows);
    holat_ = ustaBoshi(chopturi);
    // Each new list report starts in colour and as HTML, whatever the last run chose.
    colourRadio_->setChecked(true);
    htmlRadio_->setChecked(true);
    showCurrentPage();
}

void PrintWizard::jadvalUchun(int chopturi, int joriy) {
    const ChopUstasiMatnlari& t = school_.tx().reports.usta;
    // The texts are indexed from the first timetable type: chop::sinfJadvali is entry 0, and the
    // next two types are entries 1 and 2.
    const ChopTuri& tur = t.turlar[static_cast<std::size_t>(chopturi - chop::sinfJadvali)];
    qatorlar_ = {};
    joriy_ = joriy;
    holat_ = ustaBoshi(chopturi);
    // Page 1 is titled with the report's name, and goNext's warning reads this title.
    pages_[1]->setWindowTitle(q(tur.nomi));
    whatGroup_->setTitle(q(tur.nomi));
    for (std::size_t i = 0; i < 3; ++i) whatRadios_[i]->setText(q(tur.nima[i]));
    for (std::size_t i = 1; i < 3; ++i) layoutRadios_[i]->setText(q(tur.kurinish[i - 1]));
    allCheck_->setText(q(tur.nomi));
    roomsCheck_->setText(q(tur.checkBox3));
    extraCheck_->setText(q(tur.checkBox4));
    choiceHeading_->setText(q(tur.panel3));
    whatNote_->setPlainText(q(tur.memo1));
    // The width is fitted only after every caption has its new text, so it fits this report and
    // not the one shown before.
    fitWidthToOptions();
    whatRadios_[0]->setChecked(true);
    layoutRadios_[0]->setChecked(true);
    colourRadio_->setChecked(true);
    htmlRadio_->setChecked(true);
    allCheck_->setChecked(false);
    chosenList_->clear();
    // The blocker lasts until the function ends, so neither the clearing nor the filling below
    // calls showCheckedItems once per item.
    const QSignalBlocker b(choiceList_);
    choiceList_->clear();
    const School& s = school_;
    // The count and the bases are 1-based: items 1..soni are read from the class, teacher or room
    // base, and teachers are listed by familiya.
    const int soni = chopturi == chop::sinfJadvali ? s.sinfsoni : chopturi == chop::ustozJadvali ? s.ustozsoni : s.xonasoni;
    for (int i = 1; i <= soni; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const std::string& nom = chopturi == chop::sinfJadvali    ? s.sinfbaza[u].nomi
                                 : chopturi == chop::ustozJadvali ? s.ustozbaza[u].familiya
                                                                  : s.xonabaza[u].nomi;
        auto* item = new QListWidgetItem(q(nom), choiceList_);
        // Each item can be ticked by the user and starts unticked, matching the chosen list, which
        // was just emptied.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    showCurrentPage();
}

void PrintWizard::fitWidthToOptions() {
    // The window keeps its width unless an option of the report asks for more. A caption's
    // new width reaches the window's layout only as each level above it (its group, its
    // page, the pages) handles its layout request in turn, later: every level is told now,
    // or the width would be that of the report shown before.
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    // Activating the layout now makes minimumSize reflect the new captions.
    layout()->activate();
    // For example, a minimum width of 450 gives 450 by 370, while 300 leaves 395 by 370.
    setFixedSize(std::max(395, layout()->minimumSize().width()), 370);
}

std::vector<std::string> PrintWizard::chosenNames(bool hammasi) const {
    std::vector<std::string> out;
    const QListWidget* list = hammasi ? choiceList_ : chosenList_;
    // With hammasi, every name in the check list is returned; without it, only the ticked names
    // from the chosen list.
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

void PrintWizard::showCheckedItems() {
    chosenList_->clear();
    for (int i = 0; i < choiceList_->count(); ++i)
        if (choiceList_->item(i)->checkState() == Qt::Checked) chosenList_->addItem(choiceList_->item(i)->text());
    // The box shows ticked as soon as any one item is ticked. setChecked does not emit clicked, so
    // this never triggers checkAllItems.
    allCheck_->setChecked(chosenList_->count() > 0);
}

void PrintWizard::checkAllItems() {
    // clicked has already toggled the box, so its new state tells whether to tick all items or
    // none.
    const bool hammasi = allCheck_->isChecked();
    {
        // Without the blocker, each setCheckState would call showCheckedItems, rebuilding the list
        // once per item; here it is rebuilt once, below.
        const QSignalBlocker b(choiceList_);
        for (int i = 0; i < choiceList_->count(); ++i)
            choiceList_->item(i)->setCheckState(hammasi ? Qt::Checked : Qt::Unchecked);
    }
    chosenList_->clear();
    if (hammasi)
        for (int i = 0; i < choiceList_->count(); ++i) chosenList_->addItem(choiceList_->item(i)->text());
}

void PrintWizard::goNext() {
    const int oldingi = holat_.sahifa;
    // Whichever of the first three radios is checked becomes the index; when none of the last two
    // is checked, the index is 0.
    holat_.nima = whatRadios_[1]->isChecked() ? 1 : whatRadios_[2]->isChecked() ? 2 : 0;
    holat_.kurinish = layoutRadios_[1]->isChecked() ? 1 : layoutRadios_[2]->isChecked() ? 2 : 0;
    bool ogoh = false;
    // olga is told whether anything is ticked. When it sets ogoh, the wizard beeps, warns with
    // page 1's title and returns before showCurrentPage, so the page in view does not change here.
    holat_ = olga(holat_, chosenList_->count() > 0, &ogoh);
    if (ogoh) {
        platform_.sounds.beep();
        const std::string sahifa = pages_[1]->windowTitle().toStdString();
        platform_.messages.show(tanlanmadiMatni(school_.tx().reports, sahifa), DialogKind::warning, mbOK, {"     &Ok     "});
        return;
    }
    // What is printed is fixed by the page being left: "all" from page 1 takes every name in the
    // check list, "the one shown" takes joriy_ alone, and a choice made on page 3 takes the ticked
    // names.
    if (oldingi == 1 && holat_.nima == 0) tanlanganlar_ = tanlanganlar(school_, holat_.chopturi, chosenNames(true));
    if (oldingi == 1 && holat_.nima == 2) tanlanganlar_ = {joriy_};
    if (oldingi == 3) tanlanganlar_ = tanlanganlar(school_, holat_.chopturi, chosenNames(false));
    // The clamp keeps the index within the three radios, so the layout page always shows the
    // state's option.
    layoutRadios_[static_cast<std::size_t>(std::clamp(holat_.kurinish, 0, 2))]->setChecked(true);
    showCurrentPage();
}

void PrintWizard::goBack() {
    // Going back stores only the "what" choice; the layout choice is read again on the next
    // goNext.
    holat_.nima = whatRadios_[1]->isChecked() ? 1 : whatRadios_[2]->isChecked() ? 2 : 0;
    holat_ = ortga(holat_);
    showCurrentPage();
}

void PrintWizard::runReport() {
    // One run at a time: the last one may still be handing its file over.
    if (output_.band()) return;
    auto rangi = [this](int k) {
        const QColor c = swatchColour(k);
        // Only the red, green and blue channels go into the request; alpha is dropped.
        return rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
    };
    // The request is a copy, so qatorlar_ is still intact for another run after a failure.
    HisobotSorovi r = qatorlar_;
    r.chopturi = holat_.chopturi;
    r.ranglar = {rangi(1), rangi(2), rangi(3)};
    r.oqQora = blackWhiteRadio_->isChecked();
    r.bichim = wordRadio_->isChecked() ? Bichim::word : excelRadio_->isChecked() ? Bichim::excel : Bichim::html;
    r.jadval = {tanlanganlar_, holat_.kurinish, timesCheck_->isChecked(), roomsCheck_->isChecked(),
                extraCheck_->isChecked()};
    // The gauge moves once per timetable: painting it each time at once costs more than
    // the timetables themselves, so it is painted at once at most every 50 ms and
    // otherwise left to the next turn of the event loop.
    QElapsedTimer chizilgan;
    const Gauge gauge = [this, &chizilgan](int v) {
        progressBar_->setValue(v);
        // The first call always paints, because the timer is not yet valid. With calls at 0, 10,
        // 30 and 60 ms, painting happens at 0 and at 60; the calls in between only set the value.
        if (chizilgan.isValid() && chizilgan.elapsed() < 50) return;
        progressBar_->repaint();
        chizilgan.start();
    };
    const ReportsTexts& t = school_.tx().reports;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Hisobot h = hisobotTuz(school_, r, gauge);
    // An empty file name means there is nothing to write: the wizard resets its gauge and closes
    // as accepted.
    if (h.fayl.empty()) {
        QApplication::restoreOverrideCursor();
        progressBar_->setValue(0);
        accept();
        return;
    }
    // The file is written into papka_, as the school's edition calls for.
    const YozishNatija w = hisobotniYozish(papka_.toStdString(), h, school_.tx().edition);
    QApplication::restoreOverrideCursor();
    // The wait cursor is restored before the warning, so the message box does not show it.
    if (!w.yozildi) return warnAndStay(t.yozilmadi + w.xato);  // the wizard stays open on its format page
    // Handing the file over can take LibreOffice a while: the wizard keeps answering, its
    // gauge moving, and only its close button stays usable (it gives the run up).
    setOutputBusy(true);
    // ReportOutput gets the format, the written file, the path of the Word copy in papka_, the
    // texts, the same gauge and the callback that ends the run.
    output_.chiqarish(r.bichim, q(w.yul), QDir(papka_).filePath(q(h.wordNusxa)), t, gauge,
                      [this](const ReportOutput::Natija& n) { outputFinished(n); });
}

void PrintWizard::setOutputBusy(bool band) {
    // The guard keeps the override cursors balanced: each setOverrideCursor here is matched by
    // exactly one restore.
    if (band == outputBusy_) return;
    outputBusy_ = band;
    if (band)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
    printButton_->setEnabled(!band);
    // Back comes back only if the current page allows it.
    backButton_->setEnabled(!band && holat_.orqaga);
}

void PrintWizard::outputFinished(const ReportOutput::Natija& n) {
    setOutputBusy(false);
    // A file that failed to open keeps the wizard on its format page, ready for another run.
    if (!n.ochildi) return warnAndStay(n.xabar.toStdString());  // the wizard stays open on its format page
    // A non-empty message is shown as information before the wizard closes.
    if (!n.xabar.isEmpty()) platform_.messages.show(n.xabar.toStdString(), DialogKind::information, mbOK, {"     &Ok     "});
    progressBar_->setValue(0);
    accept();
}

void PrintWizard::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    platform_.sounds.play(Sound::oynachiq);
    (holat_.chop ? printButton_ : nextButton_)->setFocus();
}

void PrintWizard::hideEvent(QHideEvent* e) {
    // Closed while LibreOffice still converts: the conversion is given up and ended (a
    // minimised wizard goes on).
    if (!e->spontaneous()) {
        output_.bekorQilish();
        setOutputBusy(false);
        progressBar_->setValue(0);
    }
    QDialog::hideEvent(e);
    // Of all the captions, only the room box goes back to the first report type's text when the
    // wizard hides.
    roomsCheck_->setText(q(school_.tx().reports.usta.turlar[0].checkBox3));
    platform_.sounds.play(Sound::ciqish);
}

}  // namespace zenkora
