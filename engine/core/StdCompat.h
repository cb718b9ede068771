#pragma once

// The C++20 pieces a standard library may still lack, bridged in this one place so that
// no other file needs to know which library it is built with. The web toolchain's libc++
// keeps the coroutine types in std::experimental and has no floating-point from_chars,
// no to_chars for float and no std::atomic of a shared_ptr. With a complete library the
// standard pieces are used.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

namespace wg::stdcompat {

// from_chars for double and float in the general format, on strtod and strtof; always
// built, so the tests hold them to the standard ones where there are. The text is copied
// first: strtod reads up to a terminator the caller's range may not have. The web has
// only the C locale, so the decimal point is '.'.
template <class Real>
std::from_chars_result FromChars(const char* first, const char* last, Real& value) {
    // Forms strtod takes and from_chars refuses: leading space, a '+' sign.
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // Nor does from_chars read hexadecimal: "0x1p3" is the number 0 before an 'x'.
    if (const auto x = text.find_first_of("xX"); x != std::string::npos) text.resize(x);
    char* end = nullptr;
    errno = 0;
    Real parsed;
    if constexpr (std::is_same_v<Real, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {first + used, std::errc::result_out_of_range};
    value = parsed;
    return {first + used, std::errc{}};
}

// to_chars for float in the shortest form that reads back as the same float: the fewest
// significant digits that do, then fixed or scientific, whichever is shorter (fixed on a
// tie), as the standard one writes it.
inline std::to_chars_result ToChars(char* first, char* last, float value) {
    char text[64];
    int length = 0;
    if (!std::isfinite(value)) {
        length = std::snprintf(text, sizeof text, "%s%s", std::signbit(value) ? "-" : "",
                               std::isnan(value) ? "nan" : "inf");
    } else {
        int digits = 1;
        char scientific[32];
        for (; digits < 9; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
            if (std::strtof(scientific, nullptr) == value) break;
        }
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        const int exponent = value == 0.0f ? 0 : std::atoi(std::strchr(scientific, 'e') + 1);
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent),
                      static_cast<double>(value));
        const bool useFixed = std::strlen(fixed) <= std::strlen(scientific);
        length = std::snprintf(text, sizeof text, "%s", useFixed ? fixed : scientific);
    }
    if (length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

}  // namespace wg::stdcompat

#if !defined(__cpp_lib_to_chars)
namespace std {
// The general format only, the one the game reads.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return wg::stdcompat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return wg::stdcompat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return wg::stdcompat::ToChars(first, last, value);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_atomic_shared_ptr)
namespace std {

// std::atomic<std::shared_ptr<T>> on the library's free atomic functions of shared_ptr.
template <class T>
struct atomic<shared_ptr<T>> {
    constexpr atomic() noexcept = default;
    atomic(shared_ptr<T> desired) noexcept : _value(std::move(desired)) {}
    atomic(const atomic&) = delete;
    atomic& operator=(const atomic&) = delete;

    bool is_lock_free() const noexcept { return false; }
    shared_ptr<T> load(memory_order order = memory_order_seq_cst) const noexcept {
        return atomic_load_explicit(&_value, order);
    }
    operator shared_ptr<T>() const noexcept { return load(); }
    void store(shared_ptr<T> desired, memory_order order = memory_order_seq_cst) noexcept {
        atomic_store_explicit(&_value, std::move(desired), order);
    }
    void operator=(shared_ptr<T> desired) noexcept { store(std::move(desired)); }
    shared_ptr<T> exchange(shared_ptr<T> desired, memory_order order = memory_order_seq_cst) noexcept {
        return atomic_exchange_explicit(&_value, std::move(desired), order);
    }
    bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired,
                               memory_order order = memory_order_seq_cst) noexcept {
        return atomic_compare_exchange_weak_explicit(&_value, &expected, std::move(desired), order,
                                                     FailureOrder(order));
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired,
                                 memory_order order = memory_order_seq_cst) noexcept {
        return atomic_compare_exchange_strong_explicit(&_value, &expected, std::move(desired), order,
                                                       FailureOrder(order));
    }

private:
    // A failed exchange only reads: it takes the read half of the order asked for.
    static constexpr memory_order FailureOrder(memory_order order) {
        return order == memory_order_acq_rel   ? memory_order_acquire
               : order == memory_order_release ? memory_order_relaxed
                                               : order;
    }

    shared_ptr<T> _value;
};

}  // namespace std
#endif
