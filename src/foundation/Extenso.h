#pragma once
// TExtenso: a money amount in Portuguese words, as cheques, receipts and trade bills print it.

#include <QString>
#include <QStringList>

namespace kf::foundation {

class TExtenso {
public:
    TExtenso();

    const QStringList &Currency() const { return m_currency; }
    // Copies the first four lines over the unit and fraction words, then rewrites Text.
    void SetCurrency(const QStringList &words);
    const QString &Text() const { return m_text; }
    double Value() const { return m_value; }
    void SetValue(double value);

    QString GetExtenso(double AValue) const;
    // Empty for 0, for amounts below zero and for 10^12 or more (after rounding to the cent).
    static QString GetExtensoFmt(double AValue, const QString &AUnit, const QString &AUnits, const QString &AFrac,
                                 const QString &AFracs);

private:
    QStringList m_currency;
    QString m_text;
    double m_value = 0.0;
};

} // namespace kf::foundation
