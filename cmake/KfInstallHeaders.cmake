# The installed copies of the public header and the headers it reaches: the tree includes them from
# src/ as "platform/db/Field.h", an installed one includes the others as <kovrafin/platform/db/Field.h>,
# so that a host needs PREFIX/include alone on its path and no header of its own of the same name
# takes the place of the library's. Nothing else of a header changes.
#   -DSOURCE=the source tree -DOUTPUT=the folder that becomes PREFIX/include/kovrafin
#   -DHEADERS=the headers under src/, separated by commas
# A header that includes one of the tree's that is not among them fails here, naming both.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" headers "${HEADERS}")

function(copy_header from to)
    file(READ ${from} text)
    string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
    foreach(include ${includes})
        string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" name "${include}")
        if(NOT name IN_LIST headers)
            message(FATAL_ERROR "${from} includes \"${name}\", which is not installed: add it to "
                "KF_INSTALLED_HEADERS (cmake/KfInstall.cmake)")
        endif()
        string(REPLACE "${include}" "#include <kovrafin/${name}>" text "${text}")
    endforeach()
    file(WRITE ${to} "${text}")
endfunction()

copy_header(${SOURCE}/include/kovrafin/kovrafin.h ${OUTPUT}/kovrafin.h)
foreach(header ${headers})
    copy_header(${SOURCE}/src/${header} ${OUTPUT}/${header})
endforeach()
