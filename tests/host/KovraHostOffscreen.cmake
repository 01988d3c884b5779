# kovra-host send on the offscreen platform, asked for by name in a session that has a display: that
# platform draws where nobody sees, so the host answers the library's dialogs itself, as it does
# without a display, and the send ends. A host that took the platform for a display would show its
# dialogs there and wait for an answer; the time limit ends it and the test fails.
# Run with -DHOST=<kovra-host> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${HOST} --db ${WORK}/demo.db send 1 TIMEOUT 120
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "kovra-host send 1 on the offscreen platform:\n${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
# The library's message printed by the host, not shown in a window, and the file written.
if(NOT out MATCHES "gerado !\nArquivo: [^\n]+\\.REM\n")
    message(FATAL_ERROR "the output does not show the message and the written file")
endif()
