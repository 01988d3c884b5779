#pragma once
// The boleto engine: bank slips (titles), collection batches, their check digits, bar code and files.
// Everything bank-specific lives in the bank plug-ins (vxCobBancos.h); this unit finds them by name.

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

namespace kf::boleto {

using kf::rtl::Currency;
using kf::rtl::TDateTime;

enum TTipoInscricao : int { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento : int { adSim, adNao };
enum TImprimeComprovanteEntrega : int { aSim, aNao };
enum TImprimeFichaRegistro : int { tSim, tNao };
enum TEmissaoBoleto : int { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo : int { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento : int { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum TEspecieDocumento : int {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

// The first 14 members are remittance commands, the rest return occurrences.
enum TTipoOcorrencia : int {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// ---- text fitting, check digits, due-date factor ----

// Fits S to Width characters: upper-cased, trimmed, accents taken off, other characters blanked.
QString Formatar(const QString &S, int Width, bool LeftAligned, QChar Fill);
QString CalcularFatorVencimento(TDateTime DataVencimento);
QString Modulo10(const QString &S);
QString Modulo11(const QString &S, int Base, bool Resto);
QString Modulo11Peso9(const QString &S);
// At most 21 digits, the length of its weight string; longer input raises.
QString Modulo10Pesos1973(const QString &S);
QString Modulo11Resto0(const QString &S, int Base, bool Resto);
QString RemoverZerosEsquerda(const QString &S);
// The class library's edit-mask text formatting ("!000\.000\.000\-00;0; ", "00000-000;0; ").
QString FormatMaskText(const QString &Mask, const QString &Value);

// ---- data model ----

class TvxEndereco {
public:
    void Assign(const TvxEndereco &Source);

    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString Estado; // at most 2 characters
    QString CEP;    // at most 8 characters
    QString EMail;
};

class TvxBanco {
public:
    const QString &Codigo() const { return m_codigo; }
    // Brings the value to three digits; "000" stores an empty code.
    void setCodigo(const QString &value);
    QString Digito() const;
    // Asked of the bank's plug-in on every read.
    QString Nome() const;
    void Assign(const TvxBanco &Source);

private:
    QString m_codigo;
};

class TvxContaBancaria {
public:
    void Assign(const TvxContaBancaria &Source);

    TvxBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    qint32 ImprimirDigitoBoleto = 0;
    qint32 NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;
};

class TvxPessoa {
public:
    virtual ~TvxPessoa() = default;
    void Assign(const TvxPessoa &Source);

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;
    TvxEndereco Endereco;
    TvxContaBancaria ContaBancaria;
};

class TvxCedente : public TvxPessoa {
public:
    void Assign(const TvxCedente &Source);

    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
};

class TBoleto;
class TBoleto104;
class TBoleto021;
class TBoletoSemRegistro;
struct AcessoBoleto;

// A computed bar code: the 44 digits, the typeable line and the interleaved 2 of 5 bars.
class TvxCobCodBar {
public:
    QString Codigo;
    QString LinhaDigitavel() const;
    // A new image of the bars on every call, 50 pixels high; "Erro" written in it for a non-digit code.
    QImage Imagem() const;
    // The bars as narrow ("0") and wide ("1") elements, start and stop codes included; "Erro" for a
    // non-digit code.
    QString GetBarras() const;
};

class TvxTitulo {
public:
    TvxTitulo();
    virtual ~TvxTitulo() = default;
    TvxTitulo(const TvxTitulo &) = delete;
    TvxTitulo &operator=(const TvxTitulo &) = delete;

    // Copies every property of Source, the owned objects' included.
    void Assign(const TvxTitulo &Source);

    // A new bar code on every call; sets ChaveASBACE. Raises when the code would not be 44 digits.
    std::unique_ptr<TvxCobCodBar> CodigoBarra();
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    QString Name;
    qint64 Tag = 0;
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    TvxCedente Cedente;
    TvxPessoa Sacado;
    TvxPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento = 0;
    TDateTime DataDocumento = 0;
    TDateTime DataVencimento = 0;
    TDateTime DataOcorrencia = 0;
    TDateTime DataCredito = 0;
    TDateTime DataAbatimento = 0;
    TDateTime DataDesconto = 0;
    TDateTime DataMoraJuros = 0;
    TDateTime DataProtesto = 0;
    TDateTime DataBaixa = 0;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    qint32 TipoIdentificadorBoleto = 4;
    qint32 CobrancaRegistrada = 1;
    QString DataJuliana;
    QString ChaveASBACE;
    qint32 GeraObsevacaoPadraoVariaveis = 0;

    // The slip (vxCobrancaSaida.cpp), on the template of its bank: the preview, the default printer
    // (one copy), a PDF in the temporary folder (Operacao "I" prints it too, "V" previews it; the
    // payer's receipt's instruction lines go into MensagemInstrucao; the file's path is returned), and
    // the page as a one-bit image at screen resolution on the standard template, or its lower part.
    void Visualizar();
    void Imprimir();
    QString GerarPDF(const QString &Operacao, const QString &OrigemGeracao, QStringList &MensagemInstrucao);
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();
    // The three numbers added, in the process's number format.
    QString ModuloHsbc(const QString &Valor1, const QString &Valor2, const QString &Valor3);

private:
    // The slip outputs (vxCobrancaBoleto.h) fill their templates through it.
    friend struct AcessoBoleto;
    // Write this title into a new template; raise on an invalid nosso número and let the bank name,
    // check digit and bar code failures through. A failed fill leaves the template partly filled.
    void PrepararBoleto(TBoleto &ABoleto);
    void PrepararBoleto104(TBoleto104 &ABoleto);
    void PrepararBoleto021(TBoleto021 &ABoleto);
    void PrepararBoletoSemRegistro(TBoletoSemRegistro &ABoleto);
    // Writes the prepared pages to Caminho; unless OrigemGeracao is "A" the report's printer becomes the
    // first installed one whose name holds "PDF".
    void ExportarPDF(TBoleto &ABoleto, const QString &Caminho, const QString &OrigemGeracao);
    void SelecionarImpressoraPDF(TBoleto &ABoleto);
    QString NomeArquivoPDF();
};

// Owning list of titles.
class TvxTituloList {
public:
    // Appends a copy of ATitulo (the caller keeps its object) and returns the copy's index.
    int Add(const TvxTitulo &ATitulo);
    // Takes ownership of ATitulo.
    void Insert(int Index, std::unique_ptr<TvxTitulo> ATitulo);
    // Takes ownership of ATitulo; the title held there before is freed.
    void SetItem(int Index, std::unique_ptr<TvxTitulo> ATitulo);
    TvxTitulo &GetItem(int Index) const;
    TvxTitulo &Items(int Index) const { return GetItem(Index); }
    int IndexOf(const TvxTitulo *ATitulo) const;
    // Frees the title; its former index, or -1.
    int Remove(const TvxTitulo *ATitulo);
    // Index of the first title from AStartAt on whose class is T (AExact) or derives from it; -1 if none.
    template <class T> int FindInstanceOf(bool AExact, int AStartAt) const {
        for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
            const TvxTitulo *t = m_items[size_t(i)].get();
            if (AExact ? typeid(*t) == typeid(T) : dynamic_cast<const T *>(t) != nullptr) return i;
        }
        return -1;
    }
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    void checkIndex(int Index, int Limit) const;
    std::vector<std::unique_ptr<TvxTitulo>> m_items;
};

class TvxCobranca {
public:
    TvxCobranca() = default;
    TvxCobranca(const TvxCobranca &) = delete;
    TvxCobranca &operator=(const TvxCobranca &) = delete;

    // Writes NomeArquivo through the first title's bank; the plug-in's result.
    bool GerarRemessa();
    // Reads NomeArquivo into Titulos through the bank the file names; the plug-in's result.
    bool LerRetorno();
    // The same on lines already loaded (NomeArquivo only names the file in messages).
    bool LerRetornoLinhas(const QStringList &Linhas);
    // A new text report on every call.
    QStringList Relatorio() const { return GerarRelatorio(); }
    QStringList GerarRelatorio() const;

    QString Name;
    qint64 Tag = 0;
    QString NomeArquivo;
    qint32 NumeroArquivo = 0;
    TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TvxTituloList Titulos;
    // The bank's refusal of the whole remittance, from the return the last LerRetorno read ("Arquivo
    // recusado pelo banco: " and the bank's words); empty when that return refused nothing. LerRetorno
    // returns False for such a return.
    QString RecusaArquivo;
};

} // namespace kf::boleto
