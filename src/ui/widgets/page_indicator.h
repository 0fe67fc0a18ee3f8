#pragma once
// The page indicator at the top of a page: a tab strip that stands in for the page's tab
// set at the bottom when the settings put the indicator on top. The two always show the
// same tab; choosing a tab here chooses it on the tab set, which runs the page's switch.
#include <QString>
#include <QStringList>

class QTabBar;
class QWidget;

namespace zenkora {

QTabBar* topIndicator(QWidget* parent, const QString& objectName, const QStringList& captions, QTabBar* bottom);

}  // namespace zenkora
