# Settings of the browser build, read before the layers are defined.

# GLM, nlohmann-json and stb are header-only and the same for every target, but the
# web toolchain searches only its own system root, and the host's whole /usr/include
# would put the host's C library before the web's. So the build sees a folder of links
# to just these three.
set(WAVEGUARD_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WAVEGUARD_HOST_HEADERS})
foreach(folder glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${WAVEGUARD_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
set(GLM_INCLUDE_DIR ${WAVEGUARD_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${WAVEGUARD_HOST_HEADERS})

# wasm-ld takes whole archives as GNU ld does (see waveguard_link).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The game catches exceptions (content errors, a failing tick handler, routines).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# clang's name for GCC's local-shadowing warning.
list(TRANSFORM WAVEGUARD_WARNINGS REPLACE "^-Wshadow=local$" "-Wshadow-uncaptured-local")

# That toolchain's clang warns that its own library's coroutine types will go.
add_compile_options(-Wno-deprecated-experimental-coroutine)
