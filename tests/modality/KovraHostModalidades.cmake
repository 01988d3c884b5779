# kovra-host modalidades headless on a demo database made by the run before: the title M-40's tab
# "Modalidade Pagamento" at opening, the modality added at bank 341 for 50,00, the change to 150,00
# refused with its message and the stored row unchanged; the boleto of M-46 and the bill of M-47 split
# from their bar codes into their rows, a wrong check digit refused; the serial reader on a
# pseudo-terminal and the station's reader row put back; the forma-de-lançamento lists on new rows
# of M-40; the per-bank pages: M-60's Banco do Brasil boleto by boleto bank 237, M-61's Sicoob payee
# bank 999 refused, the bank register from the HSBC boleto sheet, M-62's Banrisul PIX key without "@"
# refused, M-63's write-back of a PIX QR code refused with the supplier's key kept. Run with
# -DHOST=<kovra-host> -DWORK=<folder> -DSQLITE=<sqlite3>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${HOST} --db ${WORK}/demo.db sync RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "kovra-host sync: exit status ${status}\n${out}${err}")
endif()

execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios modalidades
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "kovra-host modalidades:\n${out}${err}")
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

set(header "Banco \\| Modalidade \\| Descrição \\| Valor \\| Banco Fornecedor \\| Agencia Fornecedor \\| Dígito \\| CC Fornecedor \\| Dígito\n")
# Opening: no modality yet, the whole open value in the wallet.
must("== Abertura M-40: 0 modalidades\nValor Carteira: 120(,00)?\n${header}==")
# The new row's defaults: no paying bank yet. A bank with a layout but no electronic payment (97) and
# one without a layout (77) are refused, every bank page hidden and the focus kept in the paying bank;
# F3 offers the thirteen paying banks (97 and 77 not among them); 237, on CNAB 240 for the run, and 341
# show their pages; the value is the title's updated one.
string(CONCAT pattern "== Adiciona: Modalidade de Pagamento\nBanco: \n" "[^\n]*Banco não Localizado! Por favor, verifique!\n== Banco 97: \\(nenhuma página\\)\nFoco no banco: sim\n" "[^\n]*Banco não Localizado! Por favor, verifique!\n== Banco 77: \\(nenhuma página\\)\nFoco no banco: sim\n" "== F3 Banco: [^\n]*, 13 linhas\nBANCO DO BRASIL \\| 1\n")
must("${pattern}")
must("\nBRADESCO \\| 237\nITAU \\| 341\n")
string(CONCAT pattern "\nSICOOB \\| 756\n== Banco 237: Bradesco / Crédito em Conta Corrente\n" "== Banco 341: Itaú / Crédito em Conta Corrente\nValor: 120,00\n")
must("${pattern}")
string(REGEX MATCH "== F3 Banco: [^=]*" pagadores "${out}")
if(pagadores MATCHES "CREDISIS|INTER \\|")
    message(FATAL_ERROR "the paying-bank search offers a bank without electronic payment")
endif()
# Saved: one row at bank 341 for 50,00; the wallet keeps the rest.
must("== Gravado: 1 modalidades\nValor Carteira: 70(,00)?\n${header}341 \\| 01 \\| Crédito Conta Corrente \\| 50,00 \\|")
# The change above the title's value is refused with its message and the focus on the value field,
# which shows the typed value as it is edited (no display format); the row stays as stored.
must("== Modifica: Modalidade de Pagamento\n[^\n]*O valor a pagar não pode ser maior que o valor do título!\nValor: 150\n")
must("== Recusado: 1 modalidades\nValor Carteira: 70(,00)?\n${header}341 \\| 01 \\| Crédito Conta Corrente \\| 50,00 \\|")

# M-45's supplier at 237 1234-5 9876-0: the new row proposes its account; another account typed is
# written back after the question, and the next new row proposes it.
string(CONCAT pattern "== Fornecedor M-45: Banco 341, Agência 1234, Conta Corrente 9876\n" "[^\n]*Confirma a atualização dos dados referente [^\n]*cadastro do fornecedor\\?\n" "[^\n]*Dados atualizados!\n== Nova linha M-45: Banco 341, Agência 1234, Conta Corrente 55555\n")
must("${pattern}")
string(CONCAT pattern "== Gravado M-45: 2 modalidades\nValor Carteira: 25(,00)?\n${header}" "341 \\| 01 \\| Crédito Conta Corrente \\| 25,00 \\| 237 \\| 1234 \\| 5 \\| 55555 \\| 0\n")
must("${pattern}")
# M-44, supplier 10 (a company) paying person 11: the favoured party's account and its own person
# type, the account read-only.
must("== Favorecido M-44: Banco 341, Agência 0745, Conta Corrente 0054321\nTipo Pessoa: Física, Conta Corrente só leitura: sim\n")
string(CONCAT pattern "== Gravado M-44: 1 modalidades\nValor Carteira: 0(,00)?\n${header}" "341 \\| 01 \\| Crédito Conta Corrente \\| 90,00 \\| 341 \\| 0745 \\| 0 \\| 0054321 \\| 2\n")
must("${pattern}")

# fields(STEP LINE...): the boleto-field grid printed under "== STEP" has exactly these lines, in any
# order (the layout's fields come in the order the database returns them).
function(fields step)
    list(LENGTH ARGN count)
    string(REGEX MATCH "\n== ${step}: ${count} campos\n[^=]*" grid "${out}")
    if(grid STREQUAL "")
        message(FATAL_ERROR "no grid of ${count} fields under '== ${step}'")
    endif()
    foreach(line ${ARGN})
        string(FIND "${grid}" "\n${line}\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the grid under '== ${step}' lacks '${line}':${grid}")
        endif()
    endforeach()
endfunction()

# M-46's boleto at 341 ("31", bar-code type 3: bank, check digit, carteira and nosso número): its slip
# tab; the code typed and Enter fill the grid; saved. The same code with its last digit changed is
# refused with the check-digit message and the focus kept; the grid still shows the stored values.
must("== Modifica M-46: Itaú / Liquidação de Títulos em Carteira de Cobrança\n== Enter: 4 campos\n")
fields("Enter" "Banco | 341" "Digito Verificador | 3" "Carteira | 009" "Nosso Numero | 00012345")
must("== Gravado M-46: 1 modalidades\nValor Carteira: 0(,00)?\n${header}341 \\| 31 \\| [^\n]* \\| 123,45 \\| 341 \\|")
string(CONCAT pattern "\n[^\n]*Atenção! Código de Barra Incorreto![^\n]Dígito verificador do Código de Barras não confere!\n"
    "== Dígito trocado: 34193100700000123450090001234521234678900001, foco no código: sim\n")
must("${pattern}")
fields("Recusado" "Banco | 341" "Digito Verificador | 3" "Carteira | 009" "Nosso Numero | 00012345")
# M-47's bill at Santander ("11"), 150,00 due on 31/12/2030 (value identifier 8, modulus 11, segment 2):
# its bills tab; the code typed and left gives the four blocks with their digits, the value and the
# due date.
string(CONCAT pattern "== Modifica M-47: Santander / [^\n]*\n"
    "== Contas M-47: blocos 828800000014 500000012035 012311234562 789012345675\n"
    "Valor: 150,00, Vencimento: 31/12/2030\n== Gravado M-47: 1 modalidades\n")
must("${pattern}")
# The serial reader on a pseudo-terminal, M-46's boleto row at 341: the light on, the code written on
# the other end with CR LF in the Itaú bar-code edit without its CR LF, unsplit; after Enter and
# "&Grava" the row the host reads back from the database holds the slices of 341's layout (bank 1-3,
# check digit 5, wallet 20-22, our number 23-30; the typed code of the steps after it replaces them).
# With the station's device missing: the reader's error, then the editor as usual.
string(CONCAT pattern "== Leitor M-46: Itaú / Liquidação de Títulos em Carteira de Cobrança\nLeitor CodBar ativado\n"
    "edtCodBarItau: 34192000000000123451571234567890745123455000\n"
    "== Gravado M-46: banco 341, dígito 2, carteira 157, nosso número 12345678\n")
must("${pattern}")
string(CONCAT pattern "\n\\[Erro\\] Problemas ao abrir conexão com o leitor de CodBar!\r?\n"
    "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!\n"
    "== Sem leitor M-46: Itaú / Liquidação de Títulos em Carteira de Cobrança\nLeitor CodBar desativado\nValor: 123,45\n")
must("${pattern}")
# No other opening looked for a reader: the error is shown once.
string(REGEX MATCHALL "Problemas ao abrir" errors "${out}")
list(LENGTH errors count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the reader's error was shown ${count} times, expected once")
endif()

# The forma-de-lançamento lists on new rows of M-40 (supplier 10 at bank 237, its e-mail PIX key; the
# title's electronic-payment remark): Banrisul's "Transferências via PIX", from the bank's own list,
# shows the PIX panel on the PIX channel with the supplier's key; Itaú's "PIX TRANSFERÊNCIA" on its PIX
# sheet, the new row paying a person until the user says otherwise; Santander's "Crédito em Conta
# Corrente" for the 237 supplier tells the account it needs; "Tributo - DARF Normal" warns of the remark
# and the choice stands.
string(CONCAT pattern "\n== Banrisul PIX: Banrisul / [^\n]*\nForma de Lançamento: Transferências via PIX, painel PIX: sim\n"
    "Câmara de Compensação: PIX, Tipo PIX: E-mail, Chave PIX: FINANCEIRO@ACOFORTE.COM.BR\n"
    "== Itaú PIX: Itaú / Pix\nTipo Pessoa: Física\n")
must("${pattern}")
string(CONCAT pattern "\n[^\n]*.:: Somente Transferência Bancária ::.[^\n]* Atenção !\r?\n\r?\n"
    "É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!\n"
    "== Santander conta: Santander / Crédito em Conta Corrente\n"
    "[^\n]*Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r?\n"
    "Por Favor verificar.\n== Santander DARF: Santander / [^\n]*\nForma de Lançamento: Tributo - DARF Normal\n"
    "== Gravado formas M-40: 5 modalidades\n")
must("${pattern}")
if(out MATCHES "obrigatório o campo|CPF do Favorecido inválido")
    message(FATAL_ERROR "a row of the forma-de-lançamento steps was refused")
endif()
# M-60 at Banco do Brasil ("31"): its slip tab; boleto bank 237 typed gives 237's default type 1 and the
# grid of its fields (bar-code layout, the first four in view); the code typed, of 200,00 at 237 with
# check digit 4, splits at Enter into bank, currency, check digit, due factor, value and free field; saved.
must("== Modifica M-60: Banco do Brasil / ")
must("== Banco 237 M-60: Tipo 1\n== Tipo 237: 4 campos\nBanco \\| 237\nMoeda \\|")
fields("Enter M-60" "Banco | 237" "Moeda | 9" "Digito Verificador | 4" "Fator Vencimento | 0000")
must("== Gravado M-60: 1 modalidades\nValor Carteira: 0(,00)?\n${header}1 \\| 31 \\| [^\n]* \\| 200,00 \\| 237 \\|")
# M-61 at Sicoob ("01"): payee bank 999 on the account tab refused with its message, the focus and the
# typed code kept; the editor left, the row as stored. A new row at HSBC on its own boleto: the boleto
# sheet's "Cadastrar Bancos" opens the bank register, closed; the editor left without saving the row.
string(CONCAT pattern "== Modifica M-61: SICOOB / Crédito em Conta Corrente\n"
    "[^\n]*Banco do Fornecedor não Localizado! Por favor, verifique!\n"
    "== Banco 999 M-61: 999, foco no banco: sim\n")
must("${pattern}")
must("== Recusado M-61: 1 modalidades\nValor Carteira: 20(,00)?\n${header}756 \\| 01 \\| [^\n]* \\| 80,00 \\| 341 \\| 0745 \\|")
must("== Cadastrar Bancos HSBC: Banco\n== Volta do cadastro: Modalidade de Pagamento\n[^=]*== Sem nova linha M-61: 1 modalidades\n")
# M-62 at Banrisul, PIX ("45") with the e-mail key type: a key without "@" refused with the key's
# message and the focus kept; the stored key typed back, the editor left.
string(CONCAT pattern "== Modifica M-62: Banrisul / Crédito em Conta Corrente\n"
    "Tipo PIX: E-mail, Chave PIX: financeiro@kovra.com.br\n"
    "[^\n]*O padrão do Tipo Chave E-mail está incorreto\r?\nFavor verificar.\n"
    "== Chave sem arroba M-62: financeiro.kovra.com.br, foco na chave: sim\n")
must("${pattern}")
must("== Recusado M-62: 1 modalidades\n")
# M-63, a PIX QR code at Itaú ("47") of supplier 10: the show step leaves the row without a key or an
# account, so "&Atualizar Fornecedor" answered Yes is refused with its one message and nothing written,
# and the supplier keeps its e-mail key.
string(CONCAT pattern "== Modifica M-63: Itaú / Pix\n"
    "[^\n]*Confirma a atualização dos dados referente [^\n]*cadastro do fornecedor\\?\n"
    "[^\n]*Atenção! A modalidade não possui banco, agência e conta-corrente do favorecido para atualizar o cadastro "
    "do fornecedor. Por favor verifique.\n"
    "== Fornecedor M-63: Tipo Chave 02, Chave PIX FINANCEIRO@ACOFORTE.COM.BR\n")
must("${pattern}")
must("== Sem mudança M-63: 1 modalidades\n")

# sql(VAR SELECT): the single result of a statement on the demo database, read with sqlite3.
function(sql var statement)
    execute_process(COMMAND ${SQLITE} ${WORK}/demo.db "${statement}"
        RESULT_VARIABLE status OUTPUT_VARIABLE result ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "sqlite3: ${err}")
    endif()
    set(${var} "${result}" PARENT_SCOPE)
endfunction()

# The supplier written back, and 237's layout put back after the run.
sql(fornecedor "SELECT CAST(CODIGO_BANCO AS INTEGER) || ' ' || CODIGO_AGENCIA || '-' || DIGITO_AGENCIA || ' ' || CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_CORRENTE FROM \"KOVRA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = 26")
if(NOT fornecedor STREQUAL "237 1234-5 55555-0\n")
    message(FATAL_ERROR "supplier 26 is '${fornecedor}', expected '237 1234-5 55555-0'")
endif()
sql(leiaute "SELECT LEIAUTE_PAGFOR FROM \"KOVRA_FIN.BANCO\" WHERE CODIGO_BANCO = 237")
if(NOT leiaute STREQUAL "CNAB 500\n")
    message(FATAL_ERROR "bank 237's layout is '${leiaute}' after the run, expected 'CNAB 500'")
endif()

# The demo station's reader row as the demo has it again.
sql(estacao "SELECT CODIGO_EMPRESA || ' ' || ESTACAO || ' ' || PORTA_LEITOR || ' ' || BITS_SEGUNDOS_LEITOR || ' ' || BITS_DADOS_LEITOR || ' ' || BITS_PARADA_LEITOR || ' ' || PARIDADE_LEITOR || ' ' || CONTROLE_FLUXO_LEITOR FROM \"KOVRA_PCP.PARAMETRO_BALANCA\"")
if(NOT estacao STREQUAL "1 KOVRA-DEMO ttyUSB0 9600 8 1 Nenhum Nenhum\n")
    message(FATAL_ERROR "the station's reader row is '${estacao}' after the run, expected '1 KOVRA-DEMO ttyUSB0 9600 8 1 Nenhum Nenhum'")
endif()

# The stored row, read with sqlite3 (the forma-de-lançamento steps add M-40's later rows).
execute_process(COMMAND ${SQLITE} ${WORK}/demo.db
    "SELECT CAST(CODIGO_BANCO_MODALIDADE AS INTEGER) || ' ' || MODALIDADE_PAGAMENTO || ' ' || printf('%.2f', VALOR) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3440 ORDER BY ID_TITULO_PAGAR_MODALIDADE LIMIT 1"
    RESULT_VARIABLE status OUTPUT_VARIABLE stored ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sqlite3: ${err}")
endif()
if(NOT stored STREQUAL "341 01 50.00\n")
    message(FATAL_ERROR "the stored modality is '${stored}', expected '341 01 50.00'")
endif()

# The columns the bar codes wrote: 341's layout of type 3, the refused code leaving them as stored; the
# bill's code, its 48-digit line, value, document value and due date (31/12/2030, day 47848).
sql(boleto "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) || '|' || DIGITO_CODIGO_BARRA || '|' || CARTEIRA || '|' || NOSSO_NUMERO || '|' || ID_TIPO_CODBAR FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = 3461")
if(NOT boleto STREQUAL "341|3|009|00012345|3\n")
    message(FATAL_ERROR "M-46's boleto row is '${boleto}', expected '341|3|009|00012345|3'")
endif()
sql(conta "SELECT CODIGO_BARRA_BOLETO || '|' || LINHA_DIGITAVEL_BOLETO || '|' || printf('%.2f', VALOR) || '|' || printf('%.2f', VALOR_DOCUMENTO) || '|' || CAST(DATA_VENCIMENTO_BOLETO AS INTEGER) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = 3471")
set(expected "82880000001500000012030123112345678901234567|828800000014500000012035012311234562789012345675|150.00|150.00|47848\n")
if(NOT conta STREQUAL expected)
    message(FATAL_ERROR "M-47's bill row is '${conta}', expected '${expected}'")
endif()
# M-41 on the HSBC and PagFor pages (237 on its demo layout, CNAB 500, for these steps). With the
# supplier's account inactive: the INSS code known, then an unknown one leaving the description as it
# was; "Crédito Administrativo" proposes payee bank 399 and locks the account. Then the PagFor boleto sheet's F3 offers the
# bank register, 341 picked gives its name and its default type 3, and the typed bar code is split
# into the row.
string(CONCAT pattern "== HSBC Arrecadação de Tributos Federais: HSBC / Arrecadação de Tributos Federeais\n"
    "INSS 2100: Empresas em Geral CNPJ\nINSS 9999: Empresas em Geral CNPJ\n"
    "== HSBC Crédito Administrativo: HSBC / Crédito Administrativo\nBanco fornecedor: 399, Conta Corrente só leitura: sim\n")
must("${pattern}")
must("== Banco 237: Bradesco / [^\n]*\n== Título de Terceiro \\(Boleto Bancário\\): Bradesco / Título de Terceiro\n== F3 Banco do boleto: [^\n]*, [0-9]+ linhas\n")
must("\nITAU \\| 341\n[^=]*== Boleto 341: Banco 341, Tipo 3\n[^\n]*Banco \\| ITAU \\| Tipo Código Barras \\| BOLETO DE COBRANCA \\|")
must("== Gravado M-41 HSBC: 4 modalidades\n[^=]*\n399 \\| 02 \\| Crédito Administrativo \\| 20,00 \\| 399 \\|")
must("== Gravado M-41: 5 modalidades\nValor Carteira: 0(,00)?\n[^=]*\n237 \\| 31 \\| Título de Terceiro \\(Boleto Bancário\\) \\| 130,00 \\| 341 \\|")
sql(hsbc "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) || ' ' || MODALIDADE_PAGAMENTO || ' ' || printf('%.2f', VALOR) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3441 AND CODIGO_BANCO_MODALIDADE = 399")
if(NOT hsbc STREQUAL "399 02 20.00\n")
    message(FATAL_ERROR "M-41's HSBC row is '${hsbc}', expected '399 02 20.00'")
endif()
sql(pagfor "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) || ' ' || CAST(ID_TIPO_CODBAR AS INTEGER) || ' ' || MODALIDADE_PAGAMENTO || ' ' || CARTEIRA || ' ' || NOSSO_NUMERO || ' ' || DIGITO_CODIGO_BARRA FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3441 AND CODIGO_BANCO_MODALIDADE = 237")
if(NOT pagfor STREQUAL "341 3 31 109 12345678 1\n")
    message(FATAL_ERROR "M-41's PagFor row is '${pagfor}', expected '341 3 31 109 12345678 1'")
endif()
# The supplier's account the HSBC step set inactive is active again.
sql(ativa "SELECT ATIVA FROM \"KOVRA_FIN.CONTA_CORRENTE_ENTIDADE\" WHERE ID_CONTA_CORRENTE_ENTIDADE = 104")
if(NOT ativa STREQUAL "1\n")
    message(FATAL_ERROR "account 104's ATIVA is '${ativa}' after the run, expected '1'")
endif()

# M-40's rows of the forma-de-lançamento steps: each list's code and text; Banrisul's PIX on channel
# "009" with the supplier's key and key type; Itaú's PIX with the supplier's key and no account; the
# Santander credit on compensation "000" at payee bank 33; the DARF as chosen.
sql(formas "SELECT CAST(CODIGO_BANCO_MODALIDADE AS INTEGER) || '|' || MODALIDADE_PAGAMENTO || '|' || DESCRICAO_MODALIDADE || '|' || IFNULL(CODIGO_COMPENSACAO, '') || '|' || IFNULL(TIPO_CHAVE, '') || '|' || IFNULL(CHAVE_PIX, '') || '|' || IFNULL(CONTA_CORRENTE_FORNECEDOR, '') FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3440 ORDER BY ID_TITULO_PAGAR_MODALIDADE LIMIT -1 OFFSET 1")
string(CONCAT expected "41|45|Transferências via PIX|009|02|FINANCEIRO@ACOFORTE.COM.BR|\n"
    "341|45|PIX TRANSFERÊNCIA||02|FINANCEIRO@ACOFORTE.COM.BR|\n"
    "33|01|Crédito em Conta Corrente|000|||0098765\n"
    "33|16|Tributo - DARF Normal||||0098765\n")
if(NOT formas STREQUAL expected)
    message(FATAL_ERROR "M-40's rows of the forma-de-lançamento steps are '${formas}', expected '${expected}'")
endif()
sql(santander "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3440 AND CODIGO_BANCO_MODALIDADE = 33 AND MODALIDADE_PAGAMENTO = '01'")
if(NOT santander STREQUAL "33\n")
    message(FATAL_ERROR "M-40's Santander credit pays bank '${santander}', expected '33'")
endif()
# M-60's boleto as stored: boleto bank 237, its default type 1 and the slices of 237's layout; M-61's
# payee bank as the demo has it and M-62's key as typed back (a key is upper-cased on leaving), the
# refused values written nowhere.
sql(bb "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) || '|' || CAST(ID_TIPO_CODBAR AS INTEGER) || '|' || DIGITO_CODIGO_BARRA || '|' || CAMPO_LIVRE FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = 3601")
if(NOT bb STREQUAL "237|1|4|1234567890123456789012345\n")
    message(FATAL_ERROR "M-60's boleto row is '${bb}', expected '237|1|4|1234567890123456789012345'")
endif()
sql(sicoob "SELECT CAST(CODIGO_BANCO_FORNECEDOR AS INTEGER) || '|' || CODIGO_AGENCIA_FORNECEDOR || '|' || CONTA_CORRENTE_FORNECEDOR FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = 3611")
if(NOT sicoob STREQUAL "341|0745|0054321\n")
    message(FATAL_ERROR "M-61's credit row is '${sicoob}', expected '341|0745|0054321'")
endif()
sql(pix "SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = 3621")
if(NOT pix STREQUAL "02|FINANCEIRO@KOVRA.COM.BR\n")
    message(FATAL_ERROR "M-62's PIX row is '${pix}', expected '02|FINANCEIRO@KOVRA.COM.BR'")
endif()
# Supplier 10's PIX key after M-63's refused write-back and the steps after it.
sql(chave "SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM \"KOVRA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = 10")
if(NOT chave STREQUAL "02|FINANCEIRO@ACOFORTE.COM.BR\n")
    message(FATAL_ERROR "supplier 10's PIX key is '${chave}', expected '02|FINANCEIRO@ACOFORTE.COM.BR'")
endif()
sql(linhas "SELECT COUNT(*) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3461")
if(NOT linhas STREQUAL "1\n")
    message(FATAL_ERROR "M-61 has ${linhas} modality rows, expected 1 (the HSBC row was left unsaved)")
endif()
