/*
 * In a build with ZEX_OPENRTI defined, rewrites the RTI local settings designator so each
 * connection gets text of its own that still names the same server; otherwise it is passed through
 * unchanged. kOpenRti, fixed at compile time, decides both whether connectionDesignator rewrites
 * anything and what rtiServerCanBeWatched returns, and nextConnectionSerial supplies the serial
 * that callers pass in.
 */
#include "federate/ConnectionDesignator.h"

#include <atomic>

namespace {

bool startsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

#ifdef ZEX_OPENRTI
constexpr bool kOpenRti = true;
#else
constexpr bool kOpenRti = false;
#endif

} // namespace

std::wstring connectionDesignator(const std::wstring& designator, unsigned serial)
{
    if (!kOpenRti)
        return designator;
    const std::wstring mark = L"connection=" + std::to_wstring(serial);
    if (designator.empty())
        return L"rti://localhost:14321/?" + mark;
    if (!startsWith(designator, L"rti://") && !startsWith(designator, L"rtic://"))
        return designator;
    // A reference part (#...) would follow the query; such a designator is left alone rather than rewritten.
    if (designator.find(L'#') != std::wstring::npos)
        return designator;
    if (designator.find(L'?') != std::wstring::npos)
        return designator + L"&" + mark;
    const std::size_t address = designator.find(L"://") + 3;
    return designator + (designator.find(L'/', address) == std::wstring::npos ? L"/?" : L"?") + mark;
}

unsigned nextConnectionSerial()
{
    static std::atomic<unsigned> serial{0};
    // The counter is shared across threads, and the first call returns 1.
    return ++serial;
}

bool rtiServerCanBeWatched()
{
    return kOpenRti;
}

bool namesInProcessServer(const std::wstring& designator)
{
    return startsWith(designator, L"thread://");
}
