# kovra-host and its one database file: a new path gives that file and no other file beside it; a
# folder left by the earlier layout (a file per schema beside the main one) is refused with the files
# to remove, and nothing in it is written. Run with -DHOST=<kovra-host> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/new ${WORK}/old)

execute_process(COMMAND ${HOST} --db ${WORK}/new/demo.db sync
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "new database: exit status ${status}\n${out}${err}")
endif()
file(GLOB files LIST_DIRECTORIES false RELATIVE ${WORK}/new ${WORK}/new/* ${WORK}/new/.*)
if(NOT files STREQUAL "demo.db")
    message(FATAL_ERROR "a new database left these files: ${files}")
endif()

file(WRITE ${WORK}/old/demo.db "main file of the earlier layout")
file(WRITE ${WORK}/old/demo.db.kovra_fin "KOVRA_FIN of the earlier layout")
file(WRITE ${WORK}/old/demo.db.kovra_mat "KOVRA_MAT of the earlier layout")
file(GLOB before LIST_DIRECTORIES true RELATIVE ${WORK}/old ${WORK}/old/*)
file(SHA256 ${WORK}/old/demo.db main_before)
execute_process(COMMAND ${HOST} --db ${WORK}/old/demo.db sync
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "earlier layout:\n${out}${err}")
if(NOT status EQUAL 1)
    message(FATAL_ERROR "earlier layout: exit status ${status}, expected 1")
endif()
foreach(expected "layout changed" "demo.db.kovra_fin" "demo.db.kovra_mat")
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the message does not say \"${expected}\"")
    endif()
endforeach()
file(GLOB after LIST_DIRECTORIES true RELATIVE ${WORK}/old ${WORK}/old/*)
file(SHA256 ${WORK}/old/demo.db main_after)
if(NOT before STREQUAL after OR NOT main_before STREQUAL main_after)
    message(FATAL_ERROR "the earlier layout's folder changed: ${before} -> ${after}")
endif()
