// IEEE 1516.1-2010 rti1516e API: an owned or borrowed run of bytes, the carrier of every attribute and
// parameter value.
#pragma once

#include "RTI/ApiConfig.h"

#include <cstddef>

namespace rti1516e {

typedef void (*VariableLengthDataDeleteFunction)(void* data);

class RTI_EXPORT VariableLengthData {
public:
    VariableLengthData();
    // Copies inData.
    VariableLengthData(void const* inData, size_t inSize);
    VariableLengthData(VariableLengthData const& rhs);
    ~VariableLengthData();
    VariableLengthData& operator=(VariableLengthData const& rhs);

    void const* data() const;
    size_t size() const;

    // Copies inData; the object owns the copy.
    void setData(void const* inData, size_t inSize);
    // Borrows inData; the caller keeps it alive and frees it.
    void setDataPointer(void* inData, size_t inSize);
    // Takes inData over and releases it with func (or delete[] when func is null).
    void takeDataPointer(void* inData, size_t inSize, VariableLengthDataDeleteFunction func = 0);

private:
    void release();

    unsigned char* _data = nullptr;
    size_t _size = 0;
    // Who frees _data: Owned (delete[]), Borrowed (nobody), Taken (_deleter or delete[]).
    enum class Ownership { Owned, Borrowed, Taken } _ownership = Ownership::Owned;
    VariableLengthDataDeleteFunction _deleter = nullptr;
};

}  // namespace rti1516e
