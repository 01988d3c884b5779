#pragma once
// Pictures of forms, so a screen built by a test can be looked at.

#include "platform/ui/Form.h"

#include <QString>

namespace kf::testsupport {

// Saves a PNG of the form (shown first when hidden) at path, creating its folder; gives the path.
// Raises kf::rtl::EInOutError when the file cannot be written.
QString SaveFormPng(kf::ui::Form &form, const QString &path);

} // namespace kf::testsupport
