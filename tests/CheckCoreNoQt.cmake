# Fails when a core source includes a Qt header or the core archive refers to Qt symbols.
file(GLOB_RECURSE files ${SRC}/model/* ${SRC}/output/* ${SRC}/papers/*/Pap* ${SRC}/platform/Canvas.h
     ${SRC}/platform/Recording.* ${SRC}/platform/Core*)
foreach(f ${files})
  file(STRINGS ${f} hits REGEX "#include *<Q")
  if(hits)
    message(FATAL_ERROR "Qt header in core source ${f}: ${hits}")
  endif()
endforeach()
execute_process(COMMAND nm -C --undefined-only ${LIB} OUTPUT_VARIABLE syms)
string(REGEX MATCH "Q[A-Z][A-Za-z]+::|qt_[a-z]" qt "${syms}")
if(qt)
  message(FATAL_ERROR "core archive refers to Qt: ${qt}")
endif()
