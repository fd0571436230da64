#pragma once

#include <string>

// Each target defines `FuzzOne`; fuzz_main.cpp hands it every input as text, with the log silenced.
namespace zuvazoved::fuzz {

/// Loads one input as the game would, and checks the promises that the loader makes about the outcome.
void FuzzOne(const std::string& input);

/// A broken promise of the loader is a finding, like a sanitizer's report: it prints and aborts.
void Require(bool holds, const char* promise);

}  // namespace zuvazoved::fuzz
