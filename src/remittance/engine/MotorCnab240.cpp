// The CNAB 240 engine: batches, items and their segments, and the counters, as the layout
// description says.

#include "remittance/engine/MotorCnab240.h"

// platform
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/checks/CamposGravados.h"
#include "remittance/checks/InscricaoFavorecido.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

double aoCentavo(double valor) { return double(rtl::RoundCents(valor)) / 100; }

bool naLista(std::string_view lista, const QString &modalidade) {
    while (!lista.empty()) {
        const std::size_t fim = lista.find(' ');
        const std::string_view token = lista.substr(0, fim);
        lista = fim == std::string_view::npos ? std::string_view{} : lista.substr(fim + 1);
        if (!token.empty() && modalidade == QLatin1StringView(token.data(), qsizetype(token.size()))) return true;
    }
    return false;
}

class MotorCnab240 {
public:
    MotorCnab240(const LeiauteCnab240 &leiaute, FrameRemessa &frame)
        : m_leiaute(leiaute), m_frame(frame), m_envio(frame.envio()), m_item(frame.item()),
          m_lote(frame.linha(*m_envio.Q_Lote, QStringLiteral("Q_Lote"))), m_pagamento(frame.pagamento()),
          m_parametro(frame.parametro()), m_agora(rtl::Now()), m_hoje(rtl::Date()) {}

    void grava() {
        // valor_total is the payment's sum, the same on every item row: the row the pre-check left
        // current gives the first row's without reading the item query again from its start.
        if (m_leiaute.valorTotalDoPrimeiroItem) m_c.ValorTotal = m_item.number(u"valor_total"_s);
        db::Query &lote = *m_envio.Q_Lote;
        lote.Close();
        lote.ParamByName(u"sequencial_pagamento"_s).SetAsFloat(m_pagamento.number(u"sequencial_pagamento"_s));
        lote.Open();
        if (m_leiaute.headerArquivoEm == HeaderArquivo::AntesDosLotes) controle(*m_leiaute.headerArquivo);
        bool primeiro = true;
        lote.First();
        while (!lote.Eof()) {
            if (primeiro && m_leiaute.headerArquivoEm == HeaderArquivo::NoPrimeiroLote)
                controle(*m_leiaute.headerArquivo);
            primeiro = false;
            gravaLote();
            lote.Next();
        }
        controle(*m_leiaute.trailerArquivo);
        devolveContadores();
    }

private:
    ContextoRegistro contexto(const RotaSegmentos *rota) const {
        return {m_item, m_lote, m_pagamento, m_parametro, m_c, m_valores, rota, m_agora};
    }
    ContextoRegistro contexto() const { return contexto(m_rota); }
    // Each record's plan is resolved the first time the run writes it.
    const PlanoRegistro &plano(const Registro &registro) {
        for (const PlanoRegistro &p : m_planos)
            if (&p.registro() == &registro) return p;
        return m_planos.emplace_back(registro);
    }
    void grava(const Registro &registro, const ContextoRegistro &ctx) {
        m_linha.resize(0);
        plano(registro).monta(ctx, m_linha);
        m_frame.GravaBytes(m_linha);
    }
    void grava(const Registro &registro) { grava(registro, contexto()); }
    // A header or trailer: counted in both form counters before it is built, so that the file
    // trailer counts itself.
    void controle(const Registro &registro) {
        m_c.QtdeRegistros += 1;
        m_c.QtdeRegistrosControle += 1;
        grava(registro);
    }
    void headerLote() {
        m_c.registrosLote += 1;
        controle(*m_leiaute.headerLote);
    }

    void gravaLote() {
        const QString modalidade = m_lote.text(u"modalidade_pagamento"_s);
        const RotaSegmentos *rota = RotaDaModalidade(m_leiaute, modalidade);
        // The pre-check refuses every item such a batch could hold.
        if (!rota)
            throw rtl::Exception(u"Modalidade de pagamento "_s + modalidade +
                                 u" não é aceita no leiaute deste banco!"_s);
        m_rota = rota;
        m_c.sequenciaItem = 0;
        if (m_leiaute.headerLoteEm == HeaderLote::NoInicioDoLote) headerLote();

        db::Query &arquivo = *m_envio.Q_Arquivo;
        arquivo.Close();
        arquivo.SQL.Clear();
        arquivo.SQL.SetText(m_envio.SQLBaseArquivo);
        for (const QString &linha : m_leiaute.consultaLote(m_lote)) arquivo.SQL.Add(linha);
        arquivo.ParamByName(u"sequencial_pagamento"_s).SetAsFloat(m_pagamento.number(u"sequencial_pagamento"_s));
        // The payment's row stays where it is while the file is written: its date is read once a batch.
        m_dataPagamento = m_pagamento.date(u"data_pagamento"_s);
        arquivo.ParamByName(u"data_pagamento"_s).SetAsDateTime(m_dataPagamento);
        for (const QString &nome : {u"modalidade_pagamento"_s, u"finalidade_doc"_s})
            if (db::Param *p = arquivo.Params().FindParam(nome)) p->SetAsString(m_lote.text(nome));
        arquivo.Open();
        arquivo.First();
        while (!arquivo.Eof()) {
            gravaItem(*rota);
            arquivo.Next();
        }
        // A batch is never a trailer alone.
        if (m_leiaute.headerLoteEm == HeaderLote::NoPrimeiroItem && m_c.sequenciaItem == 0) headerLote();

        // The trailer sees the route of the last item written, which an empty batch leaves as the
        // previous batch's.
        const ContextoRegistro ctx = contexto(m_rotaItem);
        const Registro *trailer = m_leiaute.formaTrailerLote ? m_leiaute.formaTrailerLote(ctx) : m_leiaute.trailerLote;
        m_c.QtdeRegistros += 1;
        m_c.QtdeRegistrosControle += 1;
        grava(*trailer, ctx);
        m_c.registrosLote = 1;
        m_c.totalLote = 0;
        m_c.acrescimosLote = 0;
        m_c.descontosLote = 0;
    }

    void gravaItem(const RotaSegmentos &rota) {
        m_rotaItem = &rota;
        m_valores = m_leiaute.valores(m_item, m_dataPagamento, m_hoje);
        m_c.sequenciaItem += 1;
        if (m_leiaute.headerLoteEm == HeaderLote::NoPrimeiroItem && m_c.sequenciaItem == 1) headerLote();
        bool primeiro = true;
        for (const Segmento &s : rota.segmentos) {
            if (s.condicao && !s.condicao(contexto())) continue;
            if (!primeiro) {
                if (m_leiaute.numeracao == Numeracao::PorSegmento) m_c.sequenciaItem += 1;
                m_c.registrosLote += 1;
                m_c.QtdeTitulosGerados += 1;
            }
            primeiro = false;
            m_c.QtdeRegistros += 1;
            grava(*s.registro);
        }
        m_c.registrosLote += 1;
        m_c.QtdeTitulosGerados += 1;
        // The batch sums add each item's amount as its segment wrote it, to the cent, so that a
        // trailer holds the sum of its details.
        m_c.totalLote += aoCentavo(m_leiaute.valorLote(contexto()));
        if (m_leiaute.valorGravado) m_c.ValorGravado += m_leiaute.valorGravado(contexto());
        if (m_leiaute.acrescimoLote) m_c.acrescimosLote += aoCentavo(m_leiaute.acrescimoLote(contexto()));
        if (m_leiaute.descontoLote) m_c.descontosLote += aoCentavo(m_leiaute.descontoLote(contexto()));
    }

    void devolveContadores() {
        TF_Enviar_Pagamento_Banco_Senha &senha = m_frame.senha();
        senha.QtdeRegistros = m_c.QtdeRegistros;
        senha.QtdeRegistrosControle = m_c.QtdeRegistrosControle;
        senha.ValorTotal = m_c.ValorTotal;
        senha.ValorGravado = m_c.ValorGravado;
        m_frame.QtdeTitulosGerados = m_c.QtdeTitulosGerados;
    }

    const LeiauteCnab240 &m_leiaute;
    FrameRemessa &m_frame;
    TF_Enviar_Pagamento_Banco &m_envio;
    const LinhaConsulta &m_item;
    const LinhaConsulta m_lote;
    const LinhaConsulta &m_pagamento, &m_parametro;
    const rtl::TDateTime m_agora, m_hoje;
    rtl::TDateTime m_dataPagamento = 0;
    ContadoresCnab240 m_c;
    ValoresItem m_valores;
    const RotaSegmentos *m_rota = nullptr;     // the batch's
    const RotaSegmentos *m_rotaItem = nullptr; // the last item's, kept across batches
    std::deque<PlanoRegistro> m_planos;        // where they are stays put as more come
    QByteArray m_linha;                        // the record being built, its room kept
};

} // namespace

const RotaSegmentos *RotaDaModalidade(const LeiauteCnab240 &leiaute, const QString &modalidade) {
    for (const RotaSegmentos &rota : leiaute.rotas)
        if (rota.modalidades == "*" || naLista(rota.modalidades, modalidade))
            return rota.segmentos.empty() ? nullptr : &rota;
    return nullptr;
}

namespace {

// The widest numbers a CNAB 240 file can hold: the record sequence of a batch (positions 009-013)
// and the records of the file (file trailer 024-029). Past them a record is written one character
// longer and the file is refused after it was written.
constexpr double kSequenciaLote = 99999;
constexpr double kRegistrosArquivo = 999999;

// What the pre-check of one run keeps from item to item: the clock, read once; the fields of each
// route that can refuse an item, found once; and the records each batch and the file will hold.
class PreCheckCnab240 final : public EstadoRecusas {
public:
    explicit PreCheckCnab240(const LeiauteCnab240 &leiaute)
        : m_leiaute(leiaute), m_agora(rtl::Now()), m_hoje(rtl::Date()) {}

    static PreCheckCnab240 &de(const LeiauteCnab240 &leiaute, AmbienteRegras &ambiente) {
        auto *estado = dynamic_cast<PreCheckCnab240 *>(ambiente.estadoLeiaute.get());
        if (!estado || &estado->m_leiaute != &leiaute) {
            auto novo = std::make_unique<PreCheckCnab240>(leiaute);
            estado = novo.get();
            ambiente.estadoLeiaute = std::move(novo);
        }
        return *estado;
    }

    rtl::TDateTime agora() const { return m_agora; }
    rtl::TDateTime hoje() const { return m_hoje; }
    const LeiauteCnab240 &leiaute() const { return m_leiaute; }

    // Per segment of the route, found once: the fields that can refuse an item by what they hold
    // (its bar code and, where the layout asks, the payee's CNPJ/CPF), and the numeric fields whose
    // value may be longer than the field (RecusaCamposGravados).
    struct CamposSegmento {
        std::vector<const Campo *> arriscados;
        std::vector<CampoGravado<FamiliaCnab240>> gravados;
    };
    const std::vector<CamposSegmento> &campos(const RotaSegmentos &rota) {
        for (const auto &[r, campos] : m_campos)
            if (r == &rota) return campos;
        const bool inscricao = m_leiaute.exigeInscricaoFavorecido || m_leiaute.recusaInscricaoVazia;
        const auto daInscricao = [&](const Campo &c) {
            return c.fonte == &cnab240::InscricaoFavorecido || c.fonte == &cnab240::InscricaoFavorecido15 ||
                   std::ranges::find(m_leiaute.camposInscricaoFavorecido, c.nome) !=
                       m_leiaute.camposInscricaoFavorecido.end();
        };
        std::vector<CamposSegmento> campos;
        for (const Segmento &s : rota.segmentos) {
            CamposSegmento &doSegmento = campos.emplace_back();
            for (const Campo &c : s.registro->campos)
                if (c.fonte && (c.nome == "CodigoBarras" || (inscricao && daInscricao(c))))
                    doSegmento.arriscados.push_back(&c);
            // The payee's CNPJ/CPF is at most the characters its field takes (the first 14 or 15).
            for (const CampoGravado<FamiliaCnab240> &g : CamposNumericosGravados(*s.registro))
                if (const Campo *c = g.campo; !(c->fonte == &cnab240::InscricaoFavorecido && c->tamanho >= 14) &&
                                              !(c->fonte == &cnab240::InscricaoFavorecido15 && c->tamanho >= 15))
                    doSegmento.gravados.push_back(g);
        }
        return m_campos.emplace_back(&rota, std::move(campos)).second;
    }

    // Counts an item of the batch of its modality (as the item reads it) and service that writes this
    // many segments; the first item that takes its batch or the file past what the layout numbers is
    // refused, naming the payment and the limit.
    void conta(const ItemRow &item, const QString &modalidade, const ItemRow &pagamento, int segmentos,
               const std::function<void(const QString &)> &registra) {
        if (segmentos <= 0) return;
        Lote *lote = doLote(modalidade, item.text(u"finalidade_doc"_s));
        lote->sequencia += m_leiaute.numeracao == Numeracao::PorSegmento ? segmentos : 1;
        m_registrosArquivo += segmentos;
        const auto numero = [&]() { return pagamento.text(u"sequencial_pagamento"_s); };
        if (lote->sequencia > kSequenciaLote && !lote->recusado) {
            lote->recusado = true;
            registra(u"O lote da modalidade "_s + modalidade + u" do pagamento "_s + numero() + u" passa de "_s +
                     QString::number(kSequenciaLote, 'f', 0) +
                     u" registros, o limite de um lote do leiaute CNAB 240: envie os itens em mais de um "
                     u"pagamento!"_s);
        }
        if (m_registrosArquivo > kRegistrosArquivo && !m_arquivoRecusado) {
            m_arquivoRecusado = true;
            registra(u"O arquivo do pagamento "_s + numero() + u" passa de "_s +
                     QString::number(kRegistrosArquivo, 'f', 0) +
                     u" registros, o limite de um arquivo do leiaute CNAB 240: envie os itens em mais de um "
                     u"pagamento!"_s);
        }
    }

private:
    struct Lote {
        QString modalidade, finalidade;
        double sequencia = 0;
        bool recusado = false;
    };
    // The batch of the modality and service, counted in the file when it is new. A payment's batches
    // are its few pairs of modality and service: they are compared in turn, the last one found first,
    // instead of hashing a key for every item.
    Lote *doLote(const QString &modalidade, const QString &finalidade) {
        const auto e = [&](const Lote &l) { return l.modalidade == modalidade && l.finalidade == finalidade; };
        if (m_ultimo && e(*m_ultimo)) return m_ultimo;
        for (Lote &l : m_lotes)
            if (e(l)) return m_ultimo = &l;
        m_registrosArquivo += 2; // the batch's header and trailer
        return m_ultimo = &m_lotes.emplace_back(Lote{modalidade, finalidade});
    }
    const LeiauteCnab240 &m_leiaute;
    const rtl::TDateTime m_agora, m_hoje;
    std::vector<std::pair<const RotaSegmentos *, std::vector<CamposSegmento>>> m_campos;
    std::deque<Lote> m_lotes; // where each one is stays put as more come
    Lote *m_ultimo = nullptr;
    double m_registrosArquivo = 2; // the file's header and trailer
    bool m_arquivoRecusado = false;
};

// The bar codes and the payee's CNPJ/CPF of the item's route, built for it as the writing will
// build them: a bar code composed from a due date past the factor's range (or from none) is longer
// than its field, and a payee without a CNPJ/CPF would be written as zeros, another number. A
// source that raises stops the trial: the writing meets the same error where it always has. The
// segments the item writes, or -1 when a condition raised.
// The payee's CPF (11 characters) or CNPJ (14, digits or the alphanumeric form), checked by the
// host's check components; its punctuation does not count.
bool inscricaoValida(const QString &inscricao, AmbienteRegras &ambiente) {
    qsizetype caracteres = 0;
    for (const QChar c : inscricao)
        if (c != u' ' && c != u'.' && c != u'/' && c != u'-') ++caracteres;
    if (caracteres == 11) return ambiente.CpfValido(inscricao);
    return caracteres == 14 && ambiente.CnpjValido(inscricao);
}

int recusaCampos(PreCheckCnab240 &estado, const RotaSegmentos &rota, const ContextoRegistro &ctx,
                 AmbienteRegras &ambiente, const std::function<void(const QString &)> &registra) {
    const auto &campos = estado.campos(rota);
    int segmentos = 0;
    bool recusado = false;
    try {
        for (std::size_t i = 0; i < rota.segmentos.size(); ++i) {
            const Segmento &s = rota.segmentos[i];
            if (s.condicao && !s.condicao(ctx)) continue;
            ++segmentos;
            if (recusado) continue;
            const Registro &registro = *s.registro;
            for (const Campo *c : campos[i].arriscados) {
                if (c->nome != "CodigoBarras") {
                    // Blank, empty or missing, it would be written as zeros.
                    const QString inscricao = ctx.item.text(u"cnpj_favorecido"_s);
                    if (c->fonte(ctx).isEmpty() || SemInscricao(inscricao)) {
                        registra(InscricaoNaoInformada());
                        recusado = true;
                        break;
                    }
                    if (!estado.leiaute().exigeInscricaoFavorecido) {
                        const QString invalida = InscricaoEscritaInvalida(ctx.item, u"cnpj_favorecido"_s, ambiente);
                        if (invalida.isNull()) continue;
                        registra(invalida);
                        recusado = true;
                        break;
                    }
                    // Cut or zero-filled, another number would reach the bank.
                    if (inscricaoValida(inscricao, ambiente)) continue;
                    registra(u"CNPJ/CPF "_s + inscricao + u" do favorecido está inválido!"_s);
                    recusado = true;
                    break;
                }
                const QString valor = c->fonte(ctx);
                // A due date before the factor's base gives a factor below zero, whose sign the bar code
                // would carry; one past its range, or an amount of more than ten digits in cents, a
                // longer bar code. Each is named by its cause.
                const bool comSinal = valor.contains(u'-');
                if (!comSinal && !PassaDoCampo(*c, valor)) continue;
                const double documento = ctx.item.number(u"valor_documento"_s);
                const bool peloValor =
                    !comSinal && cnab240::Centavos(documento != 0 ? documento : ctx.valores.valor).size() > 10;
                registra(u"O código de barras \""_s + valor + u"\" não cabe no campo "_s + QLatin1StringView(c->nome) +
                         u" ("_s + QString::number(c->tamanho) + u" posições) do "_s +
                         QString::fromUtf8(registro.nome.data(), qsizetype(registro.nome.size())) +
                         (peloValor ? u": verifique o valor do documento!"_s : u": verifique a data de vencimento!"_s));
                recusado = true;
                break;
            }
        }
        // Every other value as its segment writes it: one longer than its field, or an agency or
        // account that is no number, refuses the item.
        if (!recusado)
            for (std::size_t i = 0; i < rota.segmentos.size(); ++i) {
                const Segmento &s = rota.segmentos[i];
                if (!s.condicao || s.condicao(ctx))
                    RecusaCamposGravados(*s.registro, std::span<const CampoGravado<FamiliaCnab240>>(campos[i].gravados),
                                         ctx, registra);
            }
    } catch (const std::exception &) {
        return -1;
    }
    return segmentos;
}

// The refusal of an amount to pay below zero for the item's context; true when it refused it.
bool recusaValorNegativo(const LeiauteCnab240 &leiaute, const ContextoRegistro &ctx,
                         const std::function<void(const QString &)> &registra) {
    const double pago = leiaute.valorAPagar ? leiaute.valorAPagar(ctx) : cnab240::ValorPago(ctx);
    const double aPagar = std::min(pago, leiaute.valorLote(ctx));
    // A sum of zero or more rounds to zero or more.
    if (aPagar >= 0 || rtl::RoundCents(aPagar) >= 0) return false;
    registra(ValorAPagarNegativo(aPagar));
    return true;
}

// The item as its batch will write it (the batch row's modality and service are the item's): its
// values worked out once and its record context, handed to usa. A value that is no number stops the
// trial (false): the writing meets it where it always has.
template <typename Usa>
bool comoSeraGravado(const LeiauteCnab240 &leiaute, const RotaSegmentos *rota, const ItemRow &item,
                     AmbienteRegras &ambiente, Usa &&usa) {
    PreCheckCnab240 &estado = PreCheckCnab240::de(leiaute, ambiente);
    const ItemRow &pagamento = ambiente.Pagamento();
    ValoresItem valores;
    try {
        valores = leiaute.valores(item, pagamento.date(u"data_pagamento"_s), estado.hoje());
    } catch (const std::exception &) {
        return false;
    }
    const ContadoresCnab240 contadores;
    const ContextoRegistro ctx{item, item, pagamento, ambiente.Parametro(), contadores, valores, rota, estado.agora()};
    return usa(estado, valores, ctx);
}

} // namespace

void RecusasCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                    const std::function<void(const QString &)> &registra) {
    const QString modalidade = item.text(u"modalidade_pagamento"_s);
    if (rtl::IsBlank(modalidade)) return;
    const RotaSegmentos *rota = RotaDaModalidade(leiaute, modalidade);
    if (!rota) {
        registra(u"Modalidade de pagamento "_s + modalidade + u" não é aceita no leiaute deste banco!"_s);
        return;
    }
    if (modalidade == QLatin1String("18") && (rtl::Trim(item.text(u"valor_receita_bruta_acumulada"_s)).isEmpty() ||
                                              item.number(u"valor_receita_bruta_acumulada"_s) == 0)) {
        registra(u"É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!"_s);
        return;
    }
    comoSeraGravado(leiaute, rota, item, ambiente,
                    [&](PreCheckCnab240 &estado, const ValoresItem &valores, const ContextoRegistro &ctx) {
                        if (const QString semValor = ValorSemValor(item); !semValor.isNull()) {
                            registra(semValor);
                            return true;
                        }
                        if (const QString negativos =
                                AcrescimosOuDescontosNegativos(item, valores.acrescimos, valores.descontos);
                            !negativos.isNull()) {
                            registra(negativos);
                            return true;
                        }
                        if (recusaValorNegativo(leiaute, ctx, registra)) return true;
                        estado.conta(item, modalidade, ctx.pagamento,
                                     recusaCampos(estado, *rota, ctx, ambiente, registra), registra);
                        return true;
                    });
}

void RecusaCamposCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                         const std::function<void(const QString &)> &registra) {
    const RotaSegmentos *rota = RotaDaModalidade(leiaute, item.text(u"modalidade_pagamento"_s));
    if (!rota) return;
    comoSeraGravado(leiaute, rota, item, ambiente,
                    [&](PreCheckCnab240 &estado, const ValoresItem &, const ContextoRegistro &ctx) {
                        recusaCampos(estado, *rota, ctx, ambiente, registra);
                        return true;
                    });
}

bool RecusaValorNegativoCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                                const std::function<void(const QString &)> &registra) {
    const RotaSegmentos *rota = RotaDaModalidade(leiaute, item.text(u"modalidade_pagamento"_s));
    if (!rota) return false;
    if (const QString semValor = ValorSemValor(item); !semValor.isNull()) {
        registra(semValor);
        return true;
    }
    return comoSeraGravado(
        leiaute, rota, item, ambiente, [&](PreCheckCnab240 &, const ValoresItem &valores, const ContextoRegistro &ctx) {
            if (const QString negativos = AcrescimosOuDescontosNegativos(item, valores.acrescimos, valores.descontos);
                !negativos.isNull()) {
                registra(negativos);
                return true;
            }
            return recusaValorNegativo(leiaute, ctx, registra);
        });
}

void ContaRegistrosCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                           const std::function<void(const QString &)> &registra) {
    const QString modalidade = item.text(u"modalidade_pagamento"_s);
    const RotaSegmentos *rota = RotaDaModalidade(leiaute, modalidade);
    if (!rota) return;
    comoSeraGravado(leiaute, rota, item, ambiente,
                    [&](PreCheckCnab240 &estado, const ValoresItem &, const ContextoRegistro &ctx) {
                        int segmentos = 0;
                        try {
                            for (const Segmento &s : rota->segmentos)
                                if (!s.condicao || s.condicao(ctx)) ++segmentos;
                        } catch (const std::exception &) {
                            return false;
                        }
                        estado.conta(item, modalidade, ctx.pagamento, segmentos, registra);
                        return true;
                    });
}

void GravaArquivoCnab240(const LeiauteCnab240 &leiaute, FrameRemessa &frame) { MotorCnab240(leiaute, frame).grava(); }

void GeraCnab240(const PerfilGerador &perfil, const LeiauteCnab240 &leiaute, TF_Enviar_Pagamento_Banco **F_Enviar,
                 TF_Enviar_Pagamento_Banco_Senha *F_Senha, const ServicosRemessa &servicos) {
    TF_Enviar_Pagamento_Banco &envio = **F_Enviar;
    TF_Enviar_Pagamento_Banco_Senha &senha = *F_Senha;
    FrameRemessa frame(perfil, envio, senha, servicos);
    senha.ValorTotal = 0;
    if (!frame.Prepara()) return;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    senha.ValorGravado = 0;
    GravaArquivoCnab240(leiaute, frame);
    frame.FechaERegistra();
}

} // namespace kf::remittance
