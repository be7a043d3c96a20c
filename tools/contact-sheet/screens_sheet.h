#pragma once

#include <string>
#include <vector>

namespace dravelin {

// Lays screenshots out in rows of `columns`, each shrunk to `cellWidth` pixels wide, on a dark ground. Returns the
// exit status: 0 when the sheet was written.
int WriteScreensSheet(int columns, int cellWidth, const std::string& out, const std::vector<std::string>& shots);

}  // namespace dravelin
