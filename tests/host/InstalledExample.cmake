# cmake --install into a fresh prefix, the example host configured and built against the installed
# package alone, and run: it prepares its SQLite database, hands it to the library and sends a
# payment, headless.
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
foreach(expected "DBSync: ${WORK}/host.db\n" "\\[Mensagem\\] Arquivo [^\n]* gerado !\n" "Arquivo: ${WORK}/PG"
        "LibExit\n")
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "the example host's output lacks ${expected}:\n${out}")
    endif()
endforeach()
message(STATUS "${out}")
