# A MinGW build's programs and modules take their maths from msvcrt.dll, as the module a pilot
# installs does (sdk/glue/msvcrt-math.def): MinGW's own library would answer the same calls on the
# x87 unit, with results of its own. The import library of those routines is linked ahead of
# MinGW's into everything defined after this point.
find_program(MINGW_DLLTOOL NAMES ${MINGW_TRIPLE}-dlltool i686-w64-mingw32-dlltool REQUIRED)
set(msvcrt_math_lib ${CMAKE_BINARY_DIR}/lib/libmsvcrt_math.a)
set(msvcrt_math_def ${PROJECT_SOURCE_DIR}/sdk/glue/msvcrt-math.def)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
execute_process(COMMAND ${MINGW_DLLTOOL} -d ${msvcrt_math_def} -l ${msvcrt_math_lib} RESULT_VARIABLE dlltool_result)
if(NOT dlltool_result EQUAL 0)
  message(FATAL_ERROR "Could not make ${msvcrt_math_lib} from ${msvcrt_math_def}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${msvcrt_math_def})
link_libraries(${msvcrt_math_lib})
# GCC would merge a sine and a cosine of one angle into a call of sincos, which msvcrt.dll lacks and
# MinGW answers on the x87 unit.
add_compile_options(-fno-builtin-sin -fno-builtin-cos)
