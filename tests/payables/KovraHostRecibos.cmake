# kovra-host recibos headless, once for each of the six layouts, on one new demo database: the steps
# printed, the receipt's PDF read back with pdftotext (each element on a line of its own, in the order
# the receipt prints them), nothing on standard error (a Qt warning included), and the configuration
# back as it was. Run with -DHOST=<kovra-host> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
# Qt wants a private runtime folder of its own; without one it warns.
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)

# The host runs on a pinned day, Tuesday 15 September 2026: the demo rows are dated from it and the
# receipts print it. VAR_extenso: the day, " de ", the month's name (any case of its first letter),
# " de ", the year, as a pattern.
set(dia --today 2026-09-15)
set(hoje_extenso "15 de [sS]etembro de 2026")
set(menos1 14/09/2026)
set(menos1_extenso "14 de [sS]etembro de 2026")
set(menos2 13/09/2026)
set(menos2_extenso "13 de [sS]etembro de 2026")
set(menos3 12/09/2026)
set(menos3_extenso "12 de [sS]etembro de 2026")
set(menos4 11/09/2026)
set(menos5 10/09/2026)
set(menos6 09/09/2026)
set(menos20 26/08/2026)
set(menos25 21/08/2026)
set(menos30 16/08/2026)
set(mais10 25/09/2026)
set(mais10_extenso "25 de [sS]etembro de 2026")

# em_ordem(TEXT WHAT ITEM...): each item after the one before it. An item is a literal text, or a
# pattern after "~".
function(em_ordem texto what)
    set(resto "${texto}")
    foreach(item ${ARGN})
        if(item MATCHES "^~(.*)")
            set(padrao "${CMAKE_MATCH_1}")
        else()
            string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" padrao "${item}")
        endif()
        string(REGEX MATCH "${padrao}" achado "${resto}")
        if(achado STREQUAL "")
            message(FATAL_ERROR "${what}: missing in its place: ${item}")
        endif()
        string(FIND "${resto}" "${achado}" em)
        string(LENGTH "${achado}" tamanho)
        math(EXPR depois "${em} + ${tamanho}")
        string(SUBSTRING "${resto}" ${depois} -1 resto)
    endforeach()
endfunction()

# conta(TEXT LITERAL EXPECTED WHAT): how often the text holds the literal.
function(conta texto literal esperado what)
    string(REPLACE "${literal}" "" sem "${texto}")
    string(LENGTH "${texto}" a)
    string(LENGTH "${sem}" b)
    string(LENGTH "${literal}" c)
    math(EXPR n "(${a} - ${b}) / ${c}")
    if(NOT n EQUAL esperado)
        message(FATAL_ERROR "${what}: ${literal} ${n} times, expected ${esperado}")
    endif()
endfunction()

# recibo(LAYOUT): runs the receipt; out_<LAYOUT> holds what it printed and pdf_<LAYOUT> the receipt's
# text.
function(recibo leiaute)
    set(nome A)
    if(NOT "${leiaute}" STREQUAL "")
        set(nome ${leiaute})
    endif()
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios ${dia} recibos ${leiaute}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host recibos ${leiaute}:\n${out}${err}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${nome}: exit status ${status}, expected 0")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "${nome}: standard error is not empty")
    endif()
    string(REGEX MATCH "\\[Relatório\\] Recibo de Pagamento: ([^\n]*\\.pdf)" found "${out}")
    if(NOT found)
        message(FATAL_ERROR "${nome}: no receipt was written")
    endif()
    execute_process(COMMAND pdftotext -raw ${CMAKE_MATCH_1} - OUTPUT_VARIABLE texto RESULT_VARIABLE pdfstatus)
    message(STATUS "receipt ${nome}:\n${texto}")
    if(NOT pdfstatus EQUAL 0)
        message(FATAL_ERROR "${nome}: pdftotext failed on ${CMAKE_MATCH_1}")
    endif()
    set(out_${nome} "${out}" PARENT_SCOPE)
    set(pdf_${nome} "${texto}" PARENT_SCOPE)
endfunction()

foreach(leiaute "" LAYOUT_B LAYOUT_C LAYOUT_D LAYOUT_E LAYOUT_F)
    recibo("${leiaute}")
endforeach()

# ---- what the host printed ----
foreach(nome A LAYOUT_B LAYOUT_C LAYOUT_D LAYOUT_E LAYOUT_F)
    # The list checked "Liquidados" and searched: the settled titles with the partly paid one.
    em_ordem("${out_${nome}}" "${nome}'s output"
        "== Liquidados, pesquisa R-38: 3 títulos\n"
        "~\n1 \\| 3803 \\| DUP \\| R-3803 \\| 11 \\| João da Silva Conceição \\|[^\n]*\\| 600,00 \\|"
        "~\n1 \\| 3804 \\| DUP \\| R-3804 \\| 11 \\| João da Silva Conceição \\|[^\n]*\\| 250,00 \\|"
        "~\n1 \\| 3801 \\| DUP \\| R-3801 \\| 10 \\| Metalúrgica Açoforte Ltda \\|[^\n]*\\| 1.000,00 \\|"
        "\nSelecionados: R-3801, R-3804, R-3803 (cursor em R-3803)\n")
endforeach()
foreach(nome LAYOUT_B LAYOUT_C LAYOUT_D LAYOUT_E LAYOUT_F)
    em_ordem("${out_${nome}}" "${nome}'s output" "IMPRIME_RECIBO_PAGAR: ${nome}\n")
endforeach()
em_ordem("${out_A}" "A's output" "IMPRIME_RECIBO_PAGAR: (vazio, leiaute A)\n")
# C and D propose the later payment date of the title under the cursor, R-3803.
foreach(nome LAYOUT_C LAYOUT_D)
    em_ordem("${out_${nome}}" "${nome}'s output" "Selecionados:" "\n[Janela] Informe a data: Data Pagamento | ${menos2} (OK)\n"
        "[Relatório] Recibo de Pagamento: ")
endforeach()
foreach(nome A LAYOUT_B LAYOUT_E LAYOUT_F)
    if(out_${nome} MATCHES "Informe a data")
        message(FATAL_ERROR "${nome} asked for the date")
    endif()
endforeach()

# ---- the receipts ----
set(empresa "Kovra Demonstração Indústria e Comércio Ltda")
# copia(VAR VIA AMOUNT WORDS DETAILS CLOSING PLACE PAYEE...): one copy of layouts B to D and E as a
# list of items; DETAILS are the lines after "referente ...", CLOSING the closing sentence, PAYEE the
# four lines of the payee block.
function(copia var via valor extenso referente detalhes fecho lugar)
    set(${var} "Recibo" ${via} "Valor Recebido" "R$ ${valor}" "Fone/Fax (11) 3222-1000" "Empresa ${empresa}"
        "Filial Rua das Palmeiras 100" "Endereço São Paulo-01001-000" "Inscr. Est. 110042490114" "CNPJ 11444777000161"
        "DECLARO, para os devidos fins de direito, ter recebido da firma" "${empresa}"
        "a importância líquida de R$ ${valor}" "(${extenso})" "${referente}" ${detalhes} "${fecho}" "~${lugar}"
        "Assinatura" ${ARGN} PARENT_SCOPE)
endfunction()
set(quitacao "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.")
set(pagador10 "Nome Metalúrgica Açoforte Ltda" "Endereço Av. Industrial, 500" "Cidade Campinas" "CPF/CNPJ: 11.222.333/0001-81")
set(pagador11 "Nome João da Silva Conceição" "Endereço Rua Sete, 7" "Cidade Santos" "CPF/CNPJ: 529.982.247-25")

# B: two receipts, two copies each. Supplier 10 paid 400 of its title, plus the reversed cheque of 100
# and the reversal's counter-movement of -100, plus the abatement complement of 15; supplier 11 paid
# its title in 200 and 400, and 250 through the invoice.
set(detalhes10 "Título(s): R-3801" "Emissão(ões): ${menos30}")
set(detalhes11 "Título(s): R-3803, R-3804" "Emissão(ões): ${menos25}, ${menos20}")
set(referente "referente ao pagamento do(s):")
set(recibo)
foreach(via "1ª Via" "2ª Via")
    copia(c "${via}" "415,00" "quatrocentos e quinze reais" "${referente}" "${detalhes10}" "${quitacao}"
        "São Paulo, ?${hoje_extenso}" ${pagador10})
    list(APPEND recibo ${c})
endforeach()
foreach(via "1ª Via" "2ª Via")
    copia(c "${via}" "850,00" "oitocentos e cinquenta reais" "${referente}" "${detalhes11}" "${quitacao}"
        "São Paulo, ?${hoje_extenso}" ${pagador11})
    list(APPEND recibo ${c})
endforeach()
em_ordem("${pdf_LAYOUT_B}" "B" ${recibo})
conta("${pdf_LAYOUT_B}" "Valor Recebido" 4 "B")

# E: B with the due dates after the emissions.
set(recibo)
foreach(via "1ª Via" "2ª Via")
    copia(c "${via}" "415,00" "quatrocentos e quinze reais" "${referente}" "${detalhes10};Vencimento(s): ${mais10}"
        "${quitacao}" "São Paulo, ?${hoje_extenso}" ${pagador10})
    list(APPEND recibo ${c})
endforeach()
foreach(via "1ª Via" "2ª Via")
    copia(c "${via}" "850,00" "oitocentos e cinquenta reais" "${referente}"
        "${detalhes11};Vencimento(s): ${menos3}, ${menos1}" "${quitacao}" "São Paulo, ?${hoje_extenso}" ${pagador11})
    list(APPEND recibo ${c})
endforeach()
em_ordem("${pdf_LAYOUT_E}" "E" ${recibo})
conta("${pdf_LAYOUT_E}" "Vencimento(s):" 4 "E")

# C, on R-3803's later payment day: only titles with a title payment that day (R-3803; R-3801 was
# paid the day before), the day's payments of the supplier (400 by debit, code 29, and the invoice's
# 250), "final" since R-3803 was paid twice and settled that day.
set(historico "Através das formas de pagamento:" "DEBITO EM CONTA do Banco 341 - ITAU"
    "~PAGAMENTO DE FATURA Nº R-3804 do Banco 0 - +no valor de R\\$250,00")
set(recibo)
foreach(via "1ª Via" "2ª Via")
    copia(c "${via}" "650,00" "seiscentos e cinquenta reais" "referente ao pagamento final do(s):"
        "Título(s): R-3803;Emissão(ões): ${menos25};${historico};Observações:;Título No. R-3803:;Título No. R-3804:;Saldo quitado;Fatura 12/2026"
        "${quitacao}" "São Paulo, ?${menos2_extenso}" ${pagador11})
    list(APPEND recibo ${c})
endforeach()
em_ordem("${pdf_LAYOUT_C}" "C" ${recibo})
if(pdf_LAYOUT_C MATCHES "Metalúrgica|R-3801")
    message(FATAL_ERROR "C: a receipt for a title not paid on that day")
endif()
conta("${pdf_LAYOUT_C}" "Valor Recebido" 2 "C")

# D: C's receipt in one copy, the history in its detail band, no observations.
copia(recibo "" "650,00" "seiscentos e cinquenta reais" "referente ao pagamento final do(s):"
    "Título(s): R-3803;Emissão(ões): ${menos25};${historico}" "${quitacao}" "São Paulo, ?${menos2_extenso}" ${pagador11})
em_ordem("${pdf_LAYOUT_D}" "D" ${recibo} "1ª Via")
conta("${pdf_LAYOUT_D}" "1ª Via" 1 "D")
conta("${pdf_LAYOUT_D}" "Valor Recebido" 1 "D")
if(pdf_LAYOUT_D MATCHES "2ª Via|Observações:")
    message(FATAL_ERROR "D: a second copy or the observations")
endif()

# F: the company's formatted registration and CNPJ, the observation, the payment movements by date,
# and the discharge only for the settled titles (supplier 10's title is open).
function(copia_f var via valor extenso detalhes fecho)
    set(${var} "Recibo" ${via} "Valor Recebido" "R$ ${valor}" "Fone/Fax (11) 3222-1000" "Empresa ${empresa}"
        "Endereço Rua das Palmeiras 100 São Paulo-01001-000" "Inscrição Estadual 110.042.490.114"
        "CNPJ 11.444.777/0001-61"
        "DECLARO, para os devidos fins de direito, ter recebido da empresa ${empresa}"
        "a importância líquida de R$ ${valor}" "(${extenso})" "referente ao pagamento do(s):" ${detalhes}
        "${fecho}" "~São Paulo - SP, ${hoje_extenso}" "Assinatura" ${ARGN} PARENT_SCOPE)
endfunction()
set(recibo)
foreach(via "1ª Via" "2ª Via")
    copia_f(c "${via}" "415,00" "quatrocentos e quinze reais"
        "Título(s): R-3801;~Data de Emissão:[ \n]*${menos30};Observação: Entrega parcial do pedido 88;Através das formas de Pagamento:;~Tipo: PAGAMENTO +Documento: \\(CHQ\\) 000777 +Data: ${menos5} +Valor : 100,00;~Tipo: PAGAMENTO +Documento: \\(EST\\) 000777 +Data: ${menos4} +Valor : -100,00;~Tipo: PAGAMENTO +Documento: \\(TED\\) 440011 +Data: ${menos3} +Valor : 400,00;~Tipo: ABATIMENTO NEGOCIADO +Documento: \\(OCOR\\.\\) +Data: ${menos1} +Valor : 15,00"
        "Por ser verdade, firmo o presente recibo." ${pagador10})
    list(APPEND recibo ${c})
endforeach()
foreach(via "1ª Via" "2ª Via")
    copia_f(c "${via}" "850,00" "oitocentos e cinquenta reais"
        "Título(s): R-3803, R-3804;~Data de Emissão:[ \n]*${menos25}, ${menos20};Observação:;Através das formas de Pagamento:;~Tipo: PAGAMENTO +Documento: \\(DEB\\) 556677 +Data: ${menos6} +Valor : 200,00;~Tipo: DEBITO EM CONTA +Documento: \\(DEB\\) 556678 +Data: ${menos2} +Valor : 400,00;~Tipo: PAGAMENTO DE FATURA +Documento: \\(DUP\\) R-3804 +Data: ${menos2} +Valor : 250,00"
        "${quitacao}" ${pagador11})
    list(APPEND recibo ${c})
endforeach()
em_ordem("${pdf_LAYOUT_F}" "F" ${recibo})
conta("${pdf_LAYOUT_F}" "irrevogável" 2 "F")

# A: one receipt per title, in its own layout, without charges on these titles.
function(recibo_a var valor extenso titulo vencimento banco agencia conta)
    set(${var} "R E C I B O" "VALOR ..................... R$ ${valor}" "ACRÉSCIMOS.......... R$ 0,00"
        "DESCONTOS........... R$ 0,00" "LÍQUIDO................... R$ ${valor}"
        "Recebemos de KOVRA DEMONSTRAÇÃO INDÚSTRIA E COMÉRCIO LTDA" "~A Importância de : +\\(${extenso}\\)"
        "Referente a: ${titulo}" "~SÃO PAULO, ${vencimento}" "~BANCO +${banco} +AGENCIA +${agencia} +C/ CORRENTE +${conta}"
        ${ARGN} PARENT_SCOPE)
endfunction()
recibo_a(a1 "1.000,00" "(um )?mil reais" R-3801 "${mais10_extenso}" 237 2345-6 0098765-4
    "Metalúrgica Açoforte Ltda" "Av. Industrial, 500" "~Campinas +SP" "CNPJ/CPF: 11.222.333/0001-81" "FONE: (19) 3251-7700")
recibo_a(a3 "600,00" "seiscentos reais" R-3803 "${menos3_extenso}" 341 0745-0 0054321-2
    "João da Silva Conceição" "Rua Sete, 7" "~Santos +SP" "CNPJ/CPF: 529.982.247-25" "FONE: (13) 99812-3344")
recibo_a(a4 "250,00" "duzentos e cinquenta reais" R-3804 "${menos1_extenso}" 341 0745-0 0054321-2
    "João da Silva Conceição" "Rua Sete, 7" "~Santos +SP" "CNPJ/CPF: 529.982.247-25" "FONE: (13) 99812-3344")
em_ordem("${pdf_A}" "A" ${a1} ${a3} ${a4})
conta("${pdf_A}" "R E C I B O" 3 "A")
if(pdf_A MATCHES "Via")
    message(FATAL_ERROR "A: copies marked")
endif()

# ---- the run's value went back, and a layout outside the table is refused ----
execute_process(COMMAND python3 -c
    "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('SELECT IMPRIME_RECIBO_PAGAR FROM \"KOVRA.CONFIG_KOVRA\"').fetchone()[0])"
    ${WORK}/demo.db OUTPUT_VARIABLE valor OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT valor STREQUAL "None")
    message(FATAL_ERROR "IMPRIME_RECIBO_PAGAR is ${valor} after the runs, expected it empty as the demo has it")
endif()
execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios recibos layout_b
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "recibos: LAYOUT is one of LAYOUT_B")
    message(FATAL_ERROR "layout_b: exit status ${status}, expected 1 with the command's usage:\n${out}${err}")
endif()
