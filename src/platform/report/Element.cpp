/*
 * Works out the text that each kind of text element prints, at the moment the layout engine asks
 * for it. Field elements find their pipeline, read the value through the report and hand it to the
 * shared formatting routine; system data comes from the report's own counters. Aggregates work in
 * two steps: the engine feeds them once per record, and their text is read whenever their band
 * prints.
 */
#include "platform/report/Element.h"

// this layer
#include "platform/report/Band.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
// platform
#include "platform/rtl/Format.h"

#include <algorithm>

namespace kf::report {

namespace {

bool isNumber(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

bool isWhole(const QVariant &value) {
    return isNumber(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

} // namespace

QString formatValue(const QVariant &value, const QString &mask) {
    // Null prints as nothing, so an empty field does not show as 0 or as a default date.
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return mask.isEmpty() ? rtl::DateToStr(rtl::FromQDate(value.toDate()))
                              : rtl::FormatDateTime(mask, rtl::FromQDate(value.toDate()));
    case QMetaType::QDateTime:
        return mask.isEmpty() ? rtl::DateTimeToStr(rtl::FromQDateTime(value.toDateTime()))
                              : rtl::FormatDateTime(mask, rtl::FromQDateTime(value.toDateTime()));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: break;
    }
    if (isNumber(value)) {
        if (!mask.isEmpty()) return rtl::FormatFloat(mask, value.toDouble());
        // Whole types skip the conversion to double, which cannot hold 9007199254740993 exactly.
        // With a mask, whole numbers do go through double.
        return isWhole(value) ? QString::number(value.toLongLong()) : rtl::FloatToStr(value.toDouble());
    }
    return value.toString();
}

TextElement::TextElement(ElementKind kind, Band *band) : Element(kind, band) {
    // The font is copied once, as the element is created; changing the report's font later does
    // not reach elements that already exist.
    if (band && band->report()) Font = band->report()->Font;
}

QString DBText::text() const {
    Report *report = band()->report();
    DataPipeline *pipeline = DataSet ? DataSet : report->DataSet;
    if (!pipeline || DataField.isEmpty()) return {};
    QString mask = Mask.isEmpty() ? pipeline->DisplayFormat(DataField) : Mask;
    // Read through the report, not straight from the pipeline, because the report holds the
    // snapshot that LayoutEngine fills for group footers and the summary.
    return formatValue(report->fieldValue(pipeline, DataField), mask);
}

QString SysData::text() const {
    const Report *report = band()->report();
    QString value;
    switch (Data) {
    case SysDataKind::Date: value = rtl::DateToStr(report->PrintDateTime()); break;
    case SysDataKind::Time: value = rtl::TimeToStr(report->PrintDateTime()); break;
    case SysDataKind::DateTime: value = rtl::DateTimeToStr(report->PrintDateTime()); break;
    case SysDataKind::PageNumber: value = QString::number(report->PageNumber()); break;
    case SysDataKind::PageCount: value = QString::number(report->PageCount()); break;
    // Each arg call fills the lowest-numbered marker left: "%1 de %2" on page 3 of 12 becomes "3
    // de", then "3 de 12". The count is provisional during layout, and
    // LayoutEngine::resolvePageCounts rewrites the text.
    case SysDataKind::PageNumberOfCount: value = Format.arg(report->PageNumber()).arg(report->PageCount()); break;
    case SysDataKind::ReportTitle: value = report->ReportTitle; break;
    case SysDataKind::DetailNo: value = QString::number(report->RecordNumber()); break;
    }
    return Text + value;
}

Memo::Memo(Band *band) : TextElement(ElementKind::Memo, band) {
    AutoSize = false;
    WordWrap = true;
}

QString Memo::text() const {
    if (DataField.isEmpty()) return Lines.join(QLatin1Char('\n'));
    Report *report = band()->report();
    DataPipeline *pipeline = DataSet ? DataSet : report->DataSet;
    return pipeline ? formatValue(report->fieldValue(pipeline, DataField), {}) : QString();
}

QVariant Calc::value() const {
    switch (Function) {
    case CalcFunction::Sum: return m_sum;
    case CalcFunction::Count: return m_count;
    // Without a value there is no minimum, maximum or average, so the result is invalid and prints
    // as nothing, while an empty sum prints 0.
    case CalcFunction::Min: return m_count ? QVariant(m_min) : QVariant();
    case CalcFunction::Max: return m_count ? QVariant(m_max) : QVariant();
    case CalcFunction::Average: return m_count ? QVariant(m_sum / double(m_count)) : QVariant();
    }
    return {};
}

void Calc::accumulate() {
    Report *report = band()->report();
    DataPipeline *pipeline = DataSet ? DataSet : report->DataSet;
    QVariant v = (pipeline && !DataField.isEmpty()) ? pipeline->FieldValue(DataField) : QVariant();
    // Count takes every record, even when its field is null; the other functions skip nulls.
    if (Function == CalcFunction::Count) {
        ++m_count;
        return;
    }
    if (v.isNull() || !v.isValid()) return;
    double d = v.toDouble();
    // The first value replaces the starting 0, which would otherwise win as the minimum of
    // positive values or the maximum of negative ones.
    m_min = m_count ? std::min(m_min, d) : d;
    m_max = m_count ? std::max(m_max, d) : d;
    m_sum += d;
    // Outside Count this is the number of non-null values, the divisor of the average: 10, null,
    // 20 give a sum of 30 over 2, so 15.
    ++m_count;
}

void Calc::reset() {
    m_sum = m_min = m_max = 0;
    m_count = 0;
}

QString Calc::text() const {
    QVariant v = value();
    if (Function == CalcFunction::Count && Mask.isEmpty()) return QString::number(m_count);
    return formatValue(v, Mask);
}

QString Expression::text() const { return Value ? formatValue(Value(), Mask) : QString(); }

} // namespace kf::report
