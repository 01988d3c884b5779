# cmake --install into a fresh prefix, then a host's own source compiled against the installed headers
# with PREFIX/include alone on its path, by g++ and by clang++ with -Wall -Wextra -Wshadow -Werror,
# after a folder that holds a header of the host's own under the name of each of the library's; and the
# example host compiled, linked and run through the pkg-config files alone.
#   -DBUILD=the library's build -DSOURCE=the source tree -DWORK=a folder -DCXX=g++ -DCLANGXX=clang++
#   -DPKG_CONFIG=pkg-config -DFLAGS=the sanitizers' flags (to link the library's static dialect)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefix ${WORK}/prefix)

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${out}\n${err}")
    endif()
    string(STRIP "${out}" out)
    set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(program CXX CLANGXX PKG_CONFIG)
    if(NOT ${program} OR NOT EXISTS ${${program}})
        message(FATAL_ERROR "${program} is needed: '${${program}}' was not found")
    endif()
endforeach()

step(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
file(GLOB pcfolder ${prefix}/lib*/pkgconfig)
if(NOT EXISTS ${pcfolder}/kovrafin.pc OR NOT EXISTS ${pcfolder}/kovrafin-sqlite.pc)
    message(FATAL_ERROR "no kovrafin.pc and kovrafin-sqlite.pc in ${prefix}/lib*/pkgconfig")
endif()

# What a host includes: the public header, the dialect of a SQLite host and the dialog service.
file(WRITE ${WORK}/host.cpp "#include <kovrafin/kovrafin.h>
#include <kovrafin/platform/db/oracle/OracleDialect.h>
#include <kovrafin/platform/ui/Dialogs.h>

int main() {
    kovrafin::TF_Processar_Retorno *form = nullptr;
    void (*read)(kovrafin::TF_Processar_Retorno **) = ex_processar_retorno_cnab240;
    return form == nullptr && read != nullptr ? 0 : 1;
}
")

# The host's own headers, each named as one of the library's: one taken for the library's stops the
# compile.
file(GLOB_RECURSE installed RELATIVE ${prefix}/include/kovrafin ${prefix}/include/kovrafin/*.h)
list(LENGTH installed count)
if(count LESS 20)
    message(FATAL_ERROR "only ${count} headers under ${prefix}/include/kovrafin")
endif()
foreach(header ${installed})
    file(WRITE ${WORK}/own/${header} "#error \"the host's own ${header} was taken for the library's\"\n")
endforeach()

step(${PKG_CONFIG} --cflags Qt6Core Qt6Sql Qt6Gui Qt6Widgets)
separate_arguments(qt UNIX_COMMAND "${out}")
foreach(compiler ${CXX} ${CLANGXX})
    step(${compiler} -std=c++20 -fPIC -Wall -Wextra -Wshadow -Werror -fsyntax-only -I${WORK}/own
        -I${prefix}/include ${qt} ${WORK}/host.cpp)
endforeach()

# Through pkg-config: its include path is PREFIX/include alone, and the example host builds and links
# with what the two modules give.
set(ENV{PKG_CONFIG_PATH} ${pcfolder})
step(${PKG_CONFIG} --cflags-only-I kovrafin)
separate_arguments(paths UNIX_COMMAND "${out}")
file(REAL_PATH ${prefix}/include include)
set(ours "")
foreach(path ${paths})
    string(REGEX REPLACE "^-I" "" path "${path}")
    file(REAL_PATH ${path} path)
    if(path MATCHES "^${prefix}" OR path MATCHES "^${include}")
        list(APPEND ours ${path})
    endif()
endforeach()
if(NOT ours STREQUAL include)
    message(FATAL_ERROR "pkg-config's include path into the prefix is '${ours}', not ${include} alone")
endif()
step(${PKG_CONFIG} --cflags --libs kovrafin-sqlite)
separate_arguments(module UNIX_COMMAND "${out}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
step(${CXX} -std=c++20 -fPIC ${flags} -I${WORK}/own ${SOURCE}/examples/sqlite-host/main.cpp ${module}
    -o ${WORK}/sqlite-host)
step(${CXX} -std=c++20 -fPIC ${flags} -I${WORK}/own ${WORK}/host.cpp ${module} -o ${WORK}/host)
# The host built so runs to its end: it loads the library from the prefix's lib folder.
file(GLOB libdir ${prefix}/lib*/libkovrafin.so.1)
get_filename_component(libdir ${libdir} DIRECTORY)
step(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK}/sqlite-host ${WORK}/host.db ${WORK})
if(NOT out MATCHES "Arquivo [^\n]* gerado !" OR NOT out MATCHES "LibExit$")
    message(FATAL_ERROR "the example host built through pkg-config did not send and end:\n${out}")
endif()
