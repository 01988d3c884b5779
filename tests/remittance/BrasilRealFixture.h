/*
 * Points the demo payment data at one bank, runs that bank's generator and splits the resulting
 * file into lines. A test calls banco first, then the gera method for the same bank, and then
 * linhas; nothing here checks that the code and the generator match.
 */
#pragma once
// The CNAB 240 fixture with the paying account and the payment of Banco do Brasil (bank 1), Real
// (356), HSBC (399) or Bradesco CNAB 240 (237), their generators, and the pre-check's log as a list.

#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"

#include "Cnab240Fixture.h"

namespace kf::remittance::testing {

inline const QString kCancelado = QStringLiteral("Envio do arquivo cancelado !");

inline QString semLeiaute(const char *modalidade) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita no leiaute deste banco!")
        .arg(QLatin1String(modalidade));
}

// The using-declarations make these inherited members public, so helpers outside the class can
// call them on a fixture object.
class BrasilRealFixture : public Cnab240Fixture {
public:
    using Cnab240Fixture::arquivo;
    using Cnab240Fixture::boleto;
    using Cnab240Fixture::credito;
    using Cnab240Fixture::itemDe;
    using Cnab240Fixture::log;
    using RemessaBancoFixture::nadaRegistrado;
    using RemessaFixture::exec;
    using RemessaFixture::mensagens;
    using RemessaFixture::senha;

protected:
    // Only account 10 gets the bank code and the agreement number.
    void banco(int codigo) {
        exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1, "
                            "CODIGO_CONVENIO_PAGAMENTO = '12345' WHERE SEQUENCIAL_CONTA_CORRENTE = 10")
                 .arg(codigo));
        // With no WHERE clause, this moves every payment to the bank and turns REMESSA_PIX off for
        // all of them.
        exec(
            QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1, REMESSA_PIX = 0").arg(codigo));
    }

public:
    void geraBrasil() { geraCom(GeraPagamentoEletronicoBrasil); }
    void geraReal() { geraCom(GeraPagamentoEletronicoReal); }
    void geraHSBC() { geraCom(GeraPagamentoEletronicoHSBC); }
    void geraBradesco240() { geraCom(GeraPagamentoEletronicoBradescoCNAB240); }

    // Reads arquivo() anew on each call, so call it after generating.
    QList<QByteArray> linhas() { return linhasCrLf(arquivo()); }
};

} // namespace kf::remittance::testing
