#include "ui/console_output.h"

#ifdef _WIN32
#include "ui/kit/message_boxes.h"

#include <QApplication>

#include <optional>

#include <windows.h>
#else
#include <cstdio>
#endif

namespace tolvenar {

#ifdef _WIN32

namespace {

bool IsOpenStream(HANDLE stream) {
    return stream != nullptr && stream != INVALID_HANDLE_VALUE &&
           ::GetFileType(stream) != FILE_TYPE_UNKNOWN;
}

// A console takes the text as UTF-16; a pipe or a file as UTF-8 bytes.
void Write(HANDLE stream, const QString& text) {
    if (text.isEmpty() || !IsOpenStream(stream)) {
        return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(stream, &mode)) {
        ::WriteConsoleW(stream, reinterpret_cast<const wchar_t*>(text.utf16()),
                        static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        ::WriteFile(stream, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
}

// The console of the process that started this one (a Command Prompt), opened for writing.
HANDLE ParentConsole() {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return INVALID_HANDLE_VALUE;
    }
    return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void PrintCommandLineAnswer(const QString& standardOutput, const QString& standardError) {
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!IsOpenStream(output) && !IsOpenStream(error)) {
        output = error = ParentConsole();
    }
    if (IsOpenStream(output) || IsOpenStream(error)) {
        Write(output, standardOutput);
        Write(error, standardError);
        return;
    }
    // Started from Explorer or a shortcut: no console to write to, so a message box shows the
    // text. The command line is read before the program's application object exists, and a
    // box needs one.
    const QString text = standardOutput + standardError;
    if (text.isEmpty()) {
        return;
    }
    static int argc = 1;
    static char name[] = "Tolvenar";
    static char* argv[] = {name, nullptr};
    std::optional<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        application.emplace(argc, argv);
    }
    if (standardError.isEmpty()) {
        ShowInformation(text);
    } else {
        ShowError(text);
    }
}

#else

namespace {

void Print(std::FILE* stream, const QString& text) {
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

}  // namespace

void PrintCommandLineAnswer(const QString& standardOutput, const QString& standardError) {
    Print(stdout, standardOutput);
    Print(stderr, standardError);
}

#endif

}  // namespace tolvenar
