#pragma once
// Bank 341 (Itaú) plug-in, and the 400-character collection files it shares with bank 653.

#include "boleto/vxCobComum.h"

namespace kf::boleto {

// The CNAB 400 remittance and return of banks 341 and 653: the same records, each with its own code.
class TvxBancoCnab400Itau : public TvxBancoPlugin {
public:
    bool GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) override;
    bool LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) override;

protected:
    virtual QString CodigoBanco() const = 0;
};

class TvxBanco341 : public TvxBancoCnab400Itau {
public:
    QString GetNomeBanco() override;
    QString CalcularDigitoNossoNumero(TvxTitulo &ATitulo) override;
    QString GetCampoLivreCodigoBarra(TvxTitulo &ATitulo) override;
    void FormatarBoleto(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                        QString &AEspecieDocumento, QString &AUsoBanco) override;

protected:
    QString CodigoBanco() const override { return QStringLiteral("341"); }
};

} // namespace kf::boleto
