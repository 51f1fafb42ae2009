/* A tiny Windows console program for the Wine tests: writes its command line and its current
   folder, one to a line in UTF-8, to "started.txt" beside itself. It writes beside that file
   and renames, so a reader never sees half of it. */
#include <windows.h>

static int WriteUtf8(HANDLE file, const wchar_t* text) {
    char bytes[4 * MAX_PATH + 65536];
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    DWORD written;
    return size > 0 && WriteFile(file, bytes, (DWORD)(size - 1), &written, NULL) &&
           WriteFile(file, "\n", 1, &written, NULL);
}

int main(void) {
    wchar_t log[MAX_PATH + 16];
    wchar_t part[MAX_PATH + 16];
    wchar_t folder[MAX_PATH];
    DWORD length = GetModuleFileNameW(NULL, log, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !GetCurrentDirectoryW(MAX_PATH, folder))
        return 1;
    wchar_t* name = wcsrchr(log, L'\\');
    if (!name)
        return 1;
    lstrcpyW(name + 1, L"started.txt");
    lstrcpyW(part, log);
    lstrcatW(part, L".part");

    HANDLE file = CreateFileW(part, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    int ok = WriteUtf8(file, GetCommandLineW()) && WriteUtf8(file, folder);
    CloseHandle(file);
    return ok && MoveFileExW(part, log, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
