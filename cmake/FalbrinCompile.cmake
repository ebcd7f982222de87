# Compile options shared by every target of the project.
if(FALBRIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "FALBRIN_FUZZ needs clang (CXX=clang++)")
    endif()
    # Every target gets the fuzzer's coverage hooks; the fuzz targets link libFuzzer itself. The
    # fuzzers find memory faults only with the sanitizers, so a fuzz build is a sanitizer build.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(FALBRIN_SANITIZE OR FALBRIN_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(falbrin_compile_options target)
    # -Wshadow: a local that hides a field or an outer name invites using the wrong one;
    # -Wnon-virtual-dtor and -Woverloaded-virtual guard the seams, which are class hierarchies.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                                             -Woverloaded-virtual)
    if(FALBRIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # In a unity build a source file is included into the batch's file, so gcc takes a class
    # defined in it for one defined in a header and warns when a field's type is file-local.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# An executable placed in the program folder.
function(falbrin_program_executable target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${FALBRIN_PROGRAM_DIR}")
    falbrin_compile_options(${target})
endfunction()

# falbrin_deliver_file(NAME target SOURCE file DESTINATION relative-path [USER_DATA] [DEPENDS ...])
# Puts a file delivered with the program into the program folder on every build. USER_DATA files
# (settings, players, statistics, history) are copied only when absent, never overwritten.
function(falbrin_deliver_file)
    cmake_parse_arguments(D "USER_DATA" "NAME;SOURCE;DESTINATION" "DEPENDS" ${ARGN})
    set(keep OFF)
    if(D_USER_DATA)
        set(keep ON)
    endif()
    add_custom_target(${D_NAME} ALL
        COMMAND ${CMAKE_COMMAND} "-DSOURCE=${D_SOURCE}"
                "-DDESTINATION=${FALBRIN_PROGRAM_DIR}/${D_DESTINATION}" "-DKEEP=${keep}"
                -P "${CMAKE_SOURCE_DIR}/cmake/DeliverFile.cmake"
        DEPENDS ${D_DEPENDS} "${D_SOURCE}"
        COMMENT "Delivering ${D_DESTINATION}" VERBATIM)
endfunction()
