// The main window at the size it starts with, on the sample school, in both editions: the
// timetable pages show their tab strips and give the grid its share, and the filter strips
// hold their label and box inside their frame.
#include <QComboBox>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "document_fixture.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/frame_controls.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// `inner` lies whole inside `frame`, both seen from the window.
bool holds(const QWidget* frame, const QWidget* inner) {
    const QRect f(frame->mapTo(frame->window(), QPoint(0, 0)), frame->size());
    const QRect i(inner->mapTo(inner->window(), QPoint(0, 0)), inner->size());
    return f.contains(i);
}

// A bottom tab strip: shown, one tab high at least, and inside its page.
void stripShown(const QTabBar* tabs) {
    QVERIFY2(tabs->isVisible(), qPrintable(tabs->objectName()));
    QVERIFY(tabs->count() > 0);
    QVERIFY2(tabs->height() >= tabs->fontMetrics().height(), qPrintable(tabs->objectName()));
    const QWidget* page = tabs->parentWidget();
    QVERIFY2(page->rect().contains(tabs->geometry()), qPrintable(tabs->objectName()));
}

// The texts a widget paints, each with the font it is painted in.
struct DrawnText {
    QString text;
    QFont font;
};

class TextRecorder : public QPaintDevice {
public:
    std::vector<DrawnText> texts;
    TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& owner) : QPaintEngine(QPaintEngine::AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { owner_.texts.push_back({item.text(), item.font()}); }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder& owner_;
    };
    QSize size_;
    mutable Engine engine_{*const_cast<TextRecorder*>(this)};
};

std::vector<DrawnText> drawnTexts(QWidget* w) {
    TextRecorder recorder(w->size());
    w->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.texts;
}

}  // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void editions_data() {
        QTest::addColumn<bool>("russian");
        QTest::newRow("uz") << false;
        QTest::newRow("ru") << true;
    }

    void editions() {
        QFETCH(bool, russian);
        Dastur d(russian ? Edition::ru : Edition::uz);
        d.mainWindow.finishStartup();
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
        QTRY_VERIFY(d.school.sinfsoni > 0);
        MainWindow& w = d.mainWindow;
        TimetablePage& page = *w.timetablePage();
        QTabWidget* views = named<QTabWidget>(&page, "TabbedNotebook2");
        QTableWidget* classGrid = named<QTableWidget>(&page, "sinfr");

        w.showPage(MainWindow::darsJadvali);
        views->setCurrentIndex(TimetablePage::sinflar);
        deliverQueued();
        stripShown(named<QTabBar>(&page, "TabControl4"));
        // The grid has about three quarters of the splitter, the lesson list the rest.
        const int grid = classGrid->height(), list = named<QTreeWidget>(&page, "sinfj")->height();
        QVERIFY2(grid > 2 * list, qPrintable(QStringLiteral("grid %1, list %2").arg(grid).arg(list)));
        // Two-digit period numbers fit their column.
        QVERIFY(classGrid->columnWidth(0) >= classGrid->fontMetrics().horizontalAdvance(QStringLiteral("14")));

        views->setCurrentIndex(TimetablePage::ustozlar);
        deliverQueued();
        stripShown(named<QTabBar>(&page, "TabControl5"));
        QVERIFY(named<QTableWidget>(&page, "ustozr")->height() > 2 * named<QTreeWidget>(&page, "ustozj")->height());

        views->setCurrentIndex(TimetablePage::xonalar);
        deliverQueued();
        stripShown(named<QTabBar>(&page, "TabSet5"));

        // The filter strips: the pupils list, the lesson list, the substitutions page.
        w.showPage(MainWindow::ruyxatlar);
        named<QTabBar>(w.listsPage(), "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        deliverQueued();
        QVERIFY(named<QWidget>(w.listsPage(), "Panel2")->isVisible());
        QVERIFY(holds(named<QFrame>(w.listsPage(), "Shape1"), named<QLabel>(w.listsPage(), "Label1")));
        QVERIFY(holds(named<QFrame>(w.listsPage(), "Shape1"), named<QComboBox>(w.listsPage(), "ComboBox1")));

        w.showPage(MainWindow::yuklamalar);
        named<QTabBar>(w.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
        deliverQueued();
        QVERIFY(named<QWidget>(w.loadPage(), "Panel1")->isVisible());
        QVERIFY(holds(named<QFrame>(w.loadPage(), "Shape2"), named<QPushButton>(w.loadPage(), "Panel10")));
        QVERIFY(holds(named<QFrame>(w.loadPage(), "Shape2"), named<QComboBox>(w.loadPage(), "Comsinf")));

        // Every toolbar caption of the window, on every page and in every view of the loads
        // page, is drawn whole ("Копировать" in 72 pixels) and in one size with its
        // neighbours.
        QStringList drawn;
        for (int view : {LoadPage::reja_, LoadPage::darslar, LoadPage::tarifikatsiya}) {
            named<QTabBar>(w.loadPage(), "TabSet2")->setCurrentIndex(view);
            for (QToolButton* b : w.findChildren<QToolButton*>(QRegularExpression("^SpeedButton"))) {
                if (b->window() != &w || b->text().isEmpty() || b->toolButtonStyle() != Qt::ToolButtonTextUnderIcon) continue;
                const std::vector<DrawnText> texts = drawnTexts(b);
                QCOMPARE(texts.size(), std::size_t(1));
                QCOMPARE(texts.front().text, b->text());
                drawn << QStringLiteral("%1 pt").arg(texts.front().font.pointSizeF());
            }
        }
        QVERIFY(drawn.size() >= 14);  // the lists', loads' and substitutions' captions
        drawn.removeDuplicates();
        QCOMPARE(drawn.size(), 1);

        w.showPage(MainWindow::almashtirishlar);
        deliverQueued();
        SubstitutionsPage& subs = *w.substitutionsPage();
        QFrame* filterFrame = named<QFrame>(&subs, "Shape7");
        QVERIFY(holds(filterFrame, subs.findChild<QLabel*>(QStringLiteral("Label5"))));
        QVERIFY(holds(filterFrame, named<QComboBox>(&subs, "ComboBox7")));
    }
};

QTEST_MAIN(PageLayoutTest)
#include "page_layout_test.moc"
