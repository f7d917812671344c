#pragma once

// The kernel, registry and GUID calls of libwin32. windows.h includes this after its basic
// types; include windows.h rather than this header.

#ifdef __cplusplus
extern "C" {
#endif

typedef LONG HRESULT;
typedef WORD LANGID;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;

typedef struct HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef DWORD REGSAM;

typedef WCHAR OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;

typedef struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;
typedef CLSID* LPCLSID;
#ifdef __cplusplus
typedef const GUID& REFGUID;
#else
typedef const GUID* REFGUID;
#endif

typedef struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA;

typedef struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOW, *LPSTARTUPINFOW;

// STARTUPINFO.dwFlags: hStdInput, hStdOutput and hStdError name the program's standard handles.
#define STARTF_USESTDHANDLES 0x00000100

// Asynchronous reads are not offered: the OVERLAPPED argument must be null.
typedef struct OVERLAPPED OVERLAPPED, *LPOVERLAPPED;

typedef struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_ENVIRONMENT 10L
#define ERROR_GEN_FAILURE 31L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BROKEN_PIPE 109L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_ENVVAR_NOT_FOUND 203L
#define ERROR_MORE_DATA 234L

#define MAKELANGID(primary, sub) ((WORD)((((WORD)(sub)) << 10) | (WORD)(primary)))
#define PRIMARYLANGID(language) ((WORD)(language) & 0x3FF)
#define SUBLANGID(language) ((WORD)(language) >> 10)
#define LANG_NEUTRAL 0x00
#define LANG_GERMAN 0x07
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01

#define RT_STRING MAKEINTRESOURCEW(6)

#define CREATE_UNICODE_ENVIRONMENT 0x00000400u
#define STILL_ACTIVE 259u
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

#define HKEY_CLASSES_ROOT ((HKEY)(intptr_t)(LONG)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(intptr_t)(LONG)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(intptr_t)(LONG)0x80000002)
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_READ 0x00020019u
#define KEY_WRITE 0x00020006u
#define KEY_ALL_ACCESS 0x000F003Fu
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_DWORD 4u

#define S_OK ((HRESULT)0x00000000)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define CO_E_CLASSSTRING ((HRESULT)0x800401F3)

// Modules. A null module is the main program, whichever module asks. A name holding '/' is a
// path and names the program or the loaded library at that path; any other name is matched
// against the file names of the program and the loaded libraries without regard to ASCII
// letter case.
QN_WIN32_API HMODULE GetModuleHandleW(LPCWSTR module_name);
QN_WIN32_API HMODULE GetModuleHandleA(LPCSTR module_name);

// Writes the module's full path; a path longer than the buffer is cut to size - 1 characters,
// and the answer is then size with ERROR_INSUFFICIENT_BUFFER. 0 for a module not loaded.
QN_WIN32_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size);

// Loads a shared library whose embedded resources become findable under the answered module.
// A name without '/' is looked for in the program's folder first, then where the dynamic loader
// looks. Each load counts; the library stays until FreeLibrary has undone every one.
QN_WIN32_API HMODULE LoadLibraryW(LPCWSTR file_name);

typedef intptr_t (*FARPROC)(void);

// A function or variable that the module itself exports (a null module is the program), by
// name; null with ERROR_PROC_NOT_FOUND for any other name and for ordinals.
QN_WIN32_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Undoes one LoadLibraryW. FALSE with ERROR_INVALID_HANDLE for the program, for a library it
// was linked with, and for a module no longer loaded.
QN_WIN32_API BOOL FreeLibrary(HMODULE module);

// Resources. Names and types are integer ids (MAKEINTRESOURCE) or strings; strings match
// without regard to ASCII letter case. The A variants take UTF-8.
// Without a language, or with a neutral primary language, the user's language is preferred
// (German when the first set of LC_ALL, LC_MESSAGES, LANG starts with "de", else English; any
// variant of it), then a neutral resource, then English, then any. A specific language finds
// that language, else one of the same primary language, else a neutral one.
QN_WIN32_API HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
QN_WIN32_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
QN_WIN32_API HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language);
QN_WIN32_API HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);

// The data is read-only and stays valid while its module is loaded; there is nothing to free.
QN_WIN32_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
QN_WIN32_API LPVOID LockResource(HGLOBAL resource_data);
QN_WIN32_API DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string id of the module's string table (RT_STRING blocks of 16 counted strings, block
// id / 16 + 1, in the user's language as for FindResourceW), cut to buffer_max - 1 characters;
// answers the characters copied, 0 for a missing string. With buffer_max 0 the buffer receives
// a read-only pointer to the string itself, which is not terminated.
QN_WIN32_API int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int buffer_max);

// The calling thread's last error. CreateProcess, CloseHandle, WaitForSingleObject,
// GetExitCodeProcess, LoadLibraryW, GetModuleFileNameW and GetEnvironmentVariable set it when
// they fail; success leaves it alone.
QN_WIN32_API DWORD GetLastError(void);
QN_WIN32_API void SetLastError(DWORD error);

// Processes. Without an application name, the command line's first word is the program; the
// words are split as the platform's C run time splits them and passed as the argument vector,
// never through a shell, and a name with blanks must be quoted. A program name without '/' is
// looked for in the program's folder, then along PATH; "x.exe" that is missing is tried as
// "x". The environment block is UTF-8, or UTF-16 with CREATE_UNICODE_ENVIRONMENT; without one the
// program gets this one's but WIN32_SCRIPT. It gets the standard handles of this process; window,
// console and inheritance settings mean nothing here, except that with inherit_handles and
// STARTF_USESTDHANDLES the pipe ends among hStdInput, hStdOutput and hStdError become the
// program's standard input, output or error, and any other handle there gives it the null device.
// Both answered handles must be closed; the process is reaped whether or not anyone waits for it.
QN_WIN32_API BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line,
                                 LPSECURITY_ATTRIBUTES process_attributes,
                                 LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles,
                                 DWORD creation_flags, LPVOID environment, LPCSTR current_directory,
                                 LPSTARTUPINFOA startup_info, LPPROCESS_INFORMATION process_information);
QN_WIN32_API BOOL CreateProcessW(LPCWSTR application_name, LPWSTR command_line,
                                 LPSECURITY_ATTRIBUTES process_attributes,
                                 LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles,
                                 DWORD creation_flags, LPVOID environment, LPCWSTR current_directory,
                                 LPSTARTUPINFOW startup_info, LPPROCESS_INFORMATION process_information);

// Ends this process at once with the code, as a process that is killed: C streams are flushed,
// but no destructor or atexit handler of the program runs. The layer's own end checks (the
// scripted user's) run first and may end it with another status.
QN_WIN32_API __attribute__((noreturn)) void ExitProcess(UINT exit_code);

// An anonymous pipe: what is written to the write end is read from the read end. The size is a
// hint and the attributes have no meaning here; the ends are handed to a started program through
// its STARTUPINFO. Close the write end once the program has it, so the reader sees its end.
QN_WIN32_API BOOL CreatePipe(PHANDLE read_end, PHANDLE write_end, LPSECURITY_ATTRIBUTES attributes, DWORD size);

// Reads what the pipe end holds, up to size bytes, waiting for the first; once every write end
// is closed and nothing is left, fails with ERROR_BROKEN_PIPE. Only pipe ends can be read.
QN_WIN32_API BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped);

// Tells, without waiting, how many bytes the pipe holds; once every write end is closed and
// nothing is left, fails with ERROR_BROKEN_PIPE. Bytes cannot be looked at without taking
// them here: a buffer is refused with ERROR_INVALID_PARAMETER; read them with ReadFile.
QN_WIN32_API BOOL PeekNamedPipe(HANDLE pipe, LPVOID buffer, DWORD size, LPDWORD read, LPDWORD available,
                                LPDWORD left_of_message);

// Closes a process, thread or pipe handle; a closed or unknown handle fails with
// ERROR_INVALID_HANDLE.
QN_WIN32_API BOOL CloseHandle(HANDLE object);

// A process or thread handle is signalled when the process has ended.
QN_WIN32_API DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

// STILL_ACTIVE while the process runs; a process ended by a signal answers 128 + the signal.
QN_WIN32_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exit_code);

// Names match without regard to ASCII letter case; a name in its exact case wins. An empty
// value counts as absent (0, ERROR_ENVVAR_NOT_FOUND). Answers the characters copied, or the
// size needed including the terminator when the buffer is too small.
QN_WIN32_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
QN_WIN32_API DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);

// Registry, read only: the REGEDIT4 files "*.reg" in the folder named by WIN32_REGISTRY_DIR,
// merged in file-name order and read afresh whenever a predefined key is opened; a key implies
// its parents. Strings and dword: values are read, "[-key]" and "name"=- remove what earlier
// lines made; a line that cannot be read is reported on standard error (file, line) and
// skipped. Key paths and value names match without regard to ASCII letter case. Write access
// is denied. The calls answer an error code and leave the last error alone.
QN_WIN32_API LONG RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD options, REGSAM desired, PHKEY result);
QN_WIN32_API LONG RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM desired, PHKEY result);
QN_WIN32_API LONG RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                   LPDWORD data_size);
QN_WIN32_API LONG RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                   LPDWORD data_size);
QN_WIN32_API LONG RegCloseKey(HKEY key);

// File search. A pattern is a folder part that ends in a slash or a backslash (none: the current
// folder) and a name pattern: '*' stands for any run of characters, '?' for one character, and
// everything else for itself, letter case included; "*.*" matches every name. The folder's
// entries come in byte order of their names, "." and ".." among them; a name of MAX_PATH bytes
// or more is passed over. A folder, or a link to one, has FILE_ATTRIBUTE_DIRECTORY.
// FindFirstFileA answers INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND when nothing matches
// (ERROR_PATH_NOT_FOUND when the folder does not exist); FindNextFileA answers FALSE with
// ERROR_NO_MORE_FILES after the last entry. FindClose closes search handles only.
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

typedef struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    char cFileName[MAX_PATH];
} WIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;

QN_WIN32_API HANDLE FindFirstFileA(LPCSTR file_name, LPWIN32_FIND_DATAA find_data);
QN_WIN32_API BOOL FindNextFileA(HANDLE find_file, LPWIN32_FIND_DATAA find_data);
QN_WIN32_API BOOL FindClose(HANDLE find_file);

// The process's command line, in the form CreateProcessA splits back into its argument vector
// (program name first, see command_line_of); the same text for the life of the process.
QN_WIN32_API LPSTR GetCommandLineA(void);

// GUIDs. CoCreateGuid makes random version 4 GUIDs; a decimal WIN32_GUID_SEED fixes the
// sequence, which starts again whenever the setting changes.
QN_WIN32_API HRESULT CoCreateGuid(GUID* guid);
// Writes "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case and answers 39; 0 when the
// buffer holds fewer than 39 characters.
QN_WIN32_API int StringFromGUID2(REFGUID guid, LPOLESTR text, int text_max);
// Takes only the braced form, in either letter case; anything else answers CO_E_CLASSSTRING
// and leaves clsid alone.
QN_WIN32_API HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);

#ifdef __cplusplus
}
#endif
