#include "remittance/engine/FrameRemessa.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/PreparedLookup.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/Output.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
// foundation
#include "foundation/RotinasBancoDados.h"
// this subsystem
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/checks/ValidaArquivoRemessa.h"
#include "remittance/engine/U_Relatorio_Log_Remessa_Pagfor.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace kf::remittance {

namespace {

std::unique_ptr<db::Query> consulta(std::initializer_list<QString> linhas) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(db::kQueryDatabase);
    for (const QString &l : linhas) q->SQL.Add(l);
    return q;
}

// Titles asked at once by the settled-title rule (the most an Oracle IN list takes): a full list
// binds as one statement text.
constexpr int kTitulosPorConsulta = 1000;

// A title's number as the key of the settled-title answers. A run asks as many titles as it has
// items, nearly always consecutive ones: eight whole numbers in a row keep neighbouring places of the
// table (their hash but its last three bits is the hash of the number over eight), so that walking
// the items does not reach all over it; the groups of eight are spread as any hash spreads them.
struct ChaveTitulo {
    double numero;
    friend bool operator==(ChaveTitulo a, ChaveTitulo b) { return a.numero == b.numero; }
    friend size_t qHash(ChaveTitulo c, size_t seed = 0) {
        if (std::trunc(c.numero) != c.numero || !(std::fabs(c.numero) < 1e18)) return qHash(c.numero, seed);
        const quint64 inteiro = quint64(qint64(c.numero));
        return size_t((inteiro & 7) | (qHash(inteiro >> 3, seed) << 3));
    }
};

// The rules' questions answered from the database and the host's check components.
class AmbienteBanco : public AmbienteRegras {
public:
    AmbienteBanco(TF_Enviar_Pagamento_Banco &envio, TF_Enviar_Pagamento_Banco_Senha &senha, const QString &tela)
        : m_senha(senha), m_arquivo(*envio.Q_Arquivo), m_parametro(*envio.Q_Parametro), m_pagamento(*envio.Q_Pagamento),
          m_tela(tela),
          m_liquidado(consulta(
              {QStringLiteral("SELECT /*PRG #") + tela +
                   QStringLiteral("*/ sequencial_titulo_pagar, codigo_fornecedor from kovra_fin.Titulo_Pagar "),
               QStringLiteral("  where sequencial_titulo_pagar = :sequencial"),
               QStringLiteral("    and data_baixa is not null")})) {}

    bool TituloLiquidado(double sequencial) override {
        // The titles of the items from the current one on, as far as the rows held go, are asked a
        // list at a time when the current item's is not known yet; a title outside the items is
        // asked alone.
        if (!m_semPrevisao) {
            // The field found again only when the query's fields change (a window does not).
            if (m_versaoCampos != m_arquivo.FieldsVersion()) {
                m_versaoCampos = m_arquivo.FieldsVersion();
                m_campoTitulo = m_arquivo.FindField(QStringLiteral("sequencial_titulo_pagar"));
            }
            // A title that is no number reads as 0, as through its variant; the list is only asked of
            // numbers.
            const double atual = m_campoTitulo && numerico(m_campoTitulo) ? m_campoTitulo->AsFloat() : 0;
            // Asked of the current item, as it nearly always is: its title was looked up already.
            const auto conhecido = m_previstos.constFind({atual});
            if (conhecido != m_previstos.cend() && atual == sequencial) return *conhecido;
            if (conhecido == m_previstos.cend()) preveLiquidados(m_campoTitulo);
        }
        if (const auto previsto = m_previstos.constFind({sequencial}); previsto != m_previstos.cend()) return *previsto;
        m_liquidado->Close();
        m_liquidado->ParamByName(QStringLiteral("sequencial")).SetAsFloat(sequencial);
        m_liquidado->Open();
        return !m_liquidado->IsEmpty();
    }
    bool ValidarCnpjCpf() override {
        // The configuration does not change during a run: read once.
        if (!m_validar) {
            const QVariant v = foundation::ValorConfiguracao(QStringLiteral("validar_cnpj_cpf"));
            m_validar = !v.isNull() && v.toString().trimmed() == QLatin1String("1");
        }
        return *m_validar;
    }
    QString TipoPessoaFornecedor(double codigo) override {
        // A supplier's kind does not change during a run, and a batch pays few suppliers many times.
        const auto conhecido = m_tipoPessoa.constFind(codigo);
        if (conhecido != m_tipoPessoa.cend()) return *conhecido;
        if (!m_fornecedor)
            m_fornecedor = consulta({QStringLiteral("SELECT tipo_pessoa FROM kovra_mat.fornecedor"),
                                     QStringLiteral(" WHERE codigo_fornecedor = :codigo")});
        m_fornecedor->Close();
        m_fornecedor->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
        m_fornecedor->Open();
        const QString tipo =
            m_fornecedor->IsEmpty() ? QString() : m_fornecedor->FieldByName(QStringLiteral("tipo_pessoa")).AsString();
        m_tipoPessoa.insert(codigo, tipo);
        return tipo;
    }
    // The host's check components; a host that hands none over gets the library's own, which check
    // the same digits.
    bool CnpjValido(const QString &cnpj) override {
        foundation::TCheckCGC &check = m_senha.CheckCGC1 ? *m_senha.CheckCGC1 : proprio(m_cgc);
        check.SetCGC(cnpj);
        return check.Valid();
    }
    bool CpfValido(const QString &cpf) override {
        foundation::TCheckCPF &check = m_senha.CheckCPF1 ? *m_senha.CheckCPF1 : proprio(m_cpf);
        check.SetCPF(cpf);
        return check.Valid();
    }
    const ItemRow &Parametro() override { return m_parametro; }
    const ItemRow &Pagamento() override { return m_pagamento; }

private:
    template <class T> static T &proprio(std::unique_ptr<T> &check) {
        if (!check) check = std::make_unique<T>();
        return *check;
    }
    static bool numerico(const db::Field *campo) {
        const db::FieldType tipo = campo->DataType();
        return tipo == db::FieldType::Integer || tipo == db::FieldType::Float || tipo == db::FieldType::BCD;
    }
    // The rows held are all the item query's, or the window of a forward reading.
    void preveLiquidados(const db::Field *campo) {
        if (!campo || !numerico(campo)) {
            m_semPrevisao = true;
            return;
        }
        QList<double> titulos;
        for (int linha = std::max(0, m_arquivo.RecNo() - 1); linha < m_arquivo.RecordCount(); ++linha) {
            const QVariant &v = m_arquivo.valueAt(linha, campo->Index());
            const double titulo = v.isNull() ? 0 : v.toDouble();
            const qsizetype antes = m_previstos.size();
            m_previstos[{titulo}]; // not settled until the list says so
            if (m_previstos.size() != antes) titulos.append(titulo);
        }
        if (titulos.isEmpty()) return;
        // The list's text and its thousand parameters are made and prepared once a run, for every window.
        if (!m_liquidadosEmLista) {
            QString lista;
            QStringList nomes;
            for (int i = 0; i < kTitulosPorConsulta; ++i) {
                nomes << QStringLiteral("t") + QString::number(i);
                lista += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nomes.back();
            }
            m_liquidadosEmLista = std::make_unique<db::PreparedLookup>(
                db::kQueryDatabase,
                QStringList{QStringLiteral("SELECT /*PRG #") + m_tela +
                                QStringLiteral("*/ sequencial_titulo_pagar from kovra_fin.Titulo_Pagar "),
                            QStringLiteral("  where data_baixa is not null"),
                            QStringLiteral("    and sequencial_titulo_pagar in (") + lista + QStringLiteral(")")},
                nomes);
        }
        db::PreparedLookup &q = *m_liquidadosEmLista;
        QList<QVariant> valores(kTitulosPorConsulta);
        for (qsizetype de = 0; de < titulos.size(); de += kTitulosPorConsulta) {
            // A short last list repeats its last title, so that every list is the same text.
            for (int i = 0; i < kTitulosPorConsulta; ++i) valores[i] = titulos[std::min(de + i, titulos.size() - 1)];
            const QString coluna = QStringLiteral("sequencial_titulo_pagar");
            for (bool linha = q.Run(valores); linha; linha = q.Next()) {
                const auto perguntado = m_previstos.find({q.Float(coluna).value_or(0)});
                if (perguntado != m_previstos.end()) *perguntado = true;
            }
        }
    }

    TF_Enviar_Pagamento_Banco_Senha &m_senha;
    const db::Query &m_arquivo;
    LinhaConsulta m_parametro;
    LinhaConsulta m_pagamento;
    QString m_tela;
    QHash<ChaveTitulo, bool> m_previstos; // the items' titles asked so far: whether each is settled
    bool m_semPrevisao = false;           // titles that are no numbers are asked one by one
    quint64 m_versaoCampos = ~quint64(0);
    const db::Field *m_campoTitulo = nullptr;
    std::unique_ptr<db::Query> m_liquidado;
    std::unique_ptr<db::PreparedLookup> m_liquidadosEmLista;
    std::unique_ptr<db::Query> m_fornecedor;
    QHash<double, QString> m_tipoPessoa;
    std::optional<bool> m_validar;
    std::unique_ptr<foundation::TCheckCGC> m_cgc;
    std::unique_ptr<foundation::TCheckCPF> m_cpf;
};

} // namespace

namespace {

// A whole number's digits into texto: in its own room when no copy of the text it held is kept
// elsewhere (a record takes each field's text and lets it go before the next row), else new.
void poeDigitos(QString &texto, qint64 numero) {
    char digitos[24];
    const qsizetype n = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr - digitos;
    if (!texto.isDetached() || texto.capacity() < n) {
        texto = QString::fromLatin1(digitos, n);
        return;
    }
    texto.resize(n);
    QChar *destino = texto.data();
    for (qsizetype i = 0; i < n; ++i) destino[i] = QLatin1Char(digitos[i]);
}

} // namespace

LinhaConsulta::Atalho &LinhaConsulta::atalho(const QString &column) const {
    // Four places per text, the one found last first.
    const std::size_t lugar =
        std::size_t((quint64(quintptr(column.constData())) * 0x9E3779B97F4A7C15ull) >> (64 - kBitsLugar)) * kVias;
    const quint64 versao = m_query.FieldsVersion();
    // A literal has no data block of its own: its characters are the program's.
    const bool literal = !column.data_ptr().isMutable();
    for (std::size_t i = lugar; i < lugar + kVias; ++i) {
        Atalho &a = m_atalhos[i];
        if (a.chave == column.constData() && a.versao == versao && a.coluna.size() == column.size() &&
            (literal ||
             std::memcmp(a.coluna.constData(), column.constData(), std::size_t(column.size()) * sizeof(QChar)) == 0))
            return a;
    }
    const db::Field *f = campoPorNome(column);
    if (!f && m_ausente) m_ausente(column);
    std::move_backward(m_atalhos.begin() + std::ptrdiff_t(lugar), m_atalhos.begin() + std::ptrdiff_t(lugar + kVias - 1),
                       m_atalhos.begin() + std::ptrdiff_t(lugar + kVias));
    m_atalhos[lugar] = {
        column.constData(), QString(column.constData(), column.size()), versao, f, 0, {}, 0, nullptr, {}};
    return m_atalhos[lugar];
}

const db::Field *LinhaConsulta::campoPorNome(const QString &column) const {
    const auto it = m_indices.constFind(column);
    if (it != m_indices.cend() && it->index < m_query.FieldCount()) {
        const db::Field &f = m_query.Fields(it->index);
        if (f.FieldName() == it->name) return &f;
    }
    const db::Field *f = m_query.FindField(column);
    if (f) m_indices.insert(column, {f->Index(), f->FieldName()});
    return f;
}

QVariant LinhaConsulta::value(const QString &column) const {
    const db::Field *f = campo(column);
    if (!f || m_query.IsEmpty() || f->IsNull()) return {};
    return f->AsVariant();
}

bool LinhaConsulta::isNull(const QString &column) const {
    const db::Field *f = campo(column);
    return !f || m_query.IsEmpty() || f->IsNull();
}

QString LinhaConsulta::text(const QString &column) const {
    Atalho &a = atalho(column);
    const db::Field *f = a.campo;
    if (!f || m_query.IsEmpty()) return {};
    // A date reads as the row's date-time text, as through value.
    const db::FieldType tipo = f->DataType();
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime) return ItemRow::text(column);
    // A whole number's text is its digits (below 10^15 for a floating one, as the field writes it):
    // the same number as last time gives the text made then.
    // Null reads as 0, so only a 0 asks whether it was null.
    qint64 numero = 0;
    if (tipo == db::FieldType::Integer) {
        numero = f->AsInteger();
        if (numero == 0 && f->IsNull()) return {};
    } else if (tipo == db::FieldType::Float || tipo == db::FieldType::BCD) {
        const double valor = f->AsFloat();
        if (valor == 0 && f->IsNull()) return {};
        if (!(std::fabs(valor) < 1e15) || std::trunc(valor) != valor) return f->AsString();
        numero = qint64(valor);
    } else {
        return f->AsString();
    }
    if (a.textoNumero.isNull() || a.numero != numero) {
        a.numero = numero;
        poeDigitos(a.textoNumero, numero);
    }
    return a.textoNumero;
}

double LinhaConsulta::number(const QString &column) const {
    const db::Field *f = campo(column);
    return !f || m_query.IsEmpty() ? 0 : f->AsFloat();
}

rtl::TDateTime LinhaConsulta::date(const QString &column) const {
    const db::Field *f = campo(column);
    return !f || m_query.IsEmpty() ? 0 : f->AsDateTime();
}

QString LinhaConsulta::dayText(const QString &column, DayFormat format) const {
    Atalho &a = atalho(column);
    const db::Field *f = a.campo;
    if (!f || m_query.IsEmpty()) return {};
    // Null reads as day 0, so only day 0 asks whether it was null.
    const rtl::TDateTime dia = f->AsDateTime();
    if (dia == 0 && f->IsNull()) return {};
    const quint64 bits = std::bit_cast<quint64>(dia);
    if (a.textoDia.isNull() || a.dia != bits || a.formatoDia != format) {
        a.dia = bits;
        a.formatoDia = format;
        a.textoDia = format(dia);
    }
    return a.textoDia;
}

FrameRemessa::FrameRemessa(const PerfilGerador &perfil, TF_Enviar_Pagamento_Banco &envio,
                           TF_Enviar_Pagamento_Banco_Senha &senha, const ServicosRemessa &servicos)
    : m_perfil(perfil), m_envio(envio), m_senha(senha), m_servicos(servicos),
      m_parametro(*envio.Q_Parametro, [this](const QString &c) { recusaColuna(QStringLiteral("Q_Parametro"), c); }),
      m_pagamento(*envio.Q_Pagamento, [this](const QString &c) { recusaColuna(QStringLiteral("Q_Pagamento"), c); }),
      m_item(*envio.Q_Arquivo, [this](const QString &c) { recusaColuna(QStringLiteral("Q_Arquivo"), c); }) {
    if (!m_servicos.mensagens) throw rtl::Exception(QStringLiteral("No message service installed"));
}

// A file still held here that was not recorded was left by a failure while it was being written (a
// write error, a conversion error in a record): its temporary file goes with it, and no file was ever
// under the name the bank would read.
FrameRemessa::~FrameRemessa() {
    // The host's query reads as the host set it again from its next opening.
    if (m_uniDirectional) m_envio.Q_Arquivo->SetUniDirectional(*m_uniDirectional);
}

QString FrameRemessa::tag(const QString &sql) const {
    return QString(sql).replace(QStringLiteral("#TELA"),
                                QStringLiteral("#") +
                                    QString::fromLatin1(m_perfil.tela.data(), qsizetype(m_perfil.tela.size())));
}

bool FrameRemessa::Prepara() {
    IniciaEnvio();
    AbreConsultaItens();
    ValidaItens();
    RecusaComInconsistencias();
    return CriaArquivo();
}

void FrameRemessa::IniciaEnvio() {
    ErroRemessa = 0;
    QtdeTitulosGerados = 0;
    if (m_perfil.limpaLogNaEntrada) consulta({QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR")})->ExecSQL();
}

void FrameRemessa::AbreConsultaItens() {
    db::Query &arquivo = *m_envio.Q_Arquivo;
    const db::Query &pagamento = *m_envio.Q_Pagamento;
    arquivo.Close();
    // The pre-check walks the items once, from the first, and the CNAB 240 writing each batch query
    // once: read forward, the run holds a window of rows, not a copy of the whole query (nor of each
    // batch's). The classic layouts walk the item query twice and read it whole (their profile).
    if (!m_uniDirectional) m_uniDirectional = arquivo.UniDirectional();
    arquivo.SetUniDirectional(m_perfil.leItensAdiante);
    arquivo.SQL.Clear();
    arquivo.SQL.SetText(m_envio.SQLBaseArquivo);
    arquivo.ParamByName(QStringLiteral("sequencial_pagamento"))
        .SetAsFloat(pagamento.FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat());
    arquivo.ParamByName(QStringLiteral("data_pagamento"))
        .SetAsDateTime(pagamento.FieldByName(QStringLiteral("data_pagamento")).AsDateTime());
    arquivo.Open();
}

void FrameRemessa::ValidaItens() {
    db::Query &arquivo = *m_envio.Q_Arquivo;
    AmbienteBanco ambiente(m_envio, m_senha,
                           QString::fromLatin1(m_perfil.tela.data(), qsizetype(m_perfil.tela.size())));
    const LinhaConsulta item(arquivo);
    const RegrasDoPerfil regras(m_perfil);
    double titulo = 0, fornecedor = 0;
    const std::function<void(const QString &)> registra = [&](const QString &mensagem) {
        GravaLogRemessa(&m_senha, mensagem, titulo, fornecedor);
    };
    arquivo.First();
    while (!arquivo.Eof()) {
        titulo = item.number(QStringLiteral("sequencial_titulo_pagar"));
        fornecedor = item.number(QStringLiteral("codigo_fornecedor"));
        regras.Aplica(item, ambiente, registra);
        arquivo.Next();
    }
}

void FrameRemessa::RecusaComInconsistencias() {
    auto log = consulta({QString::fromUtf8(m_perfil.consultaLog.data(), qsizetype(m_perfil.consultaLog.size()))});
    log->Open();
    if (log->IsEmpty()) return;
    log->Close();
    try {
        const db::Query &pagamento = *m_envio.Q_Pagamento;
        const auto relatorio = std::make_unique<TF_Relatorio_Log_Remessa_Pagfor>();
        relatorio->QRLabel2->Caption =
            QStringLiteral("Empresa: ") + pagamento.FieldByName(QStringLiteral("razao_social_empresa")).AsString();
        relatorio->QRLabel3->Caption =
            QStringLiteral("Data Pagamento: ") +
            rtl::DateToStr(pagamento.FieldByName(QStringLiteral("Data_Pagamento")).AsDateTime());
        relatorio->QRLabel11->Caption = QStringLiteral("Número Pagamento: ") +
                                        pagamento.FieldByName(QStringLiteral("Sequencial_Pagamento")).AsString();
        relatorio->Q_Relatorio->Close();
        relatorio->Q_Relatorio->Open();
        relatorio->Preview();
    } catch (const report::EPdfFileError &e) {
        // The report the user was to read is not there: said, or the run would end as if it were.
        mensagens().Mostra(TipoMensagem::Erro, QStringLiteral("Não foi possível gravar o relatório de "
                                                              "inconsistências ") +
                                                   e.Path() + QStringLiteral(": ") + MotivoFalha(e.ErrorCode()) +
                                                   QLatin1Char('.'));
    } catch (const std::exception &) {
        // A report that cannot be shown refuses the run all the same, without a word of its own.
    }
    mensagens().Mostra(TipoMensagem::Informacao, QStringLiteral("Envio do arquivo cancelado !"));
    rtl::Abort();
}

bool FrameRemessa::CriaArquivo() {
    const db::Query &arquivo = *m_envio.Q_Arquivo;
    const db::Query &pagamento = *m_envio.Q_Pagamento;
    const db::Query &parametro = *m_envio.Q_Parametro;
    const QString semDiretorio = QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!");
    const auto diretorio = [&]() {
        return parametro.IsEmpty() ? QString()
                                   : parametro.FieldByName(QStringLiteral("diretorio_arquivo_remessa")).AsString();
    };

    if (m_perfil.consultaVazia == ConsultaVazia::EncerraSemMensagem && arquivo.IsEmpty()) return false;
    if (m_perfil.diretorio == TesteDiretorio::Antes && rtl::Trim(diretorio()).isEmpty()) {
        mensagens().Mostra(TipoMensagem::Erro, semDiretorio);
        rtl::Abort();
    }

    const rtl::TDateTime hoje = rtl::Date();
    m_prefixoDia = QStringLiteral("PG") + rtl::FormatDateTime(QStringLiteral("dd"), hoje) +
                   rtl::FormatDateTime(QStringLiteral("mm"), hoje);
    m_nome = nomeDoDia();

    m_diretorio = diretorio();
    if (m_perfil.diretorio == TesteDiretorio::Depois && m_diretorio.isEmpty()) {
        mensagens().Mostra(TipoMensagem::Erro, semDiretorio);
        rtl::Abort();
    }
    m_caminho = caminhoDe(m_nome);
    m_escolhido = false;
    m_substitui = false;

    recupera();

    // The path is used as built or as chosen, never changed in case: on a case-sensitive file
    // system another case is another file. The name is tested again inside the transaction that
    // records it (FechaERegistra). A built name that another run took since its number was read takes the next
    // number of the day, as it would one run after the other.
    while (QFileInfo::exists(m_caminho)) {
        if (!m_escolhido && tomaProximoNumero()) continue;
        pedeOutroNome();
        if (m_perfil.existente == ArquivoExistente::UmaVez) {
            // The file the user picked is written over, as chosen.
            m_substitui = QFileInfo::exists(m_caminho);
            break;
        }
    }
    if (m_perfil.consultaVazia == ConsultaVazia::SemArquivo && arquivo.IsEmpty()) return false;

    try {
        m_arquivo = std::make_unique<ArquivoRemessa>(
            m_caminho, qint64(pagamento.FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat()),
            m_servicos.abreArquivo, m_servicos.sincronizaPasta);
    } catch (const EArquivoRemessa &e) {
        falhaArquivo(e);
    }
    m_gravando = false;
    etapa(EtapaArquivo::Criado);
    return true;
}

QString FrameRemessa::nomeDoDia() const {
    db::Query &remessa = *m_envio.Q_Remessa;
    remessa.Close();
    remessa.ParamByName(QStringLiteral("data"))
        .SetAsDateTime(m_envio.Q_Pagamento->FieldByName(QStringLiteral("data_pagamento")).AsDateTime());
    remessa.Open();
    return m_prefixoDia + ZerosEsquerda(remessa.FieldByName(QStringLiteral("remessa")).AsString(), 2);
}

bool FrameRemessa::tomaProximoNumero() {
    const QString nome = nomeDoDia();
    if (nome == m_nome) return false;
    m_nome = nome;
    m_caminho = caminhoDe(m_nome);
    return true;
}

QString FrameRemessa::caminhoDe(const QString &nome) const {
    return JuntaCaminho(m_diretorio,
                        nome + QString::fromLatin1(m_perfil.extensao.data(), qsizetype(m_perfil.extensao.size())));
}

void FrameRemessa::pedeOutroNome() {
    mensagens().Mostra(TipoMensagem::Aviso,
                       QStringLiteral("O arquivo ") + m_caminho +
                           QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
    m_senha.OpenDialog1->FileName = m_caminho;
    if (!m_senha.OpenDialog1->Execute()) rtl::Abort();
    m_caminho = m_senha.OpenDialog1->FileName;
    m_nome = QFileInfo(m_caminho).completeBaseName();
    m_escolhido = true;
}

LinhaConsulta FrameRemessa::linha(const db::Query &query, const QString &nome) {
    return LinhaConsulta(query, [this, nome](const QString &c) { recusaColuna(nome, c); });
}

void FrameRemessa::recusaColuna(const QString &consulta, const QString &coluna) {
    mensagens().Mostra(TipoMensagem::Erro, QStringLiteral("A consulta ") + consulta +
                                               QStringLiteral(" não tem a coluna ") + coluna.toUpper() +
                                               QStringLiteral(", que o arquivo de remessa grava: o arquivo não foi "
                                                              "gerado. O pagamento não foi registrado."));
    rtl::Abort();
}

void FrameRemessa::falhaArquivo(const EArquivoRemessa &erro) {
    mensagens().Mostra(TipoMensagem::Erro, erro.Message() + QStringLiteral(" O pagamento não foi registrado."));
    rtl::Abort();
}

namespace {

// The database's reasons a user meets at the closing step, in the library's words (SQLite's own texts).
struct MotivoBase {
    const char *texto;
    const char *motivo;
};
const MotivoBase kMotivosBase[] = {
    {"database is locked", "o banco de dados está bloqueado por outro usuário"},
    {"disk I/O error", "erro de entrada e saída no dispositivo"},
    {"database or disk is full", "não há espaço livre no dispositivo"},
    {"attempt to write a readonly database", "o banco de dados é somente de leitura"},
};

QString motivoBase(const QString &texto) {
    for (const MotivoBase &m : kMotivosBase)
        if (texto.startsWith(QLatin1String(m.texto))) return QString::fromUtf8(m.motivo);
    return texto;
}

} // namespace

void FrameRemessa::falhaBase(const rtl::EDatabaseError &erro) {
    db::Database *base = db::Database::Find(db::kQueryDatabase);
    const QString caminho = base ? base->Connection().databaseName() : db::kQueryDatabase;
    QString texto = QStringLiteral("Não foi possível registrar o pagamento no banco de dados %1: %2.")
                        .arg(caminho, motivoBase(erro.Message()));
    texto += m_incerto ? QStringLiteral(" Não se sabe se o pagamento foi registrado: o próximo envio nesta pasta põe "
                                        "o arquivo %1 no seu nome se ele estiver registrado.")
                             .arg(m_caminho)
                       : QStringLiteral(" O pagamento não foi registrado.");
    mensagens().Mostra(TipoMensagem::Erro, texto);
    rtl::Abort();
}

void FrameRemessa::GravaLinha(const QString &linha) { GravaBytes(rtl::EncodeAnsi(linha)); }

void FrameRemessa::GravaBytes(QByteArrayView linha) {
    if (!m_arquivo) throw rtl::EInOutError(QStringLiteral("File not open: \"%1\"").arg(m_caminho));
    m_pendente += linha;
    m_pendente += "\r\n";
    // The first line goes at once, the others in blocks.
    if (!m_gravando || m_pendente.size() >= 128 * 1024) {
        try {
            m_arquivo->Escreve(m_pendente);
        } catch (const EArquivoRemessa &e) {
            falhaArquivo(e);
        }
        m_pendente.resize(0); // keeps its room for the next block
        if (!m_gravando) {
            m_gravando = true;
            etapa(EtapaArquivo::Gravando);
        }
    }
}

void FrameRemessa::FechaERegistra() {
    if (!m_arquivo) throw rtl::EInOutError(QStringLiteral("File not open: \"%1\"").arg(m_caminho));
    try {
        m_arquivo->Escreve(m_pendente);
        m_pendente.clear();
        m_arquivo->Descarrega();
    } catch (const EArquivoRemessa &e) {
        falhaArquivo(e);
    }
    etapa(EtapaArquivo::Escrito);

    const db::Query &pagamento = *m_envio.Q_Pagamento;
    ContextoValidacao ctx;
    ctx.codigoBanco = int(pagamento.FieldByName(QStringLiteral("codigo_banco")).AsInteger());
    ctx.leiaute = pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    ctx.ValorGravado = m_senha.ValorGravado;
    ctx.ValorTotal = m_senha.ValorTotal;
    ctx.QtdeRegistros = m_senha.QtdeRegistros;
    ctx.QtdeRegistrosControle = m_senha.QtdeRegistrosControle;
    ctx.QtdeTitulosGerados = QtdeTitulosGerados;
    if (ValidaArquivoRemessa(m_arquivo->temporario(), ctx, mensagens()) != 0) ErroRemessa = 1;
    if (ErroRemessa != 0) {
        // The refused file stays on the disk, unrecorded, to be looked at, off the bank's name.
        QString recusado;
        try {
            recusado = m_arquivo->PoeComoRecusado();
        } catch (const EArquivoRemessa &e) {
            falhaArquivo(e);
        }
        m_arquivo.reset();
        mensagens().Mostra(TipoMensagem::Aviso, QStringLiteral("Arquivo ") + recusado +
                                                    QStringLiteral(" recusado: não foi registrado e não deve ser "
                                                                   "enviado ao banco!"));
        return;
    }
    etapa(EtapaArquivo::Conferido);
    // The folder is this run's until its file is under its name: no other run records the name
    // meanwhile.
    std::optional<TravaPasta> trava;
    try {
        trava.emplace(QFileInfo(m_arquivo->temporario()).absolutePath());
        registra();
    } catch (const EArquivoRemessa &e) {
        falhaArquivo(e);
    } catch (const rtl::EDatabaseError &e) {
        falhaBase(e);
    }
    m_arquivo->Mantem();
    etapa(EtapaArquivo::Confirmado);
    if (baseSubstituida()) {
        // The record went into a database no longer at its path (a restore or a sync tool at work): the
        // database at the path holds the payment unsent, so the file keeps off the bank's name.
        QString recusado;
        try {
            recusado = m_arquivo->PoeComoRecusado();
        } catch (const EArquivoRemessa &e) {
            recusado = e.Caminho();
        }
        m_arquivo.reset();
        db::Database *base = db::Database::Find(db::kQueryDatabase);
        mensagens().Mostra(TipoMensagem::Erro,
                           QStringLiteral("O banco de dados %1 foi substituído ou removido enquanto o pagamento era "
                                          "registrado: o registro não está no banco de dados desse caminho. O "
                                          "arquivo ficou em %2, não foi registrado e não deve ser enviado ao banco!")
                               .arg(base ? base->Connection().databaseName() : db::kQueryDatabase, recusado));
        rtl::Abort();
    }
    try {
        m_arquivo->PoeNoNome();
    } catch (const EArquivoRemessa &e) {
        // Recorded: the next run in the folder puts the file under its name, or makes its name durable.
        m_arquivo.reset();
        mensagens().Mostra(TipoMensagem::Erro, e.Message() +
                                                   QStringLiteral(" O pagamento foi registrado, mas o "
                                                                  "arquivo ainda não está seguro sob o "
                                                                  "nome ") +
                                                   m_caminho +
                                                   QStringLiteral("; o próximo envio nesta pasta o conclui."));
        return;
    }
    m_arquivo.reset();
    trava.reset();
    etapa(EtapaArquivo::NoNome);

    mensagens().Mostra(TipoMensagem::Informacao,
                       QStringLiteral("Arquivo ") + m_caminho +
                           QString::fromUtf8(m_perfil.sufixoGerado.data(), qsizetype(m_perfil.sufixoGerado.size())));
}

namespace {

void desfaz(db::Database *base, bool propria) {
    if (!propria) return;
    try {
        base->Rollback();
    } catch (const std::exception &) {
        // The first error is the one to tell.
    }
}

} // namespace

void FrameRemessa::recupera() {
    // What runs killed in this folder left: completed when the database recorded it, else removed.
    auto registrado = consulta({QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO"),
                                QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento")});
    RecuperaSobras(QFileInfo(m_caminho).path(), [&](qint64 sequencial, const QString &nome) {
        registrado->Close();
        registrado->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(double(sequencial));
        registrado->Open();
        return !registrado->IsEmpty() &&
               registrado->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("E") &&
               registrado->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString() == nome;
    });
}

void FrameRemessa::registra() {
    db::Database *base = db::Database::Find(db::kQueryDatabase);
    const bool propria = base && !base->InTransaction();
    for (;;) {
        // A file the user chose to write over goes aside before anything is recorded, and comes
        // back when the record is not committed.
        if (m_substitui) m_arquivo->AfastaAnterior();
        if (propria) base->StartTransaction();
        bool livre = false;
        try {
            livre = gravaRegistro();
            if (livre && propria) confirma(*base);
        } catch (...) {
            desfaz(base, propria);
            m_arquivo->RestauraAnterior();
            throw;
        }
        if (livre) return;
        // A file has the name: nothing of this run stays.
        desfaz(base, propria);
        m_arquivo->RestauraAnterior();
        if (!propria) {
            // The caller's transaction holds this run's statements: the run is refused, for the caller to
            // undo them.
            mensagens().Mostra(TipoMensagem::Aviso,
                               QStringLiteral("O arquivo ") + m_caminho +
                                   QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
            rtl::Abort();
        }
        pedeOutroNome();
        m_substitui = m_perfil.existente == ArquivoExistente::UmaVez && QFileInfo::exists(m_caminho);
        m_arquivo->MudaCaminho(m_caminho);
    }
}

bool FrameRemessa::baseSubstituida() {
    db::Database *base = db::Database::Find(db::kQueryDatabase);
    if (!base) return false;
    const QSqlDatabase conexao = base->Connection();
    const QVariant alca = conexao.driver() ? conexao.driver()->handle() : QVariant();
    if (!alca.isValid() || qstrcmp(alca.typeName(), "sqlite3*") != 0) return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(alca.constData());
    // The file written is the one at the path the connection opened: not renamed, replaced or deleted.
    int mudou = 0;
    return db && sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &mudou) == SQLITE_OK && mudou != 0;
}

bool FrameRemessa::registrado() {
    auto q = consulta({QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO"),
                       QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento")});
    q->ParamByName(QStringLiteral("sequencial_pagamento"))
        .SetAsFloat(m_envio.Q_Pagamento->FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat());
    q->Open();
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("E") &&
           q->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString() == m_nome;
}

void FrameRemessa::confirma(db::Database &base) {
    try {
        base.Commit();
    } catch (const std::exception &) {
        // A commit reported failed may have taken effect (its journal gone before a lock call failed):
        // the database says whether the payment is recorded, and a recorded payment keeps its file.
        desfaz(&base, true);
        bool gravado = false;
        try {
            gravado = registrado();
        } catch (const std::exception &) {
            // Not known: the file stays for the next run in the folder, which asks again.
            m_arquivo->Mantem();
            m_incerto = true;
        }
        if (!gravado) throw;
    }
}

bool FrameRemessa::gravaRegistro() {
    const db::Query &pagamento = *m_envio.Q_Pagamento;
    const double pagamentoChave = pagamento.FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat();
    // Only the paying account's remittance sequence moves on. The first statement writes, so that the
    // run holds the account (and a database of one writer, the whole file) until it commits.
    auto sequencia =
        consulta({tag(QStringLiteral("UPDATE /*PRG #TELA*/ KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ")),
                  QStringLiteral("   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "),
                  QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL")});
    sequencia->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetAsFloat(pagamento.FieldByName(QStringLiteral("sequencial_conta_corrente")).AsFloat());
    sequencia->ExecSQL();

    // The day's number again, as recorded now: a run that recorded a file of the same payment date
    // since this one built its name moved it on.
    if (!m_escolhido) {
        m_nome = nomeDoDia();
        m_caminho = caminhoDe(m_nome);
        m_arquivo->MudaCaminho(m_caminho);
    }

    auto nome = consulta({tag(QStringLiteral("UPDATE /*PRG #TELA*/ KOVRA_FIN.PAGAMENTO_ELETRONICO ")),
                          QStringLiteral("   SET NOME_ARQUIVO = :nome_arquivo_puro "),
                          QStringLiteral("WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ")});
    nome->ParamByName(QStringLiteral("nome_arquivo_puro")).SetAsString(m_nome);
    nome->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(pagamentoChave);
    nome->ExecSQL();

    auto situacao = consulta({tag(QStringLiteral("UPDATE /*PRG #TELA*/ KOVRA_FIN.PAGAMENTO_ELETRONICO ")),
                              QStringLiteral("   SET SITUACAO = 'E' "),
                              QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento")});
    situacao->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(pagamentoChave);
    situacao->ExecSQL();
    etapa(EtapaArquivo::Registrado);

    // The name goes to the file only after the commit: it must be free now, and the file whole in its
    // folder on the disk, for the record to be committed.
    if (!m_arquivo->NomeLivre()) return false;
    m_arquivo->ConfirmaNaPasta();
    etapa(EtapaArquivo::Livre);
    return true;
}

} // namespace kf::remittance
