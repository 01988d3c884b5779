# cmake --install: libkovrafin.so.1, the public header with every header it reaches, and the CMake
# package that gives a host kovrafin::kovrafin (find_package(kovrafin)), and kovrafin::sqlite for a
# host on SQLite.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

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

# kovrafin/kovrafin.h under include/, the headers it reaches under include/kovrafin/ as they are
# named from src/: a host's include path holds both.
install(FILES include/kovrafin/kovrafin.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kovrafin)
foreach(header ${KF_INSTALLED_HEADERS})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kovrafin/${folder})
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
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${CMAKE_INSTALL_INCLUDEDIR}/kovrafin)
install(EXPORT kovrafinTargets NAMESPACE kovrafin:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)
configure_package_config_file(cmake/kovrafinConfig.cmake.in ${PROJECT_BINARY_DIR}/kovrafinConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kovrafinConfigVersion.cmake VERSION 1.0.0
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kovrafinConfig.cmake ${PROJECT_BINARY_DIR}/kovrafinConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kovrafin)
