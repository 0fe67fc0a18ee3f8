#include "ui/editing/lock_wizard_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "engine/grid/cells.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// The title strip: pressing on it moves the frameless window.
class TitleStrip : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
    }
};

QPushButton* tugma(QWidget* parent, const char* name, const std::string& caption, int x) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(name);
    b->setGeometry(x, 290, 110, 25);
    return b;
}

}  // namespace

LockWizard::LockWizard(WindowSet& windows) : QDialog(windows.mainWindow), windows_(windows) {
    setObjectName("Form23");
    const EditingTexts& t = windows.school.tx().editing;
    setWindowTitle(q(t.ustaSarlavha));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(380, 330);
    setStyleSheet(QStringLiteral("#Form23 { background: rgb(166,202,240); border: 4px solid blue; }"));

    Panel1 = new TitleStrip(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 330, 30);
    QFont f(QStringLiteral("Lucida Calligraphy"));
    f.setBold(true);
    f.setPixelSize(21);
    Panel1->setFont(f);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setGeometry(342, 10, 28, 26);
    SpeedButton1->setText(QStringLiteral("X"));
    SpeedButton1->setToolTip(q(t.oynaniYopish));
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setGeometry(8, 44, 364, 236);
    auto* RadioGroup1 = new QGroupBox(q(t.quyidagilardan));
    RadioGroup1->setObjectName("RadioGroup1");
    TabControl1->addTab(RadioGroup1, q(t.variantlar));
    for (int i = 1; i <= 6; ++i) {
        auto* r = new QRadioButton(q(t.ustaDoiralari[static_cast<std::size_t>(i - 1)]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        // The whole school, classes and teachers on the left; days, rooms and subjects on the right.
        // The two columns share the page's width so that "several teachers' lessons" and
        // "several rooms' lessons" show whole.
        const bool chap = i <= 3;
        r->setGeometry(chap ? 4 : 182, 30 + ((chap ? i : i - 3) - 1) * 40, chap ? 178 : 176, 24);
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            const EditingTexts& tx = windows_.school.tx().editing;
            Button1->setText(q(i == 1 ? tx.bajarish : tx.olga));
        });
        RadioButton[static_cast<std::size_t>(i)] = r;
    }

    TabControl2 = new QTabWidget(this);
    TabControl2->setObjectName("TabControl2");
    TabControl2->setGeometry(8, 44, 364, 236);
    auto* tanlov = new QWidget;
    TabControl2->addTab(tanlov, q(t.tanlov));
    CheckBox1 = new QCheckBox(tanlov);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 6, 160, 20);
    CheckListBox1 = new QListWidget(tanlov);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(8, 30, 160, 170);
    Label1 = new QLabel(QStringLiteral(">"), tanlov);
    Label1->setObjectName("Label1");
    Label1->setGeometry(172, 100, 12, 20);
    Label2 = new QLabel(q(t.tanlanganlar), tanlov);
    Label2->setObjectName("Label2");
    Label2->setGeometry(188, 6, 160, 20);
    ListBox1 = new QListWidget(tanlov);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(188, 30, 160, 170);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
    // Only the user's click ticks all or none; a tick set from code does nothing further.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1MouseUp(); });

    Button3 = tugma(this, "Button3", t.ortga, 16);
    Button1 = tugma(this, "Button1", t.bajarish, 134);
    Button2 = tugma(this, "Button2", t.chiqish, 252);
    connect(Button1, &QPushButton::clicked, this, &LockWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &LockWizard::Button3Click);
    tiklash();
}

void LockWizard::ochish(UstaRejimi rejim) {
    rejim_ = rejim;
    Panel1->setText(q(windows_.school.tx().editing.ustaRejimlari[static_cast<std::size_t>(rejim)]));
    // The longer titles of the Russian edition take a smaller letter rather than run under
    // the close button.
    QFont f = Panel1->font();
    for (f.setPixelSize(21); f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(Panel1->text()) > Panel1->contentsRect().width();)
        f.setPixelSize(f.pixelSize() - 1);
    Panel1->setFont(f);
    openOver(this);
}

UstaDoirasi LockWizard::doira() const {
    for (int i = 1; i <= 6; ++i)
        if (RadioButton[static_cast<std::size_t>(i)]->isChecked()) return static_cast<UstaDoirasi>(i - 1);
    return UstaDoirasi::hammasi;
}

void LockWizard::tiklash() {
    TabControl1->show();
    TabControl2->hide();
    Button3->hide();
    RadioButton[1]->setChecked(true);
    Button1->setText(q(windows_.school.tx().editing.bajarish));
    ListBox1->clear();
}

void LockWizard::Button1Click() {
    if (!TabControl1->isHidden() && doira() != UstaDoirasi::hammasi) {
        ikkinchiQadam();
        return;
    }
    bajarish();
}

void LockWizard::ikkinchiQadam() {
    const School& s = windows_.school;
    const EditingTexts& t = s.tx().editing;
    const UstaDoirasi d = doira();
    TabControl1->hide();
    TabControl2->show();
    Button3->show();
    QStringList nomlar;
    if (d == UstaDoirasi::kunlar) {
        for (int kun = 1; kun <= ishKunlari; ++kun) nomlar << q(t.ustaKunlari[static_cast<std::size_t>(kun)]);
    } else {
        // The rows of the lists page in their present order; while that list is not filled
        // yet (nothing shown so far) the table order stands in.
        const ListsPage* page = windows_.mainWindow->listsPage();
        QTreeWidget* list = page->list(d == UstaDoirasi::sinflar    ? ListsPage::sinflar
                                       : d == UstaDoirasi::ustozlar ? ListsPage::ustozlar
                                       : d == UstaDoirasi::xonalar  ? ListsPage::xonalar
                                                                    : ListsPage::fanlar);
        const int n = d == UstaDoirasi::sinflar    ? sigim(s.sinfsoni, s.sinfbaza.size())
                      : d == UstaDoirasi::ustozlar ? sigim(s.ustozsoni, s.ustozbaza.size())
                      : d == UstaDoirasi::xonalar  ? sigim(s.xonasoni, s.xonabaza.size())
                                                   : sigim(s.fansoni, s.fanbaza.size());
        if (list && list->topLevelItemCount() >= n) {
            // Column 0 is the row's running number; the name stands in column 1.
            for (int i = 0; i < n; ++i) nomlar << list->topLevelItem(i)->text(1);
        } else {
            for (int i = 1; i <= n; ++i) {
                const auto k = static_cast<std::size_t>(i);
                nomlar << q(d == UstaDoirasi::sinflar    ? s.sinfbaza[k].nomi
                            : d == UstaDoirasi::ustozlar ? s.ustozbaza[k].familiya
                            : d == UstaDoirasi::xonalar  ? s.xonabaza[k].nomi
                                                         : s.fanbaza[k].nomi);
            }
        }
    }
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
    for (const QString& nom : nomlar) {
        auto* item = new QListWidgetItem(nom, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckBox1->setText(q(t.ustaRoyxatSarlavhalari[static_cast<std::size_t>(d)]));
    CheckBox1->setChecked(false);
    ListBox1->clear();
    Button1->setText(q(t.bajarish));
}

void LockWizard::Button3Click() {
    TabControl1->show();
    TabControl2->hide();
    Button3->hide();
    ListBox1->clear();
    Button1->setText(q(windows_.school.tx().editing.olga));
}

void LockWizard::CheckListBox1ClickCheck() {
    bool bor = false;
    ListBox1->clear();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) {
            bor = true;
            ListBox1->addItem(CheckListBox1->item(i)->text());
        }
    CheckBox1->setChecked(bor);
}

void LockWizard::CheckBox1MouseUp() {
    const bool hammasi = CheckBox1->isChecked();
    {
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(hammasi ? Qt::Checked : Qt::Unchecked);
    }
    ListBox1->clear();
    if (hammasi)
        for (int i = 0; i < CheckListBox1->count(); ++i) ListBox1->addItem(CheckListBox1->item(i)->text());
}

void LockWizard::bajarish() {
    School& s = windows_.school;
    const EditingTexts& t = s.tx().editing;
    UstaTanlovi tanlov;
    tanlov.doira = doira();
    if (tanlov.doira == UstaDoirasi::kunlar) {
        for (int i = 0; i < CheckListBox1->count() && i < ishKunlari; ++i)
            tanlov.kunlari[static_cast<std::size_t>(i + 1)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    } else {
        for (int i = 0; i < ListBox1->count(); ++i) tanlov.nomlar.push_back(ListBox1->item(i)->text().toStdString());
    }
    const auto d = static_cast<std::size_t>(tanlov.doira);
    if (tanlov.doira != UstaDoirasi::hammasi && ListBox1->count() == 0) {
        if (windows_.splashWindow) windows_.splashWindow->beep();
        QMessageBox::information(this, QApplication::applicationName(), q(t.ustaOgohlantirishlari[d]));
        return;
    }
    if (tanlov.doira == UstaDoirasi::hammasi && rejim_ != UstaRejimi::ochish && windows_.splashWindow)
        windows_.splashWindow->beep();
    const int javob = windows_.mainWindow->showMessage(t.ustaSavollari[d][static_cast<std::size_t>(rejim_)],
                                                        DialogKind::confirmation, mbOK | mbCancel, {t.ha, t.yuq});
    if (javob != mrOk) return;
    ustaniBajarish(s, rejim_, tanlov);
    accept();
    // The school overview shows the new locks and the erased lessons.
    windows_.mainWindow->repaintOverview();
}

void LockWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (windows_.splashWindow) windows_.splashWindow->playWindowShown();
}

void LockWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    tiklash();
    if (windows_.splashWindow) windows_.splashWindow->playWindowClosed();
}

}  // namespace zenkora
