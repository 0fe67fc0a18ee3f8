#pragma once
// What the checks of the document commands share: a small school made in code and
// written as a document, the program's windows started on a command line, and answering
// the modal dialogs that the commands open.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "engine/grid/placement.h"
#include "engine/load/lesson_index.h"
#include "engine/document/document_writer.h"
#include "engine/school/school.h"
#include "ui/documents/document_commands.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/message_dialog.h"
#include "ui/settings/list_appearance.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/platform/qt_translations.h"
#include "ui/mainwindow/window_set.h"
#include "window_checks.h"

namespace zenkora::fixture {

// The list of a tab of the lists page (ListsPage::sinflar .. uquvchilar).
inline QTreeWidget* listOfTab(const QWidget* listsPage, int tab) {
    static const char* const names[] = {"sinflist", "fanlist", "xonalist", "ustozlist", "uquvchilist"};
    return named<QTreeWidget>(listsPage, names[tab]);
}

// Shows the tab's list on the lists page, as its tab is chosen, and gives it.
inline QTreeWidget* showListOfTab(QWidget* listsPage, int tab) {
    named<QTabBar>(listsPage, "TabSet1")->setCurrentIndex(tab);
    return listOfTab(listsPage, tab);
}

// Selects row `r` of the tab's list alone and gives the Change command; true when `editor`
// then waits over the main window.
inline bool changeRow(QWidget* mainWindow, QWidget* listsPage, int tab, int r, QWidget* editor) {
    QTreeWidget* l = showListOfTab(listsPage, tab);
    l->clearSelection();
    l->setCurrentItem(l->topLevelItem(r), 0, QItemSelectionModel::Select);
    named<QToolButton>(listsPage, "SpeedButton3")->click();
    return waitsOver(mainWindow, editor);
}

// Four classes, three subjects, two rooms and three teachers, out of alphabetical order
// and with mixed letter case; one lesson placed on Saturday in a five-day week, a pupil
// and a substitution.
inline School kichikMaktab(Edition ed = Edition::uz) {
    School s(ed);
    s.sozlamalar.ishkuni = 5;
    s.sozlamalar.muassasanomi = "12-maktab";
    for (int p = 1; p <= soatlar; ++p) s.darsvaqtlari[static_cast<std::size_t>(p)] = QString("%1:00").arg(7 + p).toStdString();
    const char* sinflar[] = {"7-B", "5-A", "9-V", "1-R"};
    for (const char* nom : sinflar) {
        sinftype& c = s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())];
        c.nomi = nom;
        c.navbat = 1;
        c.uquvchisoni = 25;
        c.kunlikmin = 4;
        c.kunlikmax = 6;
    }
    s.sinfbaza[1].uquvchilar[s.yangiUquvchi(1)] = {"Olimov Sardor", "7-B", "", "", "Erkak", 40000};
    struct Fan {
        const char* nomi;
        uint8_t murakkablik;
        const char* soxasi;
    };
    for (const Fan& f : {Fan{"Matematika", 10, "Aniq fanlar"}, Fan{"Fizika", 8, "Tabiiy fanlar"}, Fan{"ona tili", 5, "Til"}}) {
        fantype& r = s.fanbaza[static_cast<std::size_t>(s.yangiFan())];
        r.nomi = f.nomi;
        r.murakkablik = f.murakkablik;
        r.soxasi = f.soxasi;
        r.uquvreja[1] = 4;
    }
    for (auto [nom, joy, bino] : {std::tuple{"101", 30, 1}, std::tuple{"Sport zali", 60, 0}}) {
        xonatype& x = s.xonabaza[static_cast<std::size_t>(s.yangiXona())];
        x.nomi = nom;
        x.joysoni = static_cast<uint8_t>(joy);
        x.bino = static_cast<uint8_t>(bino);
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) x.jadval[d].soatlar[p].toqish = x.jadval[d].soatlar[p].juftish = 1;
    }
    auto ustoz = [&s](const char* nom, int kunlar, int davrlar, bool juftda) -> ustoztype& {
        ustoztype& u = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
        u.familiya = nom;
        for (int d = 1; d <= kunlar; ++d)
            for (int p = 1; p <= davrlar; ++p) {
                u.jadval[d].soatlar[p].toqish = 1;
                u.jadval[d].soatlar[p].juftish = juftda ? 1 : 0;
            }
        return u;
    };
    ustoztype& karimov = ustoz("Karimov A.B.", 6, 14, true);
    karimov.lavozimi = "O'qituvchi";
    karimov.asosiyfan = 2;
    karimov.asosiyxona = 1;
    karimov.bushjoy = 1;
    karimov.jadval[3].uslubiykun = 1;
    ustoz("aliyeva D.", 5, 6, false);
    ustoz("Vakant", 6, 14, true);

    darstype& dars = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
    dars.sinf = 1;
    dars.juftligi = s.tx().words.chiziq;
    dars.guruhsoni = 1;
    dars.haftasoat[1] = 2;
    guruhtype& g = dars.guruhlar[1];
    g.ustoz = 1;
    g.fan = 2;
    g.urni = s.tx().words.chiziq;
    g.biriktirilgan = 1;
    g.xona[1] = 1;
    rebuildLessonLists(s);
    darsniquyish(s, 1, 1, 6, 2, 3);

    zamentype& z = s.zamenbaza[static_cast<std::size_t>(s.yangiZamen())];
    z = {6, 2, 1, 45000, 1, 1, 2, 1, 3, 2, 2, 1, 1};
    s.uzgardi = 0;
    return s;
}

// Writes the school as a document at `path` in a date format every reader accepts.
inline bool hujjatYoz(const School& s, const QString& path) {
    return !jadvalniYozish(s, path.toStdString(), SanaFormati{"dd.MM.yyyy"});
}

inline QByteArray baytlar(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `act` on the next visible modal window of type W, once it is the one on top.
// Returns the watching timer, which the caller may delete to stop waiting.
template <class W>
QTimer* whenModal(std::function<void(W*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        // Acted on from a posted event rather than inside this timer's dispatch, so that
        // watchers of the dialogs that `act` opens in turn keep ticking in their loops.
        QPointer<W> dialog(w);
        QMetaObject::invokeMethod(
            qApp, [dialog, act] { if (dialog) act(dialog.data()); }, Qt::QueuedConnection);
    });
    timer->start();
    return timer;
}

inline QString matni(const MessageDialog* d) {
    const auto* label = d->findChild<QLabel*>("Message");
    return label ? label->text() : QString();
}

// Presses the button of the message dialog that carries this caption.
inline void bos(MessageDialog* d, const std::string& caption) {
    for (QPushButton* b : d->buttons())
        if (b->text() == q(caption)) return b->click();
    QFAIL(qPrintable("no button " + q(caption)));
}

// Answers the next `n` message dialogs with the button of this caption, collecting the texts.
struct BirXilJavoblar {
    explicit BirXilJavoblar(const std::string& caption, int n = 1) {
        for (int i = 0; i < n; ++i)
            timers.push_back(whenModal<MessageDialog>([this, caption](MessageDialog* d) {
                matnlar << matni(d);
                bos(d, caption);
            }));
    }
    ~BirXilJavoblar() {
        for (QTimer* t : timers)
            if (t) t->deleteLater();
    }
    QStringList matnlar;
    std::vector<QPointer<QTimer>> timers;
};

// Answers every message dialog that opens, in turn with the captions given (the last one
// for all further dialogs), and keeps their texts.
struct Javoblar {
    QStringList matnlar;
    std::vector<std::string> tugmalar;
    QTimer timer;
    QPointer<MessageDialog> oxirgi;

    explicit Javoblar(std::vector<std::string> t) : tugmalar(std::move(t)) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d == oxirgi) return;
            oxirgi = d;
            matnlar << matni(d);
            const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(matnlar.size()) - 1, tugmalar.size() - 1);
            const std::string caption = tugmalar[i];
            QPointer<MessageDialog> dialog(d);
            QMetaObject::invokeMethod(
                d, [dialog, caption] { if (dialog) bos(dialog.data(), caption); }, Qt::QueuedConnection);
        });
        timer.start();
    }
};

// Reading a document asks the lists to take their font and colours anew, which the refresh
// timer does at its next turn: true once that refresh has run.
inline bool listsRefreshed(const MainWindow& w) {
    const ListAppearance* lists = w.listAppearance();
    return lists && !lists->fontPending && !lists->coloursPending;
}

// The texts of one column of a list, top to bottom.
inline QStringList ustun(QTreeWidget* list, int column) {
    QStringList v;
    for (int i = 0; i < list->topLevelItemCount(); ++i) v << list->topLevelItem(i)->text(column);
    return v;
}

// The program's windows, the splash's start-up held still so the checks drive the main
// window themselves. The school outlives the windows.
struct Dastur {
    School school;
    // The program sets the edition's locale before it makes its windows.
    bool editionLocaleSet = (useEditionLocale(school.tx().edition), true);
    WindowSet windows;
    MainWindow& mainWindow;

    explicit Dastur(Edition ed = Edition::uz) : school(ed), windows(school), mainWindow(*windows.mainWindow) {
        windows.splashWindow->stopTicks();
    }
    DocumentCommands& hujjat() { return mainWindow.documentCommands(); }
    // Shows the main window as the program started with these arguments shows it.
    void boshlash(const QStringList& arguments = {}) {
        hujjat().buyruqQatori = QStringList{QStringLiteral("zenkora")} + arguments;
        mainWindow.show();
    }
};

// The program of one edition started on a copy of a document, with its lists page.
struct DasturNusxada {
    DasturNusxada(Edition ed, const QByteArray& bytes) : d(ed) {
        path = dir.filePath("maktab.kvt");
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.close();
        d.boshlash({path});
    }
    ListsPage& page() { return *d.mainWindow.listsPage(); }
    QTreeWidget* list(int tab) { return showListOfTab(&page(), tab); }
    QTemporaryDir dir;
    QString path;
    Dastur d;
};

}  // namespace zenkora::fixture
