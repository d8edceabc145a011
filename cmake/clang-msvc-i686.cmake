# The simulator's binary interface: a 32-bit Windows module built as Microsoft's compiler builds it,
# with Debian's clang in Microsoft's mode (clang-cl) and lld-link, against MinGW-w64's C headers and
# its import libraries of the system DLLs. No C or C++ runtime library is linked: a module imports
# msvcrt.dll, and the SDK glue carries the little runtime it needs besides (sdk/glue/module_runtime.cpp).
# Packages: clang, lld, llvm, mingw-w64-i686-dev.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)

find_program(CLANG_CL NAMES clang-cl clang-cl-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(CLANG_CXX NAMES clang++ clang++-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(LLD_LINK NAMES lld-link lld-link-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(LLVM_LIB NAMES llvm-lib llvm-lib-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(LLVM_RC NAMES llvm-rc llvm-rc-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
set(CMAKE_C_COMPILER ${CLANG_CL})
set(CMAKE_CXX_COMPILER ${CLANG_CL})
set(CMAKE_LINKER ${LLD_LINK})
set(CMAKE_AR ${LLVM_LIB})
set(CMAKE_RC_COMPILER ${LLVM_RC})
set(CMAKE_MT "")
set(SDK_EXPORTS_CLANG ${CLANG_CXX})

set(MINGW_SYSROOT /usr/i686-w64-mingw32)
execute_process(COMMAND ${CLANG_CXX} -print-resource-dir OUTPUT_VARIABLE clang_resource_dir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CLANG_RESOURCE_INCLUDE ${clang_resource_dir}/include)

# MinGW's headers in place of Microsoft's: their GCC branches (-fgnuc-version), the 32-bit x86 ones
# (_X86_), and msvcrt's own printf family rather than MinGW's. Doubles in SSE2 registers, as the
# other builds compute them.
set(flags "--target=i686-pc-windows-msvc /X -imsvc ${CLANG_RESOURCE_INCLUDE} -imsvc ${MINGW_SYSROOT}/include")
string(APPEND flags " -Xclang -fgnuc-version=4.2.1 -D_X86_ -D__USE_MINGW_ANSI_STDIO=0 /arch:SSE2")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
# No C++ standard library is there for this target: its headers' names stop the build with a message
# saying so (sdk/glue/include/no-cxx-library). Read at every configure, unlike the flags above.
get_filename_component(no_cxx_library ${CMAKE_CURRENT_LIST_DIR}/../sdk/glue/include/no-cxx-library ABSOLUTE)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${no_cxx_library})
set(link_flags "/safeseh:no /nodefaultlib /manifest:no")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags}")
# The libraries a module needs are named by the SDK's targets, none by default.
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
# Nothing links into a program here: the compiler checks build a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
