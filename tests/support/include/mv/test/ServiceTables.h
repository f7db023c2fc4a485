#pragma once
// The PPh 23 services tables as the start-up loads them into a new
// database, from the reference files the release ships.

#include <QString>

namespace mv::test {

// The path of a shipped reference file (app/data) by its file name.
QString shippedFile(const char* name);

// Creates REF_JASA_PER178_2006, REF_JASA_PER70_2007 and REF_JASA_PMK244 in
// the current database and fills them from their shipped files, line by
// line through the start-up's own loaders.
void loadServiceTables();

}  // namespace mv::test
