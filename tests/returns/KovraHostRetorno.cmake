# kovra-host retorno on a new demo database: each demo return file through its bank's reader, a
# remittance file given to the Santander reader and one to the Safra reader, and the PAGFOR remittance
# that kovra-host send writes given to the PAGFOR reader. Each run's exit status, Label8, TipoRetorno,
# the button and the rows are checked. Run with -DHOST=<kovra-host> -DFILES=<demo files> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# retorno(BANK FILE STATUS LABEL TIPO BUTTON ROWS [PATTERN ...]): ROWS is the number of rows printed,
# each PATTERN must match the output.
function(retorno bank arquivo expected_status label tipo botao rows)
    if(NOT IS_ABSOLUTE "${arquivo}")
        set(arquivo "${FILES}/${arquivo}")
    endif()
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db retorno ${bank} ${arquivo}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host retorno ${bank} ${arquivo}:\n${out}${err}")
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "exit status ${status}, expected ${expected_status}")
    endif()
    foreach(pattern "\nLabel8: ${label}\n" "\nTipoRetorno: ${tipo}\n" "\nBotaoProcessar: ${botao}\n" ${ARGN})
        if(NOT out MATCHES "${pattern}")
            message(FATAL_ERROR "the output does not match ${pattern}")
        endif()
    endforeach()
    string(REGEX MATCHALL "\nLinha: " found "${out}")
    list(LENGTH found count)
    if(NOT count EQUAL rows)
        message(FATAL_ERROR "${count} rows, expected ${rows}")
    endif()
    if(out MATCHES "NUMERO_TITULO=2804;" OR out MATCHES "ID_TITULO_PAGAR_MODALIDADE=2904\n"
       OR out MATCHES "NUMERO_TITULO=2912;")
        message(FATAL_ERROR "an item marked 'O' was matched again")
    endif()
endfunction()

# Rows of items 2801 (confirmed), 2802 (rejected), 2803 (no payment date); 2899 matches nothing and
# 2804 is marked 'O', so IDs 4 and 5 have no row.
set(comuns
    "Linha: ID=1; SITUACAO=OK; FORNECEDOR=FORNECEDOR CONFIRMADO; BANCO=237; AGENCIA=02345; DIGITO_AGENCIA=6; CONTA_CORRENTE=98765; DIGITO_CONTA_CORRENTE=4; CAMPO_TOTAL=237/02345-6/98765-4; "
    "Linha: ID=2; SITUACAO=REJEITADO; FORNECEDOR=FORNECEDOR REJEITADO;[^\n]*IR1=AB; NUMERO_TITULO=2802;"
    "Linha: ID=3; FORNECEDOR=FORNECEDOR SEM DATA;[^\n]*IR1=BD; NUMERO_TITULO=2803;")
set(pagamentos "Confirmação de Pagamentos")

retorno(cnab240 retorno_cnab240.ret 0 "${pagamentos}" 0 habilitado 5 ${comuns}
    "ID=1;[^\n]*NUMERO_PAGAMENTO=00000000000000002801; VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100; TIPO_DOCUMENTO=0; FORMA_PAGAMENTO=31; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026; IR1=00; NUMERO_TITULO=2801; TIPO=D; CODIGO_BANCO=104; ID_TITULO_PAGAR_MODALIDADE=2801; AGENDAMENTO=0\n"
    "Linha: ID=6; SITUACAO=OK; FORNECEDOR=CEDENTE DO TITULO LTDA; BANCO=104; CAMPO_TOTAL=104/CEDENTE DO TITULO LTDA;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=CONCESSIONARIA DE AGUA; BANCO=356; AGENCIA=0456; CONTA_CORRENTE=987654; CAMPO_TOTAL=356/0456-/987654-;[^\n]*VALOR_DOCUMENTO=89,9;")
retorno(brasil retorno_brasil.ret 0 "${pagamentos}" 0 habilitado 5 ${comuns}
    "ID=1;[^\n]*CODIGO_BANCO=1;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=CONCESSIONARIA DE AGUA; BANCO=356; AGENCIA=0456;")
# Bradesco passes over its J-52 line although position 15 holds a movement type.
retorno(bradescocnab240 retorno_bradescocnab240.ret 0 "${pagamentos}" 0 habilitado 5 ${comuns}
    "ID=1;[^\n]*NUMERO_PAGAMENTO=2801;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=CONCESSIONARIA DE AGUA; BANCO=356;")
# Real: segment A pays on its due-date field, its amount from 120-134.
retorno(real retorno_real.ret 0 "${pagamentos}" 0 habilitado 5 ${comuns}
    "ID=1;[^\n]*VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100;[^\n]*DATA_PAGAMENTO=25/03/2026;[^\n]*CODIGO_BANCO=356;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=CONCESSIONARIA DE AGUA; BANCO=356; AGENCIA=0456;")
# Itaú: the last looked-up line is a scheduling, so the caption says so; a payment was confirmed.
retorno(itau retorno_itau.ret 0 "Confirmação de Agendamento" 0 habilitado 5 ${comuns}
    "Linha: ID=6; SITUACAO=OK; FORNECEDOR=CONCESSIONARIA DE ENERGIA; BANCO=341; AGENCIA=0745; CONTA_CORRENTE=54321; CAMPO_TOTAL=341/0745-/54321-;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=FORNECEDOR AGENDADO;[^\n]*IR1=BD;")
# Santander: segment I, and the J-52 supplement passed over.
retorno(santander retorno_santander.ret 0 "${pagamentos}" 0 habilitado 5 ${comuns}
    "Linha: ID=6; SITUACAO=OK; FORNECEDOR=CONTRIBUINTE DO TRIBUTO; BANCO=33; CAMPO_TOTAL=33/CONTRIBUINTE DO TRIBUTO; NUMERO_PAGAMENTO=00000000000000002805; VALOR_DOCUMENTO=45; VALOR_PAGAMENTO=45;[^\n]*DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026;"
    "Linha: ID=7; SITUACAO=OK; FORNECEDOR=CEDENTE DO TITULO LTDA; BANCO=33;")
# A remittance given to the Santander reader is refused after its message; nothing is read.
retorno(santander remessa_santander.rem 3 "" 1 desabilitado 0
    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"
    "Retorno recusado.")

# PAGFOR, HSBC, Unibanco and Safra: items 2901 (confirmed), 2902 (rejected) and the lines each reader
# treats apart; 2899 matches nothing and 2904 (transfer 2912 for HSBC) is marked 'O'.
retorno(bradesco retorno_bradesco.ret 0 "${pagamentos}" 0 habilitado 5
    "Linha: ID=1; SITUACAO=OK; CGC=012345678000195; FORNECEDOR=FORNECEDOR CONFIRMADO; BANCO=237; AGENCIA=02345; DIGITO_AGENCIA=6; CONTA_CORRENTE=98765; DIGITO_CONTA_CORRENTE=4; CAMPO_TOTAL=237/02345-6/98765-4; NUMERO_PAGAMENTO=000000000002901; VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100; TIPO_DOCUMENTO=1; FORMA_PAGAMENTO=31; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026; IR1=BW; NUMERO_TITULO=NF 2901; TIPO=D; ID_TITULO_PAGAR_MODALIDADE=2901\n"
    "Linha: ID=2; SITUACAO=REJEITADO;[^\n]*IR1=AB; NUMERO_TITULO=NF 2902; TIPO=D; ID_TITULO_PAGAR_MODALIDADE=2902\n"
    "Linha: ID=3; SITUACAO=OK;[^\n]*NUMERO_PAGAMENTO=000000000002911;[^\n]*NUMERO_TITULO=TRANSF 2911; TIPO=T; ID_TITULO_PAGAR_MODALIDADE=0\n"
    "Linha: ID=4; SITUACAO=OK;[^\n]*NUMERO_PAGAMENTO=0000000000002903;[^\n]*TIPO=X; ID_TITULO_PAGAR_MODALIDADE=2903\n"
    "Linha: ID=5; SITUACAO=OK; CGC=[^\n]*FORNECEDOR=CEDENTE RASTREADO;[^\n]*NUMERO_PAGAMENTO=2906;[^\n]*FORMA_PAGAMENTO=30;[^\n]*TIPO=D; ID_TITULO_PAGAR_MODALIDADE=2906\n")
retorno(hsbc retorno_hsbc.ret 0 "${pagamentos}" 0 habilitado 5
    "Linha: ID=1; SITUACAO=OK; FORNECEDOR=FORNECEDOR CONFIRMADO; BANCO=237; AGENCIA=02345; CONTA_CORRENTE=98765; DIGITO_CONTA_CORRENTE=4; CAMPO_TOTAL=237/02345-/98765-4; NUMERO_PAGAMENTO=0000000000002901; VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100; TIPO_DOCUMENTO=20; FORMA_PAGAMENTO=3; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026; IR1=00; NUMERO_TITULO=2901; TIPO=D; CODIGO_BANCO=399; ID_TITULO_PAGAR_MODALIDADE=2901\n"
    "Linha: ID=2; SITUACAO=REJEITADO; FORNECEDOR=CEDENTE REJEITADO; BANCO=104; CAMPO_TOTAL=104/CEDENTE REJEITADO; NUMERO_PAGAMENTO=00000000000000002902;[^\n]*IR1=AB; NUMERO_TITULO=2902;"
    "Linha: ID=4; SITUACAO=OK; FORNECEDOR=TRANSFERENCIA CONFIRMADA;[^\n]*TIPO_DOCUMENTO=50; FORMA_PAGAMENTO=1;[^\n]*NUMERO_TITULO=2911; TIPO=T; CODIGO_BANCO=399; ID_TITULO_PAGAR_MODALIDADE=0\n"
    "Linha: ID=6; SITUACAO=OK; FORNECEDOR=CEDENTE CONFIRMADO;[^\n]*TIPO_DOCUMENTO=20; FORMA_PAGAMENTO=31;[^\n]*NUMERO_TITULO=2903; TIPO=D;"
    "Linha: ID=8; FORNECEDOR=FORNECEDOR SEM DATA;[^\n]*FORMA_PAGAMENTO=31; IR1=00; NUMERO_TITULO=2905;")
# Unibanco and Safra set neither the caption nor the kind of file.
retorno(unibanco retorno_unibanco.ret 0 "" 0 habilitado 5
    "Linha: ID=1; SITUACAO=OK; FORNECEDOR=FORNECEDOR CONFIRMADO; BANCO=409; AGENCIA=0745; CONTA_CORRENTE=54321; DIGITO_CONTA_CORRENTE=2; CAMPO_TOTAL=409/0745/54321-2/FORNECEDOR CONFIRMADO; NUMERO_PAGAMENTO=0000002901; VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100; TIPO_DOCUMENTO=0; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026; NUMERO_TITULO=2901; TIPO=D; CODIGO_BANCO=409; ID_TITULO_PAGAR_MODALIDADE=2901; PROCESSAR=1\n"
    "Linha: ID=2; SITUACAO=REJEITADO; FORNECEDOR=FORNECEDOR REJEITADO; BANCO=341; AGENCIA=0745; DIGITO_AGENCIA=0; CONTA_CORRENTE=54321; DIGITO_CONTA_CORRENTE=2; CAMPO_TOTAL=341/0745-0/54321-2;[^\n]*IR1=AB; NUMERO_TITULO=2902;"
    "Linha: ID=3; SITUACAO=OK; FORNECEDOR=CEDENTE DO TITULO; BANCO=104; CAMPO_TOTAL=104/CEDENTE DO TITULO; NUMERO_PAGAMENTO=000000000002903; VALOR_DOCUMENTO=89,9;"
    "Linha: ID=4; SITUACAO=OK; FORNECEDOR=CONTRIBUINTE DARF; BANCO=409; AGENCIA=0745; CONTA_CORRENTE=54321; DIGITO_CONTA_CORRENTE=2; CAMPO_TOTAL=409/DARF/CONTRIBUINTE DARF; NUMERO_PAGAMENTO=00000002905; VALOR_DOCUMENTO=45; VALOR_PAGAMENTO=45; TIPO_DOCUMENTO=0; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026;"
    "Linha: ID=5; SITUACAO=OK; FORNECEDOR=CONTRIBUINTE GPS;[^\n]*CAMPO_TOTAL=409/GPS/CONTRIBUINTE GPS;[^\n]*NUMERO_TITULO=2906;")
retorno(safra retorno_safra.ret 0 "" 0 habilitado 5
    "Linha: ID=1; SITUACAO=OK; CGC=12345678000195; FORNECEDOR=FORNECEDOR CONFIRMADO; BANCO=237; AGENCIA=0002345; CONTA_CORRENTE=98765; CAMPO_TOTAL=237/0002345/98765; NUMERO_PAGAMENTO=2901; VALOR_DOCUMENTO=100; VALOR_PAGAMENTO=100; TIPO_DOCUMENTO=0; FORMA_PAGAMENTO=0; DATA_VENCIMENTO=25/03/2026; DATA_PAGAMENTO=25/03/2026; IR1=00; IR2=00; IR3=00; IR4=00; IR5=00; NUMERO_TITULO=NF 2901; TIPO=D; ID_TITULO_PAGAR_MODALIDADE=2901\n"
    "Linha: ID=2; SITUACAO=REJEITADO; CGC=12345678000195; FORNECEDOR=CONCESSIONARIA REJEITADA; CAMPO_TOTAL=/CONCESSIONARIA REJEITADA;[^\n]*IR1=12; IR2=AB; IR3=C01; IR4=C02; IR5=C03; NUMERO_TITULO=NF 2902;"
    "Linha: ID=3; CGC=12345678000195; FORNECEDOR=FORNECEDOR CHEQUE; BANCO=237;[^\n]*CAMPO_TOTAL=237/0002345/98765;[^\n]*NUMERO_TITULO=NF 2903;"
    "Linha: ID=6; SITUACAO=OK;[^\n]*NUMERO_PAGAMENTO=0;[^\n]*NUMERO_TITULO=TR 2911; TIPO=X; ID_TITULO_PAGAR_MODALIDADE=0\n"
    "Linha: ID=7; SITUACAO=OK; CGC=12345678000195; FORNECEDOR=CONCESSIONARIA CONFIRMADA;[^\n]*NUMERO_TITULO=NF 2905; TIPO=D; ID_TITULO_PAGAR_MODALIDADE=2905\n")
retorno(safra remessa_safra.rem 3 "" 0 desabilitado 0
    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"
    "Retorno recusado.")
# The PAGFOR remittance that kovra-host send writes carries "0" at 106 and is refused.
execute_process(COMMAND ${HOST} --db ${WORK}/demo.db send RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "Arquivo: ([^\n]*\\.REM)" found "${out}")
if(NOT status EQUAL 0 OR NOT EXISTS "${CMAKE_MATCH_1}")
    message(FATAL_ERROR "kovra-host send wrote no remittance:\n${out}${err}")
endif()
retorno(bradesco "${CMAKE_MATCH_1}" 3 "" 0 desabilitado 0
    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"
    "Retorno recusado.")

# damaged(BANK FILE WIDTH LINE COLUMN TEXT MESSAGE [NAME]): the demo return read whole on the screen, then a
# copy with TEXT over LINE at COLUMN read after it on the same screen. The reading stops on the field
# with MESSAGE, and the screen is left as a fresh one: no row of either file, the button off.
function(damaged bank arquivo width line column text message)
    # With LF ends, which the readers take as they take CR LF: CMake writes no CR.
    file(READ "${FILES}/${arquivo}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    math(EXPR at "(${line} - 1) * (${width} + 1) + ${column} - 1")
    string(LENGTH "${text}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${content}" 0 ${at} head)
    string(SUBSTRING "${content}" ${after} -1 tail)
    set(bad "${WORK}/bad_${bank}.ret")
    if(ARGC GREATER 7)
        set(bad "${WORK}/${ARGV7}")
    endif()
    file(WRITE "${bad}" "${head}${text}${tail}")
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db retorno ${bank} ${FILES}/${arquivo} ${bank} ${bad}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host retorno ${bank} ${arquivo} ${bank} ${bad}:\n${out}${err}")
    string(FIND "${out}" "Retorno ${bank}: ${bad}\n" second)
    if(NOT status EQUAL 1 OR second LESS 0)
        message(FATAL_ERROR "exit status ${status}, expected 1 after reading the damaged file")
    endif()
    string(SUBSTRING "${out}" 0 ${second} first_screen)
    string(SUBSTRING "${out}" ${second} -1 second_screen)
    if(NOT first_screen MATCHES "\nBotaoProcessar: habilitado\nLinha: ")
        message(FATAL_ERROR "the good file gave no rows")
    endif()
    if(NOT second_screen MATCHES "\nBotaoProcessar: desabilitado\n" OR second_screen MATCHES "Linha: ")
        message(FATAL_ERROR "the damaged file left rows or the button on")
    endif()
    if(NOT err MATCHES "Arquivo ${bad}, linha ${line}, campo ${message}")
        message(FATAL_ERROR "the message does not name the file, line ${line} and the field")
    endif()
endfunction()

# The bank code of a detail that has rows before it; the first of a bank's columns a text cannot be.
foreach(bank cnab240 brasil bradescocnab240 real itau santander)
    damaged(${bank} retorno_${bank}.ret 240 5 1 XXX "CODIGO_BANCO: 'XXX' não é um número inteiro válido")
endforeach()
damaged(cnab240 retorno_cnab240.ret 240 10 18 XXXXXX "BANCO: 'XXX' não é um número válido")
damaged(hsbc retorno_hsbc.ret 240 8 1 XXX "CODIGO_BANCO: 'XXX' não é um número inteiro válido")
damaged(bradesco retorno_bradesco.ret 500 5 205 X "VALOR_PAGAMENTO: 'X000000000100,00' não é um número válido")
damaged(unibanco retorno_unibanco.ret 500 3 60 X "CONTA_CORRENTE: '00000543X1' não é um número válido")
damaged(safra retorno_safra.ret 400 8 366 XXXXXX "DATA_PAGAMENTO: 'X5/03/2026' não é uma data válida")
# A downloaded file's name holds "%2D" and "%3A": the message names that file, and its own numbers.
damaged(cnab240 retorno_cnab240.ret 240 5 1 XXX "CODIGO_BANCO: 'XXX' não é um número inteiro válido"
    "RET%2D0317%3A%1.ret")

# A FIFO given as the return file is refused at once, naming it: each reader opens its file twice, and
# the second open of a pipe waits for ever.
set(fifo "${WORK}/RET0317.TXT")
execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
endif()
foreach(bank cnab240 bradesco safra)
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db retorno ${bank} ${fifo} TIMEOUT 60
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host retorno ${bank} ${fifo}:\n${out}${err}")
    if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$" OR NOT "${out}${err}" MATCHES "${fifo}")
        message(FATAL_ERROR "exit status ${status}: the FIFO was not refused by name")
    endif()
endforeach()
