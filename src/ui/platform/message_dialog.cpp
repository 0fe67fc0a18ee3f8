/*
 * Builds a fixed-size modal message dialog by hand: an optional standard icon, a selectable
 * plain-text label, and one push button for each set bit of the mask, in kind order. The
 * constructor works out the default and cancel results, relabels buttons from the caller's
 * captions and sizes the dialog. placeButtons then lays out the row, and runs again on every
 * resize. Button results come from kindResults by bit index, and reject turns Escape and the close
 * box into the cancel result.
 */
#include "ui/platform/message_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <cmath>

#include "ui/platform/title_width.h"

namespace zenkora {

// std::nearbyint rounds in the current floating-point mode, which by default goes to the nearest
// integer with halves to even: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

namespace {

constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int buttonStep = 80;
constexpr int margin = 12;
constexpr int iconSide = 32;

// Indexed by bit position in Button: entry k is the result of the button whose bit is 1u << k. The
// Help bit (10) maps to mrNone, so its button gets no click handler and closes nothing.
constexpr std::array<int, buttonKindCount> kindResults = {mrYes,   mrNo,    mrOk,       mrCancel,   mrAbort, mrRetry,
                                                          mrIgnore, mrAll,  mrNoToAll,  mrYesToAll, mrNone};

QStyle::StandardPixmap iconOf(DialogKind kind) {
    switch (kind) {
    case DialogKind::warning: return QStyle::SP_MessageBoxWarning;
    case DialogKind::error: return QStyle::SP_MessageBoxCritical;
    case DialogKind::information: return QStyle::SP_MessageBoxInformation;
    case DialogKind::confirmation: return QStyle::SP_MessageBoxQuestion;
    case DialogKind::custom: break;
    }
    // The custom kind never reaches this call, because the constructor makes no icon for it.
    return QStyle::SP_CustomBase;
}

}  // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, DialogKind kind, Buttons buttons,
                             const QStringList& captions,
                             const std::array<QString, buttonKindCount>& standardCaptions,
                             const QCursor& buttonCursor, QWidget* parent)
    : QDialog(parent) {
    setObjectName("MessageDialog");
    setWindowTitle(title);
    setModal(true);

    int textLeft = margin;
    if (kind != DialogKind::custom) {
        auto* icon = new QLabel(this);
        icon->setObjectName("Image");
        icon->setPixmap(style()->standardIcon(iconOf(kind)).pixmap(iconSide, iconSide));
        icon->setGeometry(margin, margin, iconSide, iconSide);
        // The text starts past the icon, at 12 + 32 + 12 = 56.
        textLeft = margin * 2 + iconSide;
    }
    // The callers end lines with a line feed and a carriage return.
    QString shown = message;
    shown.remove(QChar('\r'));
    text_ = new QLabel(shown, this);
    text_->setObjectName("Message");
    text_->setTextFormat(Qt::PlainText);
    // A message may name a path the user wants to copy. The text takes the keys only when
    // clicked: the default button keeps the focus, and Enter and Escape still reach the
    // buttons through the dialog.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::ClickFocus);
    // The size hint is taken once, from the text with its carriage returns removed.
    const QSize textSize = text_->sizeHint();

    // Buttons of the set in the standard order, with their standard captions and widths.
    const QFontMetrics metrics(font());
    int defaultResult = 0;
    QPushButton* defaultButton = nullptr;
    for (int k = 0; k < buttonKindCount; ++k) {
        if (!(buttons & (1u << k))) continue;
        auto* b = new QPushButton(standardCaptions[k], this);
        b->setObjectName(QStringLiteral("Button%1").arg(buttons_.size() + 1));
        const int result = kindResults[k];
        if (result != mrNone) connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons_.push_back(b);
        // Each width is at least 75, otherwise the caption's width plus 16; it is measured on the
        // standard caption even when a caption later replaces it.
        standardWidths_.push_back(std::max(buttonWidth, metrics.horizontalAdvance(standardCaptions[k]) + 16));
    }
    auto has = [&](Button b) { return (buttons & b) != 0; };
    if (has(mbOK)) defaultResult = mrOk;
    else if (has(mbYes)) defaultResult = mrYes;
    else if (has(mbRetry)) defaultResult = mrRetry;
    // The order is Cancel, else No, else OK, even when the set has no OK button, in which case
    // Escape returns mrOk.
    cancelResult_ = has(mbCancel) ? mrCancel : has(mbNo) ? mrNo : mrOk;
    // Maps each button back to its kind: k is the bit at which the count of set bits reaches i.
    // Example: for mbYes|mbNo|mbCancel, button 2 is the third set bit, k = 3, which gives
    // mrCancel.
    for (int i = 0; i < buttons_.size(); ++i) {
        int k = 0, seen = -1;
        for (; k < buttonKindCount; ++k)
            if ((buttons & (1u << k)) && ++seen == i) break;
        if (kindResults[k] == defaultResult) defaultButton = buttons_[i];
    }

    // Relabel the buttons in order while captions last.
    QFont buttonFont = font();
    // Only relabelled buttons get this 8-point font and the cursor.
    buttonFont.setPointSize(8);
    // Only the first min(buttons, captions) buttons are relabelled; captioned_ counts them, and
    // placeButtons gives only those the fixed width.
    for (int k = 0; k < buttons_.size() && k < captions.size(); ++k) {
        QPushButton* b = buttons_[k];
        b->setText(captions[k]);
        b->setCursor(buttonCursor);
        b->setFont(buttonFont);
        ++captioned_;
    }

    int rowWidth = 0;
    // Each button counts with an 8-pixel gap after it, so this row is 8 wider than the one
    // placeButtons lays out.
    for (int w : standardWidths_) rowWidth += w + 8;
    const int width =
        std::max({textLeft + textSize.width() + margin, rowWidth + 2 * margin, 250, widthForWholeTitle(title)});
    // The text area is at least as tall as the icon, so a one-line message still leaves room for
    // the icon.
    const int textHeight = std::max(textSize.height(), iconSide);
    // A text shorter than the icon is centred on it vertically; a taller one starts at the top
    // margin.
    text_->setGeometry(textLeft, margin + std::max(0, (iconSide - textSize.height()) / 2), textSize.width(),
                       textSize.height());
    // Margin, text area, margin, the 25-pixel button row, margin: with a 32-pixel text area that
    // is 12 + 32 + 12 + 25 + 12 = 93.
    resize(width, margin + textHeight + margin + buttonHeight + margin);
    setFixedSize(size());
    placeButtons();

    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    } else if (!buttons_.isEmpty()) {
        buttons_.front()->setFocus();
    }
}

void MessageDialog::placeButtons() {
    const int W = width();
    const int top = height() - margin - buttonHeight;
    // The standard placement: every button centred along the bottom.
    int rowWidth = -8;
    for (int w : standardWidths_) rowWidth += w + 8;
    // Example: two 75-wide buttons in a 250-wide dialog make a row of 75 + 8 + 75 = 158, so the
    // first starts at x = 46.
    int x = (W - rowWidth) / 2;
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry(x, top, standardWidths_[i], buttonHeight);
        x += standardWidths_[i] + 8;
    }
    // Captioned buttons are 75 pixels wide; two or three of them are centred 80 apart.
    const int n = buttons_.size();
    // 155 is two 75-pixel buttons 5 apart and 235 is three; each button steps 80 to the right.
    // Example: W = 250 with two buttons gives (250 - 155) / 2 = 47.5, rounded to 48, so they sit
    // at 48 and 128.
    for (int k = 0; k < captioned_; ++k) {
        QPushButton* b = buttons_[k];
        // With any other number of buttons, a captioned button keeps its row position and only its
        // width becomes 75.
        int left = b->x();
        if (n == 2) left = roundHalfEven((W - 155) / 2.0) + buttonStep * k;
        if (n == 3) left = roundHalfEven((W - 235) / 2.0) + buttonStep * k;
        b->setGeometry(left, top, buttonWidth, buttonHeight);
    }
}

// Escape and the close box end the dialog with the cancel result worked out in the constructor,
// not with QDialog's Rejected.
void MessageDialog::reject() { done(cancelResult_); }

void MessageDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The row is laid out again for whatever width the dialog now has.
    placeButtons();
}

}  // namespace zenkora
