#pragma once
// Report units. Positions and sizes of bands and elements are given in the report's unit; margins and
// paper sizes in millimetres, as the page setups of both report designers keep them.

#include <QSizeF>

namespace kf::report {

// Pixels are screen pixels at 96 per inch, the unit a report designer stores for a screen-drawn layout.
enum class Unit { Pixels, Millimetres, Inches, Points };

// Length of one unit in points (1/72 inch).
double pointsPerUnit(Unit unit);
double convert(double value, Unit from, Unit to);
inline double toPoints(double value, Unit unit) { return value * pointsPerUnit(unit); }
inline double fromPoints(double points, Unit unit) { return points / pointsPerUnit(unit); }

enum class Paper { A4, Letter, Legal };
enum class Orientation { Portrait, Landscape };

// Paper size in millimetres, portrait.
QSizeF paperSizeMm(Paper paper);

} // namespace kf::report
