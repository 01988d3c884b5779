#pragma once
// Text that Qt keeps for the life of the process, such as the families of the fonts it has loaded (its
// font cache, its substitution table), is never a QStringLiteral: a literal's characters stay in the
// image of the library that holds them, and a host may unload the library and load it again while Qt
// still compares them. OwnedText gives the text in memory of its own.

#include <QLatin1StringView>
#include <QString>

namespace kf::rtl {

inline QString OwnedText(QLatin1StringView text) { return QString(text); }

} // namespace kf::rtl
