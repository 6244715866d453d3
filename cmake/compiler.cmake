# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wundef -Werror)

# The same numbers everywhere: every product is rounded to a double, and sin and log are always the
# C runtime's, even where the compiler could work them out from constants.
add_compile_options(-ffp-contract=off -fno-builtin-sin -fno-builtin-log)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # x87 arithmetic would keep extra bits, and a 32-bit host aligns its stack to 4 bytes only.
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
endif()

# A target `import_<dll>` that links the functions listed in imports/<dll>.def.
function(zub_add_import_library dll)
    set(definition ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/imports/${dll}.def)
    set(archive ${PROJECT_BINARY_DIR}/import_${dll}.a)
    add_custom_command(OUTPUT ${archive} DEPENDS ${definition} VERBATIM
        COMMAND ${CMAKE_DLLTOOL} --input-def ${definition} --output-lib import_${dll}.a)
    add_library(import_${dll} INTERFACE ${archive})
    target_link_libraries(import_${dll} INTERFACE ${archive})
endfunction()

if(WIN32)
    # None of the compiler's own DLLs exists on a user's machine.
    add_link_options(-static)

    # Linked ahead of MinGW's x87 sin and log, which are slower and less accurate.
    zub_add_import_library(msvcrt)
    link_libraries(import_msvcrt)
endif()
