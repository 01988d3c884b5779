#include "returns/LeitorRetorno.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/TextFile.h"
// this subsystem
#include "returns/CamposRetorno.h"
#include "returns/ConfereRetorno.h"
#include "returns/RetornoCnab240Tabelas.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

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
    ID,
    SITUACAO,
    CGC,
    FORNECEDOR,
    BANCO,
    AGENCIA,
    DIGITO_AGENCIA,
    CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE,
    CAMPO_TOTAL,
    NUMERO_PAGAMENTO,
    VALOR_DOCUMENTO,
    VALOR_PAGAMENTO,
    TIPO_DOCUMENTO,
    FORMA_PAGAMENTO,
    DATA_VENCIMENTO,
    DATA_PAGAMENTO,
    IR1,
    NUMERO_TITULO = IR1 + 5,
    TIPO,
    CODIGO_BANCO,
    ID_TITULO_PAGAR_MODALIDADE,
    PROCESSAR,
    AGENDAMENTO,
};

const QString kPagamentos = QStringLiteral("Confirmação de Pagamentos");
const QString kAgendamento = QStringLiteral("Confirmação de Agendamento");
const QString kOk = QStringLiteral("OK");
const QString kRejeitado = QStringLiteral("REJEITADO");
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
    return marca.existe() && Igual(Bytes(linha, marca.em), marca.valor);
}

// A CNAB 240 file's header (record type "0") carries the code of the file: "1" a remittance, "2" a
// return. A remittance read as a return shows the payments just sent as rejected.
constexpr const CampoRetorno &kRemessaRetorno = layout::CampoChamado(cnab240::kCamposHeaderArquivo, "RemessaRetorno");
bool ehRemessaCnab240(const DescricaoRetorno &d, const QByteArray &primeira) {
    return d.largura == cnab240::kHeaderArquivo.tamanho && !d.seleciona &&
           byteEm(primeira, d.tipoRegistro.primeira) == '0' &&
           layout::Corta(QByteArrayView(primeira), kRemessaRetorno) == "1";
}

bool zeros(FormatoData formato, QByteArrayView campo) {
    const bool seis =
        formato == FormatoData::DDMMAA || formato == FormatoData::AAMMDD || formato == FormatoData::DDMMAA20;
    return campo.size() == (seis ? 6 : 8) && std::memcmp(campo.data(), "00000000", std::size_t(campo.size())) == 0;
}

bool ehJ52(const DescricaoRetorno &d, const QByteArray &linha) {
    switch (d.j52) {
    case SaltoJ52::Nenhum: return false;
    case SaltoJ52::Posicao15EmBranco:
        return Bytes(linha, d.movimentoJ52).isEmpty() && Igual(Bytes(linha, d.identificadorJ52), "52");
    case SaltoJ52::Sempre: return Igual(Bytes(linha, d.identificadorJ52), "52");
    }
    return false;
}

// IR1 to IR5 as the line's bytes, or as the "00" a listed file starts them with.
struct Codigo5 {
    std::array<QByteArrayView, 5> ir;
    bool tem(const char *codigo) const {
        if (!codigo) return false;
        return std::any_of(ir.begin(), ir.end(), [codigo](QByteArrayView c) { return Igual(c, codigo); });
    }
};

Codigo5 codigosDaLinha(const DescricaoRetorno &d, const Segmento &s, const QByteArray &linha) {
    Codigo5 out;
    const CodigosListados &l = d.listados;
    if (!l.lista) {
        for (std::size_t i = 0; i < out.ir.size(); ++i) out.ir[i] = Bytes(linha, s.codigos[i]);
        return out;
    }
    out.ir.fill(QByteArrayView("00"));
    // A substring test, as the bank's list is written; an empty code is never listed.
    const QByteArrayView primeiro = BytesBrutos(linha, l.primeiro);
    if (primeiro.isEmpty()) return out;
    const bool listado = std::all_of(primeiro.begin(), primeiro.end(), [](char c) { return uchar(c) < 0x80; })
                             ? QByteArrayView(l.lista).contains(primeiro)
                             : QLatin1String(l.lista).contains(rtl::DecodeAnsi(primeiro));
    if (!listado) return out;
    out.ir[0] = primeiro;
    out.ir[1] = Bytes(linha, l.segundo);
    const QByteArrayView demais = Bytes(linha, l.demais);
    for (int i = 0; i < 3 && demais.size() >= (i == 0 ? 1 : 3 * i + 3); ++i)
        out.ir[std::size_t(2 + i)] = Aparado(demais.sliced(3 * i, std::min<qsizetype>(3, demais.size() - 3 * i)));
    return out;
}

// The lookup number and NUMERO_PAGAMENTO; no number: the line is not looked up. NUMERO_PAGAMENTO is
// the field's bytes, their digits or a text, by the rule.
struct NumeroLinha {
    std::optional<double> numero;
    QByteArrayView bytes;
    QByteArray digitos;
    QString texto;
    enum { Bytes, Digitos, Texto } forma = Bytes;
};

NumeroLinha numeroDoItem(NumeroItem regra, QByteArrayView campo) {
    NumeroLinha out;
    double valor = 0;
    switch (regra) {
    case NumeroItem::Digitos:
        // Digits alone that fit the integer are their number, as TentaNumero reads them.
        if (quint64 n = 0; SoDigitos(campo, n)) {
            out.bytes = campo;
            out.numero = double(n);
            break;
        }
        if (std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            out.bytes = campo;
        } else {
            for (char c : campo)
                if (c >= '0' && c <= '9') out.digitos += c;
            out.forma = NumeroLinha::Digitos;
        }
        if (TentaNumero(out.forma == NumeroLinha::Bytes ? out.bytes : QByteArrayView(out.digitos), valor))
            out.numero = valor;
        break;
    case NumeroItem::Numero:
        out.bytes = campo;
        if (TentaNumero(campo, valor)) out.numero = valor;
        break;
    case NumeroItem::ValorSomenteNumeros:
        for (char c : campo)
            if (c >= '0' && c <= '9') valor = valor * 10 + (c - '0');
        out.numero = valor;
        out.texto = QString::number(valor, 'f', 0);
        out.forma = NumeroLinha::Texto;
        break;
    case NumeroItem::NumeroOuZero:
        if (!TentaNumero(campo, valor) || !std::isfinite(valor)) valor = 0;
        if (valor > 0) out.numero = valor;
        out.texto = QString::number(valor, 'f', 0);
        out.forma = NumeroLinha::Texto;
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

// The row being written. While anything watches the result table (events, data sources, field
// handlers), the row goes through Append, a write per field and Post, as an edit would; otherwise
// each value is written into the table's store as its field stores it and the row is appended at
// once. Either way a value is converted where it is written, and fails there.
//
// A file repeats most of its values line after line (codes, kinds, banks, names, the batch's form of
// payment). Each column keeps what was last written to it, as the bytes or the text it was given,
// with the cell its field stored for it: the same again is that cell again, without decoding or
// converting it.
class Registro {
public:
    // Whether rows go into the store is asked once for the reading: nothing the reading does changes
    // who watches the table.
    Registro(db::DataSet &retorno, const Colunas &colunas)
        : m_retorno(retorno), m_store(retorno.StoreForAppend()), m_colunas(colunas),
          m_direto(!retorno.CanAppendStored()) {}

    void comeca() {
        if (m_direto) return m_retorno.Append();
        m_linha = m_store.allocateRow(m_retorno.FieldCount());
        std::fill_n(m_linha.cells, m_linha.count, db::RowStore::nullCell());
    }
    void termina() {
        if (m_direto)
            m_retorno.Post();
        else
            m_retorno.AppendStored(m_linha, true);
    }

    // SetAsString of the bytes decoded.
    void bytes(Coluna c, QByteArrayView v) {
        if (m_direto) return m_colunas[c].SetAsString(v.isEmpty() ? QString() : rtl::DecodeAnsi(v));
        const db::Field &f = m_colunas[c];
        // A text of digits alone is its cell, whatever the row before held.
        db::RowStore::Cell cell;
        if (textual(f) && db::RowStore::encodeDigits(v, cell)) return poe(f, cell);
        Ultimo &u = m_ultimos[std::size_t(c)];
        if (!u.mesmo(v)) u.guarda(v, celula(f, armazenado(f, v.isEmpty() ? QString() : rtl::DecodeAnsi(v))));
        poe(f, u.celula);
    }
    // SetAsString of the text, and of a Latin-1 constant.
    void texto(Coluna c, const QString &t) {
        if (m_direto) return m_colunas[c].SetAsString(t);
        const db::Field &f = m_colunas[c];
        Ultimo &u = m_ultimos[std::size_t(c)];
        if (!u.mesmo(t)) u.guarda(t, celula(f, armazenado(f, t)));
        poe(f, u.celula);
    }
    // The same of a text the caller builds again for the next row: kept as a copy of its own.
    void rascunho(Coluna c, const QString &t) {
        if (m_direto) return m_colunas[c].SetAsString(t);
        const db::Field &f = m_colunas[c];
        Ultimo &u = m_ultimos[std::size_t(c)];
        if (!u.mesmo(t)) {
            const QString copia(t.constData(), t.size());
            u.guarda(copia, celula(f, armazenado(f, copia)));
        }
        poe(f, u.celula);
    }
    // The constants are the description's: the same one again is the same text.
    void latin1(Coluna c, const char *t) {
        Ultimo &u = m_ultimos[std::size_t(c)];
        if (!m_direto && u.forma == Ultimo::Texto && (u.latin1 == t || u.texto == QLatin1String(t))) {
            u.latin1 = t;
            return poe(m_colunas[c], u.celula);
        }
        texto(c, QString::fromLatin1(t));
        if (!m_direto) u.latin1 = t;
    }
    void inteiro(Coluna c, qint64 v) {
        db::Field &f = m_colunas[c];
        if (m_direto) return f.SetAsInteger(v);
        if (f.DataType() == FieldType::Float) return poe(f, m_store.encodeDouble(double(v)));
        if (f.DataType() == FieldType::Integer) return poe(f, m_store.encodeInt64(v));
        poe(f, celula(f, f.normalize(QVariant(v))));
    }
    void real(Coluna c, double v) {
        db::Field &f = m_colunas[c];
        if (m_direto) return f.SetAsFloat(v);
        poe(f, f.DataType() == FieldType::Float ? m_store.encodeDouble(v) : celula(f, f.normalize(QVariant(v))));
    }
    void data(Coluna c, rtl::TDateTime v) {
        db::Field &f = m_colunas[c];
        if (m_direto) return f.SetAsDateTime(v);
        switch (f.DataType()) {
        case FieldType::DateTime:
        case FieldType::Float: return poe(f, m_store.encodeDouble(v));
        case FieldType::Date:
        case FieldType::Integer:
        case FieldType::BCD: return poe(f, celula(f, f.normalize(QVariant(v))));
        default: return poe(f, celula(f, f.normalize(QVariant(rtl::DateTimeToStr(v)))));
        }
    }
    void limpa(Coluna c) {
        db::Field &f = m_colunas[c];
        if (m_direto) return f.Clear();
        poe(f, db::RowStore::nullCell());
    }
    // The cells the row holds for the columns; false while the row goes the edits' way.
    template <std::size_t N>
    bool celulas(const std::array<Coluna, N> &colunas, std::array<db::RowStore::Cell, N> &out) const {
        if (m_direto) return false;
        for (std::size_t i = 0; i < N; ++i) out[i] = m_linha.cells[m_colunas[colunas[i]].Index()];
        return true;
    }
    // AsString of what the row holds; the text of a cell is kept while the column's cell stays.
    QString comoTexto(Coluna c) {
        const db::Field &f = m_colunas[c];
        if (m_direto) return f.AsString();
        const db::RowStore::Cell cell = m_linha.cells[f.Index()];
        ComoTexto &t = m_comoTexto[std::size_t(c)];
        if (!t.existe || t.de != cell) {
            t.texto = f.TextOf(m_store.value(m_linha, f.Index()));
            t.de = cell;
            t.existe = true;
        }
        return t.texto;
    }

private:
    struct Ultimo {
        enum { Nada, Bytes, Texto } forma = Nada;
        QByteArray bytes;             // when written as bytes
        QString texto;                // when written as a text
        const char *latin1 = nullptr; // the constant texto was last given as
        db::RowStore::Cell celula = 0;
        bool mesmo(QByteArrayView v) const {
            if (forma == Bytes)
                return bytes.size() == v.size() &&
                       (v.isEmpty() || std::memcmp(bytes.constData(), v.data(), std::size_t(v.size())) == 0);
            return forma == Texto && rtl::IgualAnsi(v, texto);
        }
        bool mesmo(const QString &t) const {
            if (forma == Texto) return (texto.constData() == t.constData() && texto.size() == t.size()) || texto == t;
            return forma == Bytes && rtl::IgualAnsi(bytes, t);
        }
        // Into the buffer the bytes before left, as long as nobody shares it.
        void guarda(QByteArrayView v, db::RowStore::Cell c) {
            bytes.resize(v.size());
            if (!v.isEmpty()) std::memcpy(bytes.data(), v.data(), std::size_t(v.size()));
            forma = Bytes;
            latin1 = nullptr;
            celula = c;
        }
        void guarda(const QString &t, db::RowStore::Cell c) {
            texto = t;
            forma = Texto;
            latin1 = nullptr;
            celula = c;
        }
    };
    struct ComoTexto {
        bool existe = false;
        db::RowStore::Cell de = 0;
        QString texto;
    };

    static bool textual(const db::Field &f) {
        return f.DataType() == FieldType::String || f.DataType() == FieldType::Memo;
    }
    // What SetAsString of the text stores in the field.
    static QVariant armazenado(const db::Field &f, const QString &t) {
        quint64 n = 0;
        switch (f.DataType()) {
        case FieldType::String:
        case FieldType::Memo: return t.isEmpty() ? QVariant() : QVariant(t);
        case FieldType::Float:
            if (t.isEmpty()) return QVariant();
            if (SoDigitos(t, n)) return QVariant(double(n));
            break;
        case FieldType::Integer:
            if (t.isEmpty()) return QVariant();
            if (SoDigitos(t, n) && n <= quint64(std::numeric_limits<qint64>::max())) return QVariant(qint64(n));
            break;
        default: break;
        }
        return f.normalize(QVariant(t));
    }
    db::RowStore::Cell celula(const db::Field &f, const QVariant &v) { return m_store.encode(v, f.Index()); }
    void poe(const db::Field &f, db::RowStore::Cell cell) { m_linha.cells[f.Index()] = cell; }

    db::DataSet &m_retorno;
    db::RowStore &m_store;
    const Colunas &m_colunas;
    const bool m_direto;
    db::RowStore::Slot m_linha;
    std::array<Ultimo, kColunasRetorno.size()> m_ultimos;
    std::array<ComoTexto, kColunasRetorno.size()> m_comoTexto;
};

class Leitura {
public:
    Leitura(const DescricaoRetorno &descricao, db::DataSet &tabela, ItensPagamento &itensPagamento,
            TelaRetorno &telaRetorno, QString nomeArquivo)
        : d(descricao), retorno(tabela), itens(itensPagamento), tela(telaRetorno), colunas(tabela),
          registro(tabela, colunas), nome(std::move(nomeArquivo)) {
        for (std::size_t i = 0; i < d.consultas.size(); ++i) {
            sql[i] = linhasDe(d.consultas[i]);
            parametros[i] = QString::fromLatin1(d.consultas[i].parametro);
        }
    }

    // The second pass: the lines after the first-line rule (the first `primeira` are passed over), of
    // the n lines the first pass counted, while the bound allows. Each line is read as the pass
    // hands it over; none is held.
    void le(ArquivoRetorno &arquivo, qsizetype primeira, qsizetype n) {
        qsizetype proxima = 0;
        arquivo.Percorre([&](const QByteArray &linha) {
            if (proxima >= n || (d.limitado && contadas >= n - 2)) return false;
            if (proxima++ >= primeira) le(linha, proxima);
            return true;
        });
    }

    // One line; lugar: its 1-based place in the file, for the messages.
    void le(const QByteArray &linha, qsizetype lugar) {
        const char tipoLote[2] = {d.tipoLote, '\0'};
        if (d.contagem == Contagem::Lidas) ++contadas;
        if (d.tipoLote && Igual(Bytes(linha, d.tipoRegistro), tipoLote)) lote.comeca(d, linha);
        const Segmento *segmento = seleciona(linha);
        if (!segmento) return;

        const Codigo5 codigos = codigosDaLinha(d, *segmento, linha);
        legendaDaLinha(codigos);

        const int indice = consultaDe(linha, *segmento, lote);
        NumeroLinha numero = numeroDoItem(d.numeroItem, Bytes(linha, segmento->item));
        std::optional<ItemPagamento> item;
        if (indice >= 0) {
            const Consulta &c = d.consultas[std::size_t(indice)];
            const Posicao porItem =
                c.transferencia && d.itemTransferencia.existe() ? d.itemTransferencia : segmento->item;
            const bool mesmoCampo =
                porItem.primeira == segmento->item.primeira && porItem.ultima == segmento->item.ultima;
            if (c.texto) {
                item = itens.Localiza(sql[std::size_t(indice)], parametros[std::size_t(indice)], Campo(linha, porItem));
            } else if (const std::optional<double> valor =
                           mesmoCampo ? numero.numero : numeroDoItem(d.numeroItem, Bytes(linha, porItem)).numero) {
                item = itens.Localiza(sql[std::size_t(indice)], parametros[std::size_t(indice)], *valor);
            }
            if (item && c.transferencia) item->idTituloPagarModalidade = 0;
        }
        if (d.contagem == Contagem::Consultadas) ++contadas;
        if (!item) return;
        const bool transferencia = d.consultas[std::size_t(indice)].transferencia;
        if (tem(linha, d.rastreio)) {
            const std::optional<qint64> pagamento = itens.LocalizaPagamento(item->idTituloPagarModalidade);
            numero.texto = pagamento ? rtl::IntToStr(*pagamento) : QStringLiteral("0");
            numero.forma = NumeroLinha::Texto;
        }
        try {
            preenche(linha, *segmento, contadas, numero, lote, codigos, *item, transferencia);
        } catch (const rtl::EConvertError &e) {
            if (retorno.State() == db::DataSetState::Insert) retorno.Cancel();
            throw ErroDeCampo(nome, lugar, QLatin1String(kColunasRetorno[std::size_t(campoAtual)].nome), e);
        } catch (...) {
            // The half-filled row goes; the rows posted before stay.
            if (retorno.State() == db::DataSetState::Insert) retorno.Cancel();
            throw;
        }
    }

    void termina() {
        switch (d.fim) {
        case Fim::Habilita: tela.SetBotao(true); break;
        case Fim::ConfirmadoOuRejeitado:
            tela.SetTipo(confirmado ? 0 : 1);
            tela.SetBotao(confirmado || rejeitado);
            break;
        case Fim::TipoOuRejeitado: tela.SetBotao(tela.Tipo() != 1 || rejeitado); break;
        case Fim::TipoNaoUm: tela.SetBotao(tela.Tipo() != 1); break;
        }
    }

private:
    const Segmento *seleciona(const QByteArray &linha) const {
        if (d.seleciona) return d.segmentoDe(d.seleciona(d, linha));
        if (byteEm(linha, d.tipoRegistro.primeira) != d.tipoDetalhe) return nullptr;
        const char codigo = byteEm(linha, d.segmento.primeira);
        if (codigo == 'J' && ehJ52(d, linha)) return nullptr;
        return d.segmentoDe(codigo);
    }

    // The lookup of the line, or -1 when it is not looked up.
    int consultaDe(const QByteArray &linha, const Segmento &s, const Lote &loteLido) const {
        if (loteLido.transferencia || tem(linha, d.marcaTransferencia)) return kConsultaTransferencia;
        if (s.consulta < 0 ||
            (s.semConsulta.existe() && Igual(BytesBrutos(linha, s.semConsulta.em), s.semConsulta.valor)))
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
        if (decimais.existe()) return NumeroComDecimais(Bytes(linha, campo), Bytes(linha, decimais));
        const QByteArrayView texto = Bytes(linha, campo);
        if (!d.valorSempreNumero) return Numero(texto) / 100;
        double v = 0;
        if (!texto.isEmpty() && !TentaNumero(texto, v)) v = 0;
        return std::isfinite(v) ? v / 100 : 0;
    }

    // CAMPO_TOTAL in a buffer kept from row to row; empty when the form gives none. The text follows
    // from the form, the tax mark and the cells of the columns it is composed of: while these are the
    // row before's, so is the text.
    const QString &total(const QByteArray &linha, FormaTotal forma, const Segmento &s) {
        const char *tributo = nullptr;
        if (forma == FormaTotal::Tributo)
            tributo = tem(linha, s.darf) ? "/DARF/" : tem(linha, s.gps) ? "/GPS/" : nullptr;
        ChaveTotal chave{forma, tributo, {}};
        const bool temChave = registro.celulas(kColunasTotal, chave.celulas);
        if (temChave && chaveTotal && *chaveTotal == chave) return campoTotal;
        if (temChave)
            chaveTotal = chave;
        else
            chaveTotal.reset();
        const QChar barra = QLatin1Char('/'), traco = QLatin1Char('-');
        QString &t = campoTotal;
        t.resize(0);
        switch (forma) {
        case FormaTotal::Conta:
            t += registro.comoTexto(BANCO);
            t += barra;
            t += registro.comoTexto(AGENCIA);
            t += traco;
            t += registro.comoTexto(DIGITO_AGENCIA);
            t += barra;
            t += registro.comoTexto(CONTA_CORRENTE);
            t += traco;
            t += registro.comoTexto(DIGITO_CONTA_CORRENTE);
            break;
        case FormaTotal::Nome:
            t += registro.comoTexto(BANCO);
            t += barra;
            t += registro.comoTexto(FORNECEDOR);
            break;
        case FormaTotal::ContaNome:
            t += registro.comoTexto(BANCO);
            t += barra;
            t += registro.comoTexto(AGENCIA);
            t += barra;
            t += registro.comoTexto(CONTA_CORRENTE);
            t += traco;
            t += registro.comoTexto(DIGITO_CONTA_CORRENTE);
            t += barra;
            t += registro.comoTexto(FORNECEDOR);
            break;
        case FormaTotal::BancoAgenciaConta:
            t += registro.comoTexto(BANCO);
            t += barra;
            t += registro.comoTexto(AGENCIA);
            t += barra;
            t += registro.comoTexto(CONTA_CORRENTE);
            break;
        case FormaTotal::Tributo: {
            if (!tributo) break;
            t += registro.comoTexto(BANCO);
            t += QLatin1String(tributo);
            t += registro.comoTexto(FORNECEDOR);
            break;
        }
        case FormaTotal::Nenhuma: break;
        }
        return t;
    }

    // IntToStr of the number, as its bytes.
    QByteArrayView digitos(qint64 v) {
        const auto fim = std::to_chars(numeroEmTexto, numeroEmTexto + sizeof numeroEmTexto, v).ptr;
        return QByteArrayView(numeroEmTexto, fim - numeroEmTexto);
    }

    // Whether the bank read is the bank of a ContaDoBanco rule (as its text against the number's).
    static bool ehBanco(const Segmento &s, QByteArrayView banco) {
        char numero[16];
        const int n = std::snprintf(numero, sizeof numero, "%d", s.contaDoBanco.banco);
        return banco == QByteArrayView(numero, n);
    }

    void preenche(const QByteArray &linha, const Segmento &s, qint64 id, const NumeroLinha &numero,
                  const Lote &loteLido, const Codigo5 &codigos, const ItemPagamento &item, bool transferencia) {
        // Each row goes after the last, so the table keeps the file's order.
        registro.comeca();
        registro.inteiro(ID, id);
        if (s.cgc.existe()) registro.bytes(CGC, Bytes(linha, s.cgc));
        registro.bytes(FORNECEDOR, Bytes(linha, s.fornecedor));
        const QByteArrayView banco = s.bancoFixo ? QByteArrayView(s.bancoFixo) : Bytes(linha, s.banco);
        campoAtual = BANCO;
        if (s.bancoFixo)
            registro.latin1(BANCO, s.bancoFixo);
        else
            registro.bytes(BANCO, banco);
        Posicao agencia = s.agencia, conta = s.conta;
        FormaTotal forma = s.total;
        if (s.contaDoBanco.banco != 0 && ehBanco(s, banco)) {
            agencia = s.contaDoBanco.agencia;
            conta = s.contaDoBanco.conta;
            forma = FormaTotal::Conta;
        }
        registro.bytes(AGENCIA, Bytes(linha, agencia));
        registro.bytes(DIGITO_AGENCIA, Bytes(linha, s.digitoAgencia));
        campoAtual = CONTA_CORRENTE;
        registro.bytes(CONTA_CORRENTE, Bytes(linha, conta));
        registro.bytes(DIGITO_CONTA_CORRENTE, Bytes(linha, s.digitoConta));
        if (forma != FormaTotal::Nenhuma) {
            if (const QString &t = total(linha, forma, s); !t.isEmpty()) registro.rascunho(CAMPO_TOTAL, t);
        }
        switch (numero.forma) {
        case NumeroLinha::Bytes: registro.bytes(NUMERO_PAGAMENTO, numero.bytes); break;
        case NumeroLinha::Digitos: registro.bytes(NUMERO_PAGAMENTO, numero.digitos); break;
        case NumeroLinha::Texto: registro.texto(NUMERO_PAGAMENTO, numero.texto); break;
        }
        tipo(linha, s, loteLido, item);
        campoAtual = TIPO_DOCUMENTO;
        if (s.tipoDocumento.existe())
            registro.bytes(TIPO_DOCUMENTO, Bytes(linha, s.tipoDocumento));
        else if (d.lotesPorServico)
            registro.texto(TIPO_DOCUMENTO, loteLido.servico);
        else
            registro.latin1(TIPO_DOCUMENTO, d.tipoDocumentoFixo);
        campoAtual = FORMA_PAGAMENTO;
        if (s.formaPagamento.existe())
            registro.bytes(FORMA_PAGAMENTO, Bytes(linha, s.formaPagamento));
        else if (d.formaPagamentoFixa)
            registro.latin1(FORMA_PAGAMENTO, d.formaPagamentoFixa);
        else
            registro.texto(FORMA_PAGAMENTO, loteLido.forma);
        campoAtual = VALOR_DOCUMENTO;
        registro.real(VALOR_DOCUMENTO, valor(linha, s.valorDocumento, s.decimaisDocumento));
        campoAtual = VALOR_PAGAMENTO;
        registro.real(VALOR_PAGAMENTO, valor(linha, s.valorPagamento, s.decimaisPagamento));
        for (std::size_t i = 0; i < codigos.ir.size(); ++i) registro.bytes(Coluna(IR1 + int(i)), codigos.ir[i]);
        if (s.numeroTitulo.existe())
            registro.bytes(NUMERO_TITULO, Bytes(linha, s.numeroTitulo));
        else
            registro.bytes(NUMERO_TITULO,
                           digitos(transferencia ? item.idItemPagamentoTransf : item.sequencialTituloPagar));
        registro.inteiro(ID_TITULO_PAGAR_MODALIDADE, item.idTituloPagarModalidade);
        const QByteArrayView vencimento = Bytes(linha, s.vencimento);
        rtl::TDateTime data = 0;
        if (!zeros(s.formatoVencimento, vencimento) && datas[0].tenta(s.formatoVencimento, vencimento, data))
            registro.data(DATA_VENCIMENTO, data);
        std::optional<bool> processar;
        if (s.processado.existe()) {
            const QByteArrayView codigo = Bytes(linha, s.processado);
            processar = std::any_of(s.processados.begin(), s.processados.end(),
                                    [&](const char *p) { return p && Igual(codigo, p); });
            registro.inteiro(PROCESSAR, *processar ? 1 : 0);
        }
        campoAtual = DATA_PAGAMENTO;
        situacao(linha, s, codigos, processar.value_or(false));
        campoAtual = CODIGO_BANCO;
        if (d.codigoBancoFixo)
            registro.latin1(CODIGO_BANCO, d.codigoBancoFixo);
        else if (d.codigoBanco.existe())
            registro.inteiro(CODIGO_BANCO, Inteiro(Bytes(linha, d.codigoBanco)));
        registro.termina();
    }

    void tipo(const QByteArray &linha, const Segmento &s, const Lote &loteLido, const ItemPagamento &item) {
        if (d.tipoComModalidade.existe()) {
            if (item.idTituloPagarModalidade == 0)
                registro.latin1(TIPO, "X");
            else
                registro.bytes(TIPO, Bytes(linha, d.tipoComModalidade));
        } else if (d.lotesPorServico) {
            registro.texto(TIPO, loteLido.tipo);
        } else {
            registro.latin1(TIPO, s.tipo);
        }
    }

    void situacao(const QByteArray &linha, const Segmento &s, const Codigo5 &codigos, bool processar) {
        const bool tipo1 = d.situacaoPorTipo && tela.Tipo() == 1 && !codigos.tem(d.escapaTipo1);
        const RegraSituacao &r = tipo1 ? d.situacaoTipo1 : d.situacao;
        QByteArrayView pagamento;
        bool semData = false;
        switch (s.fontePagamento) {
        case FontePagamento::Nenhum: return;
        case FontePagamento::Campo:
            pagamento = Bytes(linha, s.pagamento);
            semData = zeros(s.formatoPagamento, pagamento) || (r.brancoSemData && pagamento.isEmpty());
            if (semData && !r.rejeitaSemData) return;
            break;
        case FontePagamento::Sempre: break;
        }
        const auto decide = [&](const char *codigo) {
            if (!codigo) return false;
            return r.codigos == Codigos::IR1 ? Igual(codigos.ir[0], codigo) : codigos.tem(codigo);
        };
        bool ok;
        if (r.porProcessado) {
            if (codigos.ir[0].isEmpty() && !processar) return;
            ok = codigos.ir[0].isEmpty();
        } else {
            ok = decide(r.ok[0]) || decide(r.ok[1]);
        }
        if (!ok && decide(r.pendente)) return;
        if (ok && semData) return;
        if (ok) {
            registro.texto(SITUACAO, kOk);
            if (r.agendamento) registro.inteiro(AGENDAMENTO, Igual(codigos.ir[0], r.agendamento) ? 1 : 0);
            registro.data(DATA_PAGAMENTO, r.dataDoVencimento
                                              ? datas[0].data(s.formatoVencimento, Bytes(linha, s.vencimento))
                                              : datas[1].data(s.formatoPagamento, pagamento));
        } else {
            registro.texto(SITUACAO, kRejeitado);
            if (r.agendamento) registro.inteiro(AGENDAMENTO, 0);
            registro.limpa(DATA_PAGAMENTO);
            rejeitado = true;
        }
    }

    const DescricaoRetorno &d;
    db::DataSet &retorno;
    ItensPagamento &itens;
    TelaRetorno &tela;
    Colunas colunas;
    Registro registro;
    QString nome;           // the file, as the messages name it
    Coluna campoAtual = ID; // the column being written, for a conversion error's message
    std::array<QStringList, 3> sql;
    std::array<QString, 3> parametros;
    QString campoTotal; // the buffer CAMPO_TOTAL is built in
    struct ChaveTotal {
        FormaTotal forma;
        const char *tributo;
        std::array<db::RowStore::Cell, 6> celulas;
        bool operator==(const ChaveTotal &) const = default;
    };
    static constexpr std::array<Coluna, 6> kColunasTotal{
        BANCO, AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, FORNECEDOR};
    std::optional<ChaveTotal> chaveTotal; // what campoTotal was built of
    // The date a field read last, for the due date and the payment date: a file repeats them line
    // after line. Only the formats of four-digit years, whose dates do not take the century from the
    // clock.
    struct UltimaData {
        FormatoData formato = FormatoData::DDMMAAAA;
        QByteArray bytes;
        bool existe = false;
        rtl::TDateTime valor = 0;
        bool tenta(FormatoData f, QByteArrayView campo, rtl::TDateTime &out) {
            if (existe && formato == f && bytes.size() == campo.size() &&
                std::memcmp(bytes.constData(), campo.data(), std::size_t(campo.size())) == 0) {
                out = valor;
                return true;
            }
            if (!TentaData(f, campo, out)) return false;
            if (f == FormatoData::DDMMAAAA || f == FormatoData::AAAAMMDD || f == FormatoData::DDMMAA20) {
                formato = f;
                bytes = campo.toByteArray();
                valor = out;
                existe = true;
            }
            return true;
        }
        rtl::TDateTime data(FormatoData f, QByteArrayView campo) {
            rtl::TDateTime out = 0;
            if (tenta(f, campo, out)) return out;
            return Data(f, campo);
        }
    };
    std::array<UltimaData, 2> datas;
    char numeroEmTexto[24] = {}; // the buffer a number is written in as text
    Lote lote;                   // the batch the lines read so far are in
    qint64 contadas = 0;         // the lines the loop counts against the bound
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

QString CampoBruto(const QByteArray &linha, Posicao posicao) {
    const QByteArrayView campo = BytesBrutos(linha, posicao);
    return campo.isEmpty() ? QString() : rtl::DecodeAnsi(campo);
}

// Trimmed before decoding, without a copy per step.
QString Campo(const QByteArray &linha, Posicao posicao) {
    const QByteArrayView campo = Bytes(linha, posicao);
    return campo.isEmpty() ? QString() : rtl::DecodeAnsi(campo);
}

void ArquivoRetorno::Percorre(const std::function<bool(const QByteArray &linha)> &linha) {
    for (const QByteArray &l : Le())
        if (!linha(l)) return;
}

void ArquivoRetorno::PercorreGuardando(qsizetype guarda,
                                       const std::function<bool(const QByteArray &linha, qsizetype tamanho)> &linha) {
    Percorre([&](const QByteArray &l) {
        return guarda > 0 && l.size() > guarda ? linha(l.first(guarda), l.size()) : linha(l, l.size());
    });
}

qsizetype ArquivoRetorno::Conta() {
    ExameDoArquivo exame;
    Percorre([&exame](const QByteArray &linha) {
        exame.linha(linha);
        return true;
    });
    return exame.linhas();
}

namespace {

// The result table as a new screen has it: the rows of the host's statement gone, its placeholder too.
void esvazia(db::DataSet &retorno) {
    retorno.Close();
    retorno.Open();
    if (!retorno.IsEmpty()) retorno.Delete();
}

void le(const DescricaoRetorno &d, db::DataSet &retorno, ArquivoRetorno &arquivo, ItensPagamento &itens,
        TelaRetorno &tela) {
    if (d.legenda == Legenda::PorLinha || d.legenda == Legenda::SoConfirmacao) tela.SetTipo(1);
    esvazia(retorno);
    Leitura leitura(d, retorno, itens, tela, arquivo.Nome());

    // The first pass counts the lines and keeps what the checks below read of them.
    // A line is kept no longer than the layout's width and one: a file without line ends (an archive
    // picked by mistake) is one line of its whole size, refused by its length.
    const qsizetype guarda = d.largura > 0 ? d.largura + 1 : 0;
    ExameDoArquivo exame(d);
    arquivo.PercorreGuardando(guarda, [&exame](const QByteArray &linha, qsizetype tamanho) {
        exame.linha(linha, tamanho);
        return true;
    });
    const qsizetype n = exame.linhas();
    tela.Repinta();
    if (d.releFormulario) {
        arquivo.PercorreGuardando(guarda, [](const QByteArray &, qsizetype) { return false; });
        tela.Repinta();
    }
    // A refused file leaves the screen as a fresh one: the table emptied above, the button off, so that
    // nothing of an earlier reading can be processed as this file's.
    const auto recusa = [&tela](const QString &aviso) {
        tela.SetBotao(false);
        tela.Aviso(aviso);
        rtl::Abort();
    };
    if (const QString danificado = exame.recusa(arquivo.Nome()); !danificado.isEmpty()) recusa(danificado);
    // At the end of the file the line read is empty.
    const QByteArray &primeira = exame.primeira();
    if ((d.primeiraLinha == PrimeiraLinha::Lida && tem(primeira, d.recusa)) || ehRemessaCnab240(d, primeira))
        recusa(kRemessa);
    qsizetype proxima = 0;
    if (d.primeiraLinha == PrimeiraLinha::Lida) {
        if (n > 0) ++proxima;
        // A file cut short in transfer would lose its last payment line, taken for the trailer.
        if (d.trailer.existe() && (n < 2 || !tem(exame.ultima(), d.trailer))) recusa(kSemTrailer.arg(arquivo.Nome()));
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
    retorno.ReserveRows(n - proxima);
    leitura.le(arquivo, proxima, n);
    retorno.First();
    leitura.termina();
}

} // namespace

void LeRetorno(const DescricaoRetorno &d, db::DataSet &retorno, ArquivoRetorno &arquivo, ItensPagamento &itens,
               TelaRetorno &tela) {
    try {
        le(d, retorno, arquivo, itens, tela);
    } catch (...) {
        // A reading that fails leaves the screen as a fresh one: the host applies the grid's rows when
        // its button is pressed, so neither the part of this file read before the failure nor an
        // earlier file's button may stay. What the failure says goes on to the host.
        tela.SetBotao(false);
        try {
            if (retorno.IsEditOrInsert()) retorno.Cancel();
            esvazia(retorno);
        } catch (...) {
            retorno.Close(); // a closed table has no rows either
        }
        throw;
    }
}

} // namespace kf::returns
