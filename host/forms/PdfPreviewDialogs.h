#pragma once
// The host's dialogs without a display, with report previews written as PDF files: each preview
// becomes a file in the reports folder and its path is printed on standard output.
// host
#include "forms/PrintingDialogs.h"

namespace kf::hostapp {

class PdfPreviewDialogs : public PrintingDialogs {
public:
    explicit PdfPreviewDialogs(QString reportsFolder) : m_folder(std::move(reportsFolder)) {}
    bool PreviewReport(const QString &title, const std::function<void(const QString &pdfPath)> &writePdf) override;

private:
    QString m_folder;
};

} // namespace kf::hostapp
