/*
 * Measures text and breaks it into lines with font metrics taken on a tiny in-memory image set to
 * 1200 dots per inch. Device pixels are turned into report units through points. Each measuring
 * function registers the font substitution first, so that the metrics come from the substituted
 * font.
 */
#include "platform/report/TextLayout.h"

// platform
#include "platform/rtl/OwnedText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <mutex>

namespace kf::report {

namespace {

constexpr double kReferenceDpi = 1200.0;

const QImage &referenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // QImage takes whole dots per metre: 1200 / 0.0254 is 47244.09, stored as 47244.
        const int dpm = int(kReferenceDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return device;
}

// For example, 100 device pixels are 6 points, which is 8 screen pixels.
double deviceToUnits(double pixels, Unit unit) { return fromPoints(pixels * 72.0 / kReferenceDpi, unit); }

} // namespace

void ensureReportFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(rtl::OwnedText(QLatin1StringView("Arial")),
                                  rtl::OwnedText(QLatin1StringView("Liberation Sans")));
    });
}

double textWidth(const QFont &font, const QString &text, Unit unit) {
    ensureReportFonts();
    QFontMetricsF metrics(font, &referenceDevice());
    return deviceToUnits(metrics.horizontalAdvance(text), unit);
}

double lineHeight(const QFont &font, Unit unit) {
    ensureReportFonts();
    QFontMetricsF metrics(font, &referenceDevice());
    return deviceToUnits(metrics.height(), unit);
}

std::vector<TextLine> breakLines(const QFont &font, const QString &text, double width, Unit unit, bool wrap) {
    ensureReportFonts();
    const QFontMetricsF metrics(font, &referenceDevice());
    auto widthOf = [&](const QString &s) { return deviceToUnits(metrics.horizontalAdvance(s), unit); };
    std::vector<TextLine> lines;
    // Dropping carriage returns makes both line-break styles split alike. Empty text still gives
    // one empty paragraph, so the result has at least one line.
    const QStringList paragraphs = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        if (!wrap) {
            lines.push_back({paragraph, true});
            continue;
        }
        // When wrapping, runs of blanks shrink to one and leading blanks vanish; unwrapped text
        // keeps them.
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        auto flush = [&] {
            lines.push_back({line, false});
            line.clear();
        };
        for (QString word : words) {
            QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (widthOf(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) flush();
            // A word wider than the box breaks between characters.
            while (word.size() > 1 && widthOf(word) > width) {
                // Starts at one so that each pass consumes a character; the loop therefore ends
                // even when the box is narrower than a single glyph.
                int n = 1;
                while (n < word.size() && widthOf(word.left(n + 1)) <= width) ++n;
                line = word.left(n);
                flush();
                word = word.mid(n);
            }
            // The rest of a broken word opens the next line, and following words may still join
            // it.
            line = word;
        }
        // Also emits the blank line of an empty paragraph.
        lines.push_back({line, true});
    }
    return lines;
}

} // namespace kf::report
