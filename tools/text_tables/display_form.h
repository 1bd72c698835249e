#pragma once

#include <string>
#include <string_view>

namespace text_tables {

// Turns Persian as it is typed into what a left-to-right renderer must draw: joined letter forms in display order.
// Rich-text tags keep their words, "\n" still breaks lines, and each "{}" gets the number of its argument, since
// reordering may swap them. Throws std::runtime_error when tags do not pair up.
std::string DisplayForm(std::string_view typed);

}  // namespace text_tables
