#pragma once

#include <string>

// The one shared copy of a text, valid for the rest of the process. For names that thousands of records repeat
// (attribute names, class names): every record points at the same bytes, which stay in cache. The names come
// from the FOM's classes and attributes, so the pool stays small. Safe from any thread.
const std::string& internedText(const std::string& text);
