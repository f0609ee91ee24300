// quellix-xls-reader: reads one Excel 97-2003 workbook with freexl and writes
// its cells to standard output. It runs as a child of the program, under
// limits on memory and processor time that it sets on itself before the file
// is opened: freexl trusts the sizes a file declares and reads past its
// buffers on damaged files, so whatever it does to this process, the program
// only sees a failed read.
//
// Usage: quellix-xls-reader <file> <memory MB> <cpu seconds> <max cells>
//
// The answer (all integers in the machine's byte order):
//   "QXLS1\n"
//   per sheet:  'S' u32 length, name (UTF-8)
//   per cell:   'N' u32 row, u16 column, f64 value
//               'T' u32 row, u16 column, u32 length, text (UTF-8)
//   at the end: 'E'
// The exit status says why a read failed (io/xls_reader_status.h); for a
// damaged sheet its number goes to standard error.
#include "io/xls_reader_status.h"

#include <freexl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/resource.h>

namespace {

using namespace Xls_Reader_Status;

std::string out;

void Put_U32(uint32_t v)
{
    out.append(reinterpret_cast<const char *>(&v), sizeof v);
}

void Put_U16(uint16_t v)
{
    out.append(reinterpret_cast<const char *>(&v), sizeof v);
}

void Put_Text(const char *text)
{
    const size_t length = text ? std::strlen(text) : 0;
    Put_U32(uint32_t(length));
    if (length)
        out.append(text, length);
}

void Flush()
{
    if (!out.empty())
        std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

void Limit(int resource, rlim_t value)
{
    rlimit limit{value, value};
    setrlimit(resource, &limit);
}

int Memory_Or(int status, int code)
{
    return code == FREEXL_INSUFFICIENT_MEMORY ? No_Memory : status;
}

int Read(const char *path, unsigned long long maxCells)
{
    const void *handle = nullptr;
    const int opened = freexl_open(path, &handle);
    if (opened != FREEXL_OK || !handle)
        return Memory_Or(Not_A_Workbook, opened);
    unsigned int protection = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
        protection == FREEXL_BIFF_OBFUSCATED)
        return Protected;
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return Damaged;
    out = "QXLS1\n";
    unsigned long long cells = 0;
    for (unsigned int s = 0; s < count && s <= 0xffff; ++s) {
        const char *name = nullptr;
        unsigned int rows = 0;
        unsigned short cols = 0;
        int code = freexl_get_worksheet_name(handle, static_cast<unsigned short>(s), &name);
        if (code == FREEXL_OK)
            code = freexl_select_active_worksheet(handle, static_cast<unsigned short>(s));
        if (code == FREEXL_OK)
            code = freexl_worksheet_dimensions(handle, &rows, &cols);
        if (code != FREEXL_OK) {
            std::fprintf(stderr, "%u\n", s + 1);
            return Memory_Or(Damaged_Sheet, code);
        }
        out += 'S';
        Put_Text(name);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value{};
                if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                    continue;
                switch (value.type) {
                case FREEXL_CELL_INT:
                case FREEXL_CELL_DOUBLE:
                    out += 'N';
                    Put_U32(r);
                    Put_U16(c);
                    {
                        const double number = value.type == FREEXL_CELL_INT ? double(value.value.int_value)
                                                                            : value.value.double_value;
                        out.append(reinterpret_cast<const char *>(&number), sizeof number);
                    }
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    // freexl gives dates and times as ISO text ("2021-05-16").
                    out += 'T';
                    Put_U32(r);
                    Put_U16(c);
                    Put_Text(value.value.text_value);
                    break;
                default:
                    continue;
                }
                if (++cells > maxCells)
                    return Too_Many_Cells;
                if (out.size() > (1u << 20))
                    Flush();
            }
        }
    }
    out += 'E';
    Flush();
    freexl_close(handle);
    return Ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return Usage;
    const unsigned long long megabytes = std::strtoull(argv[2], nullptr, 10);
    const unsigned long long seconds = std::strtoull(argv[3], nullptr, 10);
    const unsigned long long maxCells = std::strtoull(argv[4], nullptr, 10);
    if (megabytes == 0 || seconds == 0)
        return Usage;
    Limit(RLIMIT_AS, rlim_t(megabytes) << 20);
    Limit(RLIMIT_CPU, rlim_t(seconds));
    Limit(RLIMIT_CORE, 0);
    try {
        return Read(argv[1], maxCells);
    } catch (const std::bad_alloc &) {
        return No_Memory;
    }
}
