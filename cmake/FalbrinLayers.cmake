# The layers of the code and the rules that keep them apart.
#
# Each layer is a folder with one or two libraries: falbrin_<layer> (pure C++, no Qt) and
# falbrin_<layer>_qt (its Qt half, linking its pure half). A layer's library sees the headers of
# its own folder only, as "<layer>/name.h", through a folder of the build tree that holds nothing
# but a link to the source folder (build/layer-include/<layer>/<layer>); the headers of the layers
# below come with the libraries it links. So a header of a layer above is not found, and an
# upward include does not compile. falbrin_check_layers() then fails the configuration when a
# layer's library links a library of a layer above it, and falbrin_limit_layers() when a program
# such as falbrin-service links a layer outside those it may use.

# Bottom up. A layer may link only layers listed before it (which of them it does link is in the
# include map of docs/architecture.md).
set(FALBRIN_LAYERS game common wire records client widgets table windows app)

# The folder to give as include path so that "<folder>/name.h" finds <folder>'s headers and
# nothing else. A symbolic link works for the native build and for the MinGW cross-build alike
# (both run on Linux); where links cannot be made, the folder is copied at configure time.
function(falbrin_folder_include_dir folder out)
    set(dir "${CMAKE_BINARY_DIR}/layer-include/${folder}")
    if(NOT EXISTS "${dir}/${folder}")
        file(MAKE_DIRECTORY "${dir}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${dir}/${folder}" SYMBOLIC
             COPY_ON_ERROR)
    endif()
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Gives target the headers of the given folders: PUBLIC for a layer's library (its users see
# them), PRIVATE for programs, tests and tools.
function(falbrin_see_folders target scope)
    foreach(folder IN LISTS ARGN)
        falbrin_folder_include_dir(${folder} dir)
        target_include_directories(${target} ${scope} "${dir}")
    endforeach()
endfunction()

# falbrin_layer_library(TARGET layer [QT] LINKS ...): a layer's library.
function(falbrin_layer_library target layer)
    cmake_parse_arguments(L "QT" "" "LINKS" ${ARGN})
    if(NOT layer IN_LIST FALBRIN_LAYERS)
        message(FATAL_ERROR "${target}: ${layer} is not a layer")
    endif()
    add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES FALBRIN_LAYER ${layer})
    if(L_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
    falbrin_see_folders(${target} PUBLIC ${layer})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
    falbrin_compile_options(${target})
    set_property(GLOBAL APPEND PROPERTY FALBRIN_LAYER_TARGETS ${target})
endfunction()

# Every target that `target` links, directly or through others, that belongs to a layer.
function(_falbrin_linked_layer_targets target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(TARGET ${link} AND NOT link IN_LIST seen)
                list(APPEND seen ${link})
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(layered)
    foreach(t IN LISTS seen)
        get_target_property(layer ${t} FALBRIN_LAYER)
        if(layer)
            list(APPEND layered ${t})
        endif()
    endforeach()
    set(${out} ${layered} PARENT_SCOPE)
endfunction()

# Fails when a layer's library links, directly or not, a library of a layer above its own.
function(falbrin_check_layers)
    get_property(targets GLOBAL PROPERTY FALBRIN_LAYER_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(layer ${target} FALBRIN_LAYER)
        list(FIND FALBRIN_LAYERS ${layer} rank)
        _falbrin_linked_layer_targets(${target} linked)
        foreach(other IN LISTS linked)
            get_target_property(other_layer ${other} FALBRIN_LAYER)
            list(FIND FALBRIN_LAYERS ${other_layer} other_rank)
            if(other_rank GREATER rank)
                message(FATAL_ERROR "${target} (layer ${layer}) links ${other} of ${other_layer}, "
                                    "a layer above it")
            endif()
        endforeach()
    endforeach()
endfunction()

# falbrin_limit_layers(target layer...): fails when target links a library of any other layer.
function(falbrin_limit_layers target)
    _falbrin_linked_layer_targets(${target} linked)
    foreach(other IN LISTS linked)
        get_target_property(other_layer ${other} FALBRIN_LAYER)
        if(NOT other_layer IN_LIST ARGN)
            message(FATAL_ERROR "${target} links ${other} of ${other_layer}; it may use only "
                                "the layers ${ARGN}")
        endif()
    endforeach()
endfunction()

# Gives every target of the calling folder (and the folders below it) the headers of the given
# folders: for the programs outside the layers (tests, benchmarks, fuzz targets, generators).
macro(falbrin_see_folders_here)
    foreach(_falbrin_folder ${ARGN})
        falbrin_folder_include_dir(${_falbrin_folder} _falbrin_dir)
        include_directories("${_falbrin_dir}")
    endforeach()
endmacro()
