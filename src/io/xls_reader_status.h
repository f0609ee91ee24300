#pragma once

// The exit statuses of quellix-xls-reader, the child process that reads
// Excel 97-2003 workbooks (src/xls_reader/xls_reader_main.cpp), as the
// program tells them apart (io/workbook_xls.cpp).
namespace Xls_Reader_Status {

enum Status : int {
    Ok = 0,
    Usage = 1,
    Not_A_Workbook = 2,
    Protected = 3,
    Damaged_Sheet = 4,
    Too_Many_Cells = 5,
    No_Memory = 6,
    Damaged = 7,
};

} // namespace Xls_Reader_Status
