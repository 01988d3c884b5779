# cmake --install into a fresh prefix, the example host configured and built against the installed
# package alone, and run: it prepares its SQLite database, hands it to the library, sends a payment
# and reads the bank's return of it, headless.
#   -DBUILD=the library's build -DSOURCE=examples/sqlite-host -DWORK=a folder -DFLAGS=compiler flags
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefix ${WORK}/prefix)

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

step(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# The library answers to its versioned name, and the package and the headers are there.
file(GLOB libraries ${prefix}/lib*/libkovrafin.so.1)
list(LENGTH libraries found)
if(NOT found EQUAL 1)
    message(FATAL_ERROR "no libkovrafin.so.1 in ${prefix}")
endif()
step(readelf -d ${libraries})
if(NOT out MATCHES "Library soname: \\[libkovrafin\\.so\\.1\\]")
    message(FATAL_ERROR "libkovrafin's SONAME is not libkovrafin.so.1:\n${out}")
endif()
foreach(file include/kovrafin/kovrafin.h include/kovrafin/platform/db/Query.h
        include/kovrafin/returns/HostForms.h)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()

# Built against the prefix alone: a header the public one reaches and that was not installed fails here.
step(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G Ninja -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${FLAGS}" -DCMAKE_BUILD_TYPE=Debug)
step(${CMAKE_COMMAND} --build ${WORK}/build)
step(${WORK}/build/sqlite-host ${WORK}/host.db ${WORK})
# The return's one segment A, read back as the CNAB 240 layout places its fields: item 241 at 074-093,
# the supplier's bank 745, agency 00001-0 and account 123456 at 021-042, the dates at 094 and 155,
# 1000,00 at 163-177, occurrence 00 at 231; the item found is title 241 of modality 2410, and the batch
# header's form of payment is 01.
string(CONCAT row "Linha: ID=1; SITUACAO=OK; FORNECEDOR=METALURGICA ACOFORTE LTDA; BANCO=745; AGENCIA=00001; "
    "DIGITO_AGENCIA=0; CONTA_CORRENTE=123456; CAMPO_TOTAL=745/00001-0/123456-; "
    "NUMERO_PAGAMENTO=00000000000000000241; VALOR_DOCUMENTO=1000; VALOR_PAGAMENTO=1000; TIPO_DOCUMENTO=0; "
    "FORMA_PAGAMENTO=1; DATA_VENCIMENTO=15/03/2026; DATA_PAGAMENTO=15/03/2026; IR1=00; NUMERO_TITULO=241; "
    "TIPO=D; CODIGO_BANCO=745; ID_TITULO_PAGAR_MODALIDADE=2410; AGENDAMENTO=0\n")
# The send checks the supplier's CNPJ (its configuration asks for it) on the host's own component.
foreach(expected "DBSync: ${WORK}/host.db\n" "\\[Mensagem\\] Arquivo [^\n]* gerado !\n"
        "CheckCGC1: 11222333000181 válido\n" "Arquivo: ${WORK}/PG"
        "Retorno: ${WORK}/RETORNO.RET\n" "Label8: Confirmação de Pagamentos\n" "BotaoProcessar: habilitado\n"
        "\n${row}" "LibExit\n")
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "the example host's output lacks ${expected}:\n${out}")
    endif()
endforeach()
string(REGEX MATCHALL "\nLinha: " rows "${out}")
list(LENGTH rows count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${count} rows on the return screen, expected 1:\n${out}")
endif()
message(STATUS "${out}")
