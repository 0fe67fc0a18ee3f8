#include "ui/widgets/page_indicator.h"

#include <QTabBar>

namespace zenkora {

QTabBar* topIndicator(QWidget* parent, const QString& objectName, const QStringList& captions, QTabBar* bottom) {
    auto* top = new QTabBar(parent);
    top->setObjectName(objectName);
    top->setShape(QTabBar::RoundedNorth);
    top->setExpanding(false);
    top->setCursor(Qt::PointingHandCursor);
    for (const QString& caption : captions) top->addTab(caption);
    top->setCurrentIndex(bottom->currentIndex());
    // Each only sets the other when they differ, so a change runs the page's switch once.
    QObject::connect(top, &QTabBar::currentChanged, bottom, [bottom](int tab) {
        if (bottom->currentIndex() != tab) bottom->setCurrentIndex(tab);
    });
    QObject::connect(bottom, &QTabBar::currentChanged, top, [top](int tab) {
        if (top->currentIndex() != tab) top->setCurrentIndex(tab);
    });
    top->hide();
    return top;
}

}  // namespace zenkora
