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
// compiler cannot move their computation past the flag test.
class FpWatch {
public:
    FpWatch() { std::feclearexcept(FE_ALL_EXCEPT); }
    template <class T>
    static void Settle(T& value)
    {
        asm volatile("" : "+m"(value)::"memory");
    }
    // Invalid operation, division by zero or overflow since construction.
    static bool Failed() { return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0; }
};

}  // namespace tarvex
