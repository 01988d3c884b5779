#pragma once
// The tests' standard title: one account, one beneficiary, one nosso número, for any bank. Without
// the boleto tests' printers, so that other tests can fill it too.

#include "boleto/vxCobranca.h"
#include "platform/rtl/DateTime.h"

inline void PreencherTituloPadrao(kf::boleto::TvxTitulo &t, const QString &banco) {
    using namespace kf::boleto;
    TvxContaBancaria &c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(banco);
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
}
