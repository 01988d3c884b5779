#pragma once
// What the bank plug-ins share: field fitting shorthands, the Bradesco digit rule, the free field of the
// 707 family and the two answers of a bank without collection files. Internal to the engine.

#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto::banco {

// Right-aligned, filled with "0".
inline QString Z(const QString &text, int width) { return Formatar(text, width, false, QLatin1Char('0')); }
// Left-aligned, filled with blanks.
inline QString L(const QString &text, int width) { return Formatar(text, width, true, QLatin1Char(' ')); }
bool Blank(const QString &text);
// The last two digits of the clock's current year.
QString AnoAtual2();
// A one-digit number of a digit routine; anything else raises the platform's conversion error.
int Digito(QChar c);

// r = Modulo11(S, 7, raw): "P" for 1, "0" for 0, 11 - r otherwise.
QString DigitoBradesco(const QString &S);
// Agency(4) + portfolio(2) + nosso número(11) + account(7) + "0".
QString CampoLivreBradesco(const TvxTitulo &t);
// The width of the beneficiary code on the Bradesco-like slips: 7, or more when the code is longer.
int LarguraCedente(const TvxTitulo &t);

QString DV707(const TvxTitulo &t);
QString CampoLivre707(const TvxTitulo &t);

QStringList PublicadosPadrao();

// A bank whose file operations answer False and do nothing.
class TvxBancoSemArquivos : public TvxBancoPlugin {
public:
    bool LerRetorno(TvxCobranca &, const QStringList &) override { return false; }
    bool GerarRemessa(TvxCobranca &, QStringList &) override { return false; }
};

// A bank whose file operations raise, naming the bank.
class TvxBancoArquivosIndisponiveis : public TvxBancoPlugin {
public:
    bool LerRetorno(TvxCobranca &, const QStringList &) override;
    bool GerarRemessa(TvxCobranca &, QStringList &) override;

protected:
    virtual QString CodigoMensagem() const = 0;
    // Two banks name the return operation "remessa" in their message.
    virtual bool RetornoDizRemessa() const { return false; }
};

} // namespace kf::boleto::banco
