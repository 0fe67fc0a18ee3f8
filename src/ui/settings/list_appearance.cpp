#include "ui/settings/list_appearance.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <QFontDialog>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include "engine/school/school.h"
#include "ui/platform/colour_dialog.h"

namespace zenkora {

namespace {

// The main window's own lists by name, gathered in one walk of its children (the dialogs
// it owns have controls of the same names).
class MainWindowControls {
public:
    explicit MainWindowControls(QWidget* mainWindow) {
        if (!mainWindow) return;
        for (QWidget* w : mainWindow->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && w->window() == mainWindow && !byName_.contains(w->objectName()))
                byName_.insert(w->objectName(), w);
    }
    QWidget* operator()(const char* name) const { return byName_.value(QString::fromLatin1(name)); }

private:
    QHash<QString, QWidget*> byName_;
};

// Which attributes of the dialogs each list takes.
struct RoyxatKorinishi {
    const char* nomi;
    bool rang, ulcham, uslub, nom, fon;
};
constexpr RoyxatKorinishi royxatlar[] = {
    {"sinflist", true, true, true, true, true},  {"fanlist", true, true, true, true, true},
    {"xonalist", true, true, true, true, true},  {"ustozlist", true, true, true, true, true},
    {"uquvchilist", true, true, true, true, true}, {"syuk", true, true, true, true, true},
    {"sinfj", false, true, true, true, true},    {"ustozj", false, true, true, true, true},
    {"Tarifikatsiya", true, true, false, true, true}, {"zamenlist", true, true, true, true, true},
    {"reja", true, false, false, false, true},
};

// Fixed column widths are set for the lists' first font; a larger font widens them in
// the same measure, so that "№", the counts and the captions keep showing whole. The
// widths first set are kept on the list and are never narrowed below.
void kengliklarShriftgaMos(QWidget* w) {
    auto* tree = qobject_cast<QTreeView*>(w);
    if (!tree || !tree->header()) return;
    QHeaderView* h = tree->header();
    const QString namuna = QStringLiteral("Hammasi 0123456789");
    QVariantList asl = tree->property("asosiyKengliklar").toList();
    if (asl.isEmpty()) {
        asl << QFontMetrics(tree->property("asosiyShrift").value<QFont>()).horizontalAdvance(namuna);
        for (int c = 0; c < h->count(); ++c) asl << tree->columnWidth(c);
        tree->setProperty("asosiyKengliklar", asl);
    }
    const double ulush = std::max(1.0, double(QFontMetrics(tree->font()).horizontalAdvance(namuna)) / std::max(1, asl[0].toInt()));
    for (int c = 0; c < h->count() && c + 1 < asl.size(); ++c) {
        if (tree->isColumnHidden(c) || h->sectionResizeMode(c) != QHeaderView::Interactive) continue;
        if (h->stretchLastSection() && c == h->count() - 1) continue;
        tree->setColumnWidth(c, int(std::lround(asl[c + 1].toInt() * ulush)));
    }
}

QFont defaultFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

}  // namespace

ListAppearance::ListAppearance(QWidget* mainWindow, School* school)
    : QObject(mainWindow), listFont(defaultFont()), mainWindow_(mainWindow), school_(school) {
    setObjectName("ListAppearance");
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName("Timer1");
    refreshTimer_->setInterval(idleInterval);
    connect(refreshTimer_, &QTimer::timeout, this, &ListAppearance::refresh);
    refreshTimer_->start();
}

ListAppearance* ListAppearance::of(QWidget* mainWindow) {
    return mainWindow ? mainWindow->findChild<ListAppearance*>("ListAppearance", Qt::FindDirectChildrenOnly) : nullptr;
}

void ListAppearance::sorov(bool shrift, bool rangi, int ms) {
    if (shrift) yangishrift = 1;
    if (rangi) yangirang = 1;
    refreshTimer_->setInterval(ms);
}

void ListAppearance::refresh() {
    if (!yangishrift && !yangirang) return;
    const MainWindowControls controls(mainWindow_);
    if (yangishrift) {
        shriftulchami = listFont.pointSize();
        if (school_) school_->shriftulchami = static_cast<uint8_t>(shriftulchami);
        for (const RoyxatKorinishi& r : royxatlar) {
            QWidget* w = controls(r.nomi);
            if (!w) continue;
            if (r.rang) {
                QPalette p = w->palette();
                p.setColor(QPalette::Text, shriftRangi.isValid() ? shriftRangi : p.color(QPalette::WindowText));
                w->setPalette(p);
            }
            QFont f = w->font();
            if (r.ulcham) f.setPointSize(listFont.pointSize());
            if (r.uslub) {
                f.setBold(listFont.bold());
                f.setItalic(listFont.italic());
                f.setUnderline(listFont.underline());
                f.setStrikeOut(listFont.strikeOut());
            }
            if (r.nom) f.setFamily(listFont.family());
            if (!w->property("asosiyShrift").isValid()) w->setProperty("asosiyShrift", w->font());
            w->setFont(f);
            kengliklarShriftgaMos(w);
        }
        yangishrift = 0;
    }
    if (yangirang) {
        rang = backgroundColour;
        if (school_) {
            school_->rangr = static_cast<uint8_t>(rang.red());
            school_->rangg = static_cast<uint8_t>(rang.green());
            school_->rangb = static_cast<uint8_t>(rang.blue());
        }
        for (const RoyxatKorinishi& r : royxatlar) {
            QWidget* w = controls(r.nomi);
            if (!w || !r.fon) continue;
            QPalette p = w->palette();
            p.setColor(QPalette::Base, backgroundColour);
            w->setPalette(p);
        }
        yangirang = 0;
    }
    // Once for both: the file holds the font and the colour alike.
    if (parametrlarniYozish) parametrlarniYozish();
    // Back to idle even when the file could not be written: a timer left at 1 ms
    // would wake the program a thousand times a second for nothing.
    refreshTimer_->setInterval(idleInterval);
}

void ListAppearance::qatorlarniBuyash(const QColor& shaxmat, bool yoqilgan) {
    const MainWindowControls controls(mainWindow_);
    for (const RoyxatKorinishi& r : royxatlar) {
        auto* v = qobject_cast<QAbstractItemView*>(controls(r.nomi));
        if (!v) continue;
        v->setAlternatingRowColors(yoqilgan);
        QPalette p = v->palette();
        p.setColor(QPalette::AlternateBase, shaxmat);
        v->setPalette(p);
    }
}

void ListAppearance::chooseFont() {
    if (shriftTanlash) {
        if (auto f = shriftTanlash(listFont)) listFont = *f;
    } else {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, listFont, mainWindow_);
        if (ok) listFont = f;
    }
    sorov(true, false);
}

bool ListAppearance::chooseBackgroundColour() {
    if (colourDialogOpened) colourDialogOpened();
    std::optional<QColor> c;
    if (rangTanlash) {
        c = rangTanlash(backgroundColour);
    } else {
        c = pickColour(backgroundColour, mainWindow_);
    }
    if (!c) return false;
    backgroundColour = *c;
    return true;
}

}  // namespace zenkora
