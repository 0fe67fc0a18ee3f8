#include "ui/widgets/fitted_name_list.h"

#include <QFontMetrics>

namespace zenkora {

namespace {

// The first `count` names, then `tail` when not empty, laid into lines no wider than
// `width`: a name keeps the comma after it on its line, the tail follows a space.
QStringList laidOut(const QStringList& names, int count, const QString& tail, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    const auto add = [&](const QString& words, const QString& joint) {
        if (line.isEmpty()) {
            line = words;
            return;
        }
        const QString joined = line + joint + words;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            return;
        }
        lines << line + joint.trimmed();
        line = words;
    };
    for (int i = 0; i < count; ++i) add(names[i], QStringLiteral(", "));
    if (!tail.isEmpty()) add(tail, QStringLiteral(" "));
    if (!line.isEmpty()) lines << line;
    return lines;
}

}  // namespace

QString fittedNameList(const QStringList& names, const QFontMetrics& metrics, int width, int lines,
                       const std::function<QString(int left)>& more) {
    const int n = static_cast<int>(names.size());
    const QStringList all = laidOut(names, n, QString(), metrics, width);
    if (all.size() <= lines) return all.join(QLatin1Char('\n'));
    // The names that fill the lines allowed; the words for the rest may push some out.
    int shown = 0;
    while (shown < n && laidOut(names, shown + 1, QString(), metrics, width).size() <= lines) ++shown;
    for (; shown > 0; --shown) {
        const QStringList l = laidOut(names, shown, more(n - shown), metrics, width);
        if (l.size() <= lines) return l.join(QLatin1Char('\n'));
    }
    return more(n);
}

}  // namespace zenkora
