# How a module is put together.

set(ZUB_MODULE_DIR ${PROJECT_BINARY_DIR}/modules CACHE PATH "Where the built modules go")

if(WIN32)
    math(EXPR ZUB_BITS "8 * ${CMAKE_SIZEOF_VOID_P}")
    set(ZUB_MODULE_SUFFIX .mexw${ZUB_BITS})
    zub_add_import_library(libmx)
    zub_add_import_library(libmex)
else()
    set(ZUB_MODULE_SUFFIX .so)
endif()

add_custom_target(modules)

# Code that goes into modules. It is compiled once, and optimised as a whole when each module is
# linked: that makes the dispatcher, the port check and the method one short path.
function(zub_add_module_code name)
    add_library(${name} OBJECT ${ARGN})
    target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti -fvisibility=hidden)
    set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
endfunction()

# One module: the interface, the model methods, a variant and a data set.
function(zub_add_module number variant)
    set(name zub_${number}_sf)
    zub_add_module_code(data_${number} ${PROJECT_SOURCE_DIR}/model/data/zub_${number}.cpp)

    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE sfunction model ${variant} data_${number})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        SUFFIX ${ZUB_MODULE_SUFFIX}
        LIBRARY_OUTPUT_DIRECTORY ${ZUB_MODULE_DIR}
        INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    # Among the linker's warnings is a data set that was written for another variant.
    target_link_options(${name} PRIVATE -Werror)

    if(WIN32)
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/exports.def)
        target_link_libraries(${name} PRIVATE import_libmx import_libmex)
        # Neither the time nor the place of the build may show in the file.
        target_link_options(${name} PRIVATE
            LINKER:--strip-all,--no-insert-timestamp,--disable-auto-image-base)
    endif()
    add_dependencies(modules ${name})
endfunction()
