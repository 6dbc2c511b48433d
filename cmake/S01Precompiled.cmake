# Precompiled headers: the standard library, Qt and GoogleTest are parsed once per build instead
# of once per source file. There is one header per kind of target, each compiled once in a
# target of its own and reused by every target of its kind:
#   Gui      libraries below the windows (toolkit, core, records, ...), Qt Core and Gui only
#   Widgets  the windows and the programs that show them
#   Tests    the GoogleTest binaries (made in tests/, where GoogleTest is found)
# A reusing target must define at least the macros of the header's own target (the Qt
# libraries it links), so each kind links the fewest Qt libraries its users have.
option(S01_PRECOMPILED_HEADERS "Precompile the standard library, Qt and GoogleTest headers" ON)

function(s01_add_precompiled_header kind)
  if(NOT S01_PRECOMPILED_HEADERS)
    return()
  endif()
  add_library(s01_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(s01_pch_${kind} PRIVATE ${ARGN})
  target_precompile_headers(s01_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
endfunction()

s01_add_precompiled_header(Gui Qt6::Gui)
s01_add_precompiled_header(Widgets Qt6::Widgets Qt6::PrintSupport)

# s01_precompiled_headers(<Gui|Widgets|Tests> <target>...): the targets use that header.
function(s01_precompiled_headers kind)
  if(NOT S01_PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM s01_pch_${kind})
  endforeach()
endfunction()
