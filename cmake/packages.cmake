# The packages that the stand-in host and the tests use. No module sees any of them.
# Those that cannot be found are listed in ZUB_MISSING_PACKAGES.

set(ZUB_MISSING_PACKAGES "")

# A target for a header-only package. The cross compilers must not see the rest of /usr/include, so
# they reach the package's folders through links in the build tree.
function(zub_find_headers package)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UNDER" "FOLDERS")
    list(GET arg_FOLDERS 0 first)
    find_path(ZUB_${package}_DIR ${first} PATHS /usr/include PATH_SUFFIXES ${arg_UNDER})
    if(NOT ZUB_${package}_DIR)
        set(ZUB_MISSING_PACKAGES ${ZUB_MISSING_PACKAGES} ${package} PARENT_SCOPE)
        return()
    endif()

    set(links ${PROJECT_BINARY_DIR}/include/${package})
    file(MAKE_DIRECTORY ${links})
    foreach(folder IN LISTS arg_FOLDERS)
        file(CREATE_LINK ${ZUB_${package}_DIR}/${folder} ${links}/${folder} SYMBOLIC)
    endforeach()
    add_library(${package} INTERFACE)
    target_include_directories(${package} SYSTEM INTERFACE ${links})
endfunction()

zub_find_headers(boost FOLDERS boost)
zub_find_headers(eigen FOLDERS Eigen unsupported UNDER eigen3)

# GoogleTest is built from source, by each preset's own compiler.
find_path(ZUB_googletest_DIR googlemock/CMakeLists.txt PATHS /usr/src/googletest)
if(NOT ZUB_googletest_DIR)
    list(APPEND ZUB_MISSING_PACKAGES googletest)
endif()
