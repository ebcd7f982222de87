# Compile options shared by every target of the project.
if(FALBRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(falbrin_compile_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# An executable placed in the program folder.
function(falbrin_program_executable target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${FALBRIN_PROGRAM_DIR}")
    falbrin_compile_options(${target})
endfunction()
