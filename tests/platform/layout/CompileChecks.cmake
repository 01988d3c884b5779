# Compiles each case of FaultyTables.cpp on its own: a sound case must compile, a faulty one must be
# refused with the compiler naming the reason's function. Run by CTest with CXX, FLAGS (a response
# file of the build's include folders) and SOURCE.
set(cases
    "1:"
    "2:TabelaComLacuna"
    "3:TabelaComSobreposicao"
    "4:TabelaQueNaoTerminaNoFimDoRegistro"
    "5:TabelaComLiteralDeOutraLargura"
    "6:TabelaComCampoSemLargura"
    "7:"
    "8:TabelaComLinhaQueAFamiliaRecusa"
    "9:TabelaComLinhaQueAFamiliaRecusa")
set(failures 0)
foreach(entry IN LISTS cases)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 number)
    list(LENGTH parts n)
    set(reason "")
    if(n GREATER 1)
        list(GET parts 1 reason)
    endif()
    execute_process(
        COMMAND "${CXX}" "@${FLAGS}" -fsyntax-only "-DKF_CASE=${number}" "${SOURCE}"
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(reason STREQUAL "")
        if(NOT rc EQUAL 0)
            message("case ${number}: a sound table was refused:\n${err}")
            math(EXPR failures "${failures} + 1")
        endif()
    elseif(rc EQUAL 0)
        message("case ${number}: a faulty table compiled; expected ${reason}")
        math(EXPR failures "${failures} + 1")
    elseif(NOT err MATCHES "${reason}")
        message("case ${number}: refused without naming ${reason}:\n${err}")
        math(EXPR failures "${failures} + 1")
    else()
        message("case ${number}: refused, ${reason}")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of FaultyTables.cpp went otherwise than expected")
endif()
