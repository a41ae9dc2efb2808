/*
 * Holds a byte buffer in one of three modes: Owned (copied by setData, freed with delete[]),
 * Borrowed (setDataPointer, never freed) or Taken (takeDataPointer, freed through the given
 * deleter). Every setter and the destructor free through release, which also resets to empty
 * Owned. Copy construction and assignment deep-copy, so copying a Borrowed buffer yields an Owned
 * one.
 */
#include "RTI/VariableLengthData.h"

#include <cstring>

namespace rti1516e {

VariableLengthData::VariableLengthData() = default;

VariableLengthData::VariableLengthData(void const* inData, size_t inSize) {
    setData(inData, inSize);
}

VariableLengthData::VariableLengthData(VariableLengthData const& rhs) {
    setData(rhs._data, rhs._size);
}

VariableLengthData::~VariableLengthData() {
    release();
}

VariableLengthData& VariableLengthData::operator=(VariableLengthData const& rhs) {
    if (this != &rhs) setData(rhs._data, rhs._size);
    return *this;
}

void const* VariableLengthData::data() const {
    return _data;
}

size_t VariableLengthData::size() const {
    return _size;
}

void VariableLengthData::setData(void const* inData, size_t inSize) {
    // Copy before releasing: inData may point into our own buffer.
    unsigned char* copy = nullptr;
    // A null pointer or a zero size both leave the object empty with size 0.
    if (inSize > 0 && inData != nullptr) {
        copy = new unsigned char[inSize];
        std::memcpy(copy, inData, inSize);
    } else {
        inSize = 0;
    }
    release();
    _data = copy;
    _size = inSize;
    _ownership = Ownership::Owned;
}

void VariableLengthData::setDataPointer(void* inData, size_t inSize) {
    release();
    _data = static_cast<unsigned char*>(inData);
    _size = inData ? inSize : 0;
    _ownership = Ownership::Borrowed;
}

void VariableLengthData::takeDataPointer(void* inData, size_t inSize, VariableLengthDataDeleteFunction func) {
    release();
    _data = static_cast<unsigned char*>(inData);
    _size = inData ? inSize : 0;
    _ownership = Ownership::Taken;
    _deleter = func;
}

void VariableLengthData::release() {
    if (_data != nullptr) {
        // A Taken buffer whose deleter is null falls through to delete[].
        if (_ownership == Ownership::Taken && _deleter != nullptr)
            _deleter(_data);
        else if (_ownership != Ownership::Borrowed)
            delete[] _data;
    }
    _data = nullptr;
    _size = 0;
    _ownership = Ownership::Owned;
    _deleter = nullptr;
}

}  // namespace rti1516e
