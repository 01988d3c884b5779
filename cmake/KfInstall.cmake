# cmake --install: libkovrafin.so.1, the public header with every header it reaches (all under
# include/kovrafin/), the CMake package that gives a host kovrafin::kovrafin (find_package(kovrafin)),
# and kovrafin::sqlite for a host on SQLite, and the same two as pkg-config modules.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The version the CMake package and the pkg-config files give (the library's SONAME is its major).
set(KF_PACKAGE_VERSION 1.0.0)

# The headers the public one includes, and those they include, as the compiler reaches them from
# include/kovrafin/kovrafin.h; with them the dialect a SQLite host installs on its connection
# (platform/db/oracle/OracleDialect.h) and the dialog service a headless host hands in
# (platform/ui/Dialogs.h).
set(KF_INSTALLED_HEADERS
    foundation/CheckCGC.h
    foundation/CheckCPF.h
    foundation/CheckDocumento.h
    foundation/Extenso.h
    platform/db/DataSet.h
    platform/db/Field.h
    platform/db/Param.h
    platform/db/Query.h
    platform/db/RowStore.h
    platform/db/StringList.h
    platform/db/Types.h
    platform/db/oracle/OracleDialect.h
    platform/rtl/Currency.h
    platform/rtl/DateTime.h
    platform/rtl/Exceptions.h
    platform/textprint/RDprint.h
    platform/ui/Component.h
    platform/ui/Control.h
    platform/ui/Dialogs.h
    platform/ui/Events.h
    platform/ui/StdCtrls.h
    remittance/HostForms.h
    returns/HostForms.h)

# Installed under include/kovrafin/ as the tree has them under include/ and src/, each including the
# others as <kovrafin/...> (cmake/KfInstallHeaders.cmake makes those copies): a host's path holds
# PREFIX/include alone, and a header of the host's own named as one of ours ("platform/db/Field.h")
# never takes its place. The tree itself keeps its includes from src/.
set(KF_STAGED_INCLUDE ${PROJECT_BINARY_DIR}/kovrafin-include/kovrafin)
set(staged ${KF_STAGED_INCLUDE}/kovrafin.h)
set(sources ${PROJECT_SOURCE_DIR}/include/kovrafin/kovrafin.h)
foreach(header ${KF_INSTALLED_HEADERS})
    list(APPEND staged ${KF_STAGED_INCLUDE}/${header})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/src/${header})
endforeach()
list(JOIN KF_INSTALLED_HEADERS "," headers)
add_custom_command(OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUTPUT=${KF_STAGED_INCLUDE} -DHEADERS=${headers}
        -P ${PROJECT_SOURCE_DIR}/cmake/KfInstallHeaders.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/KfInstallHeaders.cmake
    COMMENT "The installed headers, including each other under kovrafin/"
    VERBATIM)
add_custom_target(kovrafin_headers ALL DEPENDS ${staged})
install(FILES ${KF_STAGED_INCLUDE}/kovrafin.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kovrafin)
foreach(header ${KF_INSTALLED_HEADERS})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${KF_STAGED_INCLUDE}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kovrafin/${folder})
endforeach()

# A SQLite host installs the server's dialect on its connection before DBSync, with a copy of the
# dialect of its own, as kovra-host does: the library keeps its copy inside, and reads the host's
# names back from the connection. Its clock is the host's.
file(GLOB KF_SQLITE_DIALECT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/db/oracle/*.cpp)
add_library(kovrafin_sqlite STATIC
    ${KF_SQLITE_DIALECT_SOURCES}
    src/platform/rtl/DateTime.cpp)
target_include_directories(kovrafin_sqlite PRIVATE ${PROJECT_SOURCE_DIR}/src)
# The exception classes it raises are the library's exported ones.
target_link_libraries(kovrafin_sqlite PUBLIC kovrafin Qt6::Core Qt6::Sql SQLite::SQLite3)
set_target_properties(kovrafin_sqlite PROPERTIES EXPORT_NAME sqlite)

install(TARGETS kovrafin kovrafin_sqlite EXPORT kovrafinTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT kovrafinTargets NAMESPACE kovrafin:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)
configure_package_config_file(cmake/kovrafinConfig.cmake.in ${PROJECT_BINARY_DIR}/kovrafinConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kovrafinConfigVersion.cmake VERSION ${KF_PACKAGE_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kovrafinConfig.cmake ${PROJECT_BINARY_DIR}/kovrafinConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)

# The same for a host built without CMake: pkg-config's kovrafin (the library and its headers) and
# kovrafin-sqlite (the dialect of a SQLite host, and kovrafin), beside the CMake package and found from
# where they are installed (${pcfiledir}), so that a prefix given to cmake --install holds.
file(RELATIVE_PATH KF_PC_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
foreach(module kovrafin kovrafin-sqlite)
    configure_file(cmake/${module}.pc.in ${PROJECT_BINARY_DIR}/${module}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${module}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
