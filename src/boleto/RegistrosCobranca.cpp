#include "boleto/RegistrosCobranca.h"

// platform
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobArquivo.h"
#include "boleto/vxCobComum.h"

#include <stdexcept>
#include <string>

namespace kf::boleto::banco {

namespace {

using layout::Regra;

[[noreturn]] void falhaLayout(const std::string &motivo) { throw std::logic_error(motivo); }

// A Calculado value must be of its field's width, as every other rule makes it.
void exigeLargura(const CampoCobranca &c, const QString &valor) {
    if (valor.size() != c.tamanho)
        falhaLayout(QStringLiteral("campo na posição %1 (largura %2) fora do layout: \"%3\"")
                        .arg(c.inicio)
                        .arg(c.tamanho)
                        .arg(valor)
                        .toStdString());
}

void acrescenta(QString &linha, const RegistroCobranca &registro, const CampoCobranca &c,
                const ContextoCobranca &contexto) {
    switch (c.regra) {
    case Regra::Literal: linha += QLatin1StringView(c.literal.data(), qsizetype(c.literal.size())); return;
    case Regra::Brancos: linha += QString(c.tamanho, QLatin1Char(' ')); return;
    default: break;
    }
    if (!c.fonte) falhaLayout(std::string(registro.nome) + ": field " + std::string(c.nome) + " has no source");
    const QString valor = c.fonte(contexto);
    switch (c.regra) {
    case Regra::Zeros: linha += Z(valor, c.tamanho); return;
    case Regra::Direita: linha += L(valor, c.tamanho); return;
    case Regra::Calculado:
        exigeLargura(c, valor);
        linha += valor;
        return;
    default:
        falhaLayout(std::string(registro.nome) + ": field " + std::string(c.nome) +
                    " has a rule the collection files do not write");
    }
}

} // namespace

QString MontaRegistro(const RegistroCobranca &registro, const ContextoCobranca &contexto) {
    QString linha;
    linha.reserve(registro.tamanho);
    for (const CampoCobranca &c : registro.campos) acrescenta(linha, registro, c, contexto);
    return linha;
}

namespace detalhe {

const CampoCobranca &TabelaSemAlvo() { falhaLayout("a collection record's table has no field for the target"); }

void FalhaSemLeitura(std::string_view registro, std::string_view campo) {
    falhaLayout(std::string(registro) + ": field " + std::string(campo) + " has a target its reader does not fill");
}

} // namespace detalhe

bool PoeNoTitulo(TvxTitulo &t, AlvoCobranca alvo, const QString &v, int linha) {
    using enum AlvoCobranca;
    switch (alvo) {
    case MotivoRejeicao: t.MotivoRejeicaoComando = v; return true;
    case SeuNumero: t.SeuNumero = v; return true;
    case NossoNumero: t.NossoNumero = v; return true;
    case Carteira: t.Carteira = v; return true;
    case DataVencimento: t.DataVencimento = LerData(v, linha); return true;
    case ValorDocumento: t.ValorDocumento = LerValor(v, linha); return true;
    case ValorDespesaCobranca: t.ValorDespesaCobranca = LerValor(v, linha); return true;
    case ValorIOF: t.ValorIOF = LerValor(v, linha); return true;
    case ValorAbatimento: t.ValorAbatimento = LerValor(v, linha); return true;
    case ValorDesconto: t.ValorDesconto = LerValor(v, linha); return true;
    case ValorMoraJuros: t.ValorMoraJuros = LerValor(v, linha); return true;
    case ValorOutrasDespesas: t.ValorOutrasDespesas = LerValor(kf::rtl::Trim(v), linha); return true;
    case ValorOutrosCreditos: t.ValorOutrosCreditos = LerValor(kf::rtl::Trim(v), linha); return true;
    case DataCredito: t.DataCredito = LerData(v, linha); return true;
    case InscricaoSacado: t.Sacado.NumeroCPFCGC = v; return true;
    default: return false;
    }
}

} // namespace kf::boleto::banco
