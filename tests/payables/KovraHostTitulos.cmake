# kovra-host titulos headless on a demo database made by the run before: the rows printed at each
# step, the hidden company's title absent, the listing's PDF and the window's picture; then the title
# editor's openings from the list: the change of the open expense title with its fine, the saved row,
# the approved title to be looked at, the cheque request's notice, the refused delete and the editor's
# pictures. Run with -DHOST=<kovra-host> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The database is made by an earlier run, as the demo's is: the session still logs in to its company.
# Every run on the same pinned day, so the days a title is late do not move between them at midnight.
execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --today 2026-09-15 sync
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "kovra-host sync: exit status ${status}\n${out}${err}")
endif()

# The user's runtime folder, where the attachments' copies go, is the test's own.
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${WORK}/runtime
        ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios --today 2026-09-15 titulos L-340
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "kovra-host titulos L-340:\n${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()

# must(PATTERN ...): each pattern matches the output.
function(must)
    foreach(pattern ${ARGN})
        if(NOT out MATCHES "${pattern}")
            message(FATAL_ERROR "the output does not match ${pattern}")
        endif()
    endforeach()
endfunction()

# At start the open titles not yet due of companies 1 and 2 (of the list's own, 3401, 3402, 3405 to
# 3407, 3409, 3412, 3413).
must("== Início: [0-9]+ títulos\nEmpresa \\| Chave \\| Espécie \\| Número \\| Fornecedor \\| Favorecido \\| Vencimento \\| Moeda \\| Valor \\| Situação\n"
     "\n1 \\| 3401 \\| DUP \\| L-3401 \\| 10 \\| Metalúrgica Açoforte Ltda \\| [0-9/]+ \\| R\\$ \\| 1.500,00 \\| Pendente\n"
     "\n2 \\| 3405 \\| DUP \\| L-3405 \\| 10 \\| Metalúrgica Açoforte Ltda \\| [0-9/]+ \\| R\\$ \\| 420,00 \\| Vistado\n"
     "\n1 \\| 3402 \\| TIT \\| L-3402 \\| 10 \\| [^\n]* \\| US\\$ \\| 1.000,00 \\| Pendente\n")
# Company 1 alone; then the two boxes, applied by "Pesquisa", add its settled and overdue titles:
# the overdue L-3403 and the settled L-3404, neither shown before.
must("\nEmpresa: \\(01\\) Kovra Demonstração Indústria e Comércio Ltda\n== Empresa: [0-9]+ títulos\n")
string(REGEX MATCH "== Empresa: ([0-9]+)" empresa "${out}")
set(empresa ${CMAKE_MATCH_1})
string(REGEX MATCH "== Liquidados e Vencidos: ([0-9]+)" liquidados "${out}")
set(liquidados ${CMAKE_MATCH_1})
if(NOT liquidados GREATER empresa)
    message(FATAL_ERROR "checking Liquidados and Vencidos added no title (${empresa} before, ${liquidados} after)")
endif()
string(REGEX MATCH "== Empresa: [^=]*" passo "${out}")
if(passo MATCHES "\n2 \\|" OR passo MATCHES "L-3403" OR passo MATCHES "L-3404")
    message(FATAL_ERROR "company 2's title, or a settled or overdue one, after choosing company 1")
endif()
string(REGEX MATCH "== Liquidados e Vencidos: [^=]*" passo "${out}")
foreach(pattern "\n1 \\| 3403 \\| DUP \\| L-3403 \\|" "\n1 \\| 3404 \\| NF \\| L-3404 \\|")
    if(NOT passo MATCHES "${pattern}")
        message(FATAL_ERROR "after checking Liquidados and Vencidos the rows do not match ${pattern}")
    endif()
endforeach()
if(passo MATCHES "\n2 \\|")
    message(FATAL_ERROR "company 2's title after checking Liquidados and Vencidos")
endif()
# Every status of company 1 whose number holds L-340: 3401 to 3404, 3406 to 3409.
must("== Pesquisa L-340: 8 títulos\n"
     "\n1 \\| 3403 \\| DUP \\| L-3403 \\| 11 \\| João da Silva Conceição \\|"
     "\n1 \\| 3404 \\| NF \\| L-3404 \\| 11 \\|"
     "\n1 \\| 3408 \\| DUP \\| L-3408 \\|")
string(REGEX MATCH "== Pesquisa L-340[^=]*" pesquisa "${out}")
if(pesquisa MATCHES "\\| 3405 \\|")
    message(FATAL_ERROR "company 2's title after choosing company 1")
endif()
if(out MATCHES "L-3410" OR out MATCHES "L-3411")
    message(FATAL_ERROR "the hidden company's title or a kind not allowed was shown")
endif()

# The listing's PDF
string(REGEX MATCH "\\[Relatório\\] [^\n]*: ([^\n]*\\.pdf)" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no listing was written")
endif()
set(pdf "${CMAKE_MATCH_1}")
execute_process(COMMAND pdftotext -layout ${pdf} - OUTPUT_VARIABLE texto RESULT_VARIABLE pdfstatus)
message(STATUS "listing:\n${texto}")
if(NOT pdfstatus EQUAL 0)
    message(FATAL_ERROR "pdftotext failed on ${pdf}")
endif()
foreach(pattern "Listagem de Títulos a Pagar" "Empresa: *\\(01\\) Kovra Demonstração" "Vr. Atualizado" "L-3408"
        "Total +[0-9.]+,[0-9][0-9]" "KOVRA - Sistemas Corporativos" "Usuário: KOVRA" "Página 1 de 1")
    if(NOT texto MATCHES "${pattern}")
        message(FATAL_ERROR "the listing does not show ${pattern}")
    endif()
endforeach()
if(texto MATCHES "L-3405")
    message(FATAL_ERROR "the listing shows a row the list does not")
endif()

if(NOT EXISTS ${WORK}/relatorios/F_Titulo_Pagar.png)
    message(FATAL_ERROR "no picture of the window")
endif()

# The open expense title E-3501 (due 7 days ago, value 1000, fine 20, 1 a day): a change locks the
# header and the amounts, and leaves the charges, bank and expenses.
string(REGEX MATCH "== Alteração E-3501\nHabilitados: ([^\n]*)\nDesabilitados: ([^\n]*)\n" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no change opening of E-3501")
endif()
set(habilitados "${CMAKE_MATCH_1}")
set(desabilitados "${CMAKE_MATCH_2}")
foreach(campo "Multa %" "Multa" "Mora Diária %" "Mora Diária" "Valor Juros" "Taxa de Boleto" "Banco Portador" "Despesas")
    if(NOT habilitados MATCHES "(^|, )${campo}(,|$)")
        message(FATAL_ERROR "the change leaves ${campo} disabled")
    endif()
endforeach()
foreach(campo "Empresa" "Espécie" "Número" "Fornecedor" "Emissão" "Vencimento Original" "Vencimento" "Moeda" "Valor"
        "Desconto" "Nº Título Banco")
    if(NOT desabilitados MATCHES "(^|, )${campo}(,|$)")
        message(FATAL_ERROR "the change leaves ${campo} enabled")
    endif()
endforeach()
# 3 % of 1000; the stored title until saved: 1000 + 20 + 7 days at 1
must("\nMulta %: 3,00\nMULTA: 30\nValor Atualizado: 1.027,00\n")
# Saved and read again: 1000 + 30 + 7
must("\n== Gravado E-3501: 1 títulos\nChave \\| Número \\| Vencimento \\| Valor \\| Situação \\| Valor Atualizado\n"
     "3501 \\| E-3501 \\| [0-9/]+ \\| 1.000,00 \\| Pendente \\| 1.037,00\n")

# The approved title of company 1 (whose parameters forbid changing it) opens to be looked at: every
# amount locked.
string(REGEX MATCH "== Abertura E-3502\nHabilitados: ([^\n]*)\n" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no view-only opening of E-3502")
endif()
set(habilitados "${CMAKE_MATCH_1}")
foreach(campo "Valor" "Multa %" "Multa" "Mora Diária" "Valor Juros" "Taxa de Boleto" "Desconto" "Despesas" "Moeda"
        "Vencimento")
    if(habilitados MATCHES "(^|, )${campo}(,|$)")
        message(FATAL_ERROR "the view-only opening leaves ${campo} enabled")
    endif()
endforeach()
# The cheque request's notice on opening; the approved title's delete refused, the row kept.
must("\n\\[Informação\\] ATENÇÃO: Já foi efetuado um pedido de cheque para este título !\n== Abertura E-3504\n")
must("\n\\[Confirmação\\] Deseja excluir registro\\?\n"
     "\\[Informação\\] Atenção! Não é permitido excluir um título já aprovado!\n"
     "== Exclusão E-3502: 1 títulos\n[^\n]*\n3502 \\| E-3502 \\| [0-9/]+ \\| 640,00 \\| Aprovado \\|")

# A picture of the editor for each opening, at least its client area of 1008 x 574 (read from the
# PNG header: width and height at bytes 16 and 20).
foreach(abertura alteracao consulta pedido_cheque)
    set(png ${WORK}/relatorios/F_Titulo_Pagar_Detalhe_${abertura}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "no picture of the editor's ${abertura} opening")
    endif()
    file(READ ${png} cabecalho OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${cabecalho}" 0 8 largura)
    string(SUBSTRING "${cabecalho}" 8 8 altura)
    math(EXPR largura "0x${largura}")
    math(EXPR altura "0x${altura}")
    if(largura LESS 1008 OR altura LESS 574)
        message(FATAL_ERROR "the ${abertura} picture is ${largura} x ${altura}")
    endif()
endforeach()

# A new title typed from nothing: the blocked supplier refused with its warning box, twice, as the
# focus stays in the supplier; the supplier search offers the active suppliers of the entity
# register and the demo supplier is picked; the number's characters mapped; the emptied kind
# refused with its message and NF picked from the kind search; saved and shown with its key.
set(bloqueado "\\[Mensagem: Fornecedor bloqueado\\] Não é possível realizar esta operação com um fornecedor bloqueado\n")
must("\n== Novo título\n${bloqueado}${bloqueado}Fornecedor: 21\n"
     "== Pesquisa Fornecedor: 3 linhas\nNome \\| Código \\| CNPJ \\| Nome Fantasia\n"
     "Metalúrgica Açoforte Ltda \\| 10 \\| 11222333000181 \\| \n"
     "Comercial Sem Banco Ltda \\| 25 \\| 11222333000181 \\| \n"
     "Distribuidora Sem Cadastro Ltda \\| 22 \\| 44555666000120 \\| SEM CADASTRO\n"
     "Fornecedor: 10\nNUMERO_TITULO: NF-\\.12\\.a\n"
     "Espécie: DUP\n\\[Informação\\] Espécie de título não permitida para o usuário! Por favor, verifique!\n"
     "== Pesquisa Espécie: 4 linhas\n[^\n]*\nDUPLICATA \\| DUP\nNOTA FISCAL \\| NF\nRATEIO OBRIGATORIO \\| RAT\n"
     "TITULO \\| TIT\nEspécie: NF\n")
string(REGEX MATCH "\n== Gravado NF-\\.12\\.a: 1 títulos\n[^\n]*\n([0-9]+) \\| NF-\\.12\\.a \\| [0-9/]+ \\| 150,00 \\| Pendente \\|" found "${out}")
if(NOT found)
    message(FATAL_ERROR "the new title is not in the list with its key")
endif()
set(chave ${CMAKE_MATCH_1})
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT NUMERO_TITULO || '|' || CODIGO_FORNECEDOR || '|' || SEQUENCIAL_ESPECIE_TITULO || '|' || VALOR FROM \"KOVRA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ${chave}"
    RESULT_VARIABLE status OUTPUT_VARIABLE novo ERROR_VARIABLE err)
string(STRIP "${novo}" novo)
if(NOT status EQUAL 0 OR NOT novo STREQUAL "NF-.12.a|10|3|150")
    message(FATAL_ERROR "the new title ${chave} is stored as '${novo}' (${err}), expected NF-.12.a of supplier 10, kind NF, 150")
endif()

# The forecast PREV-3771 changed from the list: only "Outras Despesas" among the origins; moved
# there and saved, the database holds it as 'D'.
set(origens "\n== Origens PREV-3771\nHabilitadas: Outras Despesas\n")
string(APPEND origens "Desabilitadas: Notas de Entradas, Contratos, Adiantamento, Previsões, Conversão, Folha Pagamento\n")
must("${origens}")
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT ORIGEM FROM \"KOVRA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 3771"
    RESULT_VARIABLE status OUTPUT_VARIABLE origem ERROR_VARIABLE err)
string(STRIP "${origem}" origem)
if(NOT status EQUAL 0 OR NOT origem STREQUAL "D")
    message(FATAL_ERROR "the forecast's stored origin is '${origem}' (${err}), expected 'D'")
endif()

# The title's sub-records on R-4701 (a kind that must be split, 1.000,00): a ledger code of another
# user's cost object refused; the ledger-code search lists the user's expense and non-operating codes
# (not the revenue one), the cost-object search the user's two objects; the whole value proposed and
# kept; the totals after the save.
must("\n== Distribuição Financeira: nova linha\nValor proposto: 1000\n"
     "\\[Aviso\\] Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!\n"
     "Empenho: 904\n== Pesquisa Empenho: 2 linhas\nDescrição \\| Código Empenho\nMATERIAL DE ESCRITORIO \\| 901\n"
     "MULTAS E DOACOES \\| 902\nEmpenho: 901\n== Pesquisa Objeto Custo: 2 linhas\nDescrição \\| Código\n"
     "ADMINISTRATIVO \\| 11\nCOMERCIAL \\| 12\nObjeto Custo: 11\n"
     "== Distribuição Financeira: 1 linhas\nValor \\| Objeto Custo \\| Empenho\n"
     "1.000,00 \\| ADMINISTRATIVO \\| \\(901\\) MATERIAL DE ESCRITORIO\nDistribuído: 1.000,00\nA Distribuir: 0,00\n")
# The prorogation moves the due date (the reload shows what the database made of it) and its delete
# gives the original back; an emptied complement is refused before the occurrence is saved.
must("\nVencimento: [0-9/]+\n== Ocorrências após a prorrogação: 1 linhas\n"
     "[^\n]*\n[0-9]+ \\| [0-9/]+ \\| KOVRA \\| 4701 \\| PRORROGACAO DE VENCIMENTO \\| [0-9]+ \\| \n"
     "\\[Confirmação\\] Deseja excluir registro\\?\nVencimento: [0-9/]+\n")
string(REGEX MATCHALL "\nVencimento: ([0-9/]+)\n" vencimentos "${out}")
list(LENGTH vencimentos n)
if(n LESS 2)
    message(FATAL_ERROR "the due dates of the occurrence steps are missing")
endif()
list(GET vencimentos -2 prorrogado)
list(GET vencimentos -1 devolvido)
if(prorrogado STREQUAL devolvido)
    message(FATAL_ERROR "the prorogation did not move the due date (${prorrogado})")
endif()
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT O.ID_OCORRENCIA_PAGAR || '|' || O.COMPLEMENTO FROM \"KOVRA_FIN.HISTORICO_OCORRENCIA\" O WHERE O.SEQUENCIAL_TITULO_PAGAR = 4701; SELECT CAST(DATA_VENCIMENTO - DATA_VENCIMENTO_ORIGINAL AS INTEGER) || '|' || (SELECT COUNT(*) || '|' || printf('%.2f', SUM(VALOR)) || '|' || MAX(CODIGO_EMPENHO) || '|' || MAX(CODIGO_OBJETO_CUSTO) FROM \"KOVRA_FIN.CUSTO_TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 4701) FROM \"KOVRA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 4701"
    RESULT_VARIABLE status OUTPUT_VARIABLE guardado ERROR_VARIABLE err)
string(STRIP "${guardado}" guardado)
if(NOT status EQUAL 0 OR NOT guardado STREQUAL "4702|NF 4701\n0|1|1000.00|901|11")
    message(FATAL_ERROR "R-4701 is stored as '${guardado}' (${err}), expected the document occurrence only, the original due date and one cost row of 1000 on 901/11")
endif()
# Under the unified chart for one opening: the rate table picked with F3, its description named in
# the question, its three items over O-4703's 350,00; the setting given back afterwards.
must("\n== Tabela de rateio O-4703\n== Pesquisa Tabela: 2 linhas\nTabela \\| Descrição\n1 \\| RATEIO ADMINISTRATIVO\n"
     "2 \\| RATEIO COMERCIAL\nTabela: 1 RATEIO ADMINISTRATIVO\n"
     "\\[Confirmação\\] Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADMINISTRATIVO\\?\n"
     "== Distribuição Financeira O-4703: 3 linhas\n")
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT (SELECT GROUP_CONCAT(printf('%.2f', VALOR), ' ') FROM (SELECT VALOR FROM \"KOVRA_FIN.CUSTO_TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 4703 ORDER BY VALOR)) || '|' || PLANO_CONTAS_UNIFICADO FROM \"KOVRA.CONFIG_KOVRA\""
    RESULT_VARIABLE status OUTPUT_VARIABLE rateio ERROR_VARIABLE err)
string(STRIP "${rateio}" rateio)
if(NOT status EQUAL 0 OR NOT rateio STREQUAL "58.33 116.67 175.00|0")
    message(FATAL_ERROR "O-4703's split is stored as '${rateio}' (${err}), expected 58.33 116.67 175.00 with the chart setting back at 0")
endif()

# The invoice title NF10-1/3: a save without a file refused and nothing stored; the file the host
# wrote chosen, described and saved; the tab's row; a click on its name hands the desktop the copy in
# the user's own temporary folder.
must("\n== Anexos NF10-1/3\n"
     "\\[Erro\\] OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.\n"
     "\\[Abrir arquivo\\] [^\n]*/relatorios/anexo-titulos.txt\nArquivo: anexo-titulos.txt\n"
     "== Anexos: 1 linhas\nDescrição \\| Arquivo\nRecibo de entrega \\| anexo-titulos.txt\n"
     "\\[Abrir documento\\] [^\n]*/kovrafin/DREMOLAN/anexo-titulos.txt\n")
string(REGEX MATCH "\\[Abrir documento\\] ([^\n]*)\n" found "${out}")
file(READ "${CMAKE_MATCH_1}" copia)
if(NOT copia STREQUAL "Recibo de entrega da NF 10\n")
    message(FATAL_ERROR "the copy handed to the desktop holds '${copia}'")
endif()
# Instalments: an empty count refused, then 2 in "Projeção Dias"; the editor on the last one.
must("\n== Gerar Parcelas NF10-1/3\n\\[Erro\\] Digite a quantidade de parcelas !\n"
     "Marcado: Projeção Dias\nMarcado: Manter  Origem\n\\[Confirmação\\] Confirma a criação das parcelas\\?\n"
     "\\[Informação\\] Parcelas geradas com sucesso !\n"
     "Número: NF10-3/3\nVencimento: [0-9/]+\nValor: 1[.]?000(,00)?\n"
     "== Parcelas NF10: 3 títulos\n")
string(REGEX MATCH "== Parcelas NF10: [^=]*" passo "${out}")
foreach(numero "NF10-1/3" "NF10-2/3" "NF10-3/3")
    if(NOT passo MATCHES "\\| ${numero} \\|")
        message(FATAL_ERROR "the list searched for NF10 does not show ${numero}")
    endif()
endforeach()
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT NOME_ARQUIVO || '|' || DESCRICAO || '|' || LENGTH(ARQUIVO) FROM \"KOVRA_FIN.TITULO_PAGAR_ANEXOS\" WHERE SEQUENCIAL_TITULO_PAGAR = 4801; SELECT GROUP_CONCAT(L, ' ') FROM (SELECT T.NUMERO_TITULO || '|' || printf('%.2f', T.VALOR) || '|' || CAST(T.DATA_VENCIMENTO - S.DATA_VENCIMENTO_ORIGINAL AS INTEGER) || '|' || (SELECT printf('%.2f', SUM(C.VALOR)) || '/' || COUNT(*) FROM \"KOVRA_FIN.CUSTO_TITULO_PAGAR\" C WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) L FROM \"KOVRA_FIN.TITULO_PAGAR\" T, \"KOVRA_FIN.TITULO_PAGAR\" S WHERE S.SEQUENCIAL_TITULO_PAGAR = 4801 AND T.NUMERO_TITULO LIKE 'NF10-%' ORDER BY T.NUMERO_TITULO)"
    RESULT_VARIABLE status OUTPUT_VARIABLE guardado ERROR_VARIABLE err)
string(STRIP "${guardado}" guardado)
if(NOT status EQUAL 0 OR NOT guardado STREQUAL "anexo-titulos.txt|Recibo de entrega|27\nNF10-1/3|1000.00|0|1000.00/2 NF10-2/3|1000.00|30|1000.00/2 NF10-3/3|1000.00|60|1000.00/2")
    message(FATAL_ERROR "NF10 is stored as '${guardado}' (${err}), expected the attachment of 27 bytes and three titles of 1000 due 30 days apart, each split in two rows")
endif()

# The payment history of H-4901 (1.000,00 in reais): its tabs (the electronic-payment cancellations
# shown, no invoice tab for an expense), one row per settlement in date order, written from the demo:
# the reconciled transfer of 300,00 gross (15,00 surcharges, 5,00 discounts, 310,00 net), the modality's
# transfer, the reversed cheque, the invoice payment of return invoice 7788 from receivables, the
# cheque's reversal and the invoice payment waiting for approval.
must("\n== Abas H-4901\nDocumento, Distribuição Financeira, Favorecido, Modalidade Pagamento, Histórico Pagamento, "
     "Ocorrências, Anexos, Histórico Cancelamento PagFor, Hist. Cancelamento Baixa\n")
string(REGEX MATCH "== Histórico Pagamento H-4901: 6 linhas\n[^\n]*\n([^=]*)" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no payment history of H-4901 with its six rows")
endif()
set(linhas "${CMAKE_MATCH_1}")
foreach(pattern
        "^\\* \\| [0-9/]+ \\| 1 \\| R\\$ \\| 300,00 \\| 15,00 \\| 5,00 \\| 310,00 \\| 1,00 \\| 237 \\| 1234 \\| 0012345 \\| Aprovado \\| \\(TED\\) 990001 \\|"
        "\n \\| [0-9/]+ \\| 1 \\| R\\$ \\| 200,00 \\| [^\n]*\\| \\(DOC\\) 990002 \\|"
        "\n \\| [0-9/]+ \\| 1 \\| R\\$ \\| 120,00 \\| [^\n]* 341 \\| 0745 \\| 0012345 \\| Aprovado \\| \\(CHQ\\) 990003 \\|"
        "\n \\| [0-9/]+ \\| 2 \\| R\\$ \\| 150,00 \\| [^\n]*\\| Aprovado \\| \\(DEV-NF: 7788\\) \\| [^\n]*\\| Receber\n"
        "\n \\| [0-9/]+ \\| 1 \\| R\\$ \\| 120,00 \\| [^\n]*\\| \\(EST\\) 990003 \\|"
        "\n \\| [0-9/]+ \\| 2 \\| R\\$ \\| 100,00 \\| [^\n]*\\| Aguardando Aprovação \\| \\(DUP\\) H-4901 \\| [^\n]*\\| MARIA \\|")
    if(NOT linhas MATCHES "${pattern}")
        message(FATAL_ERROR "H-4901's history does not show ${pattern}:\n${linhas}")
    endif()
endforeach()
# Its lines: liquidated 310 + 200 + 120 + 150 less the reversal's 120; the first foreign line for the
# configured dollar (nothing paid in it), "Em Aberto" under it: 1.000,00 less what the settlements paid,
# the payments' 300,00 and 200,00 gross and the invoice payment's 150,00 (the one waiting for approval
# and the reversed cheque pay nothing): 350,00.
must("\n== Moedas H-4901\nOriginal \\| 1\\.000,00\nAtualizado \\| [0-9.,]+\nLiquidado \\| 660,00\n"
     "Liquidado \\(US\\$\\) \\| 0,00\nEm Aberto \\| 350,00\nLiquidação\nEstorno\n")
# "Im&prime": the history as a PDF, read back
string(REGEX MATCH "\\[Relatório\\] Histórico Pagamento: ([^\n]*\\.pdf)" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no history report was written")
endif()
execute_process(COMMAND pdftotext -layout ${CMAKE_MATCH_1} - OUTPUT_VARIABLE texto RESULT_VARIABLE pdfstatus)
message(STATUS "history report:\n${texto}")
if(NOT pdfstatus EQUAL 0)
    message(FATAL_ERROR "pdftotext failed on the history report")
endif()
foreach(pattern "Histórico Pagamento" "Empresa: +Kovra" "N° Título: +H-4901" "Valor: +1\\.000,00"
        "Conc\\. +Data +Tipo +Moeda +Bruto +Acréscimos +Descontos +Líquido +Banco +Agência +Conta +Documento +Usuário"
        "\\* +[0-9/]+ +1 +R\\$ +300,00 +15,00 +5,00 +310,00 +237 +1234 +0012345 +\\(TED\\) 990001 +KOVRA"
        "\\(DEV-NF: 7788\\)" "\\(EST\\) 990003" "Original +1\\.000,00" "Liquidado +660,00" "Em Aberto +350,00"
        "KOVRA - Sistemas Corporativos \\(RB\\)")
    if(NOT texto MATCHES "${pattern}")
        message(FATAL_ERROR "the history report does not show ${pattern}")
    endif()
endforeach()
# Newest first; a settlement date of the year 1 shows empty; the settlement cancellations of the title only.
must("\n== Cancelamento PagFor H-4901: 2 linhas\n[^\n]*\n4902 \\| 3408 \\| [0-9/]+ \\| [^|]* \\| Finalizado \\| [0-9/]+ \\| MARIA \\|"
     "[^\n]*\n4901 \\| 3408 \\| [0-9/]+ \\| [^|]* \\| Rejeitado \\|  \\| KOVRA \\|")
must("\n== Cancelamento Baixa H-4901: 2 linhas\nCancelamento \\| Usuário \\| Baixa \\| Valor\n[^\n]* \\| MARIA \\| [0-9/]+ \\| 99,00\n"
     "[^\n]* \\| KOVRA \\| [0-9/]+ \\| 1\\.234,50\n")
# The dollar title: the quotation and foreign panels, both foreign lines with their symbols: 300,00 in
# dollars and 100,00 in euros; open at today's 5,123 what the settlements left: the euros, paid at
# 6,25, are R$ 625,00, US$ 125,00 at the 5,00 of their day, so (1.000 - 300 - 125) x 5,123 = 2.945,725.
must("\n== Histórico Pagamento H-4902: 2 linhas\n")
string(REGEX MATCH "== Moedas H-4902\n[^=]*" moedas "${out}")
foreach(pattern "\nLiquidado \\(US\\$\\) \\| 300,00\nLiquidado \\(EUR\\) \\| 100,00\nEm Aberto \\| 2\\.945,73\n"
        "\nCâmbio \\| " "\nHoje \\| 5,12" "\nValor \\| 1\\.000,00\n")
    if(NOT moedas MATCHES "${pattern}")
        message(FATAL_ERROR "H-4902's currency lines do not show ${pattern}:\n${moedas}")
    endif()
endforeach()
# The advance: "Compensação" with its totals (300 + 200 of the instalments, 100 of the title it settled)
must("\n== Abas AD-4903\n[^\n]*Compensação"
     "\n== Compensação AD-4903\nValor Título \\| Compensado \\| Ressarcido \\| Saldo\n1\\.000,00 \\| 600,00 \\| 0,00 \\| 400,00\n"
     "\n4904 \\| H-4904 \\| Metalúrgica Açoforte Ltda \\| [0-9/]+ \\| 100,00\n")
# The conversion's destination: both grids, the two origins with their items' values, itself once
must("\n== Abas CV-4908\n[^\n]*Conversão"
     "\n1 \\| 1 \\| 4906 \\| TIT \\| CV-4906 \\| [0-9/]+ \\| [0-9/]+ \\| 500,00\n1 \\| 1 \\| 4907 \\| TIT \\| CV-4907 \\| [0-9/]+ \\| [0-9/]+ \\| 300,00\n"
     ": 1 linhas\n[^\n]*\n1 \\| 1 \\| 4908 \\| TIT \\| CV-4908 \\| [0-9/]+ \\| [0-9/]+ \\| 800,00\n")
# Company 2 needs two approvals: the creation first, then the steps by their id
must("\n== Abas AP-4909\n[^\n]*Histórico Aprovação\n"
     "== Histórico Aprovação AP-4909: 4 linhas\nTipo \\| Usuário \\| Data\nCriação \\| KOVRA \\| [^\n]*\nVisto \\| KOVRA \\| [^\n]*\n"
     "Aprovação \\| MARIA \\| [^\n]*\nRedirecionada \\| MARIA \\| ")
if(out MATCHES "== Abas H-4902\n[^\n]*(Conversão|Histórico Aprovação|Títulos de Adiantamento)")
    message(FATAL_ERROR "the dollar title shows a tab it has no rows for")
endif()

# Run again on the same database, as the demo may be: the second instalment's number exists.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${WORK}/runtime
        ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios --today 2026-09-15 titulos L-340
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "second run: exit status ${status}\n${out}${err}")
endif()
message(STATUS "kovra-host titulos, second run:\n${out}${err}")
must("\n\\[Aviso\\] Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!\n")
if(out MATCHES "== Gerar Parcelas NF10-1/3\n[^=]*Parcelas geradas com sucesso")
    message(FATAL_ERROR "the second run reports instalments created")
endif()
execute_process(COMMAND sqlite3 ${WORK}/demo.db
    "SELECT COUNT(*) FROM \"KOVRA_FIN.TITULO_PAGAR\" WHERE NUMERO_TITULO LIKE 'NF10-%'"
    OUTPUT_VARIABLE quantos)
string(STRIP "${quantos}" quantos)
if(NOT quantos STREQUAL "3")
    message(FATAL_ERROR "after the second run ${quantos} NF10 titles, expected 3")
endif()
