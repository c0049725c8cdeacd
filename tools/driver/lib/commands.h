#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line of heldra-drive's input and gives its answer: one line of JSON. See docs/driver.md.
std::string AnswerCommand(Driver& driver, std::string_view line);
