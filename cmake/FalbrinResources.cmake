# Resource containers. The program reads pictures, sounds and cursors by resource name and type
# from a container: its own built-in one, or a resource library opened by file name. Both are Qt
# binary resource files (.rcc) laid out as /<type>/<name>, with type "10" (raw data: PNG, WAVE,
# MIDI), "GIF", "JPEG" or "CURSOR".
#
# Generators write files into <folder>/<type>/<name>.<extension>; the extension is dropped from
# the resource name. Each container is packed from all the folders its generators filled:
#   builtin              -> compiled into falbrin_common_qt (symbol falbrin_builtin_rcc)
#   <library file name>  -> ${FALBRIN_LIBRARY_DIR}/<library file name>, beside the program folder
set(FALBRIN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

# falbrin_generate_resources(NAME gen CONTAINER builtin|File.dll COMMAND cmd args...
#                            [DEPENDS files-or-targets...])
# Runs COMMAND with the output folder appended as its last argument whenever a dependency
# changes. The command should write <folder>/<type>/<name>.<ext> files.
function(falbrin_generate_resources)
    cmake_parse_arguments(G "" "NAME;CONTAINER" "COMMAND;DEPENDS" ${ARGN})
    set(folder "${FALBRIN_GENERATED_DIR}/${G_CONTAINER}/${G_NAME}")
    set(stamp "${FALBRIN_GENERATED_DIR}/stamps/${G_CONTAINER}-${G_NAME}.stamp")
    add_custom_command(OUTPUT "${stamp}"
                       COMMAND ${CMAKE_COMMAND} -E rm -rf "${folder}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
                       COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${G_COMMAND} "${folder}"
                       COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
                       DEPENDS ${G_DEPENDS}
                       COMMENT "Generating resources ${G_NAME} for ${G_CONTAINER}" VERBATIM)
    add_custom_target(resources_${G_NAME} DEPENDS "${stamp}")
    set_property(GLOBAL APPEND PROPERTY FALBRIN_RESOURCE_CONTAINERS "${G_CONTAINER}")
    set_property(GLOBAL APPEND PROPERTY FALBRIN_RESOURCE_STAMPS_${G_CONTAINER} "${stamp}")
endfunction()

# falbrin_copy_resources(NAME n CONTAINER c TYPE t FILES f...): resources taken as they are from
# files (named by the file name without its extension).
function(falbrin_copy_resources)
    cmake_parse_arguments(C "" "NAME;CONTAINER;TYPE" "FILES" ${ARGN})
    falbrin_generate_resources(NAME ${C_NAME} CONTAINER ${C_CONTAINER}
        COMMAND ${CMAKE_COMMAND} "-DTYPE=${C_TYPE}" "-DFILES=${C_FILES}"
                -P "${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake" --
        DEPENDS ${C_FILES})
endfunction()

# Packs every container that generators filled. Called once, after all folders are added.
function(falbrin_pack_resource_containers)
    get_property(containers GLOBAL PROPERTY FALBRIN_RESOURCE_CONTAINERS)
    list(REMOVE_DUPLICATES containers)
    foreach(container IN LISTS containers)
        get_property(stamps GLOBAL PROPERTY FALBRIN_RESOURCE_STAMPS_${container})
        if(container STREQUAL "builtin")
            set(output "${FALBRIN_GENERATED_DIR}/builtin.rcc")
        else()
            set(output "${FALBRIN_LIBRARY_DIR}/${container}")
        endif()
        add_custom_command(OUTPUT "${output}"
                           COMMAND ${CMAKE_COMMAND} "-DFOLDER=${FALBRIN_GENERATED_DIR}/${container}"
                                   "-DOUTPUT=${output}" "-DRCC=$<TARGET_FILE:Qt6::rcc>"
                                   -P "${CMAKE_SOURCE_DIR}/cmake/PackResources.cmake"
                           DEPENDS ${stamps} "${CMAKE_SOURCE_DIR}/cmake/PackResources.cmake"
                           COMMENT "Packing resources into ${container}" VERBATIM)
        string(MAKE_C_IDENTIFIER "${container}" id)
        add_custom_target(pack_${id} ALL DEPENDS "${output}")
        if(container STREQUAL "builtin")
            falbrin_embed(falbrin_common_qt falbrin_builtin_rcc "${output}")
            add_dependencies(falbrin_common_qt pack_${id})
        endif()
    endforeach()
endfunction()
