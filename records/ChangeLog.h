#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// One logged change of an entity attribute, under the attribute's display name.
struct AttributeChange
{
    std::int64_t time = 0;
    std::string attributeName;
    std::string oldValue;
    std::string newValue;
};

// An entity's logged changes, oldest first, read as AttributeChange values. An entry is 16 bytes in a ring; the
// attribute name is a small number; the texts live in a byte arena, the old text only when it is not the new
// text of the attribute's change before (a busy entity's full log takes tens of kilobytes, not hundreds).
class ChangeLog
{
public:
    ChangeLog();
    ~ChangeLog();
    ChangeLog(const ChangeLog& other);
    ChangeLog& operator=(const ChangeLog& other);
    ChangeLog(ChangeLog&& other) noexcept;
    ChangeLog& operator=(ChangeLog&& other) noexcept;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    AttributeChange operator[](std::size_t index) const;
    AttributeChange front() const { return (*this)[0]; }
    AttributeChange back() const { return (*this)[size() - 1]; }

    void push_back(std::int64_t time, const std::string& attributeName, const std::string& oldValue,
                   const std::string& newValue);
    void pop_front();

private:
    // Made with the first change: most discovered entities log nothing for a long while, or ever.
    struct Storage;
    std::unique_ptr<Storage> storage_;
};
