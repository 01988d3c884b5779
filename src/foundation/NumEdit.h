#pragma once
// A single-line edit for numbers with a fixed count of decimals: only what can form a number gets
// typed, "-" toggles the sign, the value shows thousands separators while the control lacks the
// focus, and an optional range is checked when the focus leaves it.

// platform
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

class TNumEdit : public ui::TCustomEdit {
public:
    explicit TNumEdit(ui::Component *owner);
    const char *ClassName() const override { return "TNumEdit"; }

    ui::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(ui::TAlignment alignment);
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    double MaxValue = 0;
    double MinValue = 0;
    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);
    // Read from the text and written to it; no field of its own.
    double Value() const;
    void SetValue(double value);
    // Called with the control as sender when the value is out of range on exit.
    ui::TNotifyEvent OnOutOfRange;

    // The text the control draws while it does not have the focus.
    QString DisplayText() const;

    void KeyPress(QChar &key) override;
    void DoEnter() override;
    // Out of range: OnOutOfRange (or a beep), the whole text selected and the focus kept; OnExit
    // does not run then.
    void DoExit() override;

    // The number a text holds: digits and the first decimal separator count, everything else is
    // skipped; a leading "-" makes it negative.
    static double ParseValue(const QString &text);

protected:
    // A refused key or an out-of-range value.
    virtual void Beep();

private:
    QString fixedText(double value, bool separators) const;
    bool inRange() const;

    ui::TAlignment m_alignment = ui::TAlignment::taRightJustify;
    int m_decimals = 2;
    bool m_showSeparator = true;
};

} // namespace kf::foundation
