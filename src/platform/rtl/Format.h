#pragma once
// Number and date formatting with the library's fixed format settings; never the C locale.

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kf::rtl {

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};

// The process's settings (the library's main block sets the short date format).
FormatSettings &formatSettings();

// Delphi-style masks: sections "pos;neg;zero", digits 0 and #, "." decimal point, "," thousands,
// quoted literals. Rounds half away from zero on the value's decimal digits (15 significant).
QString FormatFloat(const QString &mask, double value);
// General format, 15 significant digits: whole numbers without decimals ("100", "1,5", "1E20").
QString FloatToStr(double value);
// Patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm c / : and quoted text.
QString FormatDateTime(const QString &pattern, TDateTime value);
QString DateToStr(TDateTime value);
QString TimeToStr(TDateTime value);
// The date, then the time only when it is not midnight.
QString DateTimeToStr(TDateTime value);
QString IntToStr(qint64 value);
// Zero-padded to at least digits characters.
QString IntToStrPadded(qint64 value, int digits);

} // namespace kf::rtl
