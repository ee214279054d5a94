// The webview library's C interface, the part the host uses. The host never links
// the library: it loads it at run time and takes each function by name, with
// these declarations as the functions' types. The Windows tests' stand-in library
// implements the same declarations.
#pragma once

extern "C" {

typedef void* webview_t;

// What webview_set_size's width and height mean.
typedef enum {
  WEBVIEW_HINT_NONE = 0,  // the window's size
  WEBVIEW_HINT_MIN = 1,   // the smallest size the user may give it
  WEBVIEW_HINT_MAX = 2,
  WEBVIEW_HINT_FIXED = 3,
} webview_hint_t;

// 0 on success, negative on failure.
typedef int webview_error_t;

// Creates the window and its web view; null when that is impossible (no web
// engine, no display).
webview_t webview_create(int debug, void* window);
webview_error_t webview_destroy(webview_t w);
// Runs the window's event loop until the window is closed or webview_terminate.
webview_error_t webview_run(webview_t w);
webview_error_t webview_terminate(webview_t w);
// Runs fn on the window's thread, from any thread.
webview_error_t webview_dispatch(webview_t w, void (*fn)(webview_t w, void* arg), void* arg);
// The native window: HWND on Windows, GtkWindow* on Linux.
void* webview_get_window(webview_t w);
webview_error_t webview_set_title(webview_t w, const char* title);
webview_error_t webview_set_size(webview_t w, int width, int height, webview_hint_t hints);
webview_error_t webview_navigate(webview_t w, const char* url);
// A script run at the start of every page of the top frame, before the page's own.
webview_error_t webview_init(webview_t w, const char* js);
webview_error_t webview_eval(webview_t w, const char* js);
// Defines window.<name>(...) in the page: a call hands fn the call's id and the
// JSON array of its arguments; the promise it returned settles with webview_return
// (status 0 resolves, any other rejects, with the JSON value `result`).
webview_error_t webview_bind(webview_t w, const char* name,
                             void (*fn)(const char* id, const char* req, void* arg), void* arg);
webview_error_t webview_return(webview_t w, const char* id, int status, const char* result);

}  // extern "C"
