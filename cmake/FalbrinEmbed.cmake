# falbrin_embed(TARGET SYMBOL FILE): links the bytes of FILE into TARGET as
#   extern const unsigned char SYMBOL[];  extern const std::size_t SYMBOL_size;
# FILE may be a build product; the object is rebuilt whenever FILE changes. The assembler's
# .incbin keeps large files (resource containers of several megabytes) quick to compile.
function(falbrin_embed target symbol file)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
    # Read-only data and the way back to the compiler's section: ELF has .rodata and .previous;
    # Windows' COFF (MinGW) calls it .rdata and knows no .previous.
    if(WIN32)
        set(data_section [[.section .rdata,\"dr\"]])
        set(back_section ".text")
    else()
        set(data_section ".section .rodata")
        set(back_section ".previous")
    endif()
    file(CONFIGURE OUTPUT "${out}" CONTENT [=[
// Generated: the bytes of @file@ as @symbol@.
#include <cstddef>
extern "C" const unsigned char @symbol@_begin[];
extern "C" const unsigned char @symbol@_end[];
__asm__("@data_section@\n"
        ".balign 16\n"
        ".global @symbol@_begin\n"
        "@symbol@_begin:\n"
        ".incbin \"@file@\"\n"
        ".global @symbol@_end\n"
        "@symbol@_end:\n"
        ".byte 0\n"
        "@back_section@\n");
extern const unsigned char* const @symbol@ = @symbol@_begin;
extern const std::size_t @symbol@_size = static_cast<std::size_t>(@symbol@_end - @symbol@_begin);
]=] @ONLY)
    # The bytes come in through the assembler, which the compiler's dependency list does not see:
    # the object depends on the file by this property, which holds for a source compiled on its
    # own, not for one inside a unity build's batch.
    set_source_files_properties("${out}" TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${file}"
                                SKIP_UNITY_BUILD_INCLUSION ON)
    get_source_file_property(generated "${file}" GENERATED)
    if(generated)
        add_custom_target(embed_${symbol} DEPENDS "${file}")
        add_dependencies(${target} embed_${symbol})
    endif()
    target_sources(${target} PRIVATE "${out}")
endfunction()
