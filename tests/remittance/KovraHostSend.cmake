# kovra-host send on a new demo database: the clean Bradesco batch is written and its file shown,
# sent again it takes the next day sequence, and the inconsistent batch is refused with its report
# written as a PDF. Run with -DHOST=<kovra-host> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(send expected_status pattern)
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db send ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host send ${ARGN}:\n${out}${err}")
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "exit status ${status}, expected ${expected_status}")
    endif()
    if(NOT out MATCHES "${pattern}")
        message(FATAL_ERROR "output does not match ${pattern}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

send(0 "gerado !\nArquivo: [^\n]*PG[0-9][0-9][0-9][0-9]00\\.REM\n0[^\n]*000001\n1[^\n]*000002\n")
send(0 "Arquivo: [^\n]*PG[0-9][0-9][0-9][0-9]01\\.REM\n")
send(3 "\\[Relatório\\] [^\n]*\\.pdf\n[^\n]*Envio do arquivo cancelado !" 2)
string(REGEX MATCH "\\[Relatório\\] [^\n]*: ([^\n]*\\.pdf)" found "${out}")
set(pdf "${CMAKE_MATCH_1}")
if(NOT EXISTS "${pdf}")
    message(FATAL_ERROR "the report ${pdf} was not written")
endif()
find_program(PDFTOTEXT pdftotext)
if(PDFTOTEXT)
    execute_process(COMMAND ${PDFTOTEXT} -layout "${pdf}" - OUTPUT_VARIABLE text RESULT_VARIABLE status)
    foreach(expected "Inconsistências Arquivo Remessa Pag-For" "Número Pagamento: 2" "Transportes Erro Cadastral Ltda"
            "CNPJ 11222333000182 está inválido!")
        string(FIND "${text}" "${expected}" at)
        if(NOT status EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "the report does not show \"${expected}\":\n${text}")
        endif()
    endforeach()
endif()
