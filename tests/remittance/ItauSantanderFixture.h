#pragma once
// The CNAB 240 fixture with the paying account and the payment at Itaú (341) or Santander (33),
// items paid on the payment date, and the two generators to run.

#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"

#include "Cnab240Fixture.h"

namespace kf::remittance::testing {

class ItauSantanderFixture : public Cnab240Fixture {
public:
    using Cnab240Fixture::itemDe;
    using RemessaBancoFixture::nadaRegistrado;
    using RemessaFixture::exec;
    using RemessaFixture::mensagens;

    // One item of the modality, paid on the payment date, with the values given.
    void de(const char *modalidade, std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", modalidade},
                                                 {"data_pagamento_sem_formato", kDataPagamento},
                                                 {"data_vencimento_sem_formato", kVencimento},
                                                 {"razao_social_favorecido", "Fornecedor São João"},
                                                 {"tipo_pessoa_favorecido", "J"},
                                                 {"cnpj_favorecido", "12.345.678/0001-95"},
                                                 {"bairro_fornecedor", "Bela Vista"},
                                                 {"cidade_fornecedor", "São Paulo"},
                                                 {"uf_fornecedor", "sp"}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }

    void geraItau() { geraCom(GeraPagamentoEletronicoItau); }
    void geraSantander() { geraCom(GeraPagamentoEletronicoSantander); }

protected:
    void banco(int codigo) {
        exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1, "
                            "CODIGO_CONVENIO_SANTANDER = '4455', DIGITO_CONTA = '3x'")
                 .arg(codigo));
        exec(QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1").arg(codigo));
    }
};

} // namespace kf::remittance::testing
