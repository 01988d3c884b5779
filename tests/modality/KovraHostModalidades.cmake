# kovra-host modalidades headless on a demo database made by the run before: the title M-40's tab
# "Modalidade Pagamento" at opening, the modality added at bank 341 for 50,00, the change to 150,00
# refused with its message and the stored row unchanged. Run with -DHOST=<kovra-host> -DWORK=<folder>
# -DSQLITE=<sqlite3>.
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
# The new row's defaults: no paying bank yet, the title's updated value.
must("== Adiciona: Modalidade de Pagamento\nBanco: \nValor: 120,00\n")
# Saved: one row at bank 341 for 50,00; the wallet keeps the rest.
must("== Gravado: 1 modalidades\nValor Carteira: 70(,00)?\n${header}341 \\| 01 \\| Crédito Conta Corrente \\| 50,00 \\|")
# The change above the title's value is refused with its message and the focus on the value field,
# which shows the typed value as it is edited (no display format); the row stays as stored.
must("== Modifica: Modalidade de Pagamento\n[^\n]*O valor a pagar não pode ser maior que o valor do título!\nValor: 150\n")
must("== Recusado: 1 modalidades\nValor Carteira: 70(,00)?\n${header}341 \\| 01 \\| Crédito Conta Corrente \\| 50,00 \\|")

# The stored row, read with sqlite3.
execute_process(COMMAND ${SQLITE} ${WORK}/demo.db
    "SELECT CAST(CODIGO_BANCO_MODALIDADE AS INTEGER) || ' ' || MODALIDADE_PAGAMENTO || ' ' || printf('%.2f', VALOR) FROM \"KOVRA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE SEQUENCIAL_TITULO_PAGAR = 3440"
    RESULT_VARIABLE status OUTPUT_VARIABLE stored ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sqlite3: ${err}")
endif()
if(NOT stored STREQUAL "341 01 50.00\n")
    message(FATAL_ERROR "the stored modality is '${stored}', expected '341 01 50.00'")
endif()
