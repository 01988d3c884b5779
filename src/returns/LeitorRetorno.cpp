#include "returns/LeitorRetorno.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

#include <QStringList>

namespace kf::returns {

using db::FieldType;

const std::array<ColunaRetorno, 28> kColunasRetorno{{
    {"ID", FieldType::Float, 0},
    {"SITUACAO", FieldType::String, 26},
    {"CGC", FieldType::String, 26},
    {"FORNECEDOR", FieldType::String, 26},
    {"BANCO", FieldType::Float, 0},
    {"AGENCIA", FieldType::String, 26},
    {"DIGITO_AGENCIA", FieldType::String, 26},
    {"CONTA_CORRENTE", FieldType::Float, 0},
    {"DIGITO_CONTA_CORRENTE", FieldType::String, 26},
    {"CAMPO_TOTAL", FieldType::String, 51},
    {"NUMERO_PAGAMENTO", FieldType::String, 26},
    {"VALOR_DOCUMENTO", FieldType::Float, 0},
    {"VALOR_PAGAMENTO", FieldType::Float, 0},
    {"TIPO_DOCUMENTO", FieldType::Float, 0},
    {"FORMA_PAGAMENTO", FieldType::Float, 0},
    {"DATA_VENCIMENTO", FieldType::DateTime, 0},
    {"DATA_PAGAMENTO", FieldType::DateTime, 0},
    {"IR1", FieldType::String, 26},
    {"IR2", FieldType::String, 26},
    {"IR3", FieldType::String, 26},
    {"IR4", FieldType::String, 26},
    {"IR5", FieldType::String, 26},
    {"NUMERO_TITULO", FieldType::String, 26},
    {"TIPO", FieldType::String, 1},
    {"CODIGO_BANCO", FieldType::Float, 0},
    {"ID_TITULO_PAGAR_MODALIDADE", FieldType::Float, 0},
    {"PROCESSAR", FieldType::Float, 0},
    {"AGENDAMENTO", FieldType::Float, 0},
}};

namespace {

// Indexes into kColunasRetorno.
enum Coluna {
    ID, SITUACAO, CGC, FORNECEDOR, BANCO, AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, CAMPO_TOTAL,
    NUMERO_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGAMENTO, TIPO_DOCUMENTO, FORMA_PAGAMENTO, DATA_VENCIMENTO,
    DATA_PAGAMENTO, IR1, NUMERO_TITULO = IR1 + 5, TIPO, CODIGO_BANCO, ID_TITULO_PAGAR_MODALIDADE, PROCESSAR,
    AGENDAMENTO,
};

const QString kPagamentos = QStringLiteral("Confirmação de Pagamentos");
const QString kAgendamento = QStringLiteral("Confirmação de Agendamento");
const QString kRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

// The host's columns, found once per reading; a column the host lacks fails where it is written.
class Colunas {
public:
    explicit Colunas(db::DataSet &retorno) : m_retorno(retorno) {
        for (std::size_t i = 0; i < kColunasRetorno.size(); ++i)
            m_campos[i] = retorno.FindField(QLatin1String(kColunasRetorno[i].nome));
    }
    db::Field &operator[](Coluna c) const {
        db::Field *f = m_campos[std::size_t(c)];
        return f ? *f : m_retorno.FieldByName(QLatin1String(kColunasRetorno[std::size_t(c)].nome));
    }

private:
    db::DataSet &m_retorno;
    std::array<db::Field *, kColunasRetorno.size()> m_campos{};
};

char byteEm(const QByteArray &linha, int posicao) { return posicao <= linha.size() ? linha[posicao - 1] : '\0'; }

// "DDMMYYYY" as day/month/year in the short date format.
QString comBarras(const QString &data) {
    return data.mid(0, 2) + QLatin1Char('/') + data.mid(2, 2) + QLatin1Char('/') + data.mid(4, 4);
}

bool ehJ52(SaltoJ52 regra, const QByteArray &linha) {
    switch (regra) {
    case SaltoJ52::Nenhum: return false;
    case SaltoJ52::Posicao15EmBranco:
        return Campo(linha, {15, 15}).isEmpty() && Campo(linha, {18, 19}) == QLatin1String("52");
    case SaltoJ52::Sempre: return Campo(linha, {18, 19}) == QLatin1String("52");
    }
    return false;
}

struct Codigo5 {
    std::array<QString, 5> ir;
    bool tem(const char *codigo) const {
        if (!codigo) return false;
        for (const QString &c : ir)
            if (c == QLatin1String(codigo)) return true;
        return false;
    }
};

// The lookup number and NUMERO_PAGAMENTO; no number: the line is not looked up.
struct NumeroLinha {
    std::optional<double> numero;
    QString numeroPagamento;
};

NumeroLinha numeroDoItem(NumeroItem regra, const QString &campo) {
    NumeroLinha out;
    double valor = 0;
    switch (regra) {
    case NumeroItem::Digitos:
        out.numeroPagamento = foundation::SomenteNumeros(campo);
        if (rtl::TryStrToFloat(out.numeroPagamento, valor)) out.numero = valor;
        break;
    case NumeroItem::Numero:
        out.numeroPagamento = campo;
        if (rtl::TryStrToFloat(campo, valor)) out.numero = valor;
        break;
    case NumeroItem::ValorSomenteNumeros:
        valor = ValorSomenteNumeros(campo);
        out.numero = valor;
        out.numeroPagamento = QString::number(valor, 'f', 0);
        break;
    }
    return out;
}

// What a batch header carries to the details after it; empty before the first one.
struct Lote {
    QString forma, servico, tipo;
    bool transferencia = false;
    void comeca(const DescricaoRetorno &d, const QByteArray &linha) {
        forma = Campo(linha, d.formaPagamento);
        if (!d.lotesPorServico) return;
        servico = Campo(linha, d.transferencia.servico);
        transferencia = servico == QLatin1String(d.transferencia.codigo);
        tipo = transferencia ? QStringLiteral("T") : QStringLiteral("D");
    }
};

class Leitura {
public:
    Leitura(const DescricaoRetorno &d, db::DataSet &retorno, ItensPagamento &itens, TelaRetorno &tela)
        : d(d), retorno(retorno), itens(itens), tela(tela), colunas(retorno) {
        for (const char *linha : d.consulta)
            if (linha) sql << QString::fromUtf8(linha);
        for (const char *linha : d.transferencia.consulta)
            if (linha) sqlTransferencia << QString::fromUtf8(linha);
    }

    // The loop over the lines after the first-line rule; n is the first pass's count.
    void le(const QList<QByteArray> &linhas, qsizetype proxima, qsizetype n) {
        Lote lote;
        qint64 lidas = 0;
        while (proxima < linhas.size() && lidas < n - 2) {
            const QByteArray &linha = linhas[proxima++];
            if (Campo(linha, d.tipoRegistro) == QLatin1Char(d.tipoLote)) lote.comeca(d, linha);
            if (byteEm(linha, d.tipoRegistro.primeira) != d.tipoDetalhe) continue;
            const char codigo = byteEm(linha, d.segmento.primeira);
            const Segmento *segmento = d.segmentoDe(codigo);
            if (!segmento || (codigo == 'J' && ehJ52(d.j52, linha))) continue;

            Codigo5 codigos;
            for (std::size_t i = 0; i < codigos.ir.size(); ++i) codigos.ir[i] = Campo(linha, d.codigos[i]);
            legendaDaLinha(codigos);

            NumeroLinha numero = numeroDoItem(d.numeroItem, Campo(linha, segmento->item));
            if (lote.transferencia)
                numero.numero = numeroDoItem(d.numeroItem, Campo(linha, d.transferencia.item)).numero;
            std::optional<ItemPagamento> item;
            if (numero.numero)
                item = itens.Localiza(lote.transferencia ? sqlTransferencia : sql, QString::fromLatin1(d.parametro),
                                      *numero.numero);
            ++lidas;
            if (!item) continue;
            try {
                preenche(linha, *segmento, lidas, numero.numeroPagamento, lote, codigos, *item);
            } catch (...) {
                // The half-filled row goes; the rows posted before stay.
                if (retorno.State() == db::DataSetState::Insert) retorno.Cancel();
                throw;
            }
        }
    }

    void termina() {
        switch (d.fim) {
        case Fim::Habilita: tela.SetBotao(true); break;
        case Fim::ConfirmadoOuRejeitado:
            tela.SetTipo(confirmado ? 0 : 1);
            tela.SetBotao(confirmado || rejeitado);
            break;
        case Fim::SoConfirmado:
            tela.SetTipo(confirmado ? 0 : 1);
            tela.SetBotao(confirmado);
            break;
        case Fim::TipoOuRejeitado: tela.SetBotao(tela.Tipo() != 1 || rejeitado); break;
        }
    }

private:
    void legendaDaLinha(const Codigo5 &codigos) {
        if (d.legenda != Legenda::PorLinha && d.legenda != Legenda::SoConfirmacao) return;
        if (codigos.tem("00")) {
            tela.SetTipo(0);
            tela.SetLegenda(kPagamentos);
            confirmado = true;
        } else if (d.legenda == Legenda::PorLinha) {
            tela.SetTipo(1);
            tela.SetLegenda(kAgendamento);
        }
    }

    void preenche(const QByteArray &linha, const Segmento &s, qint64 id, const QString &numeroPagamento,
                  const Lote &lote, const Codigo5 &codigos, const ItemPagamento &item) {
        // Each row goes after the last, so the table keeps the file's order.
        retorno.Append();
        colunas[ID].SetAsInteger(id);
        colunas[FORNECEDOR].SetAsString(Campo(linha, s.fornecedor));
        const QString banco = Campo(linha, s.banco);
        colunas[BANCO].SetAsString(banco);
        Posicao agencia = s.agencia, conta = s.conta;
        FormaTotal total = s.total;
        if (s.contaDoBanco.banco != 0 && banco == QString::number(s.contaDoBanco.banco)) {
            agencia = s.contaDoBanco.agencia;
            conta = s.contaDoBanco.conta;
            total = FormaTotal::Conta;
        }
        colunas[AGENCIA].SetAsString(Campo(linha, agencia));
        colunas[DIGITO_AGENCIA].SetAsString(Campo(linha, s.digitoAgencia));
        colunas[CONTA_CORRENTE].SetAsString(Campo(linha, conta));
        colunas[DIGITO_CONTA_CORRENTE].SetAsString(Campo(linha, s.digitoConta));
        const QString bancoLido = colunas[BANCO].AsString();
        colunas[CAMPO_TOTAL].SetAsString(
            total == FormaTotal::Conta
                ? bancoLido + QLatin1Char('/') + colunas[AGENCIA].AsString() + QLatin1Char('-') +
                      colunas[DIGITO_AGENCIA].AsString() + QLatin1Char('/') + colunas[CONTA_CORRENTE].AsString() +
                      QLatin1Char('-') + colunas[DIGITO_CONTA_CORRENTE].AsString()
                : bancoLido + QLatin1Char('/') + colunas[FORNECEDOR].AsString());
        colunas[NUMERO_PAGAMENTO].SetAsString(numeroPagamento);
        colunas[TIPO].SetAsString(d.lotesPorServico ? lote.tipo : QStringLiteral("D"));
        colunas[TIPO_DOCUMENTO].SetAsString(d.lotesPorServico ? lote.servico : QStringLiteral("00"));
        colunas[FORMA_PAGAMENTO].SetAsString(lote.forma);
        if (s.decimais.existe()) {
            const double valor =
                rtl::StrToFloat(Campo(linha, s.valorDocumento) + rtl::formatSettings().DecimalSeparator + Campo(linha, s.decimais));
            colunas[VALOR_DOCUMENTO].SetAsFloat(valor);
            colunas[VALOR_PAGAMENTO].SetAsFloat(valor);
        } else {
            colunas[VALOR_DOCUMENTO].SetAsFloat(rtl::StrToFloat(Campo(linha, s.valorDocumento)) / 100);
            colunas[VALOR_PAGAMENTO].SetAsFloat(rtl::StrToFloat(Campo(linha, s.valorPagamento)) / 100);
        }
        for (std::size_t i = 0; i < codigos.ir.size(); ++i)
            colunas[Coluna(IR1 + int(i))].SetAsString(codigos.ir[i]);
        colunas[NUMERO_TITULO].SetAsString(
            rtl::IntToStr(lote.transferencia ? item.idItemPagamentoTransf : item.sequencialTituloPagar));
        colunas[ID_TITULO_PAGAR_MODALIDADE].SetAsInteger(lote.transferencia ? 0 : item.idTituloPagarModalidade);
        const QString vencimento = Campo(linha, s.vencimento);
        rtl::TDateTime data = 0;
        if (vencimento != QLatin1String("00000000") && rtl::TryStrToDate(comBarras(vencimento), data))
            colunas[DATA_VENCIMENTO].SetAsDateTime(data);
        situacao(Campo(linha, s.pagamento), codigos);
        colunas[CODIGO_BANCO].SetAsInteger(rtl::StrToInt(Campo(linha, d.codigoBanco)));
        retorno.Post();
    }

    void situacao(const QString &pagamento, const Codigo5 &codigos) {
        const RegraSituacao &r = d.situacaoPorTipo && tela.Tipo() == 1 ? d.situacaoTipo1 : d.situacao;
        if (pagamento == QLatin1String("00000000") || (r.brancoSemData && pagamento.isEmpty())) return;
        const auto decide = [&](const char *codigo) {
            if (!codigo) return false;
            return r.codigos == Codigos::IR1 ? codigos.ir[0] == QLatin1String(codigo) : codigos.tem(codigo);
        };
        const bool ok = decide(r.ok[0]) || decide(r.ok[1]);
        if (ok) {
            colunas[SITUACAO].SetAsString(QStringLiteral("OK"));
            if (r.agendamento) colunas[AGENDAMENTO].SetAsInteger(codigos.ir[0] == QLatin1String(r.agendamento) ? 1 : 0);
            colunas[DATA_PAGAMENTO].SetAsDateTime(rtl::StrToDate(comBarras(pagamento)));
        } else {
            colunas[SITUACAO].SetAsString(QStringLiteral("REJEITADO"));
            if (r.agendamento) colunas[AGENDAMENTO].SetAsInteger(0);
            colunas[DATA_PAGAMENTO].Clear();
            rejeitado = true;
        }
    }

    const DescricaoRetorno &d;
    db::DataSet &retorno;
    ItensPagamento &itens;
    TelaRetorno &tela;
    Colunas colunas;
    QStringList sql, sqlTransferencia;
    bool confirmado = false;
    bool rejeitado = false;
};

} // namespace

const Segmento *DescricaoRetorno::segmentoDe(char codigo) const {
    if (codigo == 0) return nullptr;
    for (const Segmento &s : segmentos)
        if (s.codigo == codigo) return &s;
    return nullptr;
}

QString Campo(const QByteArray &linha, Posicao posicao) {
    if (!posicao.existe() || posicao.primeira > linha.size()) return QString();
    const qsizetype tamanho = std::min<qsizetype>(posicao.ultima, linha.size()) - (posicao.primeira - 1);
    return rtl::Trim(rtl::DecodeAnsi(linha.mid(posicao.primeira - 1, tamanho)));
}

void LeRetorno(const DescricaoRetorno &d, db::DataSet &retorno, ArquivoRetorno &arquivo, ItensPagamento &itens,
               TelaRetorno &tela) {
    if (d.legenda == Legenda::PorLinha || d.legenda == Legenda::SoConfirmacao) tela.SetTipo(1);
    retorno.Close();
    retorno.Open();
    if (!retorno.IsEmpty()) retorno.Delete();
    Leitura leitura(d, retorno, itens, tela);

    const qsizetype n = arquivo.Le().size();
    tela.Repinta();
    if (d.releFormulario) {
        arquivo.Le();
        tela.Repinta();
    }
    const QList<QByteArray> linhas = arquivo.Le();
    qsizetype proxima = 0;
    if (d.primeiraLinha != PrimeiraLinha::Nenhuma) {
        // At the end of the file the line read is empty.
        const QByteArray primeira = proxima < linhas.size() ? linhas[proxima++] : QByteArray();
        if (d.primeiraLinha == PrimeiraLinha::Recusa && Campo(primeira, d.recusaEm) == QLatin1String(d.recusaValor)) {
            tela.Aviso(kRemessa);
            rtl::Abort();
        }
        if (d.primeiraLinha == PrimeiraLinha::Tipo) {
            const int tipo = rtl::StrToInt(Campo(primeira, d.tipoEm));
            tela.SetTipo(tipo);
            tela.SetLegenda(tipo == 1 ? QString::fromUtf8(d.legendaTipo1) : kPagamentos);
        }
    }
    if (d.legenda == Legenda::NoInicio) {
        tela.SetTipo(0);
        tela.SetLegenda(kPagamentos);
    }
    leitura.le(linhas, proxima, n);
    retorno.First();
    leitura.termina();
}

} // namespace kf::returns
