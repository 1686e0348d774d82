// The floating-point environment every calculation runs in, and the checks
// that turn an invalid operation, a division by zero or an overflow into a
// failure.
#pragma once

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace tarvex {

// Round to nearest at the full 64-bit significand of the extended format for
// the life of the object; the caller's environment comes back afterwards.
class FpEnvironment {
public:
    FpEnvironment()
    {
        std::fegetenv(&saved_);
        // The caller's flags are not the calculation's; they come back with
        // the rest of the caller's environment.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
        _FPU_GETCW(savedCw_);
        fpu_control_t cw = (savedCw_ & ~static_cast<fpu_control_t>(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE));
        cw |= _FPU_EXTENDED;
        _FPU_SETCW(cw);
#endif
    }
    ~FpEnvironment()
    {
#if defined(__x86_64__) || defined(__i386__)
        _FPU_SETCW(savedCw_);
#endif
        std::fesetenv(&saved_);
    }
    FpEnvironment(const FpEnvironment&) = delete;
    FpEnvironment& operator=(const FpEnvironment&) = delete;

private:
    std::fenv_t saved_;
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t savedCw_ = 0;
#endif
};

// Watches one routine's arithmetic. Values pass through Settle so that the
// compiler cannot move their computation past the flag test. Watches nest:
// the failing flags raised before a watch began are put back when it ends,
// beside whatever it saw, so an inner watch never hides a failure from an
// enclosing one.
class FpWatch {
public:
    static constexpr int kFailing = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

    // Only failing flags that are already raised need clearing; clearing
    // costs far more than testing, and they are rarely raised.
    FpWatch() : before_(std::fetestexcept(kFailing))
    {
        if (before_ != 0) std::feclearexcept(before_);
    }
    ~FpWatch()
    {
        // With every trap masked (the default), raising only sets the flags.
        if (before_ != 0) std::feraiseexcept(before_);
    }
    FpWatch(const FpWatch&) = delete;
    FpWatch& operator=(const FpWatch&) = delete;

    template <class T>
    static void Settle(T& value)
    {
        asm volatile("" : "+m"(value)::"memory");
    }
    // The failing conditions (invalid operation, division by zero, overflow)
    // raised since construction.
    int Raised() const { return std::fetestexcept(kFailing); }
    bool Failed() const { return Raised() != 0; }

private:
    int before_;
};

}  // namespace tarvex
