/*
 * Runs one reading of a return file for the host's form. ProcessarRetorno builds three adapters on
 * the stack, for the file, the item lookups and the screen, and hands them with the form's
 * Q_Retorno query and the description to LeRetorno, which drives everything else through their
 * virtual methods. The file adapter opens the path anew for each pass, while the lookup adapter
 * keeps its transaction and prepared statements until the reading ends. A file that cannot be
 * opened surfaces as EInOutError with a Portuguese reason.
 */
#include "returns/ProcessarRetorno.h"

// this subsystem
#include "returns/HostForms.h"
// platform
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QFile>

#include <cerrno>

namespace kf::returns {

namespace {

// Holds the form by reference and keeps no state of its own, so the kind of file set through
// SetTipo is written straight into the form and outlives the reading. The form must outlive this
// object.
class TelaHost : public TelaRetorno {
public:
    explicit TelaHost(TF_Processar_Retorno &f) : m_f(f) {}
    void SetLegenda(const QString &caption) override { m_f.Label8->SetCaption(caption); }
    int Tipo() const override { return m_f.TipoRetorno; }
    void SetTipo(int tipo) override { m_f.TipoRetorno = tipo; }
    void SetBotao(bool enabled) override { m_f.BotaoProcessar->SetEnabled(enabled); }
    void Repinta() override {
        // The form pointer may be null, in which case the repaint is skipped and the reading goes
        // on.
        if (m_f.Formulario) m_f.Formulario->Repaint();
    }
    void Aviso(const QString &texto) override { ui::MessageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOK); }

private:
    TF_Processar_Retorno &m_f;
};

// Why the file cannot be read, in the words the screen shows.
QString motivo(const rtl::FileRefusal &recusa) {
    // The kind of thing found at the path decides first; only None leaves the switch, and then the
    // system error number is explained.
    switch (recusa.kind) {
    case rtl::FileRefusal::Folder: return QStringLiteral("o caminho é uma pasta, não um arquivo");
    case rtl::FileRefusal::Pipe: return QStringLiteral("o caminho é um pipe, não um arquivo");
    case rtl::FileRefusal::Device: return QStringLiteral("o caminho é um dispositivo, não um arquivo");
    case rtl::FileRefusal::Other: return QStringLiteral("o caminho não é um arquivo comum");
    case rtl::FileRefusal::None: break;
    }
    switch (recusa.error) {
    case ENOENT: return QStringLiteral("o arquivo não existe");
    case ENOTDIR: return QStringLiteral("uma das pastas do caminho não existe");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão de leitura");
    case ENAMETOOLONG: return QStringLiteral("o caminho é longo demais");
    case ELOOP: return QStringLiteral("o caminho tem ligações simbólicas demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    // An error without wording of its own keeps its number: 5 gives "erro 5 do sistema".
    default: return QStringLiteral("erro %1 do sistema").arg(recusa.error);
    }
}

} // namespace

void ArquivoTexto::abre(QFile &arquivo) const {
    // The refusal converts to true when the file was not opened, so falling through means the file
    // is ready to read.
    if (const rtl::FileRefusal recusa = rtl::OpenRegularFile(arquivo, m_caminho))
        throw rtl::EInOutError(
            QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": %2.").arg(m_caminho, motivo(recusa)));
}

QList<QByteArray> ArquivoTexto::Le() {
    QList<QByteArray> linhas;
    Percorre([&linhas](const QByteArray &linha) {
        // Copies the bytes, so the list does not depend on the buffer the reader passes lines
        // from.
        linhas.append(QByteArray(linha.constData(), linha.size()));
        // Asks for the next line, since the list must hold the whole file.
        return true;
    });
    return linhas;
}

// The lines as the text file reader cuts them: CR, LF or CR LF ends a line, also across two blocks,
// and a last line without its end counts when it is not empty.
void ArquivoTexto::Percorre(const std::function<bool(const QByteArray &linha)> &linha) {
    QFile arquivo;
    abre(arquivo);
    rtl::ForEachLine(arquivo, linha);
}

void ArquivoTexto::PercorreGuardando(qsizetype guarda,
                                     const std::function<bool(const QByteArray &linha, qsizetype tamanho)> &linha) {
    QFile arquivo;
    abre(arquivo);
    rtl::ForEachLine(arquivo, guarda, linha);
}

ItensBaseDados::ItensBaseDados(db::Query &localizaPagamento) : m_localizaPagamento(localizaPagamento) {}

ItensBaseDados::~ItensBaseDados() = default;

std::optional<ItemPagamento> ItensBaseDados::Localiza(const QStringList &sql, const QString &parametro,
                                                      const QVariant &valor) {
    // Started by the first lookup, not the constructor, and then kept for the later ones.
    if (!m_transacao) m_transacao = std::make_unique<db::ReadTransaction>(db::kQueryDatabase);
    db::PreparedLookup *consulta = nullptr;
    // A lookup is reused only when both parameter and statement text match; as one is added only
    // after a failed search, at most one entry matches.
    for (Preparada &p : m_preparadas)
        if (p.parametro == parametro && p.sql == sql) consulta = p.consulta.get();
    if (!consulta) {
        m_preparadas.push_back(
            {sql, parametro, std::make_unique<db::PreparedLookup>(db::kQueryDatabase, sql, parametro)});
        // The lookup lives on the heap, so this pointer stays good even if the vector moves its
        // entries.
        consulta = m_preparadas.back().consulta.get();
    }
    // Text is bound as it is, anything else as a double: an integer 1234 goes in as 1234.0. No row
    // found gives nullopt.
    if (!consulta->Run(valor.metaType().id() == QMetaType::QString ? valor : QVariant(valor.toDouble())))
        return std::nullopt;
    ItemPagamento item;
    // A column without a value becomes 0, so a row that was found still differs from nullopt.
    item.sequencialTituloPagar = consulta->Integer(QStringLiteral("sequencial_titulo_pagar")).value_or(0);
    item.idTituloPagarModalidade = consulta->Integer(QStringLiteral("id_titulo_pagar_modalidade")).value_or(0);
    item.idItemPagamentoTransf = consulta->Integer(QStringLiteral("id_item_pagamento_transf")).value_or(0);
    return item;
}

std::optional<qint64> ItensBaseDados::LocalizaPagamento(qint64 idTituloPagarModalidade) {
    db::Query &q = m_localizaPagamento;
    // The host's statement, prepared once as the library's own lookups are, while nothing of the host
    // watches its query open, close or move; otherwise the host's query itself, opened for each line.
    const QString parametro = QStringLiteral("id_titulo_pagar_modalidade");
    if (!m_localizaTentada) {
        // Set before the attempt, so the choice between the two paths is made once per reading,
        // even when preparing fails.
        m_localizaTentada = true;
        if (!q.BeforeOpen && !q.AfterOpen && !q.BeforeClose && !q.AfterClose && !q.BeforeScroll && !q.AfterScroll &&
            q.ParamCount() == 1 && q.Params().FindParam(parametro) && q.database() && q.database()->IsSqlite()) {
            auto preparada = std::make_unique<db::PreparedLookup>(q.database(), q.SQL.Lines(), parametro);
            // Kept only if it prepares; otherwise it is dropped here and the host's query serves
            // each call.
            if (preparada->Prepare()) m_localizaPreparada = std::move(preparada);
        }
    }
    if (m_localizaPreparada) {
        if (!m_localizaPreparada->Run(QVariant(idTituloPagarModalidade))) return std::nullopt;
        return m_localizaPreparada->Integer(QStringLiteral("sequencial_item_pagamento")).value_or(0);
    }
    // The previous call leaves the query open, so it is closed before the new value is bound and
    // the statement run again.
    q.Close();
    q.ParamByName(QStringLiteral("id_titulo_pagar_modalidade")).SetAsInteger(idTituloPagarModalidade);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName(QStringLiteral("sequencial_item_pagamento")).AsInteger();
}

// Both F and the form pointer it addresses must be non-null. The path is taken from Edit2 once, so
// later edits do not affect this reading, and the adapters are destroyed on return or exception,
// which ends the lookups' transaction.
void ProcessarRetorno(TF_Processar_Retorno **F, const DescricaoRetorno &descricao) {
    TF_Processar_Retorno &f = **F;
    ArquivoTexto arquivo(f.Edit2->Text());
    ItensBaseDados itens(*f.Q_LocalizaPagamento);
    TelaHost tela(f);
    LeRetorno(descricao, *f.Q_Retorno, arquivo, itens, tela);
}

} // namespace kf::returns
