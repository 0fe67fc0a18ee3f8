#pragma once
#include <QFont>
#include <optional>

class QWidget;

namespace zenkora {

// Runs Qt's font dialog from `initial`, centred on `parent` as the program's own windows
// are; nothing when it is cancelled.
std::optional<QFont> pickFont(const QFont& initial, QWidget* parent);

}  // namespace zenkora
