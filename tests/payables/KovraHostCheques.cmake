# kovra-host cheques headless on a demo database an earlier run made, in a folder of its own: the steps
# printed, the faces', backs' and copy's files equal to their golden files, the list's and the
# receipts' PDFs written, the movements' numbers and payees read back from the database file, and
# nothing on standard error. Run with -DHOST=<kovra-host> -DWORK=<folder> -DFIXTURES=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
unset(ENV{KOVRA_TEXTPRINT_OUTPUT})
unset(ENV{KOVRA_TEXTPRINT_FILES})

execute_process(COMMAND ${HOST} --db ${WORK}/demo.db sync WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sync: exit status ${status}:\n${out}${err}")
endif()
execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --reports ${WORK}/relatorios cheques WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "kovra-host cheques:\n${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "standard error is not empty")
endif()

function(must text)
    string(FIND "${out}" "${text}" at)
    if(at LESS 0)
        message(FATAL_ERROR "missing from the output: ${text}")
    endif()
endfunction()

# The unknown bank refused with the focus kept; bank 1 fills its own account and proposes 1001.
must("== Banco 999\n[Erro] Banco Inexistente !\nFoco em Banco: sim\n")
must("== Banco 1\nAgência: 3064\nConta: 45678\nInicial: 1001\nFinal: 999999\n")
must("== Fila da conta 3: 5 cheques\n")
# The run: every question Yes, the copy numbered from 10.
must("[Confirmação] Deseja imprimir o(s) cheque(s) ?\n[Imprimir] (confirmado)\n")
must("[Janela] Informe o número da cópia cheque...\n")
must("Movimento 6999: 999 | Metalúrgica Açoforte Ltda\nMovimento 7000: 1000 | João da Silva Conceição\n"
     "Movimento 7001: 1003 | Metalúrgica Açoforte Ltda\nMovimento 7002: 1002 | João da Silva Conceição\n"
     "Movimento 7003: - | Transportes Erro Cadastral Ltda\nMovimento 7004: - | Prefeitura Municipal de Campinas\n"
     "Movimento 7005: 1001 | Adiantamento de Viagem\n")
must("== Fila após a impressão: 2 cheques\n")
must("Arquivo: ${WORK}/Cheque.txt\n")
must("== Fila após a impressão: 2 cheques\n- | Transportes Erro Cadastral Ltda | 480,00\n"
     "- | Prefeitura Municipal de Campinas | 75,00\n")
# Bank 237 fills its own account, which has no printed cheque and one queued.
must("Agência: 1234\nConta: 12345\nInicial: 1\n== Banco 237: 1 cheques\n- | Metalúrgica Açoforte Ltda | 500,00\n"
     "[Janela] Impressão de Recibos\n")

# The printer files: faces, backs and the copy, byte for byte.
string(REGEX MATCHALL "Impresso: [^\n]*" impressos "${out}")
list(LENGTH impressos n)
if(NOT n EQUAL 3)
    message(FATAL_ERROR "${n} printer files, expected 3: ${impressos}")
endif()
set(golden faces.prn versos.prn Cheque.txt)
foreach(i 0 1 2)
    list(GET impressos ${i} linha)
    string(REPLACE "Impresso: " "" arquivo "${linha}")
    list(GET golden ${i} g)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${arquivo} ${FIXTURES}/${g} RESULT_VARIABLE diferente)
    if(diferente)
        message(FATAL_ERROR "${arquivo} differs from ${g}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/Cheque.txt ${FIXTURES}/Cheque.txt RESULT_VARIABLE diferente)
if(diferente)
    message(FATAL_ERROR "Cheque.txt differs from its golden file")
endif()

# The list's and the receipts' PDFs.
foreach(titulo "Relação Cheques Emitidos" "Recibo de Cheque")
    string(REGEX MATCH "\\[Relatório\\] ${titulo}: ([^\n]*\\.pdf)" found "${out}")
    if(NOT found OR NOT EXISTS "${CMAKE_MATCH_1}")
        message(FATAL_ERROR "no PDF of ${titulo}")
    endif()
endforeach()

# The numbers and payees as the database file holds them.
execute_process(COMMAND python3 -c
    "import sqlite3,sys; print(';'.join('%s=%s/%s' % r for r in sqlite3.connect(sys.argv[1]).execute('SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO, NOMINAL FROM \"KOVRA_FIN.MOVIMENTO_BANCARIO\" WHERE SEQUENCIAL_CONTA_CORRENTE = 3 AND CODIGO_ESPECIE_MOVIMENTO = \\'CHE\\' ORDER BY 1')))"
    ${WORK}/demo.db OUTPUT_VARIABLE linhas OUTPUT_STRIP_TRAILING_WHITESPACE)
set(esperado "6999=999/Metalúrgica Açoforte Ltda;7000=1000/João da Silva Conceição;7001=1003/Metalúrgica Açoforte Ltda;7002=1002/João da Silva Conceição;7003=-/Transportes Erro Cadastral Ltda;7004=-/Prefeitura Municipal de Campinas;7005=1001/Adiantamento de Viagem")
if(NOT linhas STREQUAL esperado)
    message(FATAL_ERROR "the movements read back:\n${linhas}\nexpected:\n${esperado}")
endif()
