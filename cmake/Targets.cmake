set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Walkers compare coordinates exactly, so a multiply and an add must never be fused.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror -ffp-contract=off)

# The system's std::stable_sort calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)

if(TUSKHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# Gives a target every source file below the given folders.
function(tuskhold_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <future> <map> <memory> <optional>
        <random> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <gmpxx.h> <tsl/ordered_map.h>)
endfunction()

function(tuskhold_library target)
    add_library(${target} STATIC)
    tuskhold_sources(${target} ${ARGN})
endfunction()

function(tuskhold_program target)
    add_executable(${target})
    tuskhold_sources(${target} ${ARGN})
endfunction()

# Takes a file, or a folder's files, away from a target again.
function(tuskhold_leave_out target path)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/${path}(/|$)")
    set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

# Deals a program's test cases out among a few processes, each of which loads the assets once.
function(tuskhold_test_shards target)
    set(count 16)
    foreach(number RANGE 1 ${count})
        math(EXPR index "${number} - 1")
        add_test(NAME ${target}.${number} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target}.${number} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}" TIMEOUT 600)
    endforeach()
endfunction()
