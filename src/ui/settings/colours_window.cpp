/*
 * Shows the colour settings. RangNamuna draws one round swatch and signals a left press on it;
 * ColoursWindow lays swatches out in four groups and opens a colour choice for each through
 * rangTanla. A chosen colour is not written into its swatch directly. rangTanla leaves it in
 * dialogColour_ and chosenSwatch_, and a 100 ms timer copies it into the swatch through
 * previewChosenColour, which emits ranglarUzgardi; for the background swatch it copies the lists'
 * own background colour instead. showEvent records the colours at showing so that cancelColours
 * can restore them, and acceptColours applies the colours and saves them.
 */
#include "ui/settings/colours_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/platform/colour_dialog.h"
#include "ui/platform/window_place.h"
#include "ui/platform/platform.h"
#include "ui/settings/list_appearance.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/frame_controls.h"

namespace zenkora {

// Each swatch is a fixed 25 by 25 square that holds a circle.
RangNamuna::RangNamuna(QWidget* parent) : QWidget(parent) { setFixedSize(25, 25); }

void RangNamuna::setRang(const QColor& c) {
    // Setting an equal colour causes no repaint, which matters because the timer sets the colour
    // every 100 ms.
    if (c == rang_) return;
    rang_ = c;
    update();
}

void RangNamuna::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(rang_);
    p.setPen(Qt::black);
    // The circle is inset by 1 pixel on every side, so its antialiased black outline is not
    // clipped.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

void RangNamuna::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit bosildi();
}

ColoursWindow::ColoursWindow(SettingsWindow* settings, ListAppearance* lists, QWidget* parent)
    : QDialog(parent), settings_(settings), lists_(lists) {
    setObjectName("Form32");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = (settings ? settings->texts() : texts(Edition::uz)).settings;
    setWindowTitle(q(t.ranglarSarlavha));

    const TitleRow title = titleRow(this, q(t.ranglarNomi), "Panel1", "SpeedButton1", q(t.oynaniYopish));
    QHBoxLayout* sarlavha = title.layout;
    closeButton_ = title.close;

    // Groups of swatches: lists 2-3, loads 4-5, working area 6-8, timetable 9-11.
    const std::string* guruhlar[] = {&t.royxatlarGuruhi, &t.yuklamalarGuruhi, &t.ishchiSoxaGuruhi,
                                     &t.darsJadvaliGuruhi};
    // The five starts bound four groups: group g holds swatches guruhBoshi[g] up to guruhBoshi[g +
    // 1] minus 1, which makes ten swatches, numbered 2 to 11.
    const int guruhBoshi[] = {2, 4, 6, 9, 12};
    auto* jadval = new QGridLayout;
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(q(*guruhlar[g]), this);
        auto* bl = new QGridLayout(box);
        for (int n = guruhBoshi[g]; n < guruhBoshi[g + 1]; ++n) {
            swatches_[n] = new RangNamuna(this);
            swatches_[n]->setObjectName(QStringLiteral("Shape%1").arg(n));
            chooseColourButtons_[n] = new QToolButton(this);
            chooseColourButtons_[n]->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
            chooseColourButtons_[n]->setText(QStringLiteral("..."));
            // The row counts within the group: swatch 7 in the group that starts at 6 sits in row
            // 1.
            const int row = n - guruhBoshi[g];
            bl->addWidget(new QLabel(q(t.rangIzohlari[n - birinchi]), this), row, 0);
            bl->addWidget(swatches_[n], row, 1);
            bl->addWidget(chooseColourButtons_[n], row, 2);
            connect(swatches_[n], &RangNamuna::bosildi, this, [this, n] { rangTanla(n); });
            connect(chooseColourButtons_[n], &QToolButton::clicked, this, [this, n] { rangTanla(n); });
        }
        // Groups 0 to 3 fill a 2 by 2 grid at (0,0), (0,1), (1,0) and (1,1).
        jadval->addWidget(box, g / 2, g % 2);
    }

    okButton_ = new QPushButton(q(t.ok), this);
    okButton_->setObjectName("Button1");
    okButton_->setDefault(true);
    defaultsButton_ = new QPushButton(q(t.standart), this);
    defaultsButton_->setObjectName("Button2");
    defaultsButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(q(t.bekorQilish), this);
    cancelButton_->setObjectName("Button3");
    cancelButton_->setAutoDefault(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    for (QPushButton* b : {okButton_, defaultsButton_, cancelButton_}) tugmalar->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(jadval);
    layout->addLayout(tugmalar);

    connect(okButton_, &QPushButton::clicked, this, &ColoursWindow::acceptColours);
    connect(defaultsButton_, &QPushButton::clicked, this, &ColoursWindow::restoreDefaultColours);
    connect(cancelButton_, &QPushButton::clicked, this, &ColoursWindow::cancelColours);
    connect(closeButton_, &QToolButton::clicked, this, &ColoursWindow::closeKeepingColours);

    // The background swatch follows the main window's colour dialog however it is opened.
    if (lists_) lists_->colourDialogOpened = [this] { chosenSwatch_ = 0; };

    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName("Timer1");
    previewTimer_->setInterval(100);
    connect(previewTimer_, &QTimer::timeout, this, &ColoursWindow::previewChosenColour);
    previewTimer_->start();
}

QColor ColoursWindow::rang(int n) const { return swatches_[static_cast<std::size_t>(n)]->rang(); }

void ColoursWindow::setSwatchColour(int n, const QColor& c) { swatches_[static_cast<std::size_t>(n)]->setRang(c); }

void ColoursWindow::previewChosenColour() {
    // Pure white is transparent in the timetable's cell pictures, so no state may be pure white.
    if (dialogColour_ == QColor(255, 255, 255)) dialogColour_ = QColor(254, 255, 255);
    // Only values of chosenSwatch_ from 0 to 9, counted from birinchi, point at a swatch; any
    // other value shows no preview.
    if (chosenSwatch_ < 0 || chosenSwatch_ > 9) return;
    RangNamuna* namuna = swatches_[chosenSwatch_ + birinchi];
    // Index 0 copies the lists' background colour; every other index copies dialogColour_. When
    // there are no lists, the swatch keeps its own colour.
    const QColor yangi = chosenSwatch_ == 0 ? (lists_ ? lists_->backgroundColour : namuna->rang()) : dialogColour_;
    // ranglarUzgardi is emitted only when the swatch's colour actually changes, not on every tick
    // of the timer.
    if (yangi == namuna->rang()) return;
    namuna->setRang(yangi);
    emit ranglarUzgardi();
}

void ColoursWindow::rangTanla(int n) {
    // The background swatch is chosen through the lists' own dialog, and its preview runs at once
    // rather than waiting for the timer.
    if (n == birinchi) {
        if (lists_) lists_->chooseBackgroundColour();
        previewChosenColour();
        return;
    }
    chosenSwatch_ = n - birinchi;
    // The dialog opens on the swatch's current colour; if it is cancelled, dialogColour_ keeps
    // that colour and the preview changes nothing.
    dialogColour_ = swatches_[n]->rang();
    std::optional<QColor> c;
    if (rangTanlash) {
        c = rangTanlash(dialogColour_);
    } else {
        c = pickColour(dialogColour_, this);
    }
    if (c) dialogColour_ = *c;
    previewChosenColour();
}

void ColoursWindow::ochish() {
    // A window without a frame: Qt's own centring allows for a title bar it does not have.
    placeBeforeShowing(this);
    show();
    raise();
}

void ColoursWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // These colours are what cancelColours restores: slot 0 holds the background and slot n -
    // birinchi holds swatch n.
    for (int n = birinchi; n <= oxirgi; ++n) coloursWhenShown_[n - birinchi] = swatches_[n]->rang();
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    // Resetting the interval restarts the preview timer from the moment of showing.
    previewTimer_->setInterval(100);
    okButton_->setFocus();
}

void ColoursWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

void ColoursWindow::acceptColours() {
    // The lists take the new colours, and their rows are striped with swatch 3's colour in the
    // pattern the settings' shaxmat flag calls for.
    if (lists_) lists_->requestRefresh(false, true);
    if (lists_ && settings_) lists_->stripeRows(swatches_[3]->rang(), settings_->interfeys().shaxmat);
    // A file that cannot be written keeps the window open, so nothing looks saved that is not.
    if (writePreferences && !writePreferences()) return;
    hide();
}

void ColoursWindow::standartHolatRanglari() {
    // Every swatch except the first, background one goes back to its standard colour; the lists'
    // background is left as it is.
    for (int n = birinchi + 1; n <= oxirgi; ++n) swatches_[n]->setRang(standardSwatchColour(n));
    emit ranglarUzgardi();
}

void ColoursWindow::restoreDefaultColours() {
    chosenSwatch_ = rangtanlovYuq;
    // Here, unlike in standartHolatRanglari, the lists' background is reset too, to white, along
    // with the background swatch.
    if (lists_) lists_->backgroundColour = QColor(255, 255, 255);
    for (int n = birinchi; n <= oxirgi; ++n) swatches_[n]->setRang(standardSwatchColour(n));
    emit ranglarUzgardi();
}

void ColoursWindow::cancelColours() {
    chosenSwatch_ = rangtanlovYuq;
    for (int n = birinchi; n <= oxirgi; ++n) swatches_[n]->setRang(coloursWhenShown_[n - birinchi]);
    // The lists' background goes back too, so the lists, the background swatch and
    // the preferences file keep telling the same colour.
    if (lists_) lists_->backgroundColour = coloursWhenShown_[0];
    emit ranglarUzgardi();
    hide();
}

// The swatches keep whatever was previewed; nothing is restored and nothing is saved.
void ColoursWindow::closeKeepingColours() { hide(); }

}  // namespace zenkora
