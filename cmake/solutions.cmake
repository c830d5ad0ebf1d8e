# add_solution(<name> <shape> <role>): the deliverable <name>, built from <name>.cpp in
# the calling folder into <build>/<folder>/<name>. <shape> is the entry of its main:
# fast_io_entry or untied_entry (the skeleton supplies main, the program supplies
# solve), or own_main (the program's source has its own main). <role> is what the
# program is for, and what the tests must show of it:
#   reference  gives the expected answers             agrees with a brute force or oracle
#   correct    agrees with the reference              agrees likewise
#   slow       correct, too slow for large tests      agrees likewise
#   wrong      differs on some valid inputs           caught by some stress run
#   partial    answers only a special case            agrees on its special case
#   generator  writes tests                           its tests pinned in a case table
set(SOLUTION_ROLES reference correct slow wrong partial generator)

function(add_solution name shape role)
  if(NOT role IN_LIST SOLUTION_ROLES)
    message(FATAL_ERROR "add_solution(${name}): unknown role '${role}' (one of: ${SOLUTION_ROLES})")
  endif()
  add_executable(${name} ${name}.cpp)
  # The checked input/output layer names the program in its messages.
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/skeleton)
  if(shape STREQUAL "fast_io_entry" OR shape STREQUAL "untied_entry")
    target_link_libraries(${name} PRIVATE ${shape})
  elseif(NOT shape STREQUAL "own_main")
    message(FATAL_ERROR "add_solution(${name}): unknown entry shape '${shape}'")
  endif()
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME problem)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${problem})
  set_property(GLOBAL APPEND PROPERTY SOLUTIONS_IN_${problem} ${name})
  set_property(GLOBAL APPEND PROPERTY SOLUTION_LIST_LINES "${name} ${problem}/${name} ${shape} ${role}")
endfunction()

# Writes <build>/programs.txt, the manifest: one line per deliverable with its name, path
# below the build folder, entry shape and role. ./run, the benchmarks and the tests find
# the programs through it.
function(write_program_list)
  get_property(lines GLOBAL PROPERTY SOLUTION_LIST_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${text}\n" @ONLY)
endfunction()
