#include "records/InternedText.h"

#include <mutex>
#include <unordered_set>

const std::string& internedText(const std::string& text)
{
    // Never destroyed: records held by static objects may still read their names during exit.
    static auto* const pool = new std::unordered_set<std::string>();
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    return *pool->insert(text).first;
}
