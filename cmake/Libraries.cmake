# Every library comes from the system; packages.txt names the Debian packages.
find_package(Threads REQUIRED)
foreach(package CLI11 fmt Freetype glm GTest nlohmann_json SDL2 spdlog tsl-ordered-map yaml-cpp)
    find_package(${package} REQUIRED)
endforeach()

find_package(PkgConfig REQUIRED)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(gmp REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(tinygltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(unibreak REQUIRED IMPORTED_TARGET libunibreak)
