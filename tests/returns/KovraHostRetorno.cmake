# kovra-host retorno on a new demo database: each demo return file through its bank's reader, and a
# remittance file given to the Santander reader. Each run's exit status, Label8, TipoRetorno, the
# button and the rows are checked. Run with -DHOST=<kovra-host> -DFILES=<demo files> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# retorno(BANK FILE STATUS LABEL TIPO BUTTON ROWS [PATTERN ...]): ROWS is the number of rows printed,
# each PATTERN must match the output.
function(retorno bank arquivo expected_status label tipo botao rows)
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db retorno ${bank} ${FILES}/${arquivo}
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
    if(out MATCHES "NUMERO_TITULO=2804;")
        message(FATAL_ERROR "the item marked 'O' was matched again")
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
