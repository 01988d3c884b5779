# Helpers shared by every folder: one static library per src/ folder, one test program per folder.

# The Qt headers every unit pulls in; precompiled once for the libraries and once, with GoogleTest, for
# the test programs, to keep clean builds short.
set(KF_PCH_HEADERS <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDateTime> <vector>
    <memory> <functional> <string>)

# kf_layer_folders(OUT TOP): the folders under TOP (src, tests) of the layers table's lines, in the
# table's order, lower layers first. A test line (tests/modality) names the folder tests/modality.
# The table (cmake/layers.txt) is the one list of folders: the layers test holds the rest to it.
function(kf_layer_folders out top)
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt lines)
    set(folders "")
    foreach(line IN LISTS lines)
        # A line's first word is its layer; a comment or a line that goes on the one before has none.
        if(line MATCHES "^([^ \t#]+)")
            string(REGEX REPLACE "^tests/" "" folder ${CMAKE_MATCH_1})
            if(EXISTS ${PROJECT_SOURCE_DIR}/${top}/${folder}/CMakeLists.txt AND NOT folder IN_LIST folders)
                list(APPEND folders ${folder})
            endif()
        endif()
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# kf_add_library(NAME SOURCES ... [LIBS ...])
function(kf_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    # One precompiled header for every library, made by the first (each of its own was 143 MB).
    get_property(owner GLOBAL PROPERTY KF_LIBRARY_PCH)
    if(owner)
        target_precompile_headers(${name} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${name} PRIVATE ${KF_PCH_HEADERS})
        set_property(GLOBAL PROPERTY KF_LIBRARY_PCH ${name})
    endif()
    # The layers test holds each library's links against the layers table.
    set_property(GLOBAL APPEND PROPERTY KF_LIBRARIES ${name})
endfunction()

# Qt keeps its run-time files in the session's private folder; a run without a session (CI, a plain
# shell as root) has none, and Qt warns in every program that shows a widget. The tests get their own.
set(KF_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${KF_TEST_RUNTIME_DIR})
file(CHMOD ${KF_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# kf_add_test(NAME SOURCES ... [LIBS ...] [SHARDS N]): a GoogleTest program registered with CTest, run
# offscreen. A Qt warning or critical message fails the test that printed it. A long program is
# registered as N tests, each running its share of the cases (GoogleTest's sharding), so that
# CTest spreads them over the processors.
function(kf_add_test name)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kf_test_qtwarnings GTest::gtest GTest::gtest_main GTest::gmock)
    # The test support by its folder ("support/UiTesting.h"); a test folder's fixtures from the root, by
    # their folder ("tests/payables/ListaFixture.h"), so that none reads as a layer's header.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
    # The precompiled header every test program shares, made once (tests/support): one of its own per
    # program was over 100 MB each.
    target_precompile_headers(${name} REUSE_FROM kf_test_qtwarnings)
    target_compile_definitions(${name} PRIVATE KF_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KF_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(environment "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${KF_TEST_RUNTIME_DIR}")
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
        math(EXPR number "${shard} + 1")
        add_test(NAME ${name}_${number}of${ARG_SHARDS} COMMAND ${name})
        set_tests_properties(${name}_${number}of${ARG_SHARDS} PROPERTIES ENVIRONMENT
            "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
