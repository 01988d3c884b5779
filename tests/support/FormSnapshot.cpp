/*
 * Renders a form's widget into a pixmap and writes it as a PNG file, once pending events have run
 * and the form has been realigned.
 */
#include "support/FormSnapshot.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
// platform
#include "platform/rtl/Exceptions.h"

namespace kf::testsupport {

QString SaveFormPng(kf::ui::Form &form, const QString &path) {
    if (!form.Visible()) form.Show();
    // Showing a form leaves events queued; they must run before the picture is taken.
    QCoreApplication::processEvents();
    form.Realign();
    const QPixmap picture = form.widget()->grab();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!picture.save(path, "PNG")) throw kf::rtl::EInOutError(QStringLiteral("Cannot write \"%1\"").arg(path));
    return path;
}

} // namespace kf::testsupport
