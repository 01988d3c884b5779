#pragma once
// Valid boleto codes for the modality tests, built by the boleto engine: the bar code and the
// typeable line (dots and blanks taken out) of one title, for any bank.

#include "boleto/vxCobranca.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/DateTime.h"

#include <QString>

namespace kf::modality::testing {

struct CodigoDoMotor {
    QString codigo, linha;
};

// Due 01/03/2025 (factor 1007), 123,45, nosso número 12345, carteira 09, agency 1234-5, account 67890-1.
inline CodigoDoMotor codigoDoMotor(const char *banco) {
    using namespace kf::boleto;
    static const bool registrados = (RegisterBancos(), true);
    (void)registrados;
    TvxTitulo t;
    TvxContaBancaria &c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QLatin1String(banco));
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "67890";
    c.DigitoConta = "1";
    c.PostoAgencia = "02";
    c.TipoConta = "01";
    c.TipoContrato = "11";
    c.NumeroContrato = "1234567";
    c.DigitoContrato = "3";
    c.UsoBanco = " uso ";
    c.ImprimirDigitoBoleto = 1;
    t.Cedente.CodigoCedente = "7654321";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.CodigoConvenio = "1234567";
    t.Cedente.CodigoEmpresaBanco = "13579";
    t.Carteira = "09";
    t.NossoNumero = "12345";
    t.Parcela = "1";
    t.DataJuliana = "0603";
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataVencimento = kf::rtl::EncodeDate(2025, 3, 1);
    t.ValorDocumento = kf::rtl::Currency::fromRaw(1234500);
    const auto cb = t.CodigoBarra();
    QString linha = cb->LinhaDigitavel();
    linha.remove(u'.').remove(u' ');
    return {cb->Codigo, linha};
}

} // namespace kf::modality::testing
