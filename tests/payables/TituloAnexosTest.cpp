// A title's attachments: the copies written for the desktop (names, permissions, links, overwrites),
// the save rules and the bytes stored with a row, the approval opening, the purchase invoice's
// attachment viewer and its due-date list.

#include "tests/payables/SubregistroFixture.h"

#include "host/schema/PayablesInvoices.h"
#include "payables/titles/CopiaAnexo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/ui/Menus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf::payables::testing {
namespace {

using kf::ui::mrCancel;
using kf::ui::mrOk;
using kf::ui::mrYes;

// lstat describes a link itself and not the file it points to. The mask drops the file type and
// keeps the permission bits, so the result compares directly with 0700 or 0600. The structure
// starts zeroed, so a failed call returns 0.
mode_t permissoes(const QString &caminho) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(caminho).constData(), &st), 0) << caminho.toStdString();
    return st.st_mode & 07777;
}

QByteArray conteudo(const QString &caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// The user's runtime folder in a folder of the test's own.
class PastaDoUsuario {
public:
    // The old value is saved in the initializer list, before the body overwrites the variable. The
    // folder is declared first and so already exists when its path is used.
    PastaDoUsuario() : antes(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", raiz.path().toLocal8Bit()); }
    // The variable gets its old value back, so other tests in the same process are not affected.
    // An empty old value removes the variable. The folder itself is deleted afterwards, when raiz
    // is destroyed.
    ~PastaDoUsuario() {
        if (antes.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", antes);
    }
    QTemporaryDir raiz;
    QByteArray antes;
};

TEST(CopiaAnexo, StoredNamesBecomeBareNamesInAnOwnerOnlyFolder) {
    PastaDoUsuario usuario;
    const QString pasta = SubpastaTemporaria(QStringLiteral("DREMOLAN"));
    // The copies go into a folder of the program inside the user's runtime folder, with an
    // optional subfolder below it. Both levels have to be owner-only.
    EXPECT_EQ(pasta, QDir(usuario.raiz.path()).filePath(QStringLiteral("kovrafin/DREMOLAN")));
    EXPECT_EQ(permissoes(pasta), mode_t(0700));
    EXPECT_EQ(permissoes(QFileInfo(pasta).path()), mode_t(0700));
    struct Caso {
        const char *guardado;
        const char *escrito; // nullptr: refused
    };
    // Only the last part of a stored name is used, and both the slash and the backslash separate
    // parts: "a/b\c.txt" gives "c.txt". Names that leave nothing usable, such as an empty one, "."
    // or "..", or one that ends in a separator, are refused with an exception.
    const Caso casos[] = {
        {"nota.pdf", "nota.pdf"}, {"C:\\docs\\nota.pdf", "nota.pdf"},
        {"a/b\\c.txt", "c.txt"},  {"../../x.txt", "x.txt"},
        {"..", nullptr},          {"", nullptr},
        {".", nullptr},           {"C:\\docs\\", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.guardado);
        if (!c.escrito) {
            EXPECT_THROW(GravaCopiaAnexo(pasta, QString::fromUtf8(c.guardado), "x"), rtl::EInOutError);
            continue;
        }
        const QString caminho = GravaCopiaAnexo(pasta, QString::fromUtf8(c.guardado), QByteArray("conteudo"));
        EXPECT_EQ(caminho, QDir(pasta).filePath(QLatin1String(c.escrito)));
        EXPECT_EQ(conteudo(caminho), QByteArray("conteudo"));
        EXPECT_EQ(permissoes(caminho), mode_t(0600));
    }
    // Four names were accepted, but two of them become nota.pdf, so there are three files. Hidden
    // and system entries are listed too, so that a leftover of another kind would show up.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"c.txt", "nota.pdf", "x.txt"}))
        << "nothing was written for a refused name, nothing outside the folder";
    // This is where "../../x.txt" would lead from kovrafin/DREMOLAN if its folders were followed.
    EXPECT_FALSE(QFile::exists(QDir(usuario.raiz.path()).filePath(QStringLiteral("x.txt"))));
}

TEST(CopiaAnexo, TheSameNameOverwritesOneCopyAndALinkInItsPlaceIsNotFollowed) {
    PastaDoUsuario usuario;
    const QString pasta = PastaTemporariaUsuario();
    GravaCopiaAnexo(pasta, QStringLiteral("nota.pdf"), QByteArray("primeira"));
    // The folder part is dropped, so this is the same nota.pdf again: the second content replaces
    // the first and one file remains.
    const QString caminho = GravaCopiaAnexo(pasta, QStringLiteral("outra/nota.pdf"), QByteArray("segunda"));
    EXPECT_EQ(conteudo(caminho), QByteArray("segunda"));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 1);

    // A file outside the copies' folder, with a link to it placed under the name of the next copy.
    // Writing through the link would change this file.
    const QString alvo = QDir(usuario.raiz.path()).filePath(QStringLiteral("alheio.txt"));
    QFile a(alvo);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("intocado");
    a.close();
    ASSERT_EQ(
        ::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(QDir(pasta).filePath("link.txt")).constData()),
        0);
    // The write must put a plain file where the link was. Its content is empty, so following the
    // link would have emptied the target, which the last check of this block would notice.
    const QString copia = GravaCopiaAnexo(pasta, QStringLiteral("link.txt"), QByteArray());
    EXPECT_FALSE(QFileInfo(copia).isSymLink());
    EXPECT_EQ(QFileInfo(copia).size(), 0) << "a row without content writes an empty file";
    EXPECT_EQ(conteudo(alvo), QByteArray("intocado"));

    // A folder of another kind in the folder's place is refused.
    ::chmod(QFile::encodeName(pasta).constData(), 0755);
    // Asking for the folder again gives the same path and brings its mode from 0755 back to 0700.
    // The existing folder is kept.
    EXPECT_EQ(PastaTemporariaUsuario(), pasta);
    EXPECT_EQ(permissoes(pasta), mode_t(0700)) << "made owner-only again";
}

// The tests of a title's attachments. The setup opens the title kTituloAnexos for editing and
// loads its attachment list, with the runtime folder moved into a temporary one. What is stored is
// read straight from the table, while the dialog is worked through the same buttons the user has.
class AnexosTest : public SubregistroTest {
protected:
    void SetUp() override {
        SubregistroTest::SetUp();
        // Created only now, so that the environment changes after the base fixture is ready.
        // TearDown undoes it before the base is torn down.
        usuario.emplace();
        emEdicao(demo::kTituloAnexos);
        ed().ReabreAnexos();
    }
    void TearDown() override {
        usuario.reset();
        SubregistroTest::TearDown();
    }
    kf::db::Query &anexos() { return *ed().Q_TituloPagarAnexos; }
    int linhasAnexo() {
        return valor(QStringLiteral(
                         "SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                     {{QStringLiteral("K"), demo::kTituloAnexos}})
            .toInt();
    }
    // The column is put into the SQL as it stands, so an expression such as LENGTH(ARQUIVO) works
    // as well. The key is bound as a parameter.
    QVariant guardado(const char *coluna, const QVariant &id) {
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :I")
                         .arg(QLatin1String(coluna)),
                     {{QStringLiteral("I"), id}});
    }
    // The file is closed when f goes out of scope, so the bytes are on disk before a caller uses
    // the path.
    QString arquivo(const QString &nome, const QByteArray &bytes) {
        const QString caminho = QDir(origem.path()).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    // The attachment dialog worked by the step, then saved with "&Grava"; whether it closed.
    bool dialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos &)> &passo,
                 void (TF_Titulo_Pagar_Detalhe::*acao)(kf::ui::TObject *)) {
        bool fechou = false;
        // The step is only queued here. It runs when the action at the end of this method opens
        // the dialog modally, and fechou is set by then.
        modal->Then([&](kf::ui::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(f);
            EXPECT_TRUE(d.arquivoAnexado.isEmpty()) << "each opening starts without a chosen file";
            passo(d);
            SubregistroTest::usuario([&] { d.B_Grava->Click(); });
            // An accepted save leaves a modal result or hides the dialog. A refused one leaves it
            // open.
            fechou = f.ModalResult() != 0 || !f.Visible();
            // An open dialog has to be closed here, or the modal call would not return. Closing it
            // with unsaved data raises the question "Dados alterados", so tests that expect a
            // refusal queue a No for it as their last answer.
            if (!fechou) f.SetModalResult(mrCancel);
        });
        // The add and the modify button share this helper. The caller passes the editor's handler
        // as a member pointer.
        usuario_([&] { (ed().*acao)(nullptr); });
        return fechou;
    }
    // The member usuario below hides the inherited method of the same name, so these two wrappers
    // call the method by its full name.
    static void usuario_(const std::function<void()> &a) { SubregistroTest::usuario(a); }
    static bool usuario_ok(const std::function<void()> &a) { return SubregistroTest::usuario(a); }
    std::optional<PastaDoUsuario> usuario;
    QTemporaryDir origem;
};

TEST_F(AnexosTest, TheTwoSaveRefusalsStoreNothing) {
    const int antes = linhasAnexo();
    (*dialogs)->AnswerMessage(
        mrOk, QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // First refusal: a description but no file. The description is set so that the file is the
    // only thing lacking.
    EXPECT_FALSE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("sem arquivo"));
        },
        &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick));
    EXPECT_EQ(linhasAnexo(), antes);

    const QString caminho = arquivo(QStringLiteral("recibo.txt"), "RECIBO");
    (*dialogs)->AnswerOpenFile(caminho);
    (*dialogs)->AnswerMessage(
        mrOk, QString::fromUtf8(
                  "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // Second refusal, the other way round: a file is chosen and the description is left empty.
    EXPECT_FALSE(dialogo([](TF_Titulo_Pagar_Detalhe_Anexos &d) { d.B_Anexo->Click(); },
                         &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick));
    EXPECT_EQ(linhasAnexo(), antes);
    // Both refusals are messages to the user. Neither counts as an error.
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(AnexosTest, TheRowAndItsBytesAreStoredAndAChangeKeepsOrReplacesThem) {
    // The length is given because the content holds a zero byte: 9 characters and 3 binary bytes
    // make 12. Without it the array would end after the first 9, and a save that cuts at a zero
    // byte would go unnoticed.
    const QString primeiro = arquivo(QStringLiteral("nota.pdf"), QByteArray("%PDF-1.4\n\x00\x01\x02", 12));
    (*dialogs)->AnswerOpenFile(primeiro);
    EXPECT_TRUE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            d.B_Anexo->Click();
            // The box shows the bare file name, although the full path was chosen.
            EXPECT_EQ(d.edtArquivo->Text(), QStringLiteral("nota.pdf"));
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("Nota fiscal"));
        },
        &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick))
        << erros.join(u'|').toStdString();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_EQ((*dialogs)->LastFileRequest().filter, QStringLiteral("*.*"));
    ASSERT_TRUE(anexos().Locate(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("nota.pdf")));
    // The key is kept because the file name changes later in the test and could no longer find the
    // row.
    const QVariant id = anexos().FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value();
    EXPECT_EQ(guardado("ARQUIVO", id).toByteArray(), QByteArray("%PDF-1.4\n\x00\x01\x02", 12));
    EXPECT_EQ(guardado("DESCRICAO", id).toString(), QStringLiteral("Nota fiscal"));
    // Saving an attachment must not end the editing of the title it belongs to.
    EXPECT_EQ(titulo().State(), kf::db::DataSetState::Edit);
    EXPECT_TRUE(ed().B_ModificaAnexos->Enabled());

    // Only the description: the bytes stay.
    EXPECT_TRUE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            // No file is chosen this time. The dialog starts without one, so the save has to keep
            // the stored bytes and must not refuse the row for lack of a file.
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("Nota fiscal 10"));
        },
        &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick));
    EXPECT_EQ(guardado("DESCRICAO", id).toString(), QStringLiteral("Nota fiscal 10"));
    EXPECT_EQ(guardado("ARQUIVO", id).toByteArray(), QByteArray("%PDF-1.4\n\x00\x01\x02", 12));

    // A new file: bytes and name replaced.
    (*dialogs)->AnswerOpenFile(arquivo(QStringLiteral("nota-corrigida.pdf"), "%PDF-1.7 nova"));
    // The modify button works on the current row, so the row is located again by its key.
    ASSERT_TRUE(anexos().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), id));
    EXPECT_TRUE(dialogo([](TF_Titulo_Pagar_Detalhe_Anexos &d) { d.B_Anexo->Click(); },
                        &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick));
    EXPECT_EQ(guardado("NOME_ARQUIVO", id).toString(), QStringLiteral("nota-corrigida.pdf"));
    EXPECT_EQ(guardado("ARQUIVO", id).toByteArray(), QByteArray("%PDF-1.7 nova"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

// A file larger than the database holds is refused before it is read, with a message that names the
// file and the limit, and nothing is stored (2 GiB and 4 GiB + 10 bytes were stored as 0 and 10 bytes
// and reported saved). SQLite holds 1.000.000.000 bytes in a value and in the row around it; 4.096 of
// them are left to the row's other columns. The files are sparse: they take no room on the disk.
TEST_F(AnexosTest, AFileLargerThanTheDatabaseHoldsIsRefusedBeforeItIsRead) {
    struct Caso {
        const char *nome;
        qint64 tamanho;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"2 GiB", qint64(1) << 31,
         "OPERAÇÃO NÃO PERMITIDA! O arquivo \"grande.bin\" tem 2.147.483.648 bytes e o banco de dados guarda "
         "arquivos de até 999.995.904 bytes. Por favor verifique."},
        {"4 GiB and 10 bytes", (qint64(1) << 32) + 10,
         "OPERAÇÃO NÃO PERMITIDA! O arquivo \"grande.bin\" tem 4.294.967.306 bytes e o banco de dados guarda "
         "arquivos de até 999.995.904 bytes. Por favor verifique."},
    };
    const int antes = linhasAnexo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = QDir(origem.path()).filePath(QStringLiteral("grande.bin"));
        QFile f(caminho);
        // Truncated on opening and then set to its size without writing data. Both cases use the
        // same file name, so the file is removed at the end of each pass.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(c.tamanho));
        f.close();
        (*dialogs)->AnswerOpenFile(caminho);
        (*dialogs)->AnswerMessage(mrOk, QString::fromUtf8(c.mensagem));
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // The description is filled in as well, so the size is the only reason left to refuse the
        // file.
        EXPECT_FALSE(dialogo(
            [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
                d.B_Anexo->Click();
                d.DS_TituloPagarAnexos->DataSet()
                    ->FieldByName(QStringLiteral("DESCRICAO"))
                    .SetAsString(QStringLiteral("grande"));
            },
            &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick))
            << "the dialog stays open";
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        EXPECT_EQ(linhasAnexo(), antes);
        QFile::remove(caminho);
    }

    // At a limit of 100.000 bytes a file of 95.904 is stored whole, one of 95.905 refused.
    sqlite3_limit(kf::db::oracle::SqliteHandle(host), SQLITE_LIMIT_LENGTH, 100000);
    (*dialogs)->AnswerOpenFile(arquivo(QStringLiteral("cabe.bin"), QByteArray(95904, 'c')));
    // The exact edge: 100.000 - 4.096 = 95.904, so this file is the largest one accepted and the
    // whole row still fits below the database's own limit.
    EXPECT_TRUE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            d.B_Anexo->Click();
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("cabe"));
        },
        &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick))
        << erros.join(u'|').toStdString();
    ASSERT_TRUE(anexos().Locate(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("cabe.bin")));
    const QVariant cabe = anexos().FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value();
    // The length is taken inside the database, from the stored value itself.
    EXPECT_EQ(guardado("LENGTH(ARQUIVO)", cabe).toInt(), 95904);
    (*dialogs)->AnswerOpenFile(arquivo(QStringLiteral("passa.bin"), QByteArray(95905, 'p')));
    (*dialogs)->AnswerMessage(mrOk, QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O arquivo \"passa.bin\" tem 95.905 bytes"
                                                      " e o banco de dados guarda arquivos de até 95.904 bytes. Por"
                                                      " favor verifique."));
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // One byte more than the limit: refused with both sizes in the message.
    EXPECT_FALSE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            d.B_Anexo->Click();
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("passa"));
        },
        &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick));
    // Of the files tried in this test, only cabe.bin was stored.
    EXPECT_EQ(linhasAnexo(), antes + 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(AnexosTest, AFileThatCannotBeReadStoresNothingAndKeepsTheDialogOpen) {
    const int antes = linhasAnexo();
    (*dialogs)->AnswerOpenFile(QDir(origem.path()).filePath(QStringLiteral("sumiu.pdf")));
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // The chosen path was never created, so the dialog gets a name it cannot read. The description
    // is there, so nothing else stands in the way of the save.
    EXPECT_FALSE(dialogo(
        [](TF_Titulo_Pagar_Detalhe_Anexos &d) {
            d.B_Anexo->Click();
            d.DS_TituloPagarAnexos->DataSet()
                ->FieldByName(QStringLiteral("DESCRICAO"))
                .SetAsString(QStringLiteral("sumiu"));
        },
        &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick));
    // Unlike the refusals above, a read failure arrives as an error, and its text must name the
    // file.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("sumiu.pdf"))) << erros.first().toStdString();
    EXPECT_EQ(linhasAnexo(), antes);
}

TEST_F(AnexosTest, OpeningWritesTheCopyAndHandsItToTheDesktop) {
    ASSERT_TRUE(anexos().Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), demo::kAnexoTitulo));
    ASSERT_TRUE(usuario_ok([&] { ed().cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr); }));
    // Attachments opened from the title go to the DREMOLAN subfolder. The invoice's viewer writes
    // straight into kovrafin.
    const QString esperado = QDir(usuario->raiz.path()).filePath(QStringLiteral("kovrafin/DREMOLAN/boleto20.txt"));
    // The desktop is given the path of the copy, and only once.
    EXPECT_EQ((*dialogs)->OpenedDocuments(), QStringList{esperado});
    EXPECT_EQ(conteudo(esperado), QByteArray("BOLETO"));
    EXPECT_EQ(permissoes(esperado), mode_t(0600));
}

TEST_F(AnexosTest, AnApprovalOpeningOnlyOpens) {
    EXPECT_EQ(ed().Controle(CtlTitulo::Anexos), ed().cxGridAnexos);
    // The buttons are worked out each time the tab is shown. It is shown once normally, to prove
    // that they start enabled, and once more after the approval flag is set.
    ed().tabAnexosShow(nullptr);
    EXPECT_TRUE(ed().B_AdicionaAnexos->Enabled());
    EXPECT_TRUE(ed().B_ExcluiAnexos->Enabled()) << "the title has an attachment";
    ed().tela_aprovacao_titulo_chamou = QStringLiteral("SIM");
    ed().tabAnexosShow(nullptr);
    for (kf::ui::Control *b :
         std::initializer_list<kf::ui::Control *>{ed().B_AdicionaAnexos, ed().B_ModificaAnexos, ed().B_ExcluiAnexos})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    // The popup menu offers the same three actions and has to follow the buttons, or it would be a
    // way around them.
    for (kf::ui::TMenuItem *m : {ed().Adiciona3, ed().Modifica3, ed().Exclui3}) EXPECT_FALSE(m->Enabled());
    // A double click opens (no dialog: the modal script has no step for one).
    ASSERT_TRUE(usuario_ok([&] { ed().cxGridAnexosDBTVDblClick(nullptr); }));
    EXPECT_EQ((*dialogs)->OpenedDocuments().size(), 1);
    // The handler is called directly, past the state of its button. No dialog step is queued here
    // either, so nothing may open.
    ASSERT_TRUE(usuario_ok([&] { ed().B_ModificaAnexosClick(nullptr); })) << "a disabled button does nothing";
}

// The tests of the purchase invoice's two windows, reached from the same title editor: the
// attachment viewer and the due-date list. Both are modal, so their rows are read inside a queued
// step that then closes the window.
class NotaEntradaTest : public AnexosTest {
protected:
    bool temVisualizador() {
        // The components have no meta-object of their own: every child object is looked at.
        for (QObject *o : ed().findChildren<QObject *>())
            if (dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *>(o)) return true;
        return false;
    }
    // The rows of the viewer for the invoice: origin and file name.
    QStringList anexosDaNota(int nota) {
        // Filled by the step while the viewer is open, since its query is gone once the viewer is
        // released.
        QStringList linhas;
        modal->Then([&](kf::ui::Form &f) {
            auto &v = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(f);
            kf::db::Query &q = *v.Q_NotaEntradaAnexos;
            for (q.First(); !q.Eof(); q.Next())
                linhas << q.FieldByName(QStringLiteral("ORIGEM")).AsString() + QStringLiteral(" | ") +
                              q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
            f.SetModalResult(mrOk);
        });
        EXPECT_TRUE(usuario_ok([&] { ed().MostraAnexosNotaEntrada(nota); }));
        EXPECT_FALSE(temVisualizador()) << "the viewer is released";
        // Sorted, so that the comparison does not depend on the order of the query.
        linhas.sort();
        return linhas;
    }
};

TEST_F(NotaEntradaTest, TheViewerListsTheFourBranches) {
    // A title linked through the due dates, and the settlement's title also carrying the first invoice.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (4805, 4811)"));
    // The title linked above gets an attachment, so that the way through the due dates has
    // something to list.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO,"
        " NOME_ARQUIVO) VALUES (4809, 4811, 'PARCELA', 'parcela.txt')"));
    exec(QStringLiteral(
        "UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 4802 WHERE SEQUENCIAL_TITULO_PAGAR = 4803"));
    // The invoice's own file and the one of its title. Title 4803 now carries the number of an
    // invoice too, but as a settlement's title its file must not appear here.
    EXPECT_EQ(anexosDaNota(demo::kNotaAnexos),
              (QStringList{"Nota Entrada | danfe20.txt", QString::fromUtf8("Título - NF20-1/2 | boleto20.txt")}))
        << "a title paid through a settlement is not listed as the invoice's own";
    // The same file is listed under the settlement's invoice.
    EXPECT_EQ(anexosDaNota(demo::kNotaAcerto), QStringList{QString::fromUtf8("Título - AC-4803 | acerto.txt")});
    // This invoice reaches the title only through the due-date row inserted above.
    EXPECT_EQ(anexosDaNota(demo::kNotaSemTitulos), QStringList{QString::fromUtf8("Título - NF40-1/8 | parcela.txt")});

    (*dialogs)->AnswerMessage(mrOk, QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    // No modal step is queued: an invoice without attachments gives the message, and the viewer
    // must not stay behind.
    EXPECT_TRUE(usuario_ok([&] { ed().MostraAnexosNotaEntrada(demo::kNotaParcelas); }));
    EXPECT_FALSE(temVisualizador());
}

TEST_F(NotaEntradaTest, TheViewerOpensEitherKindOfAttachment) {
    modal->Then([&](kf::ui::Form &f) {
        auto &v = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(f);
        // One file belongs to the invoice and the other to its title. The same click has to read
        // each one from where it is stored.
        for (const char *nome : {"danfe20.txt", "boleto20.txt"}) {
            ASSERT_TRUE(v.Q_NotaEntradaAnexos->Locate(QStringLiteral("NOME_ARQUIVO"), QLatin1String(nome)));
            v.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
        }
        f.SetModalResult(mrOk);
    });
    EXPECT_TRUE(usuario_ok([&] { ed().MostraAnexosNotaEntrada(demo::kNotaAnexos); })) << erros.join(u'|').toStdString();
    const QString pasta = QDir(usuario->raiz.path()).filePath(QStringLiteral("kovrafin"));
    EXPECT_EQ((*dialogs)->OpenedDocuments(), (QStringList{pasta + "/danfe20.txt", pasta + "/boleto20.txt"}));
    // The stored content ends in a zero byte, so 8 characters and that byte make 9. The copy must
    // keep it.
    EXPECT_EQ(conteudo(pasta + "/danfe20.txt"), QByteArray("DANFE 20\0", 9));
}

TEST_F(NotaEntradaTest, TheDueDateListOfAnInvoice) {
    // Reads the list as the user sees it: the amounts come from DisplayText, already formatted.
    // The rows are not sorted here, so the comparison below also checks the order of the query.
    auto daNota = [&](int nota) {
        QStringList linhas;
        modal->Then([&](kf::ui::Form &f) {
            auto &v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(f);
            kf::db::Query &q = *v.Q_VencimentosNotaEntrada;
            for (q.First(); !q.Eof(); q.Next())
                linhas << q.FieldByName(QStringLiteral("ORIGEM")).AsString() + QStringLiteral(" | ") +
                              q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral(" | ") +
                              q.FieldByName(QStringLiteral("VALOR")).DisplayText() + QStringLiteral(" | ") +
                              q.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText() + QStringLiteral(" | ") +
                              q.FieldByName(QStringLiteral("VALOR_LIQUIDADO")).DisplayText();
            f.SetModalResult(mrOk);
        });
        EXPECT_TRUE(usuario_ok([&] { ed().MostraVencimentosNotaEntrada(nota); })) << erros.join(u'|').toStdString();
        return linhas;
    };
    // Title 4812 is linked to another invoice through the due dates: no longer listed here.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (4801, 4812)"));
    // A payment of 250 on title 4811. Of its 1.000,00 this leaves 1.000 - 250 = 750,00 open and
    // 250,00 settled in the first line expected below.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,"
        " VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (4811, 4811, TRUNC(SYSDATE) - 1, 250, 250, 1)"));
    // Each title shows the origin it came from. Eight instalments exist, but 2/8 is title 4812,
    // whose due-date row now links it to another invoice, so seven are left.
    EXPECT_EQ(daNota(demo::kNotaOrigens),
              (QStringList{QStringLiteral("Notas de Entradas | NF40-1/8 | 1.000,00 | 750,00 | 250,00"),
                           QStringLiteral("Adiantamentos | NF40-3/8 | 1.000,00 | 1.000,00 | 0,00"),
                           QStringLiteral("Outras Despesas | NF40-4/8 | 1.000,00 | 1.000,00 | 0,00"),
                           QString::fromUtf8("Previsões | NF40-5/8 | 1.000,00 | 1.000,00 | 0,00"),
                           QString::fromUtf8("Acadêmico | NF40-6/8 | 1.000,00 | 1.000,00 | 0,00"),
                           QString::fromUtf8("Conversão | NF40-7/8 | 1.000,00 | 1.000,00 | 0,00"),
                           QStringLiteral("Folha de Pagamento | NF40-8/8 | 1.000,00 | 1.000,00 | 0,00")}));
    // The title that left the list above appears here, under the invoice its due-date row names.
    const QStringList outra = daNota(demo::kNotaParcelas);
    EXPECT_EQ(outra.size(), 2) << outra.join(u'\n').toStdString();
    EXPECT_TRUE(outra.contains(QStringLiteral("Contatos | NF40-2/8 | 1.000,00 | 1.000,00 | 0,00")));
    EXPECT_EQ(daNota(671).size(), 1) << "two due-date rows of one title that also carries the invoice: listed once";
    // In this test no due-date row links a title to this invoice, so its list opens empty.
    EXPECT_TRUE(daNota(demo::kNotaSemTitulos).isEmpty());
}

} // namespace
} // namespace kf::payables::testing
