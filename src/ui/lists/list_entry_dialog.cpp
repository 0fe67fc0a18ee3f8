#include "ui/lists/list_entry_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "texts/texts.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

ListEntryDialog::ListEntryDialog(const Texts& tx, Platform& platform, QWidget* owner)
    : QDialog(owner), tx_(tx), platform_(platform) {
    setObjectName("Form8");
    const ListEntryTexts& t = tx.listEntry;
    namesGroup = new QGroupBox(this);
    namesGroup->setObjectName("GroupBox1");
    namesEdit = new QPlainTextEdit(namesGroup);
    namesEdit->setObjectName("Memo1");
    namesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    namesEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    hujjatMatniQoidasi(namesEdit, tx.document);
    pasteButton = new QToolButton(namesGroup);
    pasteButton->setObjectName("SpeedButton1");
    pasteButton->setText(q(t.quyishTugma));
    pasteButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* inside = new QVBoxLayout(namesGroup);
    inside->addWidget(namesEdit, 1);
    inside->addWidget(pasteButton, 0, Qt::AlignLeft);

    noticeView = new QPlainTextEdit(q(t.diqqat), this);
    noticeView->setObjectName("Memo2");
    noticeView->setReadOnly(true);
    noticeView->setFocusPolicy(Qt::NoFocus);
    noticeView->setStyleSheet(QStringLiteral("background: rgb(255,255,225);"));
    // The notice is tall enough for two lines of text plus 14 pixels for its frame and margins.
    noticeView->setFixedHeight(noticeView->fontMetrics().lineSpacing() * 2 + 14);
    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    // Neither button becomes the default by taking focus, so OK stays the default button.
    okButton->setDefault(true);
    okButton->setAutoDefault(false);
    leaveButton = new QPushButton(q(t.chiqish), this);
    leaveButton->setObjectName("Button2");
    leaveButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(leaveButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(namesGroup, 1);
    column->addWidget(noticeView);
    column->addLayout(buttons);
    resize(300, 340);

    auto* pasteAction = new QAction(q(t.quyish), this);
    pasteAction->setObjectName("Qoyish1");
    pasteAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pasteAction);
    connect(pasteAction, &QAction::triggered, this, &ListEntryDialog::pasteClipboard);
    // The edit's standard menu is replaced by one that holds only the paste action.
    connect(namesEdit, &QWidget::customContextMenuRequested, this, [this, pasteAction](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(pasteAction);
        menu.exec(namesEdit->viewport()->mapToGlobal(at));
    });
    // The memo receives the keys and its viewport the mouse, so the filter is installed on both.
    namesEdit->installEventFilter(this);
    namesEdit->viewport()->installEventFilter(this);
    connect(pasteButton, &QToolButton::clicked, this, &ListEntryDialog::pasteClipboard);
    connect(okButton, &QPushButton::clicked, this, &ListEntryDialog::handOverLines);
    connect(leaveButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ListEntryDialog::openFor(Kim kim) {
    kim_ = kim;
    const ListEntryTexts& t = tx_.listEntry;
    setWindowTitle(q(t.oynaSarlavhalari[static_cast<std::size_t>(kim)]));
    namesGroup->setTitle(q(t.guruhSarlavhalari[static_cast<std::size_t>(kim)]));
    // The dialog serves four editors but is owned by the main window: blocking every other
    // window is what keeps its opener waiting, whichever editor that is.
    openOver(this, Qt::ApplicationModal);
}

void ListEntryDialog::clearNames() { namesEdit->clear(); }

void ListEntryDialog::pasteClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    QString matn = data->text();
    // Carriage returns are dropped, so CR LF line ends become single breaks before the memo is
    // later split on '\n'.
    matn.remove(QLatin1Char('\r'));
    // A clipboard that held only carriage returns adds nothing.
    if (matn.isEmpty()) return;
    QString memo = namesEdit->toPlainText();
    // The clipboard's text starts a line of its own.
    if (!memo.isEmpty() && !memo.endsWith('\n')) memo += '\n';
    namesEdit->setPlainText(memo + matn);
    namesEdit->moveCursor(QTextCursor::End);
}

// Runs for each printable character or line break before the memo sees it; false swallows the key.
// The checks look at the memo's end rather than at the cursor: with the memo "Ali ", a space is
// refused even when the cursor sits in the middle of the text.
bool ListEntryDialog::mayType(const QString& belgi) const {
    const QString memo = namesEdit->toPlainText();
    const bool yangiQator = belgi == "\r" || belgi == "\n";
    if (belgi == " " && memo.endsWith(' ')) return false;
    // An empty memo refuses both a blank and a line break, so no line starts the memo blank.
    if ((belgi == " " || yangiQator) && memo.isEmpty()) return false;
    // None of these characters may appear in a name; a comma would split one name into two once
    // the lines are joined by commas.
    if (QStringLiteral("/\\?<>#,").contains(belgi)) return false;
    // No empty line can be typed.
    if (yangiQator && memo.endsWith('\n')) return false;
    return true;
}

void ListEntryDialog::handOverLines() {
    // The busy cursor covers the time that the receivers of linesEntered take.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QString memo = namesEdit->toPlainText();
    // For example, "Ali\nVali\n" splits into "Ali", "Vali" and an empty last part, which the next
    // step drops.
    QStringList qatorlar = memo.split('\n');
    // The memo's last line break ends its last line; it opens no line of its own.
    if (memo.endsWith('\n')) qatorlar.removeLast();
    // An empty memo splits into one empty line, so the memo itself is tested. Nothing is emitted
    // in that case, yet the dialog still closes.
    if (!memo.isEmpty() && !qatorlar.isEmpty()) emit linesEntered(kim_, qatorlar);
    QApplication::restoreOverrideCursor();
    accept();
}

void ListEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // Focus goes to the memo, so typing starts at once.
    namesEdit->setFocus();
}

void ListEntryDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    platform_.sounds.play(Sound::ciqish);
}

bool ListEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the text area acts as OK; returning true also keeps it from selecting a
    // word.
    if (watched == namesEdit->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        handOverLines();
        return true;
    }
    if (watched == namesEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Both paste chords go through pasteClipboard, so a paste always appends on a new line
        // instead of inserting at the cursor.
        if (key->matches(QKeySequence::Paste) || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
            pasteClipboard();
            return true;
        }
        // Return and Enter are judged as a line break; every other key is judged by its text.
        const QString belgi = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? QStringLiteral("\n") : key->text();
        // Only printable characters and breaks are checked, so keys such as Backspace and the
        // arrows pass untouched.
        if (!belgi.isEmpty() && (belgi.at(0).isPrint() || belgi == "\n") && !mayType(belgi)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
