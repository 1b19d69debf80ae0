# Targets are made from folders: a new file needs no line in any list.

# The .cpp files below the given folders, without those of the other system's back end.
function(zrv_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library zrv_<folder>, which may use the libraries of the folders named after it and no others.
function(zrv_library folder)
    zrv_sources(sources ${folder})
    list(TRANSFORM ARGN PREPEND zrv_ OUTPUT_VARIABLE libraries)
    if(sources)
        add_library(zrv_${folder} STATIC ${sources})
        target_link_libraries(zrv_${folder} PUBLIC ${libraries})
    else()
        add_library(zrv_${folder} INTERFACE)
        target_link_libraries(zrv_${folder} INTERFACE ${libraries})
    endif()
endfunction()

# One program for each file that matches the pattern, named after it and linked with the remaining arguments.
function(zrv_programs result pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    set(programs)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM program)
        add_executable(${program} ${source})
        target_link_libraries(${program} PRIVATE ${ARGN})
        list(APPEND programs ${program})
    endforeach()
    set(${result} ${programs} PARENT_SCOPE)
endfunction()
