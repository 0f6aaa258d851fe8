# Fails when the core archive refers to Qt symbols (its headers are out of the
# core's reach already: the build does not give it Qt's include path).
execute_process(COMMAND nm -C --undefined-only ${LIB} OUTPUT_VARIABLE syms)
string(REGEX MATCH "Q[A-Z][A-Za-z]+::|qt_[a-z]" qt "${syms}")
if(qt)
  message(FATAL_ERROR "core archive refers to Qt: ${qt}")
endif()
