#pragma once
// Text measurement and line breaking in report units, independent of any screen: fonts are measured
// on a fixed high-resolution reference device so a layout is the same on every machine.

#include "platform/report/Units.h"

#include <QFont>
#include <QString>
#include <vector>

namespace kf::report {

// Maps the font names reports use to installed metric-compatible fonts ("Arial" to Liberation Sans).
void ensureReportFonts();

double textWidth(const QFont &font, const QString &text, Unit unit);
double lineHeight(const QFont &font, Unit unit);

struct TextLine {
    QString text;
    bool paragraphEnd = false; // last line of its paragraph (never spread by justification)
};

// Paragraphs are separated by line breaks. With wrap, each paragraph breaks at blanks into lines no
// wider than width (a word wider than the box breaks between characters); without, one line each.
std::vector<TextLine> breakLines(const QFont &font, const QString &text, double width, Unit unit, bool wrap);

} // namespace kf::report
