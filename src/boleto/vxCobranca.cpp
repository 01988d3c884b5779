// The data model: addresses, banks, accounts, persons, titles and the owning title list.

#include "boleto/vxCobranca.h"

// platform
#include "platform/rtl/Exceptions.h"

// this subsystem
#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto {

namespace {
// The three-position form used to look banks up: "1" becomes "001" and an empty code "000".
QString fitted3(const QString &codigo) { return Formatar(codigo, 3, false, QLatin1Char('0')); }
} // namespace

// Plain member-wise copy, so a field added to the address is covered without a change here.
void TvxEndereco::Assign(const TvxEndereco &Source) { *this = Source; }

// Stores three positions or nothing: "1" is kept as "001", while "", "0" and "000" all mean no
// bank and leave the code empty. Digito relies on this to tell that no bank is set.
void TvxBanco::setCodigo(const QString &value) {
    const QString codigo = fitted3(value);
    if (codigo == QLatin1String("000"))
        m_codigo.clear();
    else if (codigo != m_codigo)
        m_codigo = codigo;
}

QString TvxBanco::Digito() const {
    if (m_codigo.isEmpty()) return QString();
    return Modulo11(m_codigo, 9, false);
}

QString TvxBanco::Nome() const {
    // An unset bank is looked up as "000", since the stored code is then empty.
    const QString codigo = fitted3(m_codigo);
    // The first text is for a bank that is not available, the second for a bank whose name is not.
    return ChamarBanco(
        codigo, codigo, kGetNomeBanco,
        {QStringLiteral("O banco %s não está disponível"), QStringLiteral("O nome do banco %s não está disponível")},
        [](TvxBancoPlugin &banco) { return banco.GetNomeBanco(); });
}

// The code is the only thing copied; name and digit are worked out from it on request.
void TvxBanco::Assign(const TvxBanco &Source) { setCodigo(Source.Codigo()); }

// Every property is copied: a title copied into a batch must print and write as the caller's does.
void TvxContaBancaria::Assign(const TvxContaBancaria &Source) {
    // The list is written by hand: a new property that is not added here would be lost when
    // TvxTituloList::Add copies a title.
    Banco.Assign(Source.Banco);
    CodigoAgencia = Source.CodigoAgencia;
    DigitoAgencia = Source.DigitoAgencia;
    PostoAgencia = Source.PostoAgencia;
    NumeroConta = Source.NumeroConta;
    DigitoConta = Source.DigitoConta;
    BancoCorrespondente = Source.BancoCorrespondente;
    CodigoAgenciaCorrespondente = Source.CodigoAgenciaCorrespondente;
    DigitoAgenciaCorrespondente = Source.DigitoAgenciaCorrespondente;
    NumeroContaCorrespondente = Source.NumeroContaCorrespondente;
    DigitoContaCorrespondente = Source.DigitoContaCorrespondente;
    CIP = Source.CIP;
    NomeCliente = Source.NomeCliente;
    TipoConta = Source.TipoConta;
    UsoBanco = Source.UsoBanco;
    TipoContrato = Source.TipoContrato;
    NumeroContrato = Source.NumeroContrato;
    DigitoContrato = Source.DigitoContrato;
    ImprimirDigitoBoleto = Source.ImprimirDigitoBoleto;
    NossoNumeroRegraPadrao = Source.NossoNumeroRegraPadrao;
    BoletoResponsabilidade = Source.BoletoResponsabilidade;
}

// Address and account are copied through their own Assign, so a field added to either belongs
// there and not here.
void TvxPessoa::Assign(const TvxPessoa &Source) {
    TipoInscricao = Source.TipoInscricao;
    NumeroCPFCGC = Source.NumeroCPFCGC;
    Nome = Source.Nome;
    EnderecoCedente = Source.EnderecoCedente;
    RazaoSocial = Source.RazaoSocial;
    Endereco.Assign(Source.Endereco);
    ContaBancaria.Assign(Source.ContaBancaria);
}

void TvxCedente::Assign(const TvxCedente &Source) {
    // Copies the part inherited from the person, bank account included; without it only the
    // beneficiary's own fields would arrive.
    TvxPessoa::Assign(Source);
    CodigoConvenio = Source.CodigoConvenio;
    IdentificacaoEmpresa = Source.IdentificacaoEmpresa;
    CodigoEmpresaBanco = Source.CodigoEmpresaBanco;
    CodigoCedente = Source.CodigoCedente;
    DigitoCodigoCedente = Source.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = Source.LinhaDigitavelRecibPagador;
    Cedente7posicoes = Source.Cedente7posicoes;
}

// A new title starts with this payment place; Assign replaces it with the source's, even when that
// is empty.
TvxTitulo::TvxTitulo() : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")) {}

// Copies field by field, going down through beneficiary, payer and guarantor. Add depends on it
// for its copies, so every new title field has to be listed here too.
void TvxTitulo::Assign(const TvxTitulo &Source) {
    OcorrenciaOriginal = Source.OcorrenciaOriginal;
    TipoOcorrencia = Source.TipoOcorrencia;
    MotivoRejeicaoComando = Source.MotivoRejeicaoComando;
    Cedente.Assign(Source.Cedente);
    Sacado.Assign(Source.Sacado);
    SacadoAvalista.Assign(Source.SacadoAvalista);
    LocalPagamento = Source.LocalPagamento;
    SeuNumero = Source.SeuNumero;
    NossoNumero = Source.NossoNumero;
    NumeroDocumento = Source.NumeroDocumento;
    Carteira = Source.Carteira;
    AceiteDocumento = Source.AceiteDocumento;
    ImprimeComprovanteEntrega = Source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Source.ImprimeFichaRegistro;
    EspecieDocumento = Source.EspecieDocumento;
    DataProcessamento = Source.DataProcessamento;
    DataDocumento = Source.DataDocumento;
    DataVencimento = Source.DataVencimento;
    DataOcorrencia = Source.DataOcorrencia;
    DataCredito = Source.DataCredito;
    DataAbatimento = Source.DataAbatimento;
    DataDesconto = Source.DataDesconto;
    DataMoraJuros = Source.DataMoraJuros;
    DataProtesto = Source.DataProtesto;
    DataBaixa = Source.DataBaixa;
    ValorDocumento = Source.ValorDocumento;
    ValorDespesaCobranca = Source.ValorDespesaCobranca;
    ValorAbatimento = Source.ValorAbatimento;
    ValorDesconto = Source.ValorDesconto;
    ValorMoraJuros = Source.ValorMoraJuros;
    ValorIOF = Source.ValorIOF;
    ValorOutrasDespesas = Source.ValorOutrasDespesas;
    ValorOutrosCreditos = Source.ValorOutrosCreditos;
    Instrucoes = Source.Instrucoes;
    EmissaoBoleto = Source.EmissaoBoleto;
    DescontoAbatimento = Source.DescontoAbatimento;
    ValorCobrado = Source.ValorCobrado;
    Parcela = Source.Parcela;
    TipoIdentificadorBoleto = Source.TipoIdentificadorBoleto;
    CobrancaRegistrada = Source.CobrancaRegistrada;
    DataJuliana = Source.DataJuliana;
    ChaveASBACE = Source.ChaveASBACE;
    GeraObsevacaoPadraoVariaveis = Source.GeraObsevacaoPadraoVariaveis;
}

// Finds the plug-in by the title's bank code and lets it compute the digit. The plug-in gets a
// title it could change although this method is const, so a bank's CalcularDigitoNossoNumero must
// not write to it.
QString TvxTitulo::CalcularDigitoNossoNumero() const {
    const QString armazenado = Cedente.ContaBancaria.Banco.Codigo();
    auto &self = const_cast<TvxTitulo &>(*this); // the plug-in reads the title only
    // Two forms of the code are passed: the padded one, "000" when no bank is set, and the one
    // CodigoMostrado returns.
    return ChamarBanco(fitted3(armazenado), CodigoMostrado(armazenado), kCalcularDigitoNossoNumero,
                       {QStringLiteral("Os boletos para o banco %s não estão disponíveis"),
                        QStringLiteral("O cálculo do dígito do nosso número para o banco %s não está disponível")},
                       [&self](TvxBancoPlugin &banco) { return banco.CalcularDigitoNossoNumero(self); });
}

// ---- TvxTituloList ----

void TvxTituloList::checkIndex(int Index, int Limit) const {
    if (Index < 0 || Index > Limit)
        throw kf::rtl::Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

// Stores a copy, so later changes to the caller's title do not reach the list. To change the
// stored one, go through GetItem with the index returned here.
int TvxTituloList::Add(const TvxTitulo &ATitulo) {
    auto copy = std::make_unique<TvxTitulo>();
    copy->Assign(ATitulo);
    m_items.push_back(std::move(copy));
    return Count() - 1;
}

// Takes ownership without copying. An index equal to Count() appends; a bad index raises, and the
// title passed in is then destroyed with the parameter.
void TvxTituloList::Insert(int Index, std::unique_ptr<TvxTitulo> ATitulo) {
    checkIndex(Index, Count());
    m_items.insert(m_items.begin() + Index, std::move(ATitulo));
}

// Destroys the title that was at this position, so references to it obtained from GetItem end
// here.
void TvxTituloList::SetItem(int Index, std::unique_ptr<TvxTitulo> ATitulo) {
    checkIndex(Index, Count() - 1);
    m_items[size_t(Index)] = std::move(ATitulo);
}

// Gives a changeable title even from a const list. Each title has its own allocation, so the
// reference survives growth of the list, but not the removal or replacement of that title.
TvxTitulo &TvxTituloList::GetItem(int Index) const {
    checkIndex(Index, Count() - 1);
    return *m_items[size_t(Index)];
}

// Compares addresses, not contents: a title given to Add is not found by its own address, because
// the list holds a copy.
int TvxTituloList::IndexOf(const TvxTitulo *ATitulo) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].get() == ATitulo) return i;
    return -1;
}

// Destroys the title and moves the later ones down by one. The result is the index it had, or -1
// when it was not in the list, which is then unchanged. After a removal the pointer passed in no
// longer points to a live title.
int TvxTituloList::Remove(const TvxTitulo *ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0) m_items.erase(m_items.begin() + i);
    return i;
}

} // namespace kf::boleto
