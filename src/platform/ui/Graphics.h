#pragma once
// Colours by the original's names, so screens read as their layouts are described.

#include <QColor>

namespace kf::ui {

inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clNavy{0, 0, 128};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
// System colours with the values of a default desktop theme.
inline const QColor clWindow{255, 255, 255};
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clMenu{240, 240, 240};
inline const QColor clInfoBk{255, 255, 225};

} // namespace kf::ui
