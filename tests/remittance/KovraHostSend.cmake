# kovra-host send on a new demo database: the clean Bradesco batch is written and its file shown,
# sent again it takes the next day sequence, and the inconsistent batch is refused with its report
# written as a PDF; the Safra, Citibank, generic CNAB 240, Unibanco, Itaú, Santander, Banco do Brasil,
# Real, HSBC and Bradesco CNAB 240 batches are written as the golden files of the same demo batches say. Run with -DHOST=<kovra-host> -DWORK=<folder> -DGOLDEN=<folder of the golden files>.
cmake_policy(SET CMP0007 NEW) # the lines of a file keep their empty last one
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Every run on the pinned day, Tuesday 15 September 2026.
function(send expected_status pattern)
    execute_process(COMMAND ${HOST} --db ${WORK}/demo.db --today 2026-09-15 send ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "kovra-host send ${ARGN}:\n${out}${err}")
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "exit status ${status}, expected ${expected_status}")
    endif()
    if(NOT out MATCHES "${pattern}")
        message(FATAL_ERROR "output does not match ${pattern}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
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

# The written file's bytes are the golden file's, apart from today's date and time: count characters
# at 0-based offset from of the first line, and detail_count at detail_from of the lines between the
# first and the last.
function(same_as_golden path golden from count detail_from detail_count)
    file(READ "${path}" got)
    file(READ "${GOLDEN}/${golden}" want)
    foreach(v got want)
        string(REPLACE "\n" ";" lines "${${v}}")
        list(LENGTH lines n)
        math(EXPR last "${n} - 2") # the text ends with a line break: the last item is empty
        set(kept "")
        set(i 0)
        foreach(line IN LISTS lines)
            set(at ${detail_from})
            set(width ${detail_count})
            if(i EQUAL 0)
                set(at ${from})
                set(width ${count})
            elseif(i GREATER_EQUAL last)
                set(width 0)
            endif()
            if(width GREATER 0)
                math(EXPR rest "${at} + ${width}")
                string(SUBSTRING "${line}" 0 ${at} head)
                string(SUBSTRING "${line}" ${rest} -1 tail)
                set(line "${head}${tail}")
            endif()
            string(APPEND kept "${line}|")
            math(EXPR i "${i} + 1")
        endforeach()
        set(${v} "${kept}")
    endforeach()
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "${path} differs from ${golden}")
    endif()
endfunction()

# The library wrote its clock's day, the pinned one, where the golden file holds the day it was made,
# 15/03/2026: DDMMAAAA at the start of a date and time of 14 characters, DDMMAA in a date of 6.
function(written_on_the_pinned_day path golden from count detail_from detail_count)
    file(READ "${path}" got)
    file(READ "${GOLDEN}/${golden}" want)
    string(REPLACE "\n" ";" got "${got}")
    string(REPLACE "\n" ";" want "${want}")
    set(i 0)
    set(seen 0)
    foreach(line IN LISTS want)
        set(at ${detail_from})
        set(width ${detail_count})
        if(i EQUAL 0)
            set(at ${from})
            set(width ${count})
        endif()
        set(made "")
        if(width EQUAL 14)
            set(made 15032026)
            set(pinned 15092026)
        elseif(width EQUAL 6)
            set(made 150326)
            set(pinned 150926)
        endif()
        string(LENGTH "${made}" length)
        string(LENGTH "${line}" size)
        set(day "")
        if(length GREATER 0 AND size GREATER at)
            string(SUBSTRING "${line}" ${at} ${length} day)
        endif()
        if(length GREATER 0 AND day STREQUAL made)
            list(GET got ${i} written)
            string(SUBSTRING "${written}" ${at} ${length} day)
            if(NOT day STREQUAL pinned)
                message(FATAL_ERROR "${path}: line ${i} holds the day '${day}' at ${at}, expected ${pinned}")
            endif()
            math(EXPR seen "${seen} + 1")
        endif()
        math(EXPR i "${i} + 1")
    endforeach()
    if(count GREATER 0 AND seen EQUAL 0)
        message(FATAL_ERROR "${golden} holds no day of its making where ${path} was read")
    endif()
endfunction()

# The CNAB 240 file header's creation date and time sit at 144-157; the Unibanco header's date at
# 85-90 and its details' at 83-88.
foreach(batch "23;SAFRA_HOST_DEMO.REM;94;6;0;0" "24;CITIBANK_HOST_DEMO.REM;0;0;0;0"
        "3;CNAB240_HOST_DEMO_CAIXA.REM;143;14;0;0" "27;UNIBANCO_HOST_DEMO.REM;84;6;82;6"
        "26;ITAU_HOST_DEMO.REM;143;14;0;0" "30;BRASIL_HOST_DEMO.REM;143;14;0;0" "35;REAL_HOST_DEMO.REM;143;14;0;0"
        "39;HSBC_HOST_DEMO.REM;143;14;0;0" "37;BRADESCO240_HOST_DEMO.REM;143;14;0;0")
    list(GET batch 0 payment)
    list(GET batch 1 golden)
    list(GET batch 2 from)
    list(GET batch 3 count)
    list(GET batch 4 detail_from)
    list(GET batch 5 detail_count)
    send(0 "gerado !\nArquivo: [^\n]*PG[0-9][0-9][0-9][0-9][0-9][0-9]\\.REM\n" ${payment})
    string(REGEX MATCH "Arquivo: ([^\n]*\\.REM)\n" found "${out}")
    same_as_golden("${CMAKE_MATCH_1}" ${golden} ${from} ${count} ${detail_from} ${detail_count})
    written_on_the_pinned_day("${CMAKE_MATCH_1}" ${golden} ${from} ${count} ${detail_from} ${detail_count})
endforeach()

# Santander names its file .TXT, says " gerado!" and writes the time of writing in every segment B
# (210-213, masked in every line between the first and the last).
send(0 "gerado!\nArquivo: [^\n]*PG[0-9][0-9][0-9][0-9][0-9][0-9]\\.TXT\n" 29)
string(REGEX MATCH "Arquivo: ([^\n]*\\.TXT)\n" found "${out}")
same_as_golden("${CMAKE_MATCH_1}" SANTANDER_HOST_DEMO.TXT 143 14 210 4)
written_on_the_pinned_day("${CMAKE_MATCH_1}" SANTANDER_HOST_DEMO.TXT 143 14 0 0)

# A file that cannot be written: the remittance folder replaced by a link to a device, so the path below
# it is no folder (this stops root as well). The library says so in its own words, naming the file and
# the reason, and refuses the run, status 3; nothing is recorded: sent again once the folder is back,
# the batch takes the sequence it would have taken.
file(RENAME ${WORK}/remessa ${WORK}/remessa.guardada)
file(CREATE_LINK /dev/full ${WORK}/remessa SYMBOLIC)
send(3 "\\[Erro\\] Não foi possível criar o arquivo [^\n]*/remessa/PG[0-9][0-9][0-9][0-9]12\\.REM: uma parte do caminho não é uma pasta\\. O pagamento não foi registrado\\.\nEnvio recusado\\.\n" 1)
if(err MATCHES "Cannot")
    message(FATAL_ERROR "the platform's text reached the user: ${err}")
endif()
file(REMOVE ${WORK}/remessa)
file(RENAME ${WORK}/remessa.guardada ${WORK}/remessa)
send(0 "Arquivo: [^\n]*PG[0-9][0-9][0-9][0-9]12\\.REM\n" 1)

# A file the written-file check refuses: nothing is recorded, and kovra-host says so with status 4.
send(4 "Tamanho inv.*Nenhum arquivo registrado: " 4)
