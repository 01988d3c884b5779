#pragma once
// What the search forms share: the tool bar with OK and Cancela, the search panel, the pop-up
// menus, the query on "Data_Base" and its data source, the result grid; and, for the forms that
// search a chosen field with an operator and a case rule, those controls and that search. Each
// form's createControls builds its pieces through these steps in its own order, giving what
// differs (names, positions, captions).

// platform
#include "platform/ui/Form.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kf::db {
class DataSource;
class Query;
} // namespace kf::db

namespace kf::ui {
class TComboBox;
class TDBGrid;
class TEdit;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
class WinControl;
} // namespace kf::ui

namespace kf::foundation {

enum class RegraCaixa;

class FormPesquisa : public ui::Form {
public:
    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr;
    ui::TSpeedButton *B_Cancela = nullptr;
    ui::TSpeedButton *B_Tabela = nullptr;
    ui::TPanel *Panel1 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr;
    ui::TMenuItem *N1 = nullptr;
    ui::TMenuItem *OK1 = nullptr;
    ui::TMenuItem *Cancela1 = nullptr;
    ui::TPopupMenu *PopupMenu2 = nullptr;
    db::Query *Query = nullptr;
    db::DataSource *DataSource1 = nullptr;

    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);

protected:
    explicit FormPesquisa(ui::Component *owner);

    // The form's name, the caption every search form shows and its client size.
    void criaFormulario(const char *nome, int largura, int altura);
    // Query, on "Data_Base", and DataSource1 over it.
    void criaConsulta();
    // One of the forms' flat speed buttons, 25 high.
    ui::TSpeedButton *botao(ui::WinControl *parent, const char *nome, const QString &caption, int left, int top,
                            int largura = 75);
    // Panel_ToolBar on top with B_OK and B_Cancela; with localiza, B_Localiza next to them ("Localiza um
    // registro", disabled until a word is typed); then B_Tabela, hidden.
    void criaBarra(ui::TSpeedButton **localiza = nullptr);
    // PopupMenu2 with its one item, "&Localizar" on Enter, named nomeItem.
    ui::TMenuItem *criaMenuLocalizar(const char *nomeItem);
    // Panel1 on top, under the tool bar.
    void criaPainel(int altura);
    // PopupMenu1: the search item (F3) with the form's caption, a line, OK (Enter) and Cancela (Esc).
    void criaMenuGrade(const QString &captionPesquisar);
    // PopupMenu1, then the result grid over DataSource1 filling the form, with that menu: read-only, whole
    // rows selected, the dataset's fields shown unless the form gives it columns.
    ui::TDBGrid *criaGrade(const QString &captionPesquisar);
    // B_OK and B_Cancela run their handlers; the menu's OK and Cancela click them.
    void ligaBotoes();
    // Shows the form modally; with OK on a row, the value of the 1-based result column. The query is
    // closed afterwards, also when the modal loop fails.
    QVariant escolhaModal(int resultField);
    // After a search: one row found is the choice (ok is clicked); more leave the first one current and
    // end with the silent abort; none does nothing.
    void aceitaUnico(ui::TSpeedButton *ok);
};

// The search of a chosen field with an operator and a case rule: the field list, the operators, the
// word and the three case rules on Panel1, the value bound as the search parameter.
class FormPesquisaCampo : public FormPesquisa {
public:
    ui::TComboBox *ComboBox1 = nullptr;
    ui::TComboBox *ComboBox2 = nullptr;
    ui::TRadioButton *RadioMaiuscula = nullptr;
    ui::TRadioButton *RadioMinuscula = nullptr;
    ui::TRadioButton *RadioIdentico = nullptr;
    ui::TMenuItem *Localizar1 = nullptr;

    QString Predicado(const QString &operador, const QString &valor);

protected:
    using FormPesquisa::FormPesquisa;

    // The operators in the two orders the forms list them.
    static QStringList operadoresContendoPrimeiro();
    static QStringList operadoresIniciadoPrimeiro();

    // ComboBox1 (the fields) and ComboBox2 (the operators given) on Panel1, both drop-down lists.
    void criaCampoOperador(const QRect &campo, const QRect &operador, const QStringList &operadores);
    // Word_Search on Panel1.
    void criaPalavra(const QRect &bounds);
    // The case rules under the lists, upper case chosen.
    void criaRegrasCaixa();
    RegraCaixa regra() const;
    // The caller's SQL wrapped as the searched result, followed by the WHERE and ORDER BY markers.
    void envolveConsulta(const QString &sqlDoChamador);
    // Puts the condition the controls give behind the WHERE marker and binds its value.
    void aplicaPesquisa();
    // A title click: the order by that field (ascending) replaces the order, and the query opens again.
    void ordenaPeloTitulo(const QString &fieldName);

private:
    QString m_valorPesquisa;
};

} // namespace kf::foundation
