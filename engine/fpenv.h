// SPDX-License-Identifier: MIT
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
//
// On x86 the control words and the status flags are read and put back one
// by one: saving and loading the whole environment costs more than a short
// calculation itself. Only a caller that left x87 flags raised (rare: the
// engine clears its own on the way out) takes the slow way through the whole
// environment, since no single instruction sets x87 flags.
class FpEnvironment {
public:
    FpEnvironment()
    {
#if defined(__x86_64__)
        unsigned short status;
        asm volatile("fnstsw %0" : "=am"(status));
        if ((status & kX87Flags) == 0) {
            fast_ = true;
            asm volatile("fnstcw %0" : "=m"(savedCw_));
            asm volatile("stmxcsr %0" : "=m"(savedCsr_));
            // Extended precision, round to nearest, the masks as they are.
            const unsigned short cw = static_cast<unsigned short>((savedCw_ & ~kX87PrecisionAndRounding) | kX87Extended);
            if (cw != savedCw_) asm volatile("fldcw %0" : : "m"(cw));
            // Round to nearest, no flags, the masks as they are.
            const unsigned csr = savedCsr_ & ~(kSseRounding | kSseFlags);
            if (csr != savedCsr_) asm volatile("ldmxcsr %0" : : "m"(csr));
            return;
        }
#endif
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
#if defined(__x86_64__)
        if (fast_) {
            unsigned short status;
            asm volatile("fnstsw %0" : "=am"(status));
            // The caller had no x87 flag raised: clearing them all restores them.
            if ((status & kX87Flags) != 0) asm volatile("fnclex");
            unsigned short cw;
            asm volatile("fnstcw %0" : "=m"(cw));
            if (cw != savedCw_) asm volatile("fldcw %0" : : "m"(savedCw_));
            unsigned csr;
            asm volatile("stmxcsr %0" : "=m"(csr));
            if (csr != savedCsr_) asm volatile("ldmxcsr %0" : : "m"(savedCsr_));
            return;
        }
#endif
#if defined(__x86_64__) || defined(__i386__)
        _FPU_SETCW(savedCw_);
#endif
        std::fesetenv(&saved_);
    }
    FpEnvironment(const FpEnvironment&) = delete;
    FpEnvironment& operator=(const FpEnvironment&) = delete;

private:
#if defined(__x86_64__)
    static constexpr unsigned short kX87Flags = 0x3F;  // the six exception flags of the status word
    static constexpr unsigned short kX87PrecisionAndRounding = 0x0F00;
    static constexpr unsigned short kX87Extended = 0x0300;  // 64-bit significand, round to nearest
    static constexpr unsigned kSseRounding = 0x6000;
    static constexpr unsigned kSseFlags = 0x3F;
    bool fast_ = false;
    unsigned savedCsr_ = 0;
#endif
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
