// Every test program links this: a warning or critical message from Qt (a connection removed while
// still in use, a painter that could not start, a widget misused) is printed as Qt prints it and
// fails the test that was running. A test that expects one installs a handler of its own.

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

QtMessageHandler g_previous = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (g_previous) g_previous(type, context, text);
    if (type == QtWarningMsg || type == QtCriticalMsg) ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

const bool g_installed = [] {
    g_previous = qInstallMessageHandler(failOnWarning);
    return true;
}();

} // namespace
