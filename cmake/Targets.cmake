include(GoogleTest)

# Sets `result` to every .cpp file below `folder`.
function(vantrel_sources result folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all the sources below the current folder.
function(vantrel_library name)
    vantrel_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
endfunction()

# The program `name` of the current folder's main.cpp, and the static library `library` of all its other sources.
function(vantrel_program name library)
    vantrel_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_library(${library} STATIC ${sources})
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
endfunction()

# The test program `<folder>-tests` of all the sources below `folder`, linked with the libraries that follow.
# CTest runs each test in a process of its own and labels it with the folder.
function(vantrel_tests folder)
    vantrel_sources(sources ${folder})
    add_executable(${folder}-tests ${sources})
    set_target_properties(${folder}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()

# Compiles the files that follow, side by side under `prefix`, into the Qt resource `output`: C++ when that is a .cpp
# file, otherwise a binary bundle.
function(vantrel_resources output prefix)
    cmake_path(GET output STEM name)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(entries "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME alias)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")

    set(form --binary)
    if(output MATCHES "\\.cpp$")
        set(form --name ${name})
    endif()
    # Format 1 holds no file times, so the same templates make the same bytes.
    add_custom_command(OUTPUT ${output}
        COMMAND Qt6::rcc ${form} --format-version 1 --no-compress --output ${output} ${list}
        DEPENDS ${list} ${ARGN})
endfunction()
