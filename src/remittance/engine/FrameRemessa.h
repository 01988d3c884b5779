#pragma once
// The frame every remittance generator runs: entry, item query, pre-check, log gate, file name,
// writing (the generator's own records) and closing. One run context holds what the generators and
// the written-file check share during a run; the host's confirmation form keeps its work fields.

// this subsystem
#include "remittance/engine/ArquivoRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/ItemRow.h"
#include "remittance/engine/Mensagens.h"
#include "remittance/checks/PerfisGeradores.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kf::remittance {

// The steps of the file of a run, in their order: created, its first line written, whole on the disk,
// passed by the written-file check, recorded in the database before the commit, its name found free
// and its folder on the disk before the commit, committed, under its name alone.
enum class EtapaArquivo : std::uint8_t { Criado, Gravando, Escrito, Conferido, Registrado, Livre, Confirmado, NoNome };

// The services a run shows its messages through. The inconsistency report goes to the report
// layer's preview, which the library installs at start-up.
struct ServicosRemessa {
    Mensagens *mensagens = nullptr;
    // How the file is opened; unset, as a new file in its folder.
    AbreArquivo abreArquivo;
    // How the folder's entries reach the disk; unset, by the system's sync of the folder.
    SincronizaPasta sincronizaPasta;
    // Told each step the file reaches; unset, nothing is told.
    std::function<void(EtapaArquivo)> etapa;
};
// The installed services: the library's message dialogs until the host side installs others.
ServicosRemessa &servicosRemessa();

// A row of a host query at its current position. Remembers where each column was found, since a
// layout reads the same columns on every row.
class LinhaConsulta : public ItemRow {
public:
    // Told each read of a column the query does not hold (the column as it was asked); unset, such a
    // read is null.
    using ColunaAusente = std::function<void(const QString &column)>;
    explicit LinhaConsulta(const db::Query &query, ColunaAusente ausente = {})
        : m_query(query), m_ausente(std::move(ausente)), m_atalhos(kLugares * kVias) {}
    QVariant value(const QString &column) const override;
    // Straight from the field: a date never makes the round trip through a local date-time.
    bool isNull(const QString &column) const override;
    QString text(const QString &column) const override;
    double number(const QString &column) const override;
    rtl::TDateTime date(const QString &column) const override;
    QString dayText(const QString &column, DayFormat format) const override;

private:
    struct Atalho;
    const db::Field *campo(const QString &column) const { return atalho(column).campo; }
    Atalho &atalho(const QString &column) const;
    const db::Field *campoPorNome(const QString &column) const;
    struct Lugar {
        int index;
        QString name;
    };
    // The same column text asked again while the query keeps its fields: found by where its
    // characters are, so that a layout's literal column names are not hashed on every read. A text
    // with its own data block is compared all the same, since another string may come to live where
    // a freed one was; a literal's characters stay where they are for the whole run.
    struct Atalho {
        const QChar *chave = nullptr;
        QString coluna; // its own copy
        quint64 versao = 0;
        const db::Field *campo = nullptr; // null: the query has no such column
        // The text of the whole number last read here as text: the batch's, the payment's and the
        // account's rows give the same numbers on every record, and a whole number has one text.
        qint64 numero = 0;
        QString textoNumero; // null: none read yet
        // The text of the day last laid out here, and by which format: a batch's items share their
        // dates, and the payment's row gives one date to every record.
        quint64 dia = 0; // the day's bits: a format sees every bit of it
        DayFormat formatoDia = nullptr;
        QString textoDia; // null: none laid out yet
    };
    // Four places per text in each of 256 places: a layout reads some fifty columns of a row, and a
    // column whose place four others hold is looked up by name on every read. With two, where the
    // program's literals come to lie made three of a row's columns share a place in some runs.
    static constexpr std::size_t kBitsLugar = 8, kLugares = std::size_t(1) << kBitsLugar, kVias = 4;
    const db::Query &m_query;
    ColunaAusente m_ausente;
    mutable QHash<QString, Lugar> m_indices;
    mutable std::vector<Atalho> m_atalhos;
};

class FrameRemessa {
public:
    FrameRemessa(const PerfilGerador &perfil, TF_Enviar_Pagamento_Banco &envio, TF_Enviar_Pagamento_Banco_Senha &senha,
                 const ServicosRemessa &servicos);
    ~FrameRemessa();

    // IniciaEnvio to CriaArquivo in order; false when the run ends silently before a file is created.
    bool Prepara();
    void IniciaEnvio();
    void AbreConsultaItens();
    void ValidaItens();
    // Refuses the run when the log holds rows: previews the inconsistency report, shows the
    // message and aborts silently.
    void RecusaComInconsistencias();
    // False when the run ends silently (an empty item query, for the generators that say so).
    // Creates the empty file under its temporary name, after completing or removing what killed runs
    // left in the folder; a cancelled dialog or a missing directory aborts silently.
    bool CriaArquivo();
    // The writing: the generator writes its records through these.
    void GravaLinha(const QString &linha);
    // A line already in the file's code page, without its line end.
    void GravaBytes(QByteArrayView linha);
    // Closes the file, checks it and records it when the check passes; only then does the file go
    // under its name. A file or a database failure before the commit is told as the library tells a
    // refusal, naming the file (or the database) and the reason, and aborts the run, nothing recorded;
    // one after the commit says that the payment is recorded and that the next send into the folder
    // finishes its file.
    void FechaERegistra();

    TF_Enviar_Pagamento_Banco &envio() { return m_envio; }
    // The current rows of Q_Parametro, Q_Pagamento and Q_Arquivo, as the records read them. A record
    // that reads a column its query does not hold would write blanks or zeros in its place: the run is
    // refused there, naming the query and the column, and the file goes with it, nothing recorded.
    const LinhaConsulta &parametro() const { return m_parametro; }
    const LinhaConsulta &pagamento() const { return m_pagamento; }
    const LinhaConsulta &item() const { return m_item; }
    // Another host query the records read (Q_Lote), refused in the same way; nome is the member's name.
    LinhaConsulta linha(const db::Query &query, const QString &nome);
    TF_Enviar_Pagamento_Banco_Senha &senha() { return m_senha; }
    Mensagens &mensagens() { return *m_servicos.mensagens; }
    const QString &caminho() const { return m_caminho; }
    const QString &nomeArquivo() const { return m_nome; }

    int ErroRemessa = 0;
    double QtdeTitulosGerados = 0;

private:
    QString tag(const QString &sql) const;
    const PerfilGerador &m_perfil;
    TF_Enviar_Pagamento_Banco &m_envio;
    TF_Enviar_Pagamento_Banco_Senha &m_senha;
    ServicosRemessa m_servicos;
    LinhaConsulta m_parametro, m_pagamento, m_item;
    QString m_caminho;
    QString m_nome;
    QString m_diretorio;
    QString m_prefixoDia;     // "PG" and the day and month of the day the name was built
    bool m_escolhido = false; // the name was chosen in the dialog, not built
    bool m_substitui = false; // the user chose to write over the file that has the name
    void etapa(EtapaArquivo e) const {
        if (m_servicos.etapa) m_servicos.etapa(e);
    }
    // Records the payment's file in one transaction of "Data_Base" (unless the caller holds one), its
    // name tested free inside it.
    void registra();
    // Commits the record; a commit reported failed that took effect all the same is a commit.
    void confirma(db::Database &base);
    // The database file the record went into is no longer the one at its path.
    bool baseSubstituida();
    // The database records the payment under the run's name.
    bool registrado();
    // False when a file has the name: nothing of the run may be committed.
    bool gravaRegistro();
    // Completes or removes what runs killed in the folder left.
    void recupera();
    // The built name is taken: true when the day's number moved on since it was built, the name
    // then the next one.
    bool tomaProximoNumero();
    // The name of today's file of the payment date, from its day sequence as the database has it now.
    QString nomeDoDia() const;
    QString caminhoDe(const QString &nome) const;
    // The existing-file warning and dialog for m_caminho; a cancelled dialog aborts the run.
    void pedeOutroNome();
    [[noreturn]] void falhaArquivo(const EArquivoRemessa &erro);
    // A database failure of the closing step, told in the library's words with the database's path and
    // whether the payment was recorded; aborts the run.
    [[noreturn]] void falhaBase(const rtl::EDatabaseError &erro);
    bool m_incerto = false; // a commit failed and the database could not say whether it took effect
    [[noreturn]] void recusaColuna(const QString &consulta, const QString &coluna);
    std::unique_ptr<ArquivoRemessa> m_arquivo;
    QByteArray m_pendente;                // lines not yet handed to the file, in its code page, written in blocks
    bool m_gravando = false;              // the first line is in the file
    std::optional<bool> m_uniDirectional; // how the host's item query read its rows before the run
};

} // namespace kf::remittance
