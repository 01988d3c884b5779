/*
 * Offers each conversion in a raising form and a Try form, with a fallback form for int and
 * double.
 */
#pragma once
// Strict text-to-value conversions; failures raise EConvertError with the original's message.

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kf::rtl {

int StrToInt(const QString &text);
qint64 StrToInt64(const QString &text);
double StrToFloat(const QString &text);
TDateTime StrToDate(const QString &text);
TDateTime StrToTime(const QString &text);
TDateTime StrToDateTime(const QString &text);

// These return false on failure and leave value as it was, so a caller may preset a default.
bool TryStrToInt(const QString &text, int &value);
bool TryStrToInt64(const QString &text, qint64 &value);
bool TryStrToFloat(const QString &text, double &value);
bool TryStrToDate(const QString &text, TDateTime &value);
bool TryStrToTime(const QString &text, TDateTime &value);
bool TryStrToDateTime(const QString &text, TDateTime &value);

// The fallback is returned for malformed and for out-of-range text alike.
int StrToIntDef(const QString &text, int fallback);
double StrToFloatDef(const QString &text, double fallback);

} // namespace kf::rtl
