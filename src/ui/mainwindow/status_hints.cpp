// The status-bar hints of the toolbars: each control writes its text into panel 0 when
// the mouse moves over it.
#include <QEvent>

#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

class HintOnHover : public QObject {
public:
    HintOnHover(MainWindow* window, QString text, QObject* parent) : QObject(parent), window_(window), text_(std::move(text)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove ||
            event->type() == QEvent::HoverMove)
            window_->setStatusText(0, text_);
        return false;
    }

private:
    MainWindow* window_;
    QString text_;
};

}  // namespace

void MainWindow::connectHints() {
    for (const auto& [name, text] : tx().shell.izohlar) {
        QWidget* control = findChild<QWidget*>(q(name));
        if (!control) continue;
        control->setMouseTracking(true);
        control->installEventFilter(new HintOnHover(this, q(text), control));
        if (!text.empty() && text != " ") control->setToolTip(q(text).trimmed());
    }
}

}  // namespace zenkora
