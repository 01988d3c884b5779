#pragma once
// Whether the texts of a window and of a laid-out report read cleanly: no text runs under a
// neighbour, and no caption is cut short inside a box of fixed width. Each fault names the window
// or report, the control or element, and both rectangles.

#include "platform/report/Page.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace kf::testsupport {

// Every visible caption of the window at its control's font (labels, check boxes, radio buttons,
// buttons, group titles): its text must not overlap another visible control on the same parent,
// and must fit inside its control when the control does not grow with its text.
QStringList TextFaults(const QString &form, QWidget *window);

// Every text of the report's pages: it must not run into a text or picture of another element.
QStringList TextFaults(const QString &report, const kf::report::PreparedReport &prepared);

} // namespace kf::testsupport
