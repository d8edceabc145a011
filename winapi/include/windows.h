// windows.h for Linux builds: the Windows types and calls the modules and the host use,
// with Windows meaning. The calls are implemented by the headless host (winapi/src).
// File names given to fopen and remove by a module are routed through the same rules
// (see winapi/src/module_files.cpp, linked into every module), so a module's source is the same on both
// platforms.
#ifndef WINAPI_LINUX_WINDOWS_H
#define WINAPI_LINUX_WINDOWS_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#define __declspec(x) __declspec_##x
#define __declspec_dllexport __attribute__((visibility("default")))
#define __declspec_dllimport __attribute__((visibility("default")))
#define WINAPI
#define APIENTRY
#define CALLBACK
#define __stdcall
#define __cdecl

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef char CHAR;
typedef void *LPVOID;
typedef const char *LPCSTR;
typedef char *LPSTR;
typedef void *HANDLE;
typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HDC__ *HDC;
typedef intptr_t (*FARPROC)();

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define MAX_PATH 260
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define FILE_ATTRIBUTE_READONLY 0x01
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define FILE_ATTRIBUTE_ARCHIVE 0x20
#define FILE_ATTRIBUTE_NORMAL 0x80

typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME;

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;

#ifdef __cplusplus
extern "C" {
#endif

// GDI
__declspec(dllimport) BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int c);

// Loaded modules
__declspec(dllimport) HMODULE GetModuleHandleA(LPCSTR name);
__declspec(dllimport) FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// Folder listing
__declspec(dllimport) HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
__declspec(dllimport) BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
__declspec(dllimport) BOOL FindClose(HANDLE find);

#ifdef __cplusplus
}
#endif

#define TextOut TextOutA
#define GetModuleHandle GetModuleHandleA
#define FindFirstFile FindFirstFileA
#define FindNextFile FindNextFileA
#define GetClassName GetClassNameA

#endif // WINAPI_LINUX_WINDOWS_H
