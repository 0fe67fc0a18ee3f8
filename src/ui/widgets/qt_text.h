#pragma once
// The engine's texts are UTF-8 std::string; the windows speak QString.
#include <QString>
#include <string>

namespace zenkora {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string s(const QString& q) { return q.toStdString(); }

}  // namespace zenkora
