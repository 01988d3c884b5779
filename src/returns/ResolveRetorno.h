#pragma once
// A description's tables resolved into the positions the engine cuts from every line, once, where the
// description is defined: every slot a row fills becomes the Posicao of that slot (first column and
// width as the first and last column), and the width the tables share becomes the width every line
// must have. A description is written as its tables and rules and then resolved:
//   inline constexpr DescricaoRetorno kRetornoBanco = Resolvida([] { DescricaoRetorno d; ...; return d; }());
// A fault in the tables does not compile.
//
// Which table may fill which slot:
// - a segment's tables fill the segment's slots and the description's detail slots;
// - the detail table (read on every detail line) fills the slots of every segment, and the detail slots;
// - the first line's, the last line's, the batch header's and the J-52 supplement's tables fill their
//   own record's slots;
// - any table may give the record type, at the one position every record of the file has it.
// A segment's slot comes from one row; a description's slot may come from several tables, all at the
// same position.

// this subsystem
#include "returns/LeitorRetorno.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace kf::returns {

// The first fault of a description's tables and rules.
enum class FalhaDescricao : std::uint8_t {
    Nenhuma,
    Tabela,   // a table that does not cover its record, field after field (layout::ConfereCampos)
    Largura,  // tables of different widths
    Fora,     // a row fills a slot its table's record does not hold
    Repetido, // a segment's slot filled twice, or a description's slot at two positions
    SemCampo, // a rule without the field it reads: the record type, the segment code, a mark with a
              // value, a batch, a J-52 rule, a bank's own agency and account
    SemRegra, // a field without the rule that reads it: a batch or J-52 table, an agency and account
              // without the bank they are read for
};

namespace detalhe {

// Not constexpr: reached while a description is resolved, it stops the compilation with its reason.
void DescricaoInvalida(const char *motivo);

enum class Onde : std::uint8_t { Segmento, Detalhe, Registro, Cabecalho, Trailer, Lote, J52 };
enum class Papel : std::uint8_t { Segmento, Detalhe, Cabecalho, Trailer, Lote, J52 };

constexpr Onde OndeDe(Alvo a) {
    if (a <= Alvo::Processado) return Onde::Segmento;
    if (a <= Alvo::TipoComModalidade) return Onde::Detalhe;
    switch (a) {
    case Alvo::TipoRegistro: return Onde::Registro;
    case Alvo::Recusa:
    case Alvo::TipoArquivo: return Onde::Cabecalho;
    case Alvo::Trailer: return Onde::Trailer;
    case Alvo::FormaPagamentoLote:
    case Alvo::ServicoLote: return Onde::Lote;
    default: return Onde::J52;
    }
}

constexpr bool Permitido(Papel t, Onde o) {
    if (o == Onde::Registro) return true;
    switch (t) {
    case Papel::Segmento:
    case Papel::Detalhe: return o == Onde::Segmento || o == Onde::Detalhe;
    case Papel::Cabecalho: return o == Onde::Cabecalho;
    case Papel::Trailer: return o == Onde::Trailer;
    case Papel::Lote: return o == Onde::Lote;
    case Papel::J52: return o == Onde::J52 || o == Onde::Detalhe;
    }
    return false;
}

// A slot given its position; igualServe: the same position given again is no fault.
constexpr FalhaDescricao Poe(Posicao &slot, Posicao p, bool igualServe) {
    if (!slot.existe()) {
        slot = p;
        return FalhaDescricao::Nenhuma;
    }
    const bool igual = slot.primeira == p.primeira && slot.ultima == p.ultima;
    return igual && igualServe ? FalhaDescricao::Nenhuma : FalhaDescricao::Repetido;
}

constexpr FalhaDescricao PoeNoSegmento(Segmento &s, Alvo a, Posicao p) {
    switch (a) {
    case Alvo::Item: return Poe(s.item, p, false);
    case Alvo::Cgc: return Poe(s.cgc, p, false);
    case Alvo::Fornecedor: return Poe(s.fornecedor, p, false);
    case Alvo::Banco: return Poe(s.banco, p, false);
    case Alvo::Agencia: return Poe(s.agencia, p, false);
    case Alvo::DigitoAgencia: return Poe(s.digitoAgencia, p, false);
    case Alvo::Conta: return Poe(s.conta, p, false);
    case Alvo::DigitoConta: return Poe(s.digitoConta, p, false);
    case Alvo::AgenciaPorBanco: return Poe(s.contaDoBanco.agencia, p, false);
    case Alvo::ContaPorBanco: return Poe(s.contaDoBanco.conta, p, false);
    case Alvo::SemConsulta: return Poe(s.semConsulta.em, p, false);
    case Alvo::Tributo:
        if (const FalhaDescricao f = Poe(s.darf.em, p, false); f != FalhaDescricao::Nenhuma) return f;
        return Poe(s.gps.em, p, false);
    case Alvo::ValorDocumento: return Poe(s.valorDocumento, p, false);
    case Alvo::ValorPagamento: return Poe(s.valorPagamento, p, false);
    case Alvo::DecimaisDocumento: return Poe(s.decimaisDocumento, p, false);
    case Alvo::DecimaisPagamento: return Poe(s.decimaisPagamento, p, false);
    case Alvo::Vencimento: return Poe(s.vencimento, p, false);
    case Alvo::Pagamento: return Poe(s.pagamento, p, false);
    case Alvo::IR1:
    case Alvo::IR2:
    case Alvo::IR3:
    case Alvo::IR4:
    case Alvo::IR5: return Poe(s.codigos[std::size_t(int(a) - int(Alvo::IR1))], p, false);
    case Alvo::TipoDocumento: return Poe(s.tipoDocumento, p, false);
    case Alvo::FormaPagamento: return Poe(s.formaPagamento, p, false);
    case Alvo::NumeroTitulo: return Poe(s.numeroTitulo, p, false);
    case Alvo::Processado: return Poe(s.processado, p, false);
    default: return FalhaDescricao::Fora;
    }
}

constexpr FalhaDescricao PoeNaDescricao(DescricaoRetorno &d, Alvo a, Posicao p) {
    switch (a) {
    case Alvo::CodigoSegmento: return Poe(d.segmento, p, true);
    case Alvo::CodigoBanco: return Poe(d.codigoBanco, p, true);
    case Alvo::CodigoListado: return Poe(d.listados.primeiro, p, true);
    case Alvo::SegundoCodigo: return Poe(d.listados.segundo, p, true);
    case Alvo::DemaisCodigos: return Poe(d.listados.demais, p, true);
    case Alvo::MarcaTransferencia: return Poe(d.marcaTransferencia.em, p, true);
    case Alvo::ItemTransferencia: return Poe(d.itemTransferencia, p, true);
    case Alvo::Rastreio: return Poe(d.rastreio.em, p, true);
    case Alvo::TipoComModalidade: return Poe(d.tipoComModalidade, p, true);
    case Alvo::TipoRegistro:
        if (const FalhaDescricao f = Poe(d.registro, p, true); f != FalhaDescricao::Nenhuma) return f;
        return Poe(d.tipoRegistro, p, true);
    case Alvo::Recusa: return Poe(d.recusa.em, p, true);
    case Alvo::TipoArquivo: return Poe(d.tipoEm, p, true);
    case Alvo::Trailer: return Poe(d.trailer.em, p, true);
    case Alvo::FormaPagamentoLote: return Poe(d.formaPagamento, p, true);
    case Alvo::ServicoLote: return Poe(d.transferencia.servico, p, true);
    case Alvo::MovimentoJ52: return Poe(d.movimentoJ52, p, true);
    case Alvo::IdentificadorJ52: return Poe(d.identificadorJ52, p, true);
    default: return FalhaDescricao::Fora;
    }
}

// Every slot empty again, so that a description copied from another and given other tables keeps
// nothing of the first one's positions.
constexpr void Limpa(DescricaoRetorno &d) {
    d.largura = 0;
    d.registro = d.tipoRegistro = d.formaPagamento = d.segmento = d.codigoBanco = {};
    d.movimentoJ52 = d.identificadorJ52 = {};
    d.listados.primeiro = d.listados.segundo = d.listados.demais = {};
    d.recusa.em = d.trailer.em = d.marcaTransferencia.em = d.rastreio.em = {};
    d.tipoEm = d.itemTransferencia = d.tipoComModalidade = d.transferencia.servico = {};
    for (Segmento &s : d.segmentos) {
        s.item = s.cgc = s.fornecedor = s.banco = s.agencia = s.digitoAgencia = s.conta = s.digitoConta = {};
        s.contaDoBanco.agencia = s.contaDoBanco.conta = {};
        s.semConsulta.em = s.darf.em = s.gps.em = {};
        s.valorDocumento = s.valorPagamento = s.decimaisDocumento = s.decimaisPagamento = {};
        s.vencimento = s.pagamento = {};
        s.codigos = {};
        s.tipoDocumento = s.formaPagamento = s.numeroTitulo = s.processado = {};
    }
}

constexpr bool TemValor(const Marca &m) { return m.valor[0] != '\0'; }
// A mark with a value reads a field.
constexpr bool MarcaSemCampo(const Marca &m) { return TemValor(m) && !m.existe(); }

constexpr FalhaDescricao Confere(const DescricaoRetorno &d) {
    using F = FalhaDescricao;
    if (!d.registro.existe()) return F::SemCampo;
    for (const Marca *m : {&d.recusa, &d.trailer, &d.marcaTransferencia, &d.rastreio})
        if (MarcaSemCampo(*m)) return F::SemCampo;
    if (!d.segmento.existe()) return F::SemCampo;
    if (d.tipoLote != 0 && !d.formaPagamento.existe()) return F::SemCampo;
    if (d.tipoLote == 0 && d.tabelas.lote.existe()) return F::SemRegra;
    if (d.lotesPorServico && !d.transferencia.servico.existe()) return F::SemCampo;
    if (d.j52 != SaltoJ52::Nenhum && !d.identificadorJ52.existe()) return F::SemCampo;
    if (d.j52 == SaltoJ52::Posicao15EmBranco && !d.movimentoJ52.existe()) return F::SemCampo;
    if (d.j52 == SaltoJ52::Nenhum && d.tabelas.j52.existe()) return F::SemRegra;
    if (d.legenda == Legenda::DoCabecalho && !d.tipoEm.existe()) return F::SemCampo;
    for (const Segmento &s : d.segmentos) {
        for (const Marca *m : {&s.semConsulta, &s.darf, &s.gps})
            if (MarcaSemCampo(*m)) return F::SemCampo;
        const bool porBanco = s.contaDoBanco.agencia.existe() || s.contaDoBanco.conta.existe();
        if (s.contaDoBanco.banco != 0 && !porBanco) return F::SemCampo;
        if (s.contaDoBanco.banco == 0 && porBanco) return F::SemRegra;
    }
    return F::Nenhuma;
}

} // namespace detalhe

// Fills every position of d from its tables, in the order cabecalho, trailer, lote, j52, detalhe and
// the segments' tables; the first fault found, in that order, and d as far as it got.
constexpr FalhaDescricao Resolve(DescricaoRetorno &d) {
    using namespace detalhe;
    using F = FalhaDescricao;
    Limpa(d);
    int largura = 0;
    const auto le = [&](const Tabela &r, Papel t, Segmento *s) -> F {
        if (!r.existe()) return F::Nenhuma;
        if (layout::ConfereCampos(r->campos, r->tamanho) != layout::Falha::Nenhuma) return F::Tabela;
        if (largura != 0 && largura != r->tamanho) return F::Largura;
        largura = r->tamanho;
        for (const CampoRetorno &c : r->campos) {
            const Posicao p{c.inicio, c.inicio + c.tamanho - 1};
            for (int i = 0; i < kAlvos; ++i) {
                const Alvo a = Alvo(i);
                if (!c.alvo.tem(a)) continue;
                const Onde o = OndeDe(a);
                if (!Permitido(t, o)) return F::Fora;
                F f = F::Nenhuma;
                if (o != Onde::Segmento)
                    f = PoeNaDescricao(d, a, p);
                else if (s)
                    f = PoeNoSegmento(*s, a, p);
                else
                    for (Segmento &todos : d.segmentos)
                        if (todos.codigo != 0 && f == F::Nenhuma) f = PoeNoSegmento(todos, a, p);
                if (f != F::Nenhuma) return f;
            }
        }
        return F::Nenhuma;
    };
    const TabelasRetorno &t = d.tabelas;
    for (const auto &[r, tipo] :
         {std::pair{t.cabecalho, Papel::Cabecalho}, std::pair{t.trailer, Papel::Trailer},
          std::pair{t.lote, Papel::Lote}, std::pair{t.j52, Papel::J52}, std::pair{t.detalhe, Papel::Detalhe}})
        if (const F f = le(r, tipo, nullptr); f != F::Nenhuma) return f;
    for (Segmento &s : d.segmentos)
        for (const Tabela &r : s.tabelas)
            if (const F f = le(r, Papel::Segmento, &s); f != F::Nenhuma) return f;
    d.largura = largura;
    return Confere(d);
}

// The description with its positions, for a constexpr definition: a fault stops the compilation.
consteval DescricaoRetorno Resolvida(DescricaoRetorno d) {
    switch (Resolve(d)) {
    case FalhaDescricao::Nenhuma: break;
    case FalhaDescricao::Tabela: detalhe::DescricaoInvalida("a table does not cover its record"); break;
    case FalhaDescricao::Largura: detalhe::DescricaoInvalida("the tables have different widths"); break;
    case FalhaDescricao::Fora: detalhe::DescricaoInvalida("a row fills a slot of another record"); break;
    case FalhaDescricao::Repetido: detalhe::DescricaoInvalida("a slot is filled twice"); break;
    case FalhaDescricao::SemCampo: detalhe::DescricaoInvalida("a rule has no field to read"); break;
    case FalhaDescricao::SemRegra: detalhe::DescricaoInvalida("a field has no rule that reads it"); break;
    }
    return d;
}

} // namespace kf::returns
