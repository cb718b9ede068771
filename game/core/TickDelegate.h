#pragma once

namespace wg {

// A per-step handler: a target object and one of its methods. Two handlers
// are equal when both are the same, so a handler built afresh from the same
// object and method equals the one added earlier. Binding a virtual method
// calls the most-derived override.
class TickDelegate {
public:
    template <class T, void (T::*Method)()>
    static TickDelegate Bind(T* target) {
        return TickDelegate(static_cast<void*>(target), &Invoke<T, Method>, &MethodTag<T, Method>::tag);
    }

    void operator()() const { _invoke(_target); }
    void* target() const { return _target; }

    friend bool operator==(const TickDelegate& a, const TickDelegate& b) {
        return a._target == b._target && a._method == b._method;
    }

private:
    using Thunk = void (*)(void*);

    TickDelegate(void* target, Thunk invoke, const void* method)
        : _target(target), _invoke(invoke), _method(method) {}

    template <class T, void (T::*Method)()>
    static void Invoke(void* target) {
        (static_cast<T*>(target)->*Method)();
    }
    // One distinct address per (class, method), whatever the linker folds.
    template <class T, void (T::*Method)()>
    struct MethodTag {
        static constexpr char tag = 0;
    };

    void* _target;
    Thunk _invoke;
    const void* _method;
};

}  // namespace wg
