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
#include "ui/window_set.h"

namespace zenkora {

ListEntryDialog::ListEntryDialog(const Texts& tx, Platform& platform, QWidget* owner)
    : QDialog(owner), tx_(tx), platform_(platform) {
    setObjectName("Form8");
    const ListEntryTexts& t = tx.listEntry;
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    hujjatMatniQoidasi(Memo1, tx.document);
    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(q(t.quyishTugma));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* inside = new QVBoxLayout(GroupBox1);
    inside->addWidget(Memo1, 1);
    inside->addWidget(SpeedButton1, 0, Qt::AlignLeft);

    Memo2 = new QPlainTextEdit(q(t.diqqat), this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setStyleSheet(QStringLiteral("background: rgb(255,255,225);"));
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() * 2 + 14);
    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(q(t.chiqish), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(GroupBox1, 1);
    column->addWidget(Memo2);
    column->addLayout(buttons);
    resize(300, 340);

    auto* quyishAmali = new QAction(q(t.quyish), this);
    quyishAmali->setObjectName("Qoyish1");
    quyishAmali->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    quyishAmali->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(quyishAmali);
    connect(quyishAmali, &QAction::triggered, this, &ListEntryDialog::quyish);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this, quyishAmali](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(quyishAmali);
        menu.exec(Memo1->viewport()->mapToGlobal(at));
    });
    Memo1->installEventFilter(this);
    Memo1->viewport()->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &ListEntryDialog::quyish);
    connect(Button1, &QPushButton::clicked, this, &ListEntryDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ListEntryDialog::ochish(Kim kim) {
    kim_ = kim;
    const ListEntryTexts& t = tx_.listEntry;
    setWindowTitle(q(t.oynaSarlavhalari[static_cast<std::size_t>(kim)]));
    GroupBox1->setTitle(q(t.guruhSarlavhalari[static_cast<std::size_t>(kim)]));
    // The dialog serves four editors but is owned by the main window: blocking every other
    // window is what keeps its opener waiting, whichever editor that is.
    openOver(this, Qt::ApplicationModal);
}

void ListEntryDialog::bushatish() { Memo1->clear(); }

void ListEntryDialog::quyish() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    QString matn = data->text();
    matn.remove(QLatin1Char('\r'));
    if (matn.isEmpty()) return;
    QString memo = Memo1->toPlainText();
    // The clipboard's text starts a line of its own.
    if (!memo.isEmpty() && !memo.endsWith('\n')) memo += '\n';
    Memo1->setPlainText(memo + matn);
    Memo1->moveCursor(QTextCursor::End);
}

bool ListEntryDialog::belgiMumkin(const QString& belgi) const {
    const QString memo = Memo1->toPlainText();
    const bool yangiQator = belgi == "\r" || belgi == "\n";
    if (belgi == " " && memo.endsWith(' ')) return false;
    if ((belgi == " " || yangiQator) && memo.isEmpty()) return false;
    if (QStringLiteral("/\\?<>#,").contains(belgi)) return false;
    // No empty line can be typed.
    if (yangiQator && memo.endsWith('\n')) return false;
    return true;
}

void ListEntryDialog::Button1Click() {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QString memo = Memo1->toPlainText();
    QStringList qatorlar = memo.split('\n');
    // The memo's last line break ends its last line; it opens no line of its own.
    if (memo.endsWith('\n')) qatorlar.removeLast();
    if (!memo.isEmpty() && !qatorlar.isEmpty()) emit qatorlarOlindi(kim_, qatorlar);
    QApplication::restoreOverrideCursor();
    accept();
}

void ListEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    Memo1->setFocus();
}

void ListEntryDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    platform_.sounds.play(Sound::ciqish);
}

bool ListEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Button1Click();
        return true;
    }
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
            quyish();
            return true;
        }
        const QString belgi = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? QStringLiteral("\n") : key->text();
        if (!belgi.isEmpty() && (belgi.at(0).isPrint() || belgi == "\n") && !belgiMumkin(belgi)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
