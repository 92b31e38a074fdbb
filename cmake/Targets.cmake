include(GoogleTest)

function(sources_below result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS ... [EXCLUDE regex] [USES ...] [PRIVATELY ...])
# A library of every source below the folders, included by paths from the calling folder.
# It may consist of headers alone.
function(add_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;USES;PRIVATELY" ${ARGN})
    sources_below(sources ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
endfunction()

# add_tests(label FOLDERS ... USES ... [NEEDS targets] [SERIAL])
# The program <label>_tests, whose cases all carry that ctest label. SERIAL runs each of them with no other test beside.
function(add_tests label)
    cmake_parse_arguments(ARG "SERIAL" "" "FOLDERS;USES;NEEDS" ${ARGN})
    sources_below(sources ${ARG_FOLDERS})
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    # Test bodies are long and run once: optimising them costs more than it saves.
    target_compile_options(${label}_tests PRIVATE -O0)
    if(ARG_NEEDS)
        add_dependencies(${label}_tests ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${label}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} RUN_SERIAL ${ARG_SERIAL})
endfunction()
