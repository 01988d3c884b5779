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
#include "returns/ConfereRetorno.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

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
const QString kSemTrailer = QStringLiteral("Atenção! O arquivo %1 está incompleto: a última linha não é o registro "
                                           "trailer. Nenhum pagamento foi lido.");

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

bool tem(const QByteArray &linha, const Marca &marca) {
    return marca.existe() && Campo(linha, marca.em) == QLatin1String(marca.valor);
}

bool zeros(FormatoData formato, const QString &campo) {
    const bool seis = formato == FormatoData::DDMMAA || formato == FormatoData::AAMMDD || formato == FormatoData::DDMMAA20;
    return campo == QLatin1String(seis ? "000000" : "00000000");
}

// The field as day/month/year in the short date format.
QString comBarras(FormatoData formato, const QString &d) {
    const QChar barra = QLatin1Char('/');
    switch (formato) {
    case FormatoData::DDMMAAAA: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + d.mid(4, 4);
    case FormatoData::AAAAMMDD: return d.mid(6, 2) + barra + d.mid(4, 2) + barra + d.mid(0, 4);
    case FormatoData::DDMMAA: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + d.mid(4, 2);
    case FormatoData::AAMMDD: return d.mid(4, 2) + barra + d.mid(2, 2) + barra + d.mid(0, 2);
    case FormatoData::DDMMAA20: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + QLatin1String("20") + d.mid(4, 2);
    }
    return d;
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

Codigo5 codigosDaLinha(const DescricaoRetorno &d, const Segmento &s, const QByteArray &linha) {
    Codigo5 out;
    const CodigosListados &l = d.listados;
    if (!l.lista) {
        for (std::size_t i = 0; i < out.ir.size(); ++i) out.ir[i] = Campo(linha, s.codigos[i]);
        return out;
    }
    out.ir.fill(QStringLiteral("00"));
    // A substring test, as the bank's list is written; an empty code is never listed.
    const QString primeiro = CampoBruto(linha, l.primeiro);
    if (primeiro.isEmpty() || !QLatin1String(l.lista).contains(primeiro)) return out;
    out.ir[0] = primeiro;
    out.ir[1] = Campo(linha, l.segundo);
    const QString demais = Campo(linha, l.demais);
    for (int i = 0; i < 3 && demais.size() >= (i == 0 ? 1 : 3 * i + 3); ++i)
        out.ir[std::size_t(2 + i)] = rtl::Trim(demais.mid(3 * i, 3));
    return out;
}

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
    case NumeroItem::NumeroOuZero:
        if (!rtl::TryStrToFloat(campo, valor) || !std::isfinite(valor)) valor = 0;
        if (valor > 0) out.numero = valor;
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

QStringList linhasDe(const Consulta &c) {
    QStringList out;
    for (const char *linha : c.sql)
        if (linha) out << QString::fromUtf8(linha);
    return out;
}

class Leitura {
public:
    Leitura(const DescricaoRetorno &d, db::DataSet &retorno, ItensPagamento &itens, TelaRetorno &tela, QString nome)
        : d(d), retorno(retorno), itens(itens), tela(tela), colunas(retorno), nome(std::move(nome)) {
        for (std::size_t i = 0; i < d.consultas.size(); ++i) sql[i] = linhasDe(d.consultas[i]);
    }

    // The loop over the lines after the first-line rule; n is the first pass's count.
    void le(const QList<QByteArray> &linhas, qsizetype proxima, qsizetype n) {
        Lote lote;
        qint64 contadas = 0;
        while (proxima < linhas.size() && (!d.limitado || contadas < n - 2)) {
            const QByteArray &linha = linhas[proxima++];
            if (d.contagem == Contagem::Lidas) ++contadas;
            if (d.tipoLote && Campo(linha, d.tipoRegistro) == QLatin1Char(d.tipoLote)) lote.comeca(d, linha);
            const Segmento *segmento = seleciona(linha);
            if (!segmento) continue;

            const Codigo5 codigos = codigosDaLinha(d, *segmento, linha);
            legendaDaLinha(codigos);

            const int indice = consultaDe(linha, *segmento, lote);
            NumeroLinha numero = numeroDoItem(d.numeroItem, Campo(linha, segmento->item));
            std::optional<ItemPagamento> item;
            if (indice >= 0) {
                const Consulta &c = d.consultas[std::size_t(indice)];
                const Posicao porItem =
                    c.transferencia && d.itemTransferencia.existe() ? d.itemTransferencia : segmento->item;
                if (c.texto) {
                    item = itens.Localiza(sql[std::size_t(indice)], QString::fromLatin1(c.parametro),
                                          Campo(linha, porItem));
                } else if (const std::optional<double> valor = numeroDoItem(d.numeroItem, Campo(linha, porItem)).numero) {
                    item = itens.Localiza(sql[std::size_t(indice)], QString::fromLatin1(c.parametro), *valor);
                }
                if (item && c.transferencia) item->idTituloPagarModalidade = 0;
            }
            if (d.contagem == Contagem::Consultadas) ++contadas;
            if (!item) continue;
            const bool transferencia = d.consultas[std::size_t(indice)].transferencia;
            if (tem(linha, d.rastreio)) {
                const std::optional<qint64> pagamento = itens.LocalizaPagamento(item->idTituloPagarModalidade);
                numero.numeroPagamento = pagamento ? rtl::IntToStr(*pagamento) : QStringLiteral("0");
            }
            try {
                preenche(linha, *segmento, contadas, numero.numeroPagamento, lote, codigos, *item, transferencia);
            } catch (const rtl::EConvertError &e) {
                if (retorno.State() == db::DataSetState::Insert) retorno.Cancel();
                throw ErroDeCampo(nome, proxima, QLatin1String(kColunasRetorno[std::size_t(campoAtual)].nome), e);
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
        case Fim::TipoNaoUm: tela.SetBotao(tela.Tipo() != 1); break;
        }
    }

private:
    const Segmento *seleciona(const QByteArray &linha) const {
        if (d.seleciona) return d.segmentoDe(d.seleciona(linha));
        if (byteEm(linha, d.tipoRegistro.primeira) != d.tipoDetalhe) return nullptr;
        const char codigo = byteEm(linha, d.segmento.primeira);
        if (codigo == 'J' && ehJ52(d.j52, linha)) return nullptr;
        return d.segmentoDe(codigo);
    }

    // The lookup of the line, or -1 when it is not looked up.
    int consultaDe(const QByteArray &linha, const Segmento &s, const Lote &lote) const {
        if (lote.transferencia || tem(linha, d.marcaTransferencia)) return kConsultaTransferencia;
        if (s.consulta < 0 || (s.semConsulta.existe() && CampoBruto(linha, s.semConsulta.em) == QLatin1String(s.semConsulta.valor)))
            return -1;
        if (!d.consultas[std::size_t(s.consulta)].transferencia && tem(linha, d.rastreio)) return kConsultaRastreio;
        return s.consulta;
    }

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

    double valor(const QByteArray &linha, Posicao campo, Posicao decimais) const {
        if (decimais.existe())
            return rtl::StrToFloat(Campo(linha, campo) + rtl::formatSettings().DecimalSeparator + Campo(linha, decimais));
        const QString texto = Campo(linha, campo);
        if (!d.valorSempreNumero) return rtl::StrToFloat(texto) / 100;
        const double v = rtl::StrToFloatDef(texto.isEmpty() ? QStringLiteral("0") : texto, 0);
        return std::isfinite(v) ? v / 100 : 0;
    }

    QString total(const QByteArray &linha, FormaTotal forma, const Segmento &s) const {
        const QChar barra = QLatin1Char('/'), traco = QLatin1Char('-');
        const QString banco = colunas[BANCO].AsString(), agencia = colunas[AGENCIA].AsString(),
                      conta = colunas[CONTA_CORRENTE].AsString(), fornecedor = colunas[FORNECEDOR].AsString();
        switch (forma) {
        case FormaTotal::Conta:
            return banco + barra + agencia + traco + colunas[DIGITO_AGENCIA].AsString() + barra + conta + traco +
                   colunas[DIGITO_CONTA_CORRENTE].AsString();
        case FormaTotal::Nome: return banco + barra + fornecedor;
        case FormaTotal::ContaNome:
            return banco + barra + agencia + barra + conta + traco + colunas[DIGITO_CONTA_CORRENTE].AsString() + barra +
                   fornecedor;
        case FormaTotal::BancoAgenciaConta: return banco + barra + agencia + barra + conta;
        case FormaTotal::Tributo:
            if (tem(linha, s.darf)) return banco + QLatin1String("/DARF/") + fornecedor;
            if (tem(linha, s.gps)) return banco + QLatin1String("/GPS/") + fornecedor;
            return QString();
        case FormaTotal::Nenhuma: return QString();
        }
        return QString();
    }

    void preenche(const QByteArray &linha, const Segmento &s, qint64 id, const QString &numeroPagamento,
                  const Lote &lote, const Codigo5 &codigos, const ItemPagamento &item, bool transferencia) {
        // Each row goes after the last, so the table keeps the file's order.
        retorno.Append();
        colunas[ID].SetAsInteger(id);
        if (s.cgc.existe()) texto(CGC, Campo(linha, s.cgc));
        texto(FORNECEDOR, Campo(linha, s.fornecedor));
        const QString banco = s.bancoFixo ? QString::fromLatin1(s.bancoFixo) : Campo(linha, s.banco);
        campoAtual = BANCO;
        colunas[BANCO].SetAsString(banco);
        Posicao agencia = s.agencia, conta = s.conta;
        FormaTotal forma = s.total;
        if (s.contaDoBanco.banco != 0 && banco == QString::number(s.contaDoBanco.banco)) {
            agencia = s.contaDoBanco.agencia;
            conta = s.contaDoBanco.conta;
            forma = FormaTotal::Conta;
        }
        texto(AGENCIA, Campo(linha, agencia));
        texto(DIGITO_AGENCIA, Campo(linha, s.digitoAgencia));
        campoAtual = CONTA_CORRENTE;
        colunas[CONTA_CORRENTE].SetAsString(Campo(linha, conta));
        texto(DIGITO_CONTA_CORRENTE, Campo(linha, s.digitoConta));
        if (forma != FormaTotal::Nenhuma) {
            const QString campoTotal = total(linha, forma, s);
            if (!campoTotal.isEmpty()) texto(CAMPO_TOTAL, campoTotal);
        }
        texto(NUMERO_PAGAMENTO, numeroPagamento);
        texto(TIPO, tipo(linha, s, lote, item));
        campoAtual = TIPO_DOCUMENTO;
        colunas[TIPO_DOCUMENTO].SetAsString(s.tipoDocumento.existe() ? Campo(linha, s.tipoDocumento)
                                            : d.lotesPorServico    ? lote.servico
                                                                   : QString::fromLatin1(d.tipoDocumentoFixo));
        campoAtual = FORMA_PAGAMENTO;
        colunas[FORMA_PAGAMENTO].SetAsString(s.formaPagamento.existe() ? Campo(linha, s.formaPagamento)
                                             : d.formaPagamentoFixa    ? QString::fromLatin1(d.formaPagamentoFixa)
                                                                       : lote.forma);
        campoAtual = VALOR_DOCUMENTO;
        colunas[VALOR_DOCUMENTO].SetAsFloat(valor(linha, s.valorDocumento, s.decimaisDocumento));
        campoAtual = VALOR_PAGAMENTO;
        colunas[VALOR_PAGAMENTO].SetAsFloat(valor(linha, s.valorPagamento, s.decimaisPagamento));
        for (std::size_t i = 0; i < codigos.ir.size(); ++i) texto(Coluna(IR1 + int(i)), codigos.ir[i]);
        texto(NUMERO_TITULO, s.numeroTitulo.existe() ? Campo(linha, s.numeroTitulo)
                                                     : rtl::IntToStr(transferencia ? item.idItemPagamentoTransf
                                                                                   : item.sequencialTituloPagar));
        colunas[ID_TITULO_PAGAR_MODALIDADE].SetAsInteger(item.idTituloPagarModalidade);
        const QString vencimento = Campo(linha, s.vencimento);
        rtl::TDateTime data = 0;
        if (!zeros(s.formatoVencimento, vencimento) && rtl::TryStrToDate(comBarras(s.formatoVencimento, vencimento), data))
            colunas[DATA_VENCIMENTO].SetAsDateTime(data);
        std::optional<bool> processar;
        if (s.processado.existe()) {
            const QString codigo = Campo(linha, s.processado);
            processar = std::any_of(s.processados.begin(), s.processados.end(),
                                    [&](const char *p) { return p && codigo == QLatin1String(p); });
            colunas[PROCESSAR].SetAsInteger(*processar ? 1 : 0);
        }
        campoAtual = DATA_PAGAMENTO;
        situacao(linha, s, codigos, processar.value_or(false));
        campoAtual = CODIGO_BANCO;
        if (d.codigoBancoFixo) colunas[CODIGO_BANCO].SetAsString(QString::fromLatin1(d.codigoBancoFixo));
        else if (d.codigoBanco.existe()) colunas[CODIGO_BANCO].SetAsInteger(rtl::StrToInt(Campo(linha, d.codigoBanco)));
        retorno.Post();
    }

    // A text column: a text equal to the one the row before holds there is that row's, shared, so
    // that the codes, names and kinds a file repeats line after line are held once.
    void texto(Coluna c, const QString &valor) {
        QString &anterior = anteriores[std::size_t(c)];
        if (anterior != valor) anterior = valor;
        colunas[c].SetAsString(anterior);
    }

    QString tipo(const QByteArray &linha, const Segmento &s, const Lote &lote, const ItemPagamento &item) const {
        if (d.tipoComModalidade.existe())
            return item.idTituloPagarModalidade == 0 ? QStringLiteral("X") : Campo(linha, d.tipoComModalidade);
        if (d.lotesPorServico) return lote.tipo;
        return QString::fromLatin1(s.tipo);
    }

    void situacao(const QByteArray &linha, const Segmento &s, const Codigo5 &codigos, bool processar) {
        const bool tipo1 = d.situacaoPorTipo && tela.Tipo() == 1 && !codigos.tem(d.escapaTipo1);
        const RegraSituacao &r = tipo1 ? d.situacaoTipo1 : d.situacao;
        QString pagamento;
        switch (s.fontePagamento) {
        case FontePagamento::Nenhum: return;
        case FontePagamento::Campo:
            pagamento = Campo(linha, s.pagamento);
            if (zeros(s.formatoPagamento, pagamento) || (r.brancoSemData && pagamento.isEmpty())) return;
            break;
        case FontePagamento::Sempre: break;
        }
        const auto decide = [&](const char *codigo) {
            if (!codigo) return false;
            return r.codigos == Codigos::IR1 ? codigos.ir[0] == QLatin1String(codigo) : codigos.tem(codigo);
        };
        bool ok;
        if (r.porProcessado) {
            if (codigos.ir[0].isEmpty() && !processar) return;
            ok = codigos.ir[0].isEmpty();
        } else {
            ok = decide(r.ok[0]) || decide(r.ok[1]);
        }
        if (ok) {
            colunas[SITUACAO].SetAsString(QStringLiteral("OK"));
            if (r.agendamento) colunas[AGENDAMENTO].SetAsInteger(codigos.ir[0] == QLatin1String(r.agendamento) ? 1 : 0);
            const QString data = r.dataDoVencimento ? comBarras(s.formatoVencimento, Campo(linha, s.vencimento))
                                                    : comBarras(s.formatoPagamento, pagamento);
            colunas[DATA_PAGAMENTO].SetAsDateTime(rtl::StrToDate(data));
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
    QString nome; // the file, as the messages name it
    Coluna campoAtual = ID; // the column being written, for a conversion error's message
    std::array<QStringList, 3> sql;
    std::array<QString, kColunasRetorno.size()> anteriores; // each text column's last text
    bool confirmado = false;
    bool rejeitado = false;
};

} // namespace

const Segmento *DescricaoRetorno::segmentoDe(char codigo) const {
    if (codigo == 0) return nullptr;
    const Segmento *outros = nullptr;
    for (const Segmento &s : segmentos) {
        if (s.codigo == codigo) return &s;
        if (s.codigo == '*') outros = &s;
    }
    return outros;
}

namespace {

QByteArrayView bytesDe(const QByteArray &linha, Posicao posicao) {
    if (!posicao.existe() || posicao.primeira > linha.size()) return {};
    const qsizetype tamanho = std::min<qsizetype>(posicao.ultima, linha.size()) - (posicao.primeira - 1);
    return QByteArrayView(linha).sliced(posicao.primeira - 1, tamanho);
}

} // namespace

QString CampoBruto(const QByteArray &linha, Posicao posicao) {
    const QByteArrayView campo = bytesDe(linha, posicao);
    return campo.isEmpty() ? QString() : rtl::DecodeAnsi(campo);
}

// Trimmed before decoding, without a copy per step: the code page keeps every byte up to the blank
// as the same character, and every byte above it above it.
QString Campo(const QByteArray &linha, Posicao posicao) {
    QByteArrayView campo = bytesDe(linha, posicao);
    while (!campo.isEmpty() && uchar(campo.front()) <= ' ') campo = campo.sliced(1);
    while (!campo.isEmpty() && uchar(campo.back()) <= ' ') campo.chop(1);
    return campo.isEmpty() ? QString() : rtl::DecodeAnsi(campo);
}

qsizetype ArquivoRetorno::Conta() {
    QList<QByteArray> linhas = Le();
    SemFinalVazio(linhas);
    return linhas.size();
}

void LeRetorno(const DescricaoRetorno &d, db::DataSet &retorno, ArquivoRetorno &arquivo, ItensPagamento &itens,
               TelaRetorno &tela) {
    if (d.legenda == Legenda::PorLinha || d.legenda == Legenda::SoConfirmacao) tela.SetTipo(1);
    retorno.Close();
    retorno.Open();
    if (!retorno.IsEmpty()) retorno.Delete();
    Leitura leitura(d, retorno, itens, tela, arquivo.Nome());

    const qsizetype n = arquivo.Conta();
    tela.Repinta();
    if (d.releFormulario) {
        arquivo.Le();
        tela.Repinta();
    }
    QList<QByteArray> linhas = arquivo.Le();
    SemFinalVazio(linhas);
    if (const QString recusa = RecusaDoArquivo(d, linhas, arquivo.Nome()); !recusa.isEmpty()) {
        tela.Aviso(recusa);
        tela.SetBotao(false);
        rtl::Abort();
    }
    qsizetype proxima = 0;
    if (d.primeiraLinha == PrimeiraLinha::Lida) {
        // At the end of the file the line read is empty.
        const QByteArray primeira = proxima < linhas.size() ? linhas[proxima++] : QByteArray();
        if (tem(primeira, d.recusa)) {
            tela.Aviso(kRemessa);
            rtl::Abort();
        }
        // A file cut short in transfer would lose its last payment line, taken for the trailer.
        if (d.trailer.existe() && (linhas.size() < 2 || !tem(linhas.last(), d.trailer))) {
            tela.Aviso(kSemTrailer.arg(arquivo.Nome()));
            tela.SetBotao(false);
            rtl::Abort();
        }
        if (d.tipoEm.existe()) {
            int tipo = 0;
            try {
                tipo = rtl::StrToInt(Campo(primeira, d.tipoEm));
            } catch (const rtl::EConvertError &e) {
                throw ErroDeCampo(arquivo.Nome(), 1, QStringLiteral("TipoArquivoRetorno"), e);
            }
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
