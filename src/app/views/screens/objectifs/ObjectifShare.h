#pragma once

#include "runtime/core/Record.h"

#include <string>
#include <vector>

// How one person's share of the objective reads on a row of the objectives list:
// the server sends `pct_objectifs` as a number or as a text holding one.
namespace ObjectifShare {

// The share in percent; 0 when the field is missing, empty or not a number, so that
// such a person ranks last instead of breaking the sort.
double percentOf(const rt::Record& entry);
// The share cut toward zero, then "%": 87.9 reads "87%".
std::string percentText(double percent);
// The bar's horizontal scale: percent / 100, kept within 0.01 and 1.
double barScale(double percent);
// The bar's frame from the share cut to a whole number: up to 25 frame 1, up to 50
// frame 2, up to 75 frame 3, above 75 frame 4.
int barFrame(double percent);
// "J. PETIT - Lille": initial and last name in capitals, the team name as received.
std::string nameText(const rt::Record& entry);
// The records of a reply's list that are objects, highest share first.
std::vector<rt::Record> ranked(const rt::Record& list);

}  // namespace ObjectifShare
