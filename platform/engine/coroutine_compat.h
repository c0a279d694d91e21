#pragma once

// The coroutine library under its standard names, also where the standard
// library still keeps it in std::experimental (libc++ 13, the browser build's).
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
