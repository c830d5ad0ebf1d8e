# The sanitizer build uses clang++ where it is installed, so that the suite runs
# under a second compiler; otherwise the system's C++ compiler.
find_program(PREFERRED_CLANGXX NAMES clang++)
if(PREFERRED_CLANGXX AND NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${PREFERRED_CLANGXX})
endif()
