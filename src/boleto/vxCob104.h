#pragma once
// Bank 104 (Caixa) plug-in: the only bank with both the 240- and the 400-character collection files.

#include "boleto/vxCobComum.h"

namespace kf::boleto {

// The nosso número as the bank's fields hold it, 17 digits: a longer one, or one with anything but
// digits, would reach the bank and the slip as another title's number; the bar code, the slip and both
// files refuse it, naming it.
void ExigirNossoNumero104(const TvxTitulo &t);

class TvxBanco104 : public TvxBancoPlugin {
public:
    QString GetNomeBanco() override;
    QString CalcularDigitoNossoNumero(TvxTitulo &ATitulo) override;
    QString GetCampoLivreCodigoBarra(TvxTitulo &ATitulo) override;
    void FormatarBoleto(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                        QString &AEspecieDocumento, QString &AUsoBanco) override;
    // By the batch's layout; laOutro writes nothing and answers False.
    bool GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) override;
    // By the first line's length.
    bool LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) override;

private:
    bool GerarRemessaCNAB240(TvxCobranca &ACobranca, QStringList &Remessa);
    bool GerarRemessaCNAB400(TvxCobranca &ACobranca, QStringList &Remessa);
    bool LerRetornoCNAB240(TvxCobranca &ACobranca, const QStringList &Retorno);
    bool LerRetornoCNAB400(TvxCobranca &ACobranca, const QStringList &Retorno);
};

} // namespace kf::boleto
