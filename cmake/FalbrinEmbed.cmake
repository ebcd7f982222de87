# falbrin_embed(TARGET SYMBOL FILE): compiles FILE into TARGET as the byte array SYMBOL
# (with SYMBOL_size), regenerated whenever FILE changes. Works from any directory.
function(falbrin_embed target symbol file)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
    add_custom_command(OUTPUT "${out}"
                       COMMAND falbrin-embed "${out}" "${symbol}" "${file}"
                       DEPENDS falbrin-embed "${file}"
                       COMMENT "Embedding ${file}" VERBATIM)
    add_custom_target(embed_${symbol} DEPENDS "${out}")
    add_dependencies(${target} embed_${symbol})
    target_sources(${target} PRIVATE "${out}")
endfunction()
