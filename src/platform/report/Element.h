#pragma once
// The printable elements of a band. Positions are in the report's unit, relative to the band's top-left
// corner. Property names follow the report designers' own, so report code reads like its layout.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace kf::report {

class DataPipeline;
class Band;

enum class ElementKind { Label, DBText, SysData, Memo, Calc, Expression, Image, Shape, CheckBox };
enum class Alignment { Left, Center, Right, Justify };

// Lines drawn on the sides of an element's box (a rule is an element that draws one side only).
struct Frame {
    bool DrawLeft = false;
    bool DrawTop = false;
    bool DrawRight = false;
    bool DrawBottom = false;
    double Width = 1; // in points
    Qt::PenStyle Style = Qt::SolidLine;
    QColor Color = Qt::black;
    bool any() const { return DrawLeft || DrawTop || DrawRight || DrawBottom; }
};

class Element {
public:
    virtual ~Element() = default;
    ElementKind kind() const { return m_kind; }
    Band *band() const { return m_band; }

    QString Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Enabled = true;
    int Tag = 0;
    report::Frame Frame;
    QColor Color; // background; invalid = transparent
    // Runs as the element prints; may change the text it prints.
    std::function<void(Element &, QString &text)> OnPrint;

protected:
    Element(ElementKind kind, Band *band) : m_kind(kind), m_band(band) {}

private:
    ElementKind m_kind;
    Band *m_band;
};

// Base of the elements that print text.
class TextElement : public Element {
public:
    QFont Font;
    QColor FontColor = Qt::black;
    report::Alignment Alignment = report::Alignment::Left;
    bool AutoSize = true;     // the box follows the text (the aligned edge stays put)
    bool WordWrap = false;    // breaks the text into lines within the box's width
    bool AutoStretch = false; // a wrapped text's box, and its band, grow to hold every line
    // The text this element prints for the current record and page, before OnPrint.
    virtual QString text() const = 0;

protected:
    TextElement(ElementKind kind, Band *band);
};

class Label : public TextElement {
public:
    explicit Label(Band *band) : TextElement(ElementKind::Label, band) {}
    QString Caption;
    QString text() const override { return Caption; }
};

// A field of a pipeline (the report's own when DataSet is null), shown with Mask, else with the field's
// display format.
class DBText : public TextElement {
public:
    explicit DBText(Band *band) : TextElement(ElementKind::DBText, band) {}
    DataPipeline *DataSet = nullptr;
    QString DataField;
    QString Mask;
    QString text() const override;
};

enum class SysDataKind { Date, Time, DateTime, PageNumber, PageCount, PageNumberOfCount, ReportTitle, DetailNo };

// System data: Text is printed before the value. PageNumberOfCount fills "%1" with the page number and
// "%2" with the page count of Format. The page count is known only once the last page is laid out, so
// texts that show it are filled in then (OnPrint does not reach them).
class SysData : public TextElement {
public:
    explicit SysData(Band *band) : TextElement(ElementKind::SysData, band) {}
    SysDataKind Data = SysDataKind::Date;
    QString Text;
    QString Format = QStringLiteral("%1 de %2");
    bool needsPageCount() const { return Data == SysDataKind::PageCount || Data == SysDataKind::PageNumberOfCount; }
    QString text() const override;
};

// Multi-line text, always wrapped: each entry of Lines is a paragraph; with a DataField the field's text
// replaces Lines.
class Memo : public TextElement {
public:
    explicit Memo(Band *band);
    QStringList Lines;
    DataPipeline *DataSet = nullptr;
    QString DataField;
    QString text() const override;
};

enum class CalcFunction { Sum, Count, Min, Max, Average };

// A running aggregate over the detail records printed so far; ResetAfterPrint starts it again each time
// it prints (a group footer's total).
class Calc : public TextElement {
public:
    explicit Calc(Band *band) : TextElement(ElementKind::Calc, band) {}
    CalcFunction Function = CalcFunction::Sum;
    DataPipeline *DataSet = nullptr;
    QString DataField;
    QString Mask;
    bool ResetAfterPrint = false;
    QVariant value() const;
    void accumulate();
    void reset();
    QString text() const override;

private:
    double m_sum = 0, m_min = 0, m_max = 0;
    qint64 m_count = 0;
};

// A value computed by code when it prints, shown with Mask.
class Expression : public TextElement {
public:
    explicit Expression(Band *band) : TextElement(ElementKind::Expression, band) {}
    std::function<QVariant()> Value;
    QString Mask;
    QString text() const override;
};

// Stretch draws the picture into the box; otherwise it keeps its natural size (one picture pixel per
// screen pixel) at the box's top-left corner, or centred with Center. AutoSize makes the box the
// picture's natural size.
class Image : public Element {
public:
    explicit Image(Band *band) : Element(ElementKind::Image, band) {}
    QImage Picture;
    bool Stretch = false;
    bool Center = false;
    bool AutoSize = false;
};

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine, TopAndBottom, LeftAndRight };

// Lines run through the middle of the box; the pen width is in points.
class Shape : public Element {
public:
    explicit Shape(Band *band) : Element(ElementKind::Shape, band) {}
    ShapeKind ShapeType = ShapeKind::Rectangle;
    double PenWidth = 1;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor PenColor = Qt::black;
    QColor BrushColor; // invalid = hollow
};

class CheckBox : public TextElement {
public:
    explicit CheckBox(Band *band) : TextElement(ElementKind::CheckBox, band) {}
    QString Caption;
    bool Checked = false;
    QString text() const override { return Caption; }
};

// The text of a value under a display mask: a float mask for numbers, a date mask for dates; without a
// mask numbers print in general format and dates in the short date (and time) format.
QString formatValue(const QVariant &value, const QString &mask);

} // namespace kf::report
