#pragma once
// A plain in-memory table as the reports' pipeline, and helpers that read what the outputs wrote.

#include "platform/report/Pipeline.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

namespace kf::report::test {

class MemoryTable : public DataPipeline {
public:
    MemoryTable(QStringList columns, std::vector<std::vector<QVariant>> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows)) {}
    void First() override { m_row = 0; }
    void Next() override { ++m_row; }
    bool Eof() const override { return m_row >= m_rows.size(); }
    QVariant FieldValue(const QString &field) const override;
    QString DisplayFormat(const QString &field) const override;
    void setDisplayFormat(const QString &field, const QString &format) { m_formats[field] = format; }
    // Keeps its position across a report walk, as a screen's dataset does.
    void BeginPrint() override {
        m_saved = m_row;
        ++beginCalls;
    }
    void EndPrint() override {
        m_row = m_saved;
        ++endCalls;
    }
    void moveTo(size_t row) { m_row = row; }
    size_t row() const { return m_row; }
    int beginCalls = 0, endCalls = 0;

private:
    QStringList m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    std::map<QString, QString> m_formats;
    size_t m_row = 0;
    size_t m_saved = 0;
};

// The text pdftotext finds in a PDF (layout kept), or empty when it fails.
QString pdfText(const QString &path);
// pdffonts's listing of the fonts a PDF uses.
QString pdfFonts(const QString &path);
// A field of pdfinfo's report ("Pages", "Page size").
QString pdfInfo(const QString &path, const QString &field);

} // namespace kf::report::test
