/*
 * Converts lengths between report units by way of points, and gives paper sizes. For example, 25.4
 * mm is 72 points, which is 96 pixels.
 */
#include "platform/report/Units.h"

namespace kf::report {

double pointsPerUnit(Unit unit) {
    switch (unit) {
    case Unit::Pixels: return 72.0 / 96.0;
    case Unit::Millimetres: return 72.0 / 25.4;
    case Unit::Inches: return 72.0;
    case Unit::Points: return 1.0;
    }
    return 1.0;
}

double convert(double value, Unit from, Unit to) {
    // Equal units return the value untouched, free of rounding error.
    return from == to ? value : value * pointsPerUnit(from) / pointsPerUnit(to);
}

QSizeF paperSizeMm(Paper paper) {
    switch (paper) {
    case Paper::A4: return {210.0, 297.0};
    case Paper::Letter: return {215.9, 279.4};
    case Paper::Legal: return {215.9, 355.6};
    }
    return {210.0, 297.0};
}

} // namespace kf::report
