// Fitting a text to a box by breaking long words and eliding what does not fit.
#include "fitted_text.h"

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace vexmere {

namespace {

constexpr char16_t ZeroWidthSpace = u'\u200B';  // a place where a line may break
constexpr char16_t Ellipsis = u'\u2026';

QString BreakableAnywhere(const QString& word) {
    QString breakable;
    for (const QChar c : word) {
        breakable += c;
        if (!c.isHighSurrogate()) breakable += ZeroWidthSpace;
    }
    return breakable;
}

}  // namespace

QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int lines) {
    // No word takes more than half the lines, so that what follows a pasted code or a path still shows.
    const int longestWord = width * std::max(1, lines / 2);
    QStringList words = text.split(' ');
    for (QString& word : words)
        if (metrics.horizontalAdvance(word) > width)
            word = BreakableAnywhere(metrics.elidedText(word, Qt::ElideMiddle, longestWord));
    const QString breakable = words.join(' ');
    const auto fits = [&](const QString& candidate) {
        const QRect room(0, 0, width, std::numeric_limits<int>::max() / 2);
        return metrics.boundingRect(room, Qt::TextWordWrap, candidate).height() <= lines * metrics.lineSpacing();
    };
    if (fits(breakable)) return breakable;
    // The longest start of the text that fits with the ellipsis after it.
    qsizetype low = 0, high = breakable.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(breakable.left(middle) + Ellipsis))
            low = middle;
        else
            high = middle - 1;
    }
    return breakable.left(low) + Ellipsis;
}

}  // namespace vexmere
