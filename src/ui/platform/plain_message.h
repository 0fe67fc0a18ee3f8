#pragma once

class QString;
class QWidget;

namespace zenkora {

// The framework's plain information box (one OK button) over `owner`, centred on it as the
// program's own windows are; returns once it is closed.
void showPlainMessage(QWidget* owner, const QString& title, const QString& text);

}  // namespace zenkora
