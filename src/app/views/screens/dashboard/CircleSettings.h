#pragma once

#include "runtime/core/Record.h"

// Copies a "parametres" delivery of the poll into the stored user record: the whole
// numbers use_groseilles, use_group, use_by_fonction (1 whenever ranking_type reads
// as 1) and ranking_type (absent or unreadable: 0), and the texts periods and
// current_version (absent: "undefined"). A delivery without a usable `periods` (not a
// non-empty text) keeps the stored list, so that the period menus never offer rows
// made of junk. Nothing is stored while no user record is.
void storeCircleSettings(const rt::Record& settings);
