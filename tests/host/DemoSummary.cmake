# scripts/demo run as it is, in a copy of the project's scripts whose package step, build and host are
# stand-ins: the host prints the lines the real one prints for what it writes (a remittance file, a
# report, a picture), and the demo must end with its summary, one line per file with its path, each
# once, in the order the steps wrote them. Run with -DSCRIPTS=<the project's scripts> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/clone/scripts ${WORK}/bin ${WORK}/clone/build-release/host)
file(COPY ${SCRIPTS}/demo DESTINATION ${WORK}/clone/scripts)
file(WRITE ${WORK}/clone/scripts/deps.sh "kf_install_missing() { :; }\nkf_jobs() { echo 1; }\n")
file(WRITE ${WORK}/bin/cmake "#!/bin/sh\nexit 0\n")
set(demo ${WORK}/clone/build-release/demo)
file(WRITE ${WORK}/clone/build-release/host/kovra-host [=[#!/usr/bin/env bash
# kovra-host's stand-in: --db FILE COMMAND [ARGUMENT]
db=$2; dir=$(dirname "$db"); shift 2
touch "$db"
case "$1" in
send)
    echo "Pagamento $2: demo"
    if [ "$2" = 2 ]; then
        echo "[Relatório] Inconsistências Arquivo Remessa Pag-For: $dir/relatorios/inconsistencias.pdf"
        echo "Envio recusado."
        exit 3
    fi
    echo "Arquivo: $dir/remessa/PG$2.REM"
    echo "0 the file's first line" ;;
titulos)
    echo "== Início: 2 títulos"
    echo "[Relatório] Listagem de Títulos a Pagar: $dir/relatorios/listagem.pdf"
    echo "Imagem: $dir/relatorios/F_Titulo_Pagar.png"
    echo "Imagem: $dir/relatorios/F_Titulo_Pagar_Detalhe_alteracao.png"
    echo "Imagem: $dir/relatorios/F_Titulo_Pagar_Detalhe_alteracao.png" ;;
modalidades)
    echo "== Abertura M-40: 0 modalidades" ;;
recibos)
    echo "[Relatório] Recibo: $dir/relatorios/recibo${2:-_A}.pdf" ;;
cheques)
    echo "[Relatório] Relação Cheques Emitidos: $dir/relatorios/relacao.pdf"
    echo "Impresso: $dir/impressao/0001.prn"
    echo "Impresso: $dir/impressao/0002.prn"
    echo "Arquivo: $dir/Cheque.txt"
    echo "[Relatório] Recibo de Cheque: $dir/relatorios/recibos.pdf" ;;
*) exit 1 ;;
esac
]=])
foreach(f ${WORK}/bin/cmake ${WORK}/clone/build-release/host/kovra-host ${WORK}/clone/scripts/demo)
    file(CHMOD ${f} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${WORK}/bin:$ENV{PATH} bash ${WORK}/clone/scripts/demo
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "scripts/demo:\n${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()

# The summary closes the output: the database, then each file as the steps wrote it.
set(summary "== What the demo wrote\ndatabase: ${demo}/kovra-demo.db\n")
foreach(payment 1 _ 23 24 3 27 26 29 30 35 39 37)
    if(payment STREQUAL "_")
        string(APPEND summary "report: ${demo}/relatorios/inconsistencias.pdf\n")
    else()
        string(APPEND summary "file: ${demo}/remessa/PG${payment}.REM\n")
    endif()
endforeach()
string(APPEND summary "report: ${demo}/relatorios/listagem.pdf\n"
    "picture: ${demo}/relatorios/F_Titulo_Pagar.png\n"
    "picture: ${demo}/relatorios/F_Titulo_Pagar_Detalhe_alteracao.png\n")
foreach(layout _A LAYOUT_B LAYOUT_C LAYOUT_D LAYOUT_E LAYOUT_F)
    string(APPEND summary "report: ${demo}/relatorios/recibo${layout}.pdf\n")
endforeach()
string(APPEND summary "report: ${demo}/relatorios/relacao.pdf\n"
    "printer file: ${demo}/impressao/0001.prn\n"
    "printer file: ${demo}/impressao/0002.prn\n"
    "file: ${demo}/Cheque.txt\n"
    "report: ${demo}/relatorios/recibos.pdf\n")
string(FIND "${out}" "\n\n${summary}" at REVERSE)
string(LENGTH "${out}" length)
string(LENGTH "\n\n${summary}" tail)
math(EXPR expected "${length} - ${tail}")
if(NOT at EQUAL expected)
    message(FATAL_ERROR "the output does not end with the summary:\n${summary}")
endif()
