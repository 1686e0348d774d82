// SPDX-License-Identifier: MIT
// Fuzz target for checking a working: any bytes as two lines (cut at the
// first line feed), judged one against the other with the decimal point and
// with the decimal comma. Besides not crashing or hanging, every verdict
// must hold together as the front ends read it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/checkline.h"
#include "fuzz/check.h"

namespace {

using namespace tarvex;

void CheckVerdict(const LineCheck& c)
{
    FUZZ_CHECK(!c.Value.empty());
    FUZZ_CHECK((c.Judged == Verdict::Wrong) == (c.Kind != Mistake::None));
    FUZZ_CHECK((c.Judged == Verdict::Steps) == (c.Skipped > 0));
    if (c.Kind == Mistake::Unreadable) FUZZ_CHECK(c.Value == "Error" && !c.Complete);
    if (c.Kind == Mistake::Sign || c.Kind == Mistake::Value) FUZZ_CHECK(!c.Expected.empty() && !c.Part.empty());
    if (c.Kind == Mistake::Order) FUZZ_CHECK(!c.Part.empty() && !c.Op.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\n');
    const std::string_view previous = text.substr(0, cut);
    const std::string_view next = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    const char sep = size % 2 == 0 ? '.' : ',';
    const LineForm before = LineForm::Read(previous, sep);
    const LineForm after = LineForm::Read(next, sep);
    CheckVerdict(CheckLine(before, after));
    // A line judged against itself is no step and no mistake.
    const LineCheck same = CheckLine(before, before);
    CheckVerdict(same);
    FUZZ_CHECK(same.Judged == Verdict::Equal);
    for (const ReadyOperation& ready : ReadyOperations(before)) FUZZ_CHECK(!ready.Part.empty() && !ready.Value.empty());
    return 0;
}
