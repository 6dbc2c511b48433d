# s01_program(<name> [LOGIC_MOC] LOGIC <sources...> [WINDOW <sources...>] LINKS <libs...>
#             [WINDOW_LINKS <libs...>])
#
# One program of the suite: the library <name>_logic with what the program computes (tests and
# the batch command link it), the library <name>_window with its windows when WINDOW is given,
# and the executable <name> built from the folder's main.cpp on top of them. moc runs on the
# window library, and on the logic library only with LOGIC_MOC (its classes declare Q_OBJECT).
function(s01_program name)
  cmake_parse_arguments(ARG "LOGIC_MOC" "" "LOGIC;WINDOW;LINKS;WINDOW_LINKS" ${ARGN})
  add_library(${name}_logic STATIC ${ARG_LOGIC})
  set_target_properties(${name}_logic PROPERTIES AUTOMOC ${ARG_LOGIC_MOC})
  target_include_directories(${name}_logic PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_logic PUBLIC ${ARG_LINKS})
  if(toolkit_widgets IN_LIST ARG_LINKS OR Qt6::Widgets IN_LIST ARG_LINKS)
    set(kind Widgets)
  else()
    set(kind Gui)
  endif()
  s01_precompiled_headers(${kind} ${name}_logic)
  set(top ${name}_logic)
  if(ARG_WINDOW)
    add_library(${name}_window STATIC ${ARG_WINDOW})
    set_target_properties(${name}_window PROPERTIES AUTOMOC ON)
    target_link_libraries(${name}_window PUBLIC ${name}_logic ${ARG_WINDOW_LINKS})
    set(kind Widgets)
    s01_precompiled_headers(${kind} ${name}_window)
    set(top ${name}_window)
  endif()
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${top})
  s01_precompiled_headers(${kind} ${name})
endfunction()
