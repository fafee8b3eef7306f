# The browser build, included by the top CMakeLists.txt under Emscripten
# (make web). The game's library is the native one, compiled by em++; raylib
# comes prebuilt for the web (scripts/install-web-deps.sh). The page lands in
# <build>/pagina: index.html, index.js, index.wasm and index.data, which holds
# resources/ and config_default.ini.
set(RAYLIB_WEB "/usr/local/lib/spumora-web/raylib" CACHE PATH "raylib built for the web")

add_compile_options(-Wall -Wextra -Werror)

add_library(spumora_core STATIC ${SPUMORA_FUENTES})
target_include_directories(spumora_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${RAYLIB_WEB}/include)
# As the native build: no fused multiply-adds, no reordered float arithmetic.
target_compile_options(spumora_core PRIVATE -ffp-contract=off -fno-fast-math)

add_executable(spumora ${SPUMORA_MAIN})
set_target_properties(spumora PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pagina)
target_link_libraries(spumora PRIVATE spumora_core ${RAYLIB_WEB}/lib/libraylib.a)
# The browser calls each frame (see main.cpp). Asyncify lets the start-up wait
# for the player's files to come out of IndexedDB (IDBFS, config/Almacen.cpp);
# only direct calls from main() down to that wait ever unwind, so indirect
# calls are left uninstrumented (a smaller, faster module).
target_link_options(spumora PRIVATE
    -sUSE_GLFW=3 -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    -lidbfs.js -lwebsocket.js
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/pagina.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config_default.ini@/config_default.ini")
set_property(TARGET spumora APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pagina.html)
# A changed resource repacks index.data.
file(GLOB_RECURSE SPUMORA_DATOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set_property(TARGET spumora APPEND PROPERTY LINK_DEPENDS ${SPUMORA_DATOS} ${CMAKE_SOURCE_DIR}/config_default.ini)
# -O2 rather than CMake's -O3: about as fast, a smaller module.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
