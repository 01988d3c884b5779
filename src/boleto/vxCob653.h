/*
 * Reuses the inherited bank 341 class and replaces only its bank code, name, nosso-número digit,
 * free field and slip formatting; every other operation runs as inherited.
 */
#pragma once
// Bank 653 (Indusval) plug-in.

#include "boleto/vxCob341.h"

namespace kf::boleto {

class TvxBanco653 : public TvxBancoCnab400Itau {
public:
    QString GetNomeBanco() override;
    QString CalcularDigitoNossoNumero(TvxTitulo &ATitulo) override;
    QString GetCampoLivreCodigoBarra(TvxTitulo &ATitulo) override;
    void FormatarBoleto(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                        QString &AEspecieDocumento, QString &AUsoBanco) override;

protected:
    // Replaces the code that the base class would otherwise give.
    QString CodigoBanco() const override { return QStringLiteral("653"); }
};

} // namespace kf::boleto
