# s01_program(<name> LOGIC <sources...> [WINDOW <sources...>] LINKS <libs...> [WINDOW_LINKS <libs...>])
#
# One program of the suite: the library <name>_logic with what the program computes (tests and
# the batch command link it), the library <name>_window with its windows when WINDOW is given,
# and the executable <name> built from the folder's main.cpp on top of them.
function(s01_program name)
  cmake_parse_arguments(ARG "" "" "LOGIC;WINDOW;LINKS;WINDOW_LINKS" ${ARGN})
  add_library(${name}_logic STATIC ${ARG_LOGIC})
  target_include_directories(${name}_logic PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_logic PUBLIC ${ARG_LINKS})
  set(top ${name}_logic)
  if(ARG_WINDOW)
    add_library(${name}_window STATIC ${ARG_WINDOW})
    target_link_libraries(${name}_window PUBLIC ${name}_logic ${ARG_WINDOW_LINKS})
    set(top ${name}_window)
  endif()
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${top})
endfunction()
