#include "forms/PdfPreviewDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QTextStream>

namespace kf::hostapp {

bool PdfPreviewDialogs::PreviewReport(const QString &title, const std::function<void(const QString &)> &writePdf) {
    QTextStream out(stdout);
    if (!QDir().mkpath(m_folder)) {
        out << "[Relatório] " << title << ": " << m_folder << " não pôde ser criado" << Qt::endl;
        return true;
    }
    // A new file for every preview: the name carries the moment, to the millisecond.
    const QString path = QDir(m_folder).absoluteFilePath(
        QStringLiteral("relatorio-%1.pdf")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))));
    writePdf(path);
    out << "[Relatório] " << title << ": " << path << Qt::endl;
    return true;
}

} // namespace kf::hostapp
