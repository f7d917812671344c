#pragma once

#include <gdi/owners.h>

#include <windows.h>

#include <string>

// The call-trace window: while tracing is on, every host call of the binding layer and every
// form update is listed in "Viewloom CECIL Trace". The window is made with the first line and
// stays until the user closes it; after that, lines are dropped and no window is made again.
// Texts are UTF-8; a line keeps at most 255 bytes, cut before a character that does not fit.
class CTracer {
public:
    explicit CTracer(HINSTANCE module);
    // Destroys the window and unregisters its class, so nothing is left that points into an
    // unloaded runtime.
    ~CTracer();
    CTracer(const CTracer&) = delete;
    CTracer& operator=(const CTracer&) = delete;

    void Trace(const char* text);
    // label: text
    void Trace(const char* label, const char* text);
    // label: first. second
    void Trace(const char* label, const char* first, const char* second);
    // label: number
    void Trace(const char* label, long number);

    void SetTracing(bool on) { tracing_ = on; }
    bool IsTracing() const { return tracing_; }
    // Null until the first line made it, and again once the user closed it.
    HWND window() const { return window_; }
    HWND list() const { return list_; }

private:
    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void write(std::string line);
    void make_window();
    void place_on_top();
    void choose_font();

    HINSTANCE module_;
    bool first_use_ = true;
    bool class_registered_ = false;
    bool tracing_ = false;
    bool always_on_top_ = true;
    HWND window_ = nullptr;
    HWND list_ = nullptr;
    // The list's font, and the one it showed before the last choice, which the posted change
    // may not have replaced yet.
    gdi::OwnedFont list_font_;
    gdi::OwnedFont previous_font_;
};

// The runtime's tracer, made by the first display of a form; it lives as long as the runtime's state.
CTracer* loomrun_tracer();
CTracer& loomrun_make_tracer();

// Writes the line to the process's tracer, when there is one.
void trace_line(const char* line);
// Reports a host call of the binding layer to the process's tracer, when there is one.
void trace_host_call(const char* word, const char* class_name, const char* feature);
