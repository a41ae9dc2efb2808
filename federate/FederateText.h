#pragma once

#include <RTI/Exception.h>

#include <QString>

#include <string>

// Text conversions at the RTI boundary: the RTI speaks std::wstring, records hold UTF-8, the log takes QString.
inline QString fromWide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

inline QString exceptionText(const rti1516e::Exception& exception)
{
    return QString::fromStdWString(exception.what());
}

// Unpaired surrogates become U+FFFD instead of failing: a name the RTI hands over is never lost.
inline std::string toUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}
