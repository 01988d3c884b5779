// The print run of the customer cheque print: the faces with their write-back, the numbering of
// the work table, the backs, the copies and the issued-cheque list.
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
#include "platform/textprint/RawPrinter.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Numero.h"
#include "payables/cheques/U_Rel_Cheque_Emitido.h"

#include <exception>
#include <limits>
#include <vector>

namespace kf::payables {

namespace {

bool pergunta(const QString &texto) {
    return ui::MessageDlg(texto, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

int inteiro(const db::DataSet &ds, const char *campo) { return int(ds.FieldByName(QLatin1String(campo)).AsInteger()); }

// A NULL date gives an empty string, so the face or copy shows no date instead of a formatted zero
// date.
QString data(const db::Field &f) {
    return f.IsNull() ? QString() : rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
}

// A job given up half-written is closed without going to the printer.
struct JobAberto {
    // The guard holds a reference to the form's own RDprint, which the faces and the backs share.
    // It matters when an exception leaves the scope between Abrir and Fechar: the half-written job
    // is dropped, so it is not still open when the next print starts.
    textprint::TRDprint &rd;
    ~JobAberto() {
        if (rd.isOpen()) rd.Descartar();
    }
};

} // namespace

// Reopening the table makes the run read the bank's current settings, and Locate leaves the cursor
// on the row that leiauteBanco reads. Both print methods call this before they open a job, so an
// unknown bank raises while there is still nothing to undo.
void TF_Impressao_Cheque_Pelvora::posicionaBanco() {
    TB_Banco->Close();
    TB_Banco->Open();
    if (!TB_Banco->Locate(QStringLiteral("CODIGO_BANCO"), qint64(ED_Banco->Value())))
        throw rtl::Exception(QStringLiteral("Banco Inexistente !"));
}

// Reads whatever row TB_Banco stands on, so posicionaBanco must have run first.
LeiauteCheque TF_Impressao_Cheque_Pelvora::leiauteBanco() const {
    const db::DataSet &b = *TB_Banco;
    LeiauteCheque l;
    l.linhaValor = inteiro(b, "LINHA_VALOR"), l.colunaValor = inteiro(b, "COLUNA_VALOR");
    l.linhaExtenso1 = inteiro(b, "LINHA_EXTENSO1"), l.colunaExtenso1 = inteiro(b, "COLUNA_EXTENSO1");
    l.linhaExtenso2 = inteiro(b, "LINHA_EXTENSO2"), l.colunaExtenso2 = inteiro(b, "COLUNA_EXTENSO2");
    l.linhaNominal = inteiro(b, "LINHA_NOMINAL"), l.colunaNominal = inteiro(b, "COLUNA_NOMINAL");
    l.linhaData = inteiro(b, "LINHA_DATA"), l.colunaData = inteiro(b, "COLUNA_DATA");
    l.linhaAno = inteiro(b, "LINHA_ANO"), l.colunaAno = inteiro(b, "COLUNA_ANO");
    l.largura = inteiro(b, "LARGURA");
    l.quantidadeCheques = inteiro(b, "QUANTIDADE_CHEQUES");
    l.quantidadeLinhas = inteiro(b, "QUANTIDADE_LINHAS");
    // Only the value 1 selects the denser line spacing; any other value gives Seis in the faces'
    // set-up.
    l.oitavos = inteiro(b, "IMPRESSAO_OITAVOS") == 1;
    return l;
}

// The query is reopened for each movement, and a movement without a row counts as 0.
int TF_Impressao_Cheque_Pelvora::imprimirValorExtenso(qint64 movimento) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("sequencial")).SetAsInteger(movimento);
    Q_Parametros->Open();
    return Q_Parametros->IsEmpty() ? 0 : inteiro(*Q_Parametros, "IMPRIMIR_VALOR_EXTENSO");
}

QString TF_Impressao_Cheque_Pelvora::cidadeEmpresa() {
    Q_Cidade->Close();
    Q_Cidade->ParamByName(QStringLiteral("empresa")).SetValue(foundation::EmpresaAtual());
    Q_Cidade->Open();
    return Q_Cidade->FieldByName(QStringLiteral("cidade")).AsString();
}

// The faces, the numbering, the backs and the copies all apply this one test, so they agree on
// which rows are cheques. It takes the row as a DataSet because it is given both Q_Cheque and the
// work table. A value of 0.001 rounds to 0.00, so no words are asked for and MotivoChequeRecusado
// receives an empty text.
std::optional<QString> TF_Impressao_Cheque_Pelvora::recusaCheque(const db::DataSet &Linha) {
    const double valor = Linha.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // Words only for a value they can say.
    const QString extenso = rtl::SimpleRoundTo(valor, -2) > 0 ? rtl::UpperCase(Extenso1.GetExtenso(valor)) : QString();
    return MotivoChequeRecusado(valor, extenso, Linha.FieldByName(QStringLiteral("NOMINAL")).AsString());
}

// The result is left open on purpose: ChequesDaFaixa walks it first, and Imprime_Cheque then walks
// the same rows again without reopening it.
void TF_Impressao_Cheque_Pelvora::AbreCheques() {
    Q_Cheque->Close();
    Q_Cheque->ParamByName(QStringLiteral("conta")).SetAsInteger(seq_conta);
    // Every queued cheque: a movement left out takes no place of the range, so the range is filled
    // from the cheques after it (ChequesDaFaixa).
    Q_Cheque->ParamByName(QStringLiteral("qtde")).SetAsInteger(std::numeric_limits<qint32>::max());
    Q_Cheque->Open();
}

TF_Impressao_Cheque_Pelvora::FaixaCheques TF_Impressao_Cheque_Pelvora::ChequesDaFaixa() {
    // Both ends count: 101 to 105 gives 105 - 101 + 1 = 5 cheques. A final number below the
    // initial one gives zero or less, and the loop then takes nothing.
    const qint64 quantidade = qint64(ED_Final->Value()) - qint64(ED_Inicial->Value()) + 1;
    FaixaCheques faixa;
    AbreCheques();
    // The walk stops as soon as the range is full. With room for three and a queue A, B, C, D, E
    // where B is refused, cheques becomes A, C, D, recusados holds B, and E is not looked at. A
    // refused row after the last accepted one is therefore not reported.
    for (Q_Cheque->First(); !Q_Cheque->Eof() && faixa.cheques.size() < quantidade; Q_Cheque->Next()) {
        const qint64 movimento = Q_Cheque->FieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).AsInteger();
        if (const auto motivo = recusaCheque(*Q_Cheque))
            faixa.recusados.push_back({movimento, Q_Cheque->FieldByName(QStringLiteral("VALOR")).AsFloat(), *motivo});
        else
            faixa.cheques << movimento;
    }
    return faixa;
}

// ---- the faces ----

bool TF_Impressao_Cheque_Pelvora::Imprime_Cheque() {
    numero_cheque = qint64(ED_Inicial->Value());
    // Cleared before anything can fail or return, so an early exit cannot leave the movements of
    // an earlier print in the set.
    faces_impressas.clear();
    posicionaBanco();
    // Without a cheque to print no job is opened; the run tells which it left out.
    const QList<qint64> cheques = ChequesDaFaixa().cheques;
    // True here means that nothing went wrong, not that something was printed. The caller carries
    // on to its notice of refused movements, while the empty faces_impressas keeps it from
    // printing backs and copies.
    if (cheques.isEmpty()) return true;
    const QSet<qint64> daFaixa(cheques.begin(), cheques.end());
    const LeiauteCheque leiaute = leiauteBanco();
    // Applied before the job is opened and again after Setup, so the bank's form dimensions are in
    // force whatever the set-up step left in RDprint. The page is as wide as all the cheques side
    // by side: a largura of 80 with 2 cheques gives 160 columns.
    auto configura = [&] {
        RDprint.FonteTamanhoPadrao = textprint::S10cpp;
        RDprint.TamanhoQteLPP = leiaute.oitavos ? textprint::Oito : textprint::Seis;
        RDprint.TamanhoQteColunas = leiaute.largura * leiaute.quantidadeCheques;
        RDprint.TamanhoQteLinhas = leiaute.quantidadeLinhas;
    };
    configura();
    RDprint.Abrir();
    JobAberto job{RDprint};
    // A cancelled set-up returns before the transaction starts, so there is no write-back to undo.
    if (!RDprint.Setup()) {
        RDprint.Fechar(); // sends nothing
        return false;
    }
    configura();
    const QString cidade = cidadeEmpresa();

    // The write-backs are kept only once the printer has the job.
    db::Database &base = *Q_Update_Movimento->database();
    // The transaction is opened on the database that Q_Update_Movimento itself uses; on another
    // connection it would not cover the updates made below.
    base.StartTransaction();
    try {
        // k is the cheque's position across the page and shifts its columns by largura * k. With 2
        // cheques of 80 columns the offsets run 0, 80, then 0 on a new page. The page change is
        // only noted when a page fills and is carried out when another cheque follows, so the job
        // does not end with a blank form.
        int k = 0;
        bool novaPagina = false;
        for (Q_Cheque->First(); !Q_Cheque->Eof(); Q_Cheque->Next()) {
            const qint64 movimento = Q_Cheque->FieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).AsInteger();
            // A row outside the range is skipped before the position and the number advance, so it
            // leaves neither a gap on the form nor a hole in the numbering.
            if (!daFaixa.contains(movimento)) continue;
            FaceCheque face;
            face.imprimirValorExtenso = imprimirValorExtenso(movimento);
            face.valor = Q_Cheque->FieldByName(QStringLiteral("Valor")).AsFloat();
            face.extenso = rtl::UpperCase(Extenso1.GetExtenso(face.valor));
            face.nominal = Q_Cheque->FieldByName(QStringLiteral("Nominal")).AsString();
            face.cidade = cidade;
            face.data = data(Q_Cheque->FieldByName(QStringLiteral("DATA")));
            if (novaPagina) RDprint.Novapagina();
            for (const TextoCheque &t : ItensFace(leiaute, leiaute.largura * k, face))
                RDprint.Imp(t.linha, t.coluna, t.texto);
            ++k;
            novaPagina = k == leiaute.quantidadeCheques;
            if (novaPagina) k = 0;
            // The write-back sits in the same pass as the face, so the number stored is the one
            // belonging to that form: with an initial number of 101, the third cheque printed is
            // stored as "103".
            Q_Update_Movimento->ParamByName(QStringLiteral("sequencial")).SetAsInteger(movimento);
            Q_Update_Movimento->ParamByName(QStringLiteral("doc")).SetAsString(QString::number(numero_cheque));
            Q_Update_Movimento->ParamByName(QStringLiteral("nome")).SetAsString(face.nominal);
            Q_Update_Movimento->ExecSQL();
            ++numero_cheque;
        }
        // Closing the job stays inside the try block, so that an error while sending also undoes
        // the write-backs.
        RDprint.Fechar();
    } catch (...) {
        base.Rollback();
        throw;
    }
    // Fechar can return without an error and still have sent nothing. That case is treated like a
    // cancelled set-up: the updates are undone and the caller stops its run.
    if (RDprint.sentCount() == 0) {
        base.Rollback();
        return false;
    }
    base.Commit();
    // Set only after the commit, so the set names movements whose numbers are already stored.
    faces_impressas = daFaixa;
    return true;
}

// ---- the backs ----

void TF_Impressao_Cheque_Pelvora::B_VersoClick(ui::TObject *) {
    // An empty queue ends here, before the printer set-up is shown.
    FiltraWorkCheque();
    if (!TB_Work_Cheque->IsEmpty()) Impressao_Verso();
}

void TF_Impressao_Cheque_Pelvora::Impressao_Verso(const QSet<qint64> *Somente) {
    posicionaBanco();
    FiltraWorkCheque();
    TB_Work_Cheque->First();
    const LeiauteCheque leiaute = leiauteBanco();
    // As with the faces, the page size is set both before Abrir and after Setup.
    auto configura = [&] {
        RDprint.TamanhoQteColunas = leiaute.largura * leiaute.quantidadeCheques;
        RDprint.TamanhoQteLinhas = leiaute.quantidadeLinhas;
    };
    configura();
    RDprint.Abrir();
    JobAberto job{RDprint};
    if (!RDprint.Setup()) {
        RDprint.Fechar();
        return;
    }
    configura();
    int k = 0;
    bool novaPagina = false;
    for (; !TB_Work_Cheque->Eof(); TB_Work_Cheque->Next()) {
        // A refused row got no face, so it gets no back either and takes no position on the page.
        if (recusaCheque(*TB_Work_Cheque)) continue;
        const qint64 movimento =
            TB_Work_Cheque->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger();
        if (Somente && !Somente->contains(movimento)) continue;
        Q_Impressao_Verso->Close();
        Q_Impressao_Verso->ParamByName(QStringLiteral("sequencial")).SetAsInteger(movimento);
        Q_Impressao_Verso->Open();
        if (Q_Impressao_Verso->IsEmpty()) continue;
        std::vector<TituloVerso> titulos;
        for (; !Q_Impressao_Verso->Eof(); Q_Impressao_Verso->Next())
            titulos.push_back({Q_Impressao_Verso->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                               Q_Impressao_Verso->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString(),
                               Q_Impressao_Verso->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()});
        if (novaPagina) RDprint.Novapagina();
        // Each back starts on the line of the first EXTENSO row and five columns into its own
        // cheque: with a largura of 80, column 5 for the first and 85 for the second.
        for (const TextoCheque &t : ItensVerso(ListaVerso(titulos), leiaute.linhaExtenso1, k * leiaute.largura + 5))
            RDprint.Imp(t.linha, t.coluna, t.texto);
        // The test uses k before it advances. With 2 cheques per page, k = 0 moves on to 1, and k
        // = 1 marks the page as full and returns to 0; the new page waits for the next back.
        novaPagina = leiaute.quantidadeCheques == k + 1;
        k = novaPagina ? 0 : k + 1;
    }
    RDprint.Fechar();
}

// ---- the copies ----

void TF_Impressao_Cheque_Pelvora::B_CopiaClick(ui::TObject *) { pedeCopias(nullptr); }

void TF_Impressao_Cheque_Pelvora::pedeCopias(const QSet<qint64> *Somente) {
    auto *dialogo = ui::CreateForm<TF_Impressao_Cheque_Pelvora_Numero>(this);
    // Frees the dialog on every way out, including a cancel or an exception from the copies. The
    // copy number is read while the form still exists.
    struct Libera {
        ui::Form *form;
        ~Libera() { ui::Free(form); }
    } libera{dialogo};
    if (dialogo->ShowModal() != ui::mrOk) return;
    ImprimeCopias(int(dialogo->ED_Copia->Value()), Somente);
}

void TF_Impressao_Cheque_Pelvora::ImprimeCopias(int Numero, const QSet<qint64> *Somente) {
    // Starts one below because it is raised just before use: with Numero 5 the first copy is 5.
    // Rows that are skipped do not raise it, so the copies are numbered without gaps.
    int contador = Numero - 1;
    FiltraWorkCheque();
    const QString caminho = textprint::RawFilePath(QStringLiteral("Cheque.txt"));
    {
        // All the copies go into this one file. The enclosing block ends the writer's life before
        // the file is handed to the spooler, so the spooler does not meet a file that is still
        // being written.
        rtl::TextFileWriter arquivo(caminho);
        for (TB_Work_Cheque->First(); !TB_Work_Cheque->Eof(); TB_Work_Cheque->Next()) {
            if (recusaCheque(*TB_Work_Cheque)) continue;
            const qint64 movimento =
                TB_Work_Cheque->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger();
            if (Somente && !Somente->contains(movimento)) continue;
            Q_Impressao->Close();
            Q_Impressao->ParamByName(QStringLiteral("seq")).SetAsInteger(movimento);
            Q_Impressao->ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(qint64(ED_Banco->Value()));
            Q_Impressao->Open();
            if (Q_Impressao->IsEmpty()) continue;
            ++contador;
            auto campo = [this](const char *nome) -> const db::Field & {
                return Q_Impressao->FieldByName(QLatin1String(nome));
            };
            // The header must be filled before the loop below, because campo reads the current row
            // and the loop runs the query to its end. The value is the one queued in the work
            // table, while the bank, date, document and payee come from the query.
            CabecalhoCopia cabecalho;
            cabecalho.contador = contador;
            cabecalho.nomeBanco = campo("Nome_Banco").AsString();
            cabecalho.agencia = ED_Agencia->Text();
            cabecalho.data = data(campo("Data"));
            cabecalho.documento = campo("Documento").AsString();
            cabecalho.valor = TB_Work_Cheque->FieldByName(QStringLiteral("VALOR")).AsFloat();
            cabecalho.extenso = rtl::UpperCase(Extenso1.GetExtenso(cabecalho.valor));
            cabecalho.nominal = campo("Nominal").AsString();
            std::vector<TituloCopia> titulos;
            for (; !Q_Impressao->Eof(); Q_Impressao->Next())
                titulos.push_back({campo("Codigo_Especie").AsString(), campo("NUMERO_TITULO").AsString(),
                                   campo("Razao_Social").AsString(), campo("Valor_Liquido").AsFloat()});
            for (const QString &linha : LinhasCopia(cabecalho, titulos)) arquivo.WriteLn(linha);
        }
        arquivo.Close();
    }
    // An argument vector to the spooler, no command interpreter; a failure is reported.
    textprint::SendRawFile(caminho);
}

// ---- the issued-cheque list ----

void TF_Impressao_Cheque_Pelvora::B_RelacaoClick(ui::TObject *) {
    // The list is worked out anew from the range now on screen and replaces the keys of the last
    // run. Nothing is numbered or taken from the queue here.
    QStringList chaves;
    for (qint64 movimento : ChequesDaFaixa().cheques) chaves << QString::number(movimento);
    clausula_in_movimento = chaves.join(QLatin1Char(','));
    ImprimeRelacao();
}

void TF_Impressao_Cheque_Pelvora::ImprimeRelacao() {
    // The keys travel as text, such as "12,15", and are turned back into numbers here. With no
    // keys there is no report to open.
    const QList<qint64> chaves = ChavesDaClausula(clausula_in_movimento);
    if (chaves.isEmpty()) return;
    TF_Rel_Cheque_Emitido relatorio;
    relatorio.AbreRelacao(chaves, ED_NomeBanco->Text());
    MostraRelatorio(relatorio, this);
}

// ---- the run ----

void TF_Impressao_Cheque_Pelvora::B_ChequeClick(ui::TObject *) {
    const qint64 inicial = qint64(ED_Inicial->Value());
    const qint64 final = qint64(ED_Final->Value());
    if (inicial == 0 || final == 0) {
        ui::MessageDlg(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"), ui::TMsgDlgType::mtError,
                       ui::mbOK);
        ED_Inicial->SetFocus();
        return;
    }
    // Equal numbers pass and mean a single cheque. From here on the range holds at least one
    // place.
    if (final < inicial) {
        ui::MessageDlg(QStringLiteral("Número inicial não pode ser maior que o final !"), ui::TMsgDlgType::mtError,
                       ui::mbOK);
        ED_Inicial->SetFocus();
        return;
    }
    // A job the printer never got leaves the movements and the queue as they were.
    faces_impressas.clear();
    // The two answers differ. Yes followed by a print that was not handed over ends the run with
    // nothing numbered. No skips the printing but goes on to number the range and take it from the
    // queue, with faces_impressas empty.
    if (pergunta(QStringLiteral("Deseja imprimir o(s) cheque(s) ?")) && !Imprime_Cheque()) return;
    // The backs and copies of this run are those of the faces it printed.
    const QSet<qint64> faces = faces_impressas;

    FiltraWorkCheque();
    // Imprime_Cheque has already moved the counter, so it goes back to the start of the range. The
    // queue is then numbered by the same rule as the movements: one number per accepted cheque, in
    // queue order.
    numero_cheque = inicial;
    clausula_in_movimento.clear();
    // The movements left out get no number and stay queued.
    const FaixaCheques faixa = ChequesDaFaixa();
    QStringList chaves;
    for (qint64 movimento : faixa.cheques) {
        // If the row is not found, the number is still used up and the key is still listed, so the
        // numbers of the later cheques do not shift.
        if (TB_Work_Cheque->Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento)) {
            TB_Work_Cheque->Edit();
            TB_Work_Cheque->FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QString::number(numero_cheque));
            TB_Work_Cheque->Post();
        }
        ++numero_cheque;
        chaves << QString::number(movimento);
    }
    // This text is read twice below, by ImprimeRelacao and by the update that takes the cheques
    // out of the queue, so it must keep its value until then.
    clausula_in_movimento = chaves.join(QLatin1Char(','));
    if (!faixa.recusados.empty())
        ui::MessageDlg(AvisoChequesRecusados(faixa.recusados), ui::TMsgDlgType::mtInformation, ui::mbOK);

    // The printed cheques leave the queue even when a later print fails; its error comes after.
    std::exception_ptr falha;
    // The three prints share one try block, so an error in the backs also skips the copies and the
    // list. The filter is renewed before each pass over the work table.
    try {
        FiltraWorkCheque();
        if (pergunta(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")) && !faces.isEmpty())
            Impressao_Verso(&faces);
        FiltraWorkCheque();
        if (pergunta(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?")) && !faces.isEmpty())
            pedeCopias(&faces);
        if (pergunta(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"))) ImprimeRelacao();
    } catch (...) {
        falha = std::current_exception();
    }

    const QList<qint64> impressos = ChavesDaClausula(clausula_in_movimento);
    // Without keys the statement would end in an empty IN list, so it is not run at all.
    if (!impressos.isEmpty()) {
        db::Query fila;
        fila.SetDatabaseName(db::kQueryDatabase);
        // The rows stay in the table and are only flagged. ClausulaIn and BindChaves must receive
        // the same list, because each key has its own parameter: 12 and 15 need :m0 and :m1.
        fila.SQL.SetText(QStringLiteral("UPDATE /*PRG #4163*/ WORK_CHEQUE SET IMPRIME = 0 WHERE ") +
                         ClausulaIn(QStringLiteral("sequencial_movimento_bancario"), impressos));
        BindChaves(fila, impressos);
        fila.ExecSQL();
    }
    // The screen is refreshed before the saved error is raised again; otherwise a failed back or
    // copy would leave the printed cheques on view.
    AtualizaTela();
    if (falha) std::rethrow_exception(falha);
}

} // namespace kf::payables
